#include "economy/DiningRoomInfo.h"

DiningRoomInfo::DiningRoomInfo(int index, AreaShop* shop, const ::RefRoom* refRoom)
    : RoomInfo(index, shop, refRoom, ::AreaType::DiningRoom, DINING_LV, DINING_UNLOCK_TIME,
               MissionType::DiningRank, "DiningRoomUnlock", DiningRoomType::AddProfit, BASE_GAIN,
               6.0f) {
    DiningRoomID = RoomID;
    Init(::AreaType::DiningRoom);
    AddLines<RefDiningRoom>(this);
    BindResearch();
}
