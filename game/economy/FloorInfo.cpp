#include "economy/FloorInfo.h"

#include "core/ITutorialSeam.h"
#include "core/LocalAssetMgr.h"
#include "core/Seam.h"
#include "core/Send.h"
#include "core/TimeMgr.h"
#include "economy/AreaShop.h"
#include "economy/EconomyEvents.h"
#include "economy/IBoostSeam.h"
#include "economy/IResearchSeam.h"
#include "economy/ShopScale.h"
#include "refdata/MissionType.h"
#include "refdata/RefRoomLvCost.h"

FloorInfo::FloorInfo(int index, AreaShop* shop, const ::RefRoom* refRoom)
    : FactoryInfo(InfoOf(shop)) {
    m_shop = shop;
    Index = index;
    RefRoom = refRoom;
    FactoryID = ShopIdOf(shop);
    FloorID = index + (shop ? 10 * (FactoryID - 1) : 0);
    LV_KEY = Key(FLOOR_LEVEL, std::to_string(FloorID), std::to_string(FactoryID));
    UNLOCK_TIME_KEY = Key(FLOOR_UNLOCK_TIME, std::to_string(FloorID), std::to_string(FactoryID));
    productTime = IsIndoor() ? 6.0f : 20.0f;
    Init(IsIndoor() ? ::AreaType::PhotoStudio : ::AreaType::OutdoorPhotoStudio);
    // The first floor of the first shop is given, unless the tutorial hands it over.
    if (!Seam<ITutorialSeam>::Get().InBaseTutorial() && FactoryID == 1 && Index == 0 && m_lv == 0)
        UpgradeSuccess();
    const ::RefRoomLvCost* cost = refRoom ? RefRoomLvCost::GetRef(refRoom->Index) : nullptr;
    for (const auto& [key, row] : RefFloor::cacheMap())
        AddLine(dataDic, row->FloorType, std::make_unique<FloorData>(this, row.get(), cost));
    RefreshProfit();
    ResearchGroup = Seam<IResearchSeam>::Get().ResearchGroup(AreaType, FactoryID);
}

FloorData* FloorInfo::GetData(FloorType type) const {
    auto it = dataDic.find(type);
    return it == dataDic.end() ? nullptr : it->second.get();
}

void FloorInfo::RefreshProfit() {
    const FloorData* profit = GetData(FloorType::AddProfit);
    revenueMul = 1.0f + (profit ? profit->GetValue(-1) : 0.0f);
    // Indoor and outdoor floors alike take the indoor group's profit research.
    researchProfit = 1.0f + ShopResearchBest(::AreaType::PhotoStudio, ResearchType::UpProfit);
    for (auto& [type, line] : dataDic)
        line->RefreshResearchDiscount();
    RefreshData();
}

void FloorInfo::RefreshData() {
    Gain = BaseGain() * revenueMul * researchProfit * ShopScale::Gain(FactoryID) *
           Seam<IBoostSeam>::Get().TotalMul();
    TotalUnlockTime = static_cast<float>(GetUnlockTime());
}

double FloorInfo::GetPerSecondIncome() const {
    if (productTime == 0.0f) return 0.0;
    return Gain / productTime;
}

bool FloorInfo::CanUnlockNew() const {
    std::optional<float> reward;
    if (ResearchGroup)
        reward = ResearchGroup->GetLastCompletedReward(AreaType, ResearchType::NewBuild);
    // The reward is cut to a whole index. A reward of 2 opens indoor floors up to index 2 and
    // outdoor ones up to 7; with no reward the limits are 0 and 5.
    const int r = reward ? static_cast<int>(*reward) : 0;
    const int limit = IsIndoor() ? r : r + kOutdoorBuildOffset;
    return Index <= limit;
}

int FloorInfo::GetResearchInfoConditionStep() const {
    // Each test relies on the ones before it having returned, so their order matters: index 5
    // passes the first two and gives 1.
    if (Index <= 1) return 1;
    if (Index <= 3) return 2;
    if (Index <= 7) return 1;
    return 2;
}

bool FloorInfo::TryUnlock() {
    return StartUnlockCountdown();
}

void FloorInfo::Unlock() {
    UpgradeSuccess();
    if (IsCurrentShop()) {
        Send::SendMsg(SendType::RoomUnlock);
        LocalAssetMgr::Instance().ReleaseUnused();
    }
}

bool FloorInfo::TryUpgrade() {
    return StartUpgradeCountdown();
}

bool FloorInfo::TrySkipTime(UnLockType unLockType) {
    return FinishSkip(unLockType, {AreaType, Index});
}

void FloorInfo::UpgradeSuccess() {
    BaseAreaInfo::UpgradeSuccess();
    LeaveBuildArea();
    CheckMaxAll(dataDic);
    RefreshData();
    if (m_shop) m_shop->RefreshShopIncome();
    Send::SendMsg(SendType::TrySetTotalSecondIncome);
    if (IsCurrentShop()) Send::SendMsg(SendType::RoomUpgrade, {AreaType, Index});
    if (m_lv == 1) {
        Send::SendMsg(SendType::UnlockFloorSuccess, {FloorID, State});
        if (Index == 0) {
            Send::SendMsg(
                SendType::MissionValueAdd,
                {MissionType::UnlockFactory, static_cast<double>(FactoryID), 0, FactoryID});
            EconomyEvents::Log("FactoryUnlock", {FactoryID});
        }
        EconomyEvents::Log("PhotoStudioUnlock", {FactoryID, Index});
    }
    Send::SendMsg(SendType::MissionValueAdd,
                  {MissionType::FloorRank, static_cast<double>(m_lv), Index, FactoryID});
    if (FactoryID == 1) Send::SendMsg(SendType::ShowRate, {FloorID, m_lv});
}

void FloorInfo::Reset() {
    BaseAreaInfo::Reset();
    SetUnlockTime(0);
    State = RoomState::Lock;
    RefreshData();
    // The call above still used the old multipliers. This one recomputes them from the lines and
    // research, then refreshes Gain again.
    RefreshProfit();
}

void FloorInfo::CheatMax() {
    // The rank is set directly, so the mission, log and unlock steps of UpgradeSuccess are not
    // run.
    SetLv(MAX_FLOOR_LEVEL);
    // A maintenance jump: leave the floor open, with no countdown pending.
    SetUnlockTime(0);
    State = RoomState::Unlock;
    CheckMaxAll(dataDic);
    RefreshData();
}
