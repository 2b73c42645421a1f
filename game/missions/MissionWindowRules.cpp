#include "missions/MissionWindowRules.h"

#include <algorithm>

#include "core/Send.h"
#include "missions/MissionMgr.h"
#include "missions/TutorialMgr.h"
#include "refdata/CurrencyType.h"
#include "services/MyAdManager.h"

namespace {
// Asks IsComplete first, so a collected mission lands in class 2 whatever CanComplete says.
int SortClass(const MissionInfo* m) {
    if (m->IsComplete()) return 2;
    return m->CanComplete() ? 0 : 1;
}
}  // namespace

std::vector<MissionInfo*>& MissionWindowRules::SortedList() {
    auto& list = MissionMgr::Instance().GetInfoList();
    // Stable, so rows of the same class keep their relative order each time the live list is
    // sorted again.
    std::stable_sort(list.begin(), list.end(), [](const MissionInfo* a, const MissionInfo* b) {
        return SortClass(a) < SortClass(b);
    });
    return list;
}

bool MissionWindowRules::Collect(MissionInfo* info, const glm::vec3& buttonPos) {
    // The window offers the button only while the mission is not collected: pay once.
    if (!info || info->IsComplete() || !info->CanComplete()) return false;
    info->CompleteMission(buttonPos);
    auto& tutorial = TutorialMgr::Instance();
    if (tutorial.baseTutorialState == BaseTutorialState::CompleteTask)
        tutorial.NextBaseTutorial(BaseTutorialState::CompleteTask);
    return true;
}

bool MissionWindowRules::Go(MissionInfo* info) {
    if (!info) return false;
    auto& tutorial = TutorialMgr::Instance();
    // While the base tutorial runs, Go works only at step FastToTask and only for a
    // ReceptionAddProfit mission.
    if (tutorial.InBaseTutorial() && (tutorial.baseTutorialState != BaseTutorialState::FastToTask ||
                                      info->MissionType != MissionType::ReceptionAddProfit))
        return false;
    if (info->IsComplete()) return false;
    info->GotoTarget();
    return true;
}

bool MissionWindowRules::CanClaimGroupReward() {
    MissionGroup* g = MissionMgr::Instance().GetMissionGroup();
    return g && !g->curMissionList.empty() && g->IsCurMissionAllComplete();
}

double MissionWindowRules::GroupReward() {
    MissionGroup* g = MissionMgr::Instance().GetMissionGroup();
    return g ? g->GetCurMissionAllCompleteReward() : 0.0;
}

bool MissionWindowRules::ClaimGroupReward(int count, const glm::vec3& panelPos) {
    if (!CanClaimGroupReward()) return false;
    // Read before AllComplete, which moves on to a group with its own reward. A reward of 10 with
    // count 5 sends 50, once as int and once as double.
    const double reward = GroupReward();
    Send::SendMsg(SendType::ShowFlyCoin,
                  {SendValue(CurrencyType::Diamond), SendValue(panelPos),
                   SendValue(static_cast<int>(count * reward)), SendValue(reward * count)});
    MissionMgr::Instance().GetMissionGroup()->AllComplete();
    return true;
}

void MissionWindowRules::ClaimGroupRewardWithAd(const glm::vec3& panelPos) {
    if (!CanClaimGroupReward()) return;
    // ClaimGroupReward checks again when the callback runs, so a claim that has lapsed by then
    // pays nothing.
    MyAdManager::Instance().ShowRewardAD(AdType::MissionAllComplete,
                                         [panelPos] { ClaimGroupReward(5, panelPos); });
}
