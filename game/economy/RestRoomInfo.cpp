#include "economy/RestRoomInfo.h"

RestRoomInfo::RestRoomInfo(int index, AreaShop* shop, const ::RefRoom* refRoom)
    : RoomInfo(index, shop, refRoom, ::AreaType::RestRoom, REST_LV, REST_UNLOCK_TIME,
               MissionType::RestRank, "StaffLoungeUnlock") {
    RestRoomID = RoomID;
    Init(::AreaType::RestRoom);
    AddLines<RefRestRoom>(this);
    BindResearch();
}
