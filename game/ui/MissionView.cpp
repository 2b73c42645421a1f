#include "ui/MissionView.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/ToolMgr.h"
#include "core/Util.h"
#include "engine/base/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "missions/MissionData.h"
#include "missions/MissionInfo.h"
#include "ui/LangProxy.h"

namespace {
// Yields null with a warning when the child or its component is missing, so each user of a part
// checks it.
template <typename T>
T* Part(eng::GameObject* item, const char* path) {
    eng::GameObject* go = item ? item->Find(path) : nullptr;
    T* c = go ? go->GetComponent<T>() : nullptr;
    if (!c) eng::Log::Warning("mission row: no {} with its component", path);
    return c;
}
// Rounds down, so progress of 9.9 out of 10 reads "9/10" and not a goal already reached.
std::string Plain(double v) {
    return std::to_string(static_cast<long long>(std::floor(v)));
}
}  // namespace

MissionView::MissionView(eng::GameObject* item, std::function<void(MissionView&)> collect,
                         std::function<void(MissionView&)> go)
    : ItemGO(item) {
    m_desc = Part<LangProxy>(item, "txtDesc");
    m_rewardIcon = Part<eng::ui::Image>(item, "imgReward");
    m_reward = Part<eng::ui::Text>(item, "txtReward");
    m_condition = Part<eng::ui::Text>(item, "txtCondition");
    m_finish = item ? item->Find("imgFinish") : nullptr;
    if (auto* b = Part<eng::ui::Button>(item, "btnComplete")) {
        btnComplete = b->gameObject();
        b->RemoveAllListeners();
        // The listener keeps this pointer: the view must stay at one address for as long as the
        // button can be tapped.
        b->AddListener([this, collect = std::move(collect)] { collect(*this); });
    }
    if (auto* b = Part<eng::ui::Button>(item, "btnGo")) {
        btnGo = b->gameObject();
        b->RemoveAllListeners();
        b->AddListener([this, go = std::move(go)] { go(*this); });
    }
}

void MissionView::SetData(MissionInfo* _info) {
    info = _info;
    Refresh();
    // A null mission or one of type Null hides the row; Refresh has already returned early on
    // null.
    if (ItemGO) ItemGO->SetActive(info && info->MissionType != MissionType::Null);
}

void MissionView::Refresh() {
    if (!info) return;
    Util::SetTextFormat(m_desc, info->GetDesc(),
                        {SendValue(ToolMgr::ACNum(info->TargetValue, false, 3))});
    if (m_reward) m_reward->SetText(ToolMgr::ACNum(info->Reward, false, 3));
    if (m_rewardIcon) {
        const RewardType t = info->missionData ? info->missionData->RewardType : RewardType::Coin;
        const char* sprite = t == RewardType::Coin      ? "money17"
                             : t == RewardType::Diamond ? "diamond_33"
                                                        : "";
        m_rewardIcon->gameObject()->SetActive(*sprite != '\0');
        if (*sprite) m_rewardIcon->SetSprite("UI", sprite);
    }
    // Past its goal a mission reads as its goal ("3/3", not "10/3").
    if (m_condition)
        m_condition->SetText(Plain(std::min(info->CurValue, info->TargetValue)) + "/" +
                             Plain(info->TargetValue));
    const bool done = info->IsComplete();
    if (btnGo) btnGo->SetActive(!done && !info->CanComplete());
    if (btnComplete) {
        btnComplete->SetActive(!done);
        // Shown while not collected; it takes a tap once the goal is reached.
        if (auto* b = btnComplete->GetComponent<eng::ui::Button>())
            b->interactable = info->CanComplete();
    }
    if (m_finish) m_finish->SetActive(done);
}

glm::vec3 MissionView::CompleteButtonPos() const {
    return btnComplete ? btnComplete->position() : glm::vec3(0.0f);
}
