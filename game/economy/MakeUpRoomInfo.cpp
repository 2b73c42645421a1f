#include "economy/MakeUpRoomInfo.h"

MakeUpRoomInfo::MakeUpRoomInfo(int index, AreaShop* shop, const ::RefRoom* refRoom)
    : RoomInfo(index, shop, refRoom, ::AreaType::MakeUpRoom, MAKEUP_LV, MAKEUP_UNLOCK_TIME,
               MissionType::MakeupRank, "MakeUpRoomUnlock", MakeUpRoomType::AddProfit, BASE_GAIN,
               10.0f) {
    MakeUpRoomID = RoomID;
    Init(::AreaType::MakeUpRoom);
    AddLines<RefMakeUpRoom>(this);
    BindResearch();
}
