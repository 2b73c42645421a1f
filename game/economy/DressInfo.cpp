#include "economy/DressInfo.h"

#include "core/LocalAssetMgr.h"
#include "core/Seam.h"
#include "core/Send.h"
#include "core/TimeMgr.h"
#include "economy/CurrencyMgr.h"
#include "economy/FactoryInfo.h"
#include "economy/IBoostSeam.h"
#include "economy/IResearchSeam.h"
#include "refdata/MissionType.h"
#include "refdata/RefRoomLvCost.h"

DressInfo::DressInfo(::FactoryInfo* shop, bool isFemale, int index, const ::RefRoom* refRoom)
    : FactoryInfo(shop) {
    Index = index;
    RefRoom = refRoom;
    FactoryID = shop ? shop->FactoryID : 0;
    LV_KEY = Key(DRESS_LV, std::to_string(Index), std::to_string(FactoryID));
    UNLOCK_TIME_KEY = Key(DRESS_UNLOCK_TIME, std::to_string(Index), std::to_string(FactoryID));
    productTime = 5.0f;
    Init(isFemale ? ::AreaType::Wedding : ::AreaType::BusinessSuit);
    const ::RefRoomLvCost* cost = refRoom ? RefRoomLvCost::GetRef(refRoom->Index) : nullptr;
    for (const auto& [key, row] : RefDress::cacheMap())
        AddLine(dataDic, row->DressType, std::make_unique<DressData>(this, row.get(), cost));
    // Every dress area starts open at rank 1.
    if (m_lv == 0) UpgradeSuccess();
    RefreshProfit();
    ResearchGroup = Seam<IResearchSeam>::Get().ResearchGroup(::AreaType::Dress, FactoryID);
}

DressData* DressInfo::GetData(DressType type) const {
    auto it = dataDic.find(type);
    return it == dataDic.end() ? nullptr : it->second.get();
}

void DressInfo::RefreshProfit() {
    const DressData* profit = GetData(DressType::AddProfit);
    revenueMul = 1.0f + (profit ? profit->GetValue(-1) : 0.0f);
    researchProfit = std::max(
        researchProfit,
        1.0f + Seam<IResearchSeam>::Get().CurrentBest(::AreaType::Dress, ResearchType::UpProfit));
    for (auto& [type, line] : dataDic)
        line->RefreshResearchDiscount();
    RefreshData();
}

void DressInfo::RefreshData() {
    Gain = BASE_GAIN * revenueMul * researchProfit;
    TotalUnlockTime = static_cast<float>(GetUnlockTime());
}

void DressInfo::RefreshIncome() {
    if (m_lv > 0) Gain = BASE_GAIN * revenueMul * researchProfit;
}

double DressInfo::GetPerSecondIncome() const {
    if (productTime == 0.0f) return 0.0;
    return Gain / productTime * Seam<IBoostSeam>::Get().TotalMul();
}

bool DressInfo::TryUnlock() {
    if (CurrencyMgr::Instance().GetGold() < GetUnlockCost()) return false;
    CurrencyMgr::Instance().MinusCoin(GetUnlockCost());
    UpgradeSuccess();
    if (FactoryInfo && FactoryInfo->IsCurrntChooseFactory()) {
        Send::SendMsg(SendType::RoomUpgrade, {AreaType});
        Send::SendMsg(SendType::ShowNewFloor, {SendValue::Object(this)});
        LocalAssetMgr::Instance().ReleaseUnused();
    }
    return true;
}

bool DressInfo::TryUpgrade() {
    return StartUpgradeCountdown();
}

bool DressInfo::TrySkipTime(UnLockType unLockType) {
    return FinishSkip(unLockType, {AreaType});
}

void DressInfo::UpgradeSuccess() {
    BaseAreaInfo::UpgradeSuccess();
    if (FactoryInfo) FactoryInfo->CleanInBuildArea(this);
    CheckMaxAll(dataDic);
    RefreshData();
    const MissionType m =
        AreaType == ::AreaType::Wedding ? MissionType::WeddingRank : MissionType::BusinessSuitRank;
    Send::SendMsg(SendType::MissionValueAdd, {m, static_cast<double>(m_lv), 0, FactoryID});
    Send::SendMsg(SendType::RoomUpgrade, {AreaType});
}

void DressInfo::Reset() {
    BaseAreaInfo::Reset();
    State = RoomState::Lock;
    RefreshData();
    RefreshProfit();
}
