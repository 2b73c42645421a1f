#include "economy/FloorData.h"

#include "core/Send.h"
#include "economy/BaseAreaInfo.h"
#include "economy/EconomyEvents.h"
#include "refdata/MissionType.h"

FloorData::FloorData(const BaseAreaInfo* floor, const RefFloor* row, const ::RefRoomLvCost* costRow)
    : AreaLineData(floor, row, costRow, floor->AreaType),
      FloorID(floor->AreaID()),
      FactoryID(floor->FactoryID),
      FloorType(row->FloorType),
      refFloor(row) {
    Load("Floor_Lv_" + EnumName(FloorType) + "_" + std::to_string(FloorID) + "_" +
         std::to_string(FactoryID));
}

float FloorData::GetValue(int _lv) const {
    const int lv = LvArg(_lv);
    switch (FloorType) {
        case ::FloorType::AddProfit:
            return 0.05f * static_cast<float>(lv);
        case ::FloorType::Speed:
            return 0.01f * static_cast<float>(lv);
        case ::FloorType::AddEquipment:
            return 0.0f;
    }
    return 0.0f;
}

void FloorData::LvUp(bool isFree) {
    if (!PayAndLevel(isFree)) return;
    if (FloorType == ::FloorType::AddProfit || FloorType == ::FloorType::Speed) {
        const MissionType m = FloorType == ::FloorType::AddProfit ? MissionType::FloorAddProfit
                                                                  : MissionType::FloorSpeed;
        Send::SendMsg(SendType::MissionValueAdd, {m, static_cast<double>(m_lv), Index, FactoryID});
    }
    EconomyEvents::Log("PhotoStudio", {FactoryID, Index, EnumName(FloorType), m_lv});
    Send::SendMsg(SendType::RoomUpgrade, {m_area->AreaType, Index});
}
