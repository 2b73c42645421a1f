#include "economy/MakeUpRoomInfo.h"

#include "core/LocalAssetMgr.h"
#include "core/Seam.h"
#include "core/Send.h"
#include "economy/EconomyEvents.h"
#include "economy/FactoryInfo.h"
#include "economy/IBoostSeam.h"
#include "economy/IResearchSeam.h"
#include "refdata/MissionType.h"
#include "refdata/RefRoomLvCost.h"

MakeUpRoomInfo::MakeUpRoomInfo(int index, ::FactoryInfo* shop, const ::RefRoom* refRoom)
    : FactoryInfo(shop) {
    Index = index;
    RefRoom = refRoom;
    FactoryID = shop ? shop->FactoryID : 0;
    MakeUpRoomID = FactoryID + Index;
    LV_KEY = Key(MAKEUP_LV, std::to_string(MakeUpRoomID), std::to_string(FactoryID));
    UNLOCK_TIME_KEY =
        Key(MAKEUP_UNLOCK_TIME, std::to_string(MakeUpRoomID), std::to_string(FactoryID));
    productTime = 10.0f;
    Init(::AreaType::MakeUpRoom);
    const ::RefRoomLvCost* cost = refRoom ? RefRoomLvCost::GetRef(refRoom->Index) : nullptr;
    for (const auto& [key, row] : RefMakeUpRoom::cacheMap())
        AddLine(dataDic, row->MakeUpRoomType,
                std::make_unique<MakeUpRoomData>(this, row.get(), cost));
    RefreshProfit();
    ResearchGroup = Seam<IResearchSeam>::Get().ResearchGroup(AreaType, FactoryID);
}

MakeUpRoomData* MakeUpRoomInfo::GetData(MakeUpRoomType type) const {
    auto it = dataDic.find(type);
    return it == dataDic.end() ? nullptr : it->second.get();
}

void MakeUpRoomInfo::RefreshProfit() {
    const MakeUpRoomData* profit = GetData(MakeUpRoomType::AddProfit);
    revenueMul = 1.0f + (profit ? profit->GetValue(-1) : 0.0f);
    researchProfit =
        std::max(researchProfit, 1.0f + Seam<IResearchSeam>::Get().CurrentBest(
                                            ::AreaType::MakeUpRoom, ResearchType::UpProfit));
    for (auto& [type, line] : dataDic)
        line->RefreshResearchDiscount();
    RefreshData();
}

void MakeUpRoomInfo::RefreshData() {
    Gain = BASE_GAIN * revenueMul * researchProfit;
    TotalUnlockTime = static_cast<float>(GetUnlockTime());
}

void MakeUpRoomInfo::RefreshIncome() {
    if (m_lv > 0) Gain = BASE_GAIN * revenueMul * researchProfit;
}

double MakeUpRoomInfo::GetPerSecondIncome() const {
    if (productTime == 0.0f) return 0.0;
    return Gain / productTime * Seam<IBoostSeam>::Get().TotalMul();
}

void MakeUpRoomInfo::Unlock() {
    UpgradeSuccess();
    if (FactoryInfo && FactoryInfo->IsCurrntChooseFactory()) {
        Send::SendMsg(SendType::RoomUnlock);
        LocalAssetMgr::Instance().ReleaseUnused();
        EconomyEvents::Log("MakeUpRoomUnlock", {FactoryID});
    }
}

void MakeUpRoomInfo::UpgradeSuccess() {
    BaseAreaInfo::UpgradeSuccess();
    if (FactoryInfo) FactoryInfo->CleanInBuildArea(this);
    CheckMaxAll(dataDic);
    RefreshData();
    Send::SendMsg(SendType::MissionValueAdd,
                  {MissionType::MakeupRank, static_cast<double>(m_lv), 0, FactoryID});
    Send::SendMsg(SendType::RoomUpgrade, {AreaType});
}

void MakeUpRoomInfo::Reset() {
    BaseAreaInfo::Reset();
    State = RoomState::Lock;
    RefreshData();
    RefreshProfit();
}
