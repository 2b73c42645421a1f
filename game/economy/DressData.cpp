#include "economy/DressData.h"

#include "core/ITutorialSeam.h"
#include "core/Seam.h"
#include "core/Send.h"
#include "economy/BaseAreaInfo.h"
#include "economy/EconomyEvents.h"
#include "economy/IDressTutorialSeam.h"
#include "refdata/MissionType.h"

DressData::DressData(const BaseAreaInfo* area, const RefDress* row, const ::RefRoomLvCost* costRow)
    : AreaLineData(area, row, costRow, AreaType::Dress),
      FactoryID(area->FactoryID),
      DressType(row->DressType),
      refDress(row) {
    Load("Dress_Lv_" + EnumName(DressType) + "_" + std::to_string(Index) + "_" +
         std::to_string(FactoryID));
    // The first dress of the first shop comes free outside the tutorial; on a brand-new game
    // the area has no rank yet at this point, so it arrives at the next start.
    if (!Seam<ITutorialSeam>::Get().InBaseTutorial() && DressType == ::DressType::AddDress &&
        m_lv == 0 && FactoryID == 1)
        LvUp(true);
}

float DressData::GetValue(int _lv) const {
    const float lv = static_cast<float>(LvArg(_lv));
    switch (DressType) {
        case ::DressType::AddProfit:
            return 0.05f * lv;
        case ::DressType::Speed:
            return 0.01f * lv;
        case ::DressType::AddDress:
            // The value is the level itself, so level 3 means 3, not a percentage.
            return lv;
    }
    return 0.0f;
}

void DressData::LvUp(bool isFree) {
    if (!PayAndLevel(isFree)) return;
    const bool wedding = m_area->AreaType == AreaType::Wedding;
    MissionType m = MissionType::Null;
    switch (DressType) {
        case ::DressType::AddDress:
            m = wedding ? MissionType::WeddingAddDress : MissionType::BusinessSuitAddDress;
            break;
        case ::DressType::Speed:
            m = wedding ? MissionType::WeddingSpeed : MissionType::BusinessSuitSpeed;
            break;
        case ::DressType::AddProfit:
            m = wedding ? MissionType::WeddingAddProfit : MissionType::BusinessSuitAddProfit;
            break;
    }
    Send::SendMsg(SendType::MissionValueAdd, {m, static_cast<double>(m_lv), 0, FactoryID});
    if (DressType == ::DressType::AddDress && Seam<ITutorialSeam>::Get().InBaseTutorial()) {
        Seam<IDressTutorialSeam>::Get().DressBought();
    }
    EconomyEvents::Log("Dress", {FactoryID, EnumName(m_area->AreaType), EnumName(DressType), m_lv});
    Send::SendMsg(SendType::RoomUpgrade, {m_area->AreaType});
}
