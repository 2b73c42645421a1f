#include "economy/MakeUpRoomData.h"

#include "core/Send.h"
#include "economy/BaseAreaInfo.h"
#include "economy/EconomyEvents.h"
#include "refdata/MissionType.h"

MakeUpRoomData::MakeUpRoomData(const BaseAreaInfo* room, const RefMakeUpRoom* row,
                               const ::RefRoomLvCost* costRow)
    : AreaLineData(room, row, costRow, AreaType::MakeUpRoom),
      MakeUpRoomID(room->AreaID()),
      FactoryID(room->FactoryID),
      MakeUpRoomType(row->MakeUpRoomType),
      refMakeUpRoom(row) {
    Load("MakeUpRoom_Lv_" + EnumName(MakeUpRoomType) + "_" + std::to_string(MakeUpRoomID) + "_" +
         std::to_string(FactoryID));
}

float MakeUpRoomData::GetValue(int _lv) const {
    const float lv = static_cast<float>(LvArg(_lv));
    switch (MakeUpRoomType) {
        case ::MakeUpRoomType::AddProfit:
            return 0.05f * lv;
        case ::MakeUpRoomType::Speed:
            return 0.01f * lv;
        case ::MakeUpRoomType::AddEquipment:
        case ::MakeUpRoomType::AddDressingTable:
            return 0.0f;
    }
    return 0.0f;
}

void MakeUpRoomData::LvUp(bool isFree) {
    // The messages below report m_lv as the level reached, so they must not go out unless it was
    // gained.
    if (!PayAndLevel(isFree)) return;
    if (MakeUpRoomType == ::MakeUpRoomType::AddProfit ||
        MakeUpRoomType == ::MakeUpRoomType::Speed) {
        // The test above lets two types through, so whatever is not profit is speed here.
        const MissionType m = MakeUpRoomType == ::MakeUpRoomType::AddProfit
                                  ? MissionType::MakeupAddProfit
                                  : MissionType::MakeupSpeed;
        Send::SendMsg(SendType::MissionValueAdd, {m, static_cast<double>(m_lv), Index, FactoryID});
    }
    EconomyEvents::Log("MakeUpRoom", {FactoryID, EnumName(MakeUpRoomType), m_lv});
    Send::SendMsg(SendType::RoomUpgrade, {AreaType::MakeUpRoom});
}
