#include "economy/RestRoomData.h"

#include "core/Send.h"
#include "economy/BaseAreaInfo.h"
#include "economy/EconomyEvents.h"

RestRoomData::RestRoomData(const BaseAreaInfo* room, const RefRestRoom* row,
                           const ::RefRoomLvCost* costRow)
    : AreaLineData(room, row, costRow, AreaType::RestRoom),
      RestRoomID(room->AreaID()),
      FactoryID(room->FactoryID),
      RestRoomType(row->RestRoomType),
      refRestRoom(row) {
    Load("RestRoom_Lv_" + EnumName(RestRoomType) + "_" + std::to_string(RestRoomID) + "_" +
         std::to_string(FactoryID));
}

float RestRoomData::GetValue(int _lv) const {
    if (RestRoomType == ::RestRoomType::Hire) return static_cast<float>(LvArg(_lv));
    return 0.0f;
}

void RestRoomData::LvUp(bool isFree) {
    if (!PayAndLevel(isFree)) return;
    EconomyEvents::Log("StaffLounge", {FactoryID, EnumName(RestRoomType), m_lv});
    Send::SendMsg(SendType::RoomUpgrade, {AreaType::RestRoom});
}
