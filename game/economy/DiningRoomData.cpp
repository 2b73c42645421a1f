#include "economy/DiningRoomData.h"

#include "core/Send.h"
#include "economy/BaseAreaInfo.h"
#include "economy/EconomyEvents.h"
#include "refdata/MissionType.h"

DiningRoomData::DiningRoomData(const BaseAreaInfo* room, const RefDiningRoom* row,
                               const ::RefRoomLvCost* costRow)
    : AreaLineData(room, row, costRow, AreaType::DiningRoom),
      DiningRoomID(room->AreaID()),
      FactoryID(room->FactoryID),
      DiningRoomType(row->DiningRoomType),
      refDiningRoom(row) {
    Load("DiningRoom_Lv_" + EnumName(DiningRoomType) + "_" + std::to_string(DiningRoomID) + "_" +
         std::to_string(FactoryID));
}

float DiningRoomData::GetValue(int _lv) const {
    const float lv = static_cast<float>(LvArg(_lv));
    switch (DiningRoomType) {
        case ::DiningRoomType::AddProfit:
            return 0.05f * lv;
        case ::DiningRoomType::Speed:
            return 0.01f * lv;
        case ::DiningRoomType::Dessert:
            return 0.05f + 0.01f * lv;
        case ::DiningRoomType::AddEquipment:
            // Level 0 already gives 2, and level 3 gives 8.
            return 2.0f * lv + 2.0f;
    }
    return 0.0f;
}

void DiningRoomData::LvUp(bool isFree) {
    if (!PayAndLevel(isFree)) return;
    MissionType m = MissionType::Null;
    switch (DiningRoomType) {
        case ::DiningRoomType::AddProfit:
            m = MissionType::DiningAddProfit;
            break;
        case ::DiningRoomType::Speed:
            m = MissionType::DiningSpeed;
            break;
        case ::DiningRoomType::Dessert:
            m = MissionType::DiningDessert;
            break;
        // This type has no mission, so m stays Null and the mission message is skipped.
        case ::DiningRoomType::AddEquipment:
            break;
    }
    if (m != MissionType::Null)
        Send::SendMsg(SendType::MissionValueAdd, {m, static_cast<double>(m_lv), Index, FactoryID});
    EconomyEvents::Log("DiningRoom", {FactoryID, EnumName(DiningRoomType), m_lv});
    Send::SendMsg(SendType::RoomUpgrade, {AreaType::DiningRoom});
}
