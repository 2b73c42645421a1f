#include "economy/ReceptionData.h"

#include "core/Send.h"
#include "economy/BaseAreaInfo.h"
#include "economy/EconomyEvents.h"
#include "refdata/MissionType.h"

ReceptionData::ReceptionData(const BaseAreaInfo* shop, const RefReception* row,
                             const ::RefRoomLvCost* costRow)
    : AreaLineData(shop, row, costRow, AreaType::Reception),
      FactoryID(shop->FactoryID),
      ReceptionType(row->ReceptionType),
      refReception(row) {
    Load("Reception_Lv_" + EnumName(ReceptionType) + "_" + std::to_string(FactoryID));
}

float ReceptionData::GetValue(int _lv) const {
    const float lv = static_cast<float>(LvArg(_lv));
    switch (ReceptionType) {
        // The leading :: is needed because the member ReceptionType hides the enum of that name.
        case ::ReceptionType::AddProfit:
            return 0.05f * lv;
        case ::ReceptionType::Speed:
            return 0.01f * lv;
        case ::ReceptionType::Advertising:
            return 0.02f * lv;
        case ::ReceptionType::Hire:
            // With lv at 10 this gives 11, while the cases above give 0.5, 0.1 and 0.2.
            return lv + 1.0f;
    }
    return 0.0f;
}

void ReceptionData::LvUp(bool isFree) {
    if (!PayAndLevel(isFree)) return;
    MissionType m = MissionType::Null;
    switch (ReceptionType) {
        case ::ReceptionType::AddProfit:
            m = MissionType::ReceptionAddProfit;
            break;
        case ::ReceptionType::Speed:
            m = MissionType::ReceptionSpeed;
            break;
        case ::ReceptionType::Advertising:
            m = MissionType::ReceptionAdvertising;
            break;
        case ::ReceptionType::Hire:
            // Hire leaves m at Null, so no mission message goes out for it.
            break;
    }
    if (m != MissionType::Null)
        Send::SendMsg(SendType::MissionValueAdd, {m, static_cast<double>(m_lv), Index, FactoryID});
    EconomyEvents::Log("Reception", {FactoryID, EnumName(ReceptionType), m_lv});
    Send::SendMsg(SendType::RoomUpgrade, {AreaType::Reception});
}
