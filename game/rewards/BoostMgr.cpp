#include "rewards/BoostMgr.h"

#include <algorithm>
#include <cmath>

#include "core/ITutorialSeam.h"
#include "core/Seam.h"
#include "core/Send.h"
#include "core/ToolMgr.h"
#include "refdata/RefBoost.h"

void BoostMgr::Init() {
    infoList.clear();
    timerList.clear();
    for (auto& [key, row] : RefBoost::cacheMap())
        infoList.push_back(std::make_unique<BoostInfo>(*row));
    for (BoostType t : EnumValues<BoostType>())
        timerList.push_back(std::make_unique<BoostTimer>(t));
    SetTotalMul();
    InitMsg();
}

void BoostMgr::InitMsg() {
    m_msgs.Add<&BoostMgr::OnHideFlyReward>(SendType::HideFlyReward, this);
    m_msgs.Add<&BoostMgr::OnSaveGame>(SendType::SaveGame, this);
}

void BoostMgr::ClearMsg() {
    m_msgs.Clear();
}

void BoostMgr::OnHideFlyReward(const Payload&) {
    m_isShowFly = false;
}

void BoostMgr::OnSaveGame(const Payload&) {
    for (auto& t : timerList)
        if (t->inUse) t->SetTotalTime(t->TotalTime());
}

// Multiples of running timers add up: 2 and 3 give 5, and none gives 1. Listeners hear only of
// real changes.
void BoostMgr::SetTotalMul() {
    float sum = 0.0f;
    for (auto& t : timerList)
        if (t->inUse) sum += t->multiple;
    const float next = sum == 0.0f ? 1.0f : sum;
    if (next == TotalMul) return;
    TotalMul = next;
    Send::SendMsg(SendType::TotalBoostMulChange);
}

void BoostMgr::AddTime(BoostType type, int64_t seconds) {
    if (BoostTimer* t = GetTimer(type)) t->AddTime(seconds);
}

void BoostMgr::AddBoost(int index, bool use, bool showTip) {
    BoostInfo* info = GetInfo(index);
    if (!info) return;
    info->Add(showTip);
    // The boost passes through the backpack first, as Use refuses a count above what is held.
    if (use) info->Use(1);
}

BoostInfo* BoostMgr::GetInfo(int index) {
    for (auto& i : infoList)
        if (i->index == index) return i.get();
    return nullptr;
}

int BoostMgr::PickFlyBoost() const {
    double total = 0.0;
    for (const auto& i : infoList)
        total += 1.0 / std::sqrt(std::max(1.0f, i->refBoost.Multiple));
    if (total <= 0.0) return 0;
    double at = static_cast<double>(ToolMgr::Range(0.0f, 1.0f)) * total;
    for (const auto& i : infoList) {
        at -= 1.0 / std::sqrt(std::max(1.0f, i->refBoost.Multiple));
        if (at <= 0.0) return i->index;
    }
    return infoList.back()->index;
}

BoostTimer* BoostMgr::GetTimer(BoostType type) {
    for (auto& t : timerList)
        if (t->type == type) return t.get();
    return nullptr;
}

void BoostMgr::Update(float dt) {
    for (auto& t : timerList)
        t->Update(dt);
    // The wait stands still until HideFlyReward clears the flag.
    if (m_isShowFly) return;
    flyTime += dt;
    if (flyTime < MAX_SHOW_FLY_TIME) return;
    if (Seam<ITutorialSeam>::Get().InBaseTutorial()) {
        flyTime -= kTutorialRetry;  // try again 20 s later
        return;
    }
    flyTime = 0.0f;
    // Set before sending, so a handler that hides the reward at once is not overwritten.
    m_isShowFly = true;
    Send::SendMsg(SendType::ShowFlyReward);
}
