#include "economy/BaseAreaInfo.h"

#include <algorithm>

#include "core/LocalSave.h"
#include "core/Seam.h"
#include "core/Send.h"
#include "core/TimeMgr.h"
#include "economy/AreaShop.h"
#include "economy/Countdown.h"
#include "economy/CurrencyMgr.h"
#include "economy/IResearchSeam.h"
#include "economy/ShopScale.h"
#include "engine/base/Log.h"

void BaseAreaInfo::SetLv(int value) {
    m_lv = value;
    LocalSave::SetInt(LV_KEY, value);
}

// The value is the moment the countdown began, with 0 for none; the duration comes from
// GetUnlockTime.
void BaseAreaInfo::SetUnlockTime(int64_t value) {
    m_unlockTime = value;
    LocalSave::SetLong(UNLOCK_TIME_KEY, value);
}

// The rank is clamped before income and state are derived from it. Since the start stamp is saved
// too, a running countdown is picked up again after a restart.
void BaseAreaInfo::Init(::AreaType areaType) {
    AreaType = areaType;
    m_lv = LocalSave::GetInt(LV_KEY, 0);
    ClampStoredRank();
    m_unlockTime = LocalSave::GetLong(UNLOCK_TIME_KEY, 0);
    RefreshIncome();
    State = RoomStateOf(m_lv, m_unlockTime);
}

void BaseAreaInfo::ClampStoredRank() {
    if (m_lv >= 0 && m_lv <= MaxRank) return;
    const int kept = std::clamp(m_lv, 0, MaxRank);
    eng::Log::Warning("{}: stored rank {} is out of 0..{}, using {}", Describe(), m_lv, MaxRank,
                      kept);
    // Saving the clamped rank keeps the warning from coming back at the next load. With MaxRank 5,
    // a stored 7 becomes 5.
    SetLv(kept);
}

void BaseAreaInfo::Update(float /*speedMul*/, float deltaTime) {
    if (State != RoomState::WaitCutDownUnlock && State != RoomState::WaitCutDownUpgrade) return;
    curTime += deltaTime;
    if (curTime < REFRESH_TIME) return;
    // The excess over the interval can be dropped because progress is measured from time stamps,
    // not from this sum.
    curTime = 0.0;
    CheckUnlockTimeProgress();
}

int64_t BaseAreaInfo::GetUnlockTime() const {
    if (IsMaxRank()) return 0;
    if (!RefRoom) {
        ReportMissingStep("unlock time");
        return 0;
    }
    // Rank 0 means not yet unlocked and uses the row's own unlock time. From rank 1 on the time
    // comes from the step list, so the result changes as soon as the rank does.
    if (m_lv <= 0) return RefRoom->UnlockTime;
    return RankStepTime().value_or(0);
}

void BaseAreaInfo::UpgradeSuccess() {
    State = RoomState::Unlock;
    SetUnlockTime(0);
    // The rank goes up before RefreshIncome so that an override computes with the new rank.
    SetLv(m_lv + 1);
    RefreshIncome();
}

double BaseAreaInfo::GetUnlockCost() const {
    if (!RefRoom) {
        ReportMissingStep("unlock cost");
        return 0.0;
    }
    return RefRoom->UnlockCost * ShopScale::Price(FactoryID);
}

double BaseAreaInfo::GetUpgradeCost() const {
    return RankStepCost().value_or(0.0);
}

bool BaseAreaInfo::CanUpgradeRank() const {
    std::optional<float> cap;
    if (ResearchGroup) cap = ResearchGroup->GetLastCompletedReward(AreaType, ResearchType::UpRank);
    // Without a completed rank research the cap is 2, so rank 1 may go up and rank 2 may not.
    if (!cap) return m_lv < kRankCapWithoutResearch;
    return m_lv < static_cast<int>(*cap);
}

bool BaseAreaInfo::CanUpgrade() const {
    if (IsMaxRank()) return false;
    // A rank the row has no price or time for cannot be started.
    const auto cost = RankStepCost();
    if (!cost || !RankStepTime()) return false;
    return CurrencyMgr::Instance().GetGold() >= *cost;
}

bool BaseAreaInfo::CanUnlock() const {
    if (!RefRoom) return false;
    return CurrencyMgr::Instance().GetGold() >= GetUnlockCost();
}

