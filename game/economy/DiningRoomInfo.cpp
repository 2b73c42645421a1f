#include "economy/DiningRoomInfo.h"

#include "core/LocalAssetMgr.h"
#include "core/Seam.h"
#include "core/Send.h"
#include "economy/EconomyEvents.h"
#include "economy/FactoryInfo.h"
#include "economy/IBoostSeam.h"
#include "economy/IResearchSeam.h"
#include "refdata/MissionType.h"
#include "refdata/RefRoomLvCost.h"

DiningRoomInfo::DiningRoomInfo(int index, ::FactoryInfo* shop, const ::RefRoom* refRoom)
    : FactoryInfo(shop) {
    Index = index;
    RefRoom = refRoom;
    FactoryID = shop ? shop->FactoryID : 0;
    DiningRoomID = FactoryID + Index;
    LV_KEY = Key(DINING_LV, std::to_string(DiningRoomID), std::to_string(FactoryID));
    UNLOCK_TIME_KEY =
        Key(DINING_UNLOCK_TIME, std::to_string(DiningRoomID), std::to_string(FactoryID));
    productTime = 6.0f;
    Init(::AreaType::DiningRoom);
    const ::RefRoomLvCost* cost = refRoom ? RefRoomLvCost::GetRef(refRoom->Index) : nullptr;
    for (const auto& [key, row] : RefDiningRoom::cacheMap())
        AddLine(dataDic, row->DiningRoomType,
                std::make_unique<DiningRoomData>(this, row.get(), cost));
    RefreshProfit();
    ResearchGroup = Seam<IResearchSeam>::Get().ResearchGroup(AreaType, FactoryID);
}

DiningRoomData* DiningRoomInfo::GetData(DiningRoomType type) const {
    auto it = dataDic.find(type);
    return it == dataDic.end() ? nullptr : it->second.get();
}

void DiningRoomInfo::RefreshProfit() {
    const DiningRoomData* profit = GetData(DiningRoomType::AddProfit);
    revenueMul = 1.0f + (profit ? profit->GetValue(-1) : 0.0f);
    researchProfit =
        std::max(researchProfit, 1.0f + Seam<IResearchSeam>::Get().CurrentBest(
                                            ::AreaType::DiningRoom, ResearchType::UpProfit));
    for (auto& [type, line] : dataDic)
        line->RefreshResearchDiscount();
    RefreshData();
}

void DiningRoomInfo::RefreshData() {
    Gain = BASE_GAIN * revenueMul * researchProfit;
    TotalUnlockTime = static_cast<float>(GetUnlockTime());
}

void DiningRoomInfo::RefreshIncome() {
    if (m_lv > 0) Gain = BASE_GAIN * revenueMul * researchProfit;
}

double DiningRoomInfo::GetPerSecondIncome() const {
    if (productTime == 0.0f) return 0.0;
    return Gain / productTime * Seam<IBoostSeam>::Get().TotalMul();
}

void DiningRoomInfo::Unlock() {
    UpgradeSuccess();
    if (FactoryInfo && FactoryInfo->IsCurrntChooseFactory()) {
        Send::SendMsg(SendType::RoomUnlock);
        LocalAssetMgr::Instance().ReleaseUnused();
        EconomyEvents::Log("DiningRoomUnlock", {FactoryID});
    }
}

void DiningRoomInfo::UpgradeSuccess() {
    BaseAreaInfo::UpgradeSuccess();
    if (FactoryInfo) FactoryInfo->CleanInBuildArea(this);
    CheckMaxAll(dataDic);
    RefreshData();
    Send::SendMsg(SendType::MissionValueAdd,
                  {MissionType::DiningRank, static_cast<double>(m_lv), 0, FactoryID});
    Send::SendMsg(SendType::RoomUpgrade, {AreaType});
}

void DiningRoomInfo::Reset() {
    BaseAreaInfo::Reset();
    State = RoomState::Lock;
    RefreshData();
    RefreshProfit();
}