void BaseAreaInfo::Reset() {
    SetLv(0);
}

float BaseAreaInfo::GetTimeProgress() {
    if (m_unlockTime == 0) return 0.0f;
    curTimeStamp = TimeMgr::Instance().GetTimeStamp(true);
    if (m_unlockTime > curTimeStamp) {
        eng::Log::Warning("{}: countdown started in the future ({} > {}), counted from now",
                          Describe(), m_unlockTime, curTimeStamp);
        // The new start is saved as well, so a clock that was set back does not leave the stamp in
        // the future for the next check.
        SetUnlockTime(Countdown::Restamp(m_unlockTime, curTimeStamp));
    }
    needTime = GetUnlockTime();
    progress = Countdown::Progress(m_unlockTime, needTime, curTimeStamp);
    return progress;
}

void BaseAreaInfo::CheckUnlockTimeProgress() {
    const float p = GetTimeProgress();
    if (p >= 1.0f) {
        // The waiting state tells which step has run out. The change message below is sent only
        // while the countdown is still running.
        if (State == RoomState::WaitCutDownUpgrade)
            UpgradeSuccess();
        else if (State == RoomState::WaitCutDownUnlock)
            Unlock();
        return;
    }
    Send::SendMsg(SendType::CheckUnlockTimeChange, {progress, TotalUnlockTime, EnumName(AreaType)});
}

double BaseAreaInfo::GetStepReward(int step) const {
    if (!RefRoom || m_lv < 1 || static_cast<size_t>(m_lv - 1) >= RefRoom->StepRewardList.size())
        return 0.0;
    const auto& list = RefRoom->StepRewardList[static_cast<size_t>(m_lv - 1)];
    if (step < 0 || static_cast<size_t>(step) >= list.size()) return 0.0;
    // The last step pays diamonds, which do not grow with the shop.
    const bool cash = static_cast<size_t>(step) + 1 < list.size();
    return list[static_cast<size_t>(step)] * (cash ? ShopScale::Price(FactoryID) : 1.0);
}

int64_t BaseAreaInfo::RemainingSeconds() {
    if (m_unlockTime <= 0) return 0;
    // Called for its side effects: it refreshes needTime and curTimeStamp and may move
    // m_unlockTime, all used on the next line.
    GetTimeProgress();
    return Countdown::Remaining(m_unlockTime, needTime, curTimeStamp);
}

double BaseAreaInfo::GetSkipUnlockTimeCost() {
    // Priced from a fresh progress check, so a price asked before any check is not stale.
    if (m_unlockTime > 0) GetTimeProgress();
    return Countdown::SkipPrice(m_unlockTime, needTime, curTimeStamp, perMinuteCost);
}

bool BaseAreaInfo::CanSkipUnlockTime() {
    return CurrencyMgr::Instance().Diamond() >= GetSkipUnlockTimeCost();
}

bool BaseAreaInfo::TrySkipTime(UnLockType type) {
    if (m_unlockTime <= 0) return false;
    if (type != UnLockType::Diamond) return true;
    // Run out but not yet checked: it finishes, nothing to pay.
    if (RemainingSeconds() <= 0) return true;
    const double cost = GetSkipUnlockTimeCost();
    return CurrencyMgr::Instance().SpendDiamond(cost);
}

std::optional<double> BaseAreaInfo::RankStepCost() const {
    if (!RefRoom || m_lv < 1 ||
        static_cast<size_t>(m_lv - 1) >= RefRoom->StepUngradeCostList.size()) {
        if (m_lv >= 1 && !IsMaxRank()) ReportMissingStep("rank-up cost");
        return std::nullopt;
    }
    return RefRoom->StepUngradeCostList[static_cast<size_t>(m_lv - 1)] *
           ShopScale::Price(FactoryID);
}

std::optional<int64_t> BaseAreaInfo::RankStepTime() const {
    if (!RefRoom || m_lv < 1 || static_cast<size_t>(m_lv - 1) >= RefRoom->StepTimeList.size()) {
        if (m_lv >= 1 && !IsMaxRank()) ReportMissingStep("rank-up time");
        return std::nullopt;
    }
    return RefRoom->StepTimeList[static_cast<size_t>(m_lv - 1)];
}

void BaseAreaInfo::ReportMissingStep(const char* what) const {
    // Once per rank and kind of entry: the same gap is asked for on every refresh.
    const std::string tag = std::to_string(m_lv) + what;
    // The bars around the tag keep ranks apart; without them "2rank-up cost" would be found inside
    // "12rank-up cost".
    if (m_reported.find("|" + tag + "|") != std::string::npos) return;
    m_reported += "|" + tag + "|";
    if (!RefRoom) {
        eng::Log::Error("{}: no room row, no {}", Describe(), what);
        return;
    }
    eng::Log::Error("{}: room row {} has no {} for rank {}, the step is refused", Describe(),
                    RefRoom->Index, what, m_lv);
}

bool BaseAreaInfo::StartUnlockCountdown() {
    if (!RefRoom || State == RoomState::Unlock) return false;
    if (State == RoomState::WaitCutDownUnlock || State == RoomState::WaitCutDownUpgrade)
        return false;  // already counting down: paying again would restart it
    const double cost = GetUnlockCost();
    if (!CurrencyMgr::Instance().Spend(cost)) return false;
    State = RoomState::WaitCutDownUnlock;
    SetUnlockTime(TimeMgr::Instance().GetTimeStamp(true));
    Send::SendMsg(SendType::RefreshRoomArea);
    return true;
}

bool BaseAreaInfo::StartUpgradeCountdown() {
    if (!CanUpgrade() || State != RoomState::Unlock) return false;
    if (!CurrencyMgr::Instance().Spend(GetUpgradeCost())) return false;
    State = RoomState::WaitCutDownUpgrade;
    SetUnlockTime(TimeMgr::Instance().GetTimeStamp(true));
    Send::SendMsg(SendType::RefreshRoomArea);
    return true;
}

bool BaseAreaInfo::FinishSkip(UnLockType type, const Payload& roomUpgrade) {
    // The qualified call bypasses virtual dispatch; an override of TrySkipTime that uses
    // FinishSkip would otherwise call itself without end.
    if (!BaseAreaInfo::TrySkipTime(type)) return false;
    // Moves the start back by the full duration, so the normal check sees the time as run out. At
    // time 10000 with a duration of 600 the start becomes 9400.
    SetUnlockTime(Countdown::Sub(TimeMgr::Instance().GetTimeStamp(true), GetUnlockTime()));
    CheckUnlockTimeProgress();
    Send::SendMsg(SendType::RoomUpgrade, roomUpgrade);
    return true;
}

// Stored values are found by these joined texts, as in "a_b", so a changed separator or part order
// would lose existing saves.
std::string BaseAreaInfo::Key(const std::string& a, const std::string& b) {
    return a + "_" + b;
}
std::string BaseAreaInfo::Key(const std::string& a, const std::string& b, const std::string& c) {
    return a + "_" + b + "_" + c;
}
std::string BaseAreaInfo::Key(const std::string& a, const std::string& b, const std::string& c,
                              const std::string& d) {
    return a + "_" + b + "_" + c + "_" + d;
}

std::string BaseAreaInfo::Describe() const {
    return EnumName(AreaType) + " " + std::to_string(Index) + " of shop " +
           std::to_string(FactoryID);
}

void BaseAreaInfo::ReportDuplicateLine(int type) const {
    eng::Log::Error("{}: the line table lists type {} twice, the later row is left out", Describe(),
                    type);
}

float BaseAreaInfo::ShopResearchBest(::AreaType researchArea, ResearchType type) const {
    const AreaResearch* g = Seam<IResearchSeam>::Get().ResearchGroup(researchArea, FactoryID);
    // A shop without a group for this area kind counts as having no reward.
    return g ? g->GetResearchRewardWithResearchType(type) : 0.0f;
}

int BaseAreaInfo::ShopIdOf(const AreaShop* shop) {
    return shop ? shop->ShopID() : 0;
}

::FactoryInfo* BaseAreaInfo::InfoOf(AreaShop* shop) {
    return shop ? shop->Info() : nullptr;
}

void BaseAreaInfo::LeaveBuildArea() {
    if (m_shop) m_shop->AreaBuilt(this);
}

bool BaseAreaInfo::IsCurrentShop() const {
    return m_shop && m_shop->IsShopPlayed();
}
