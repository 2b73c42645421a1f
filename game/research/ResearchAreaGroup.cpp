#include "research/ResearchAreaGroup.h"

#include "research/ResearchTree.h"

ResearchAreaGroup::ResearchAreaGroup(AreaType a, ResearchTree* g) : area(a), group(g) {}

ResearchInfo* ResearchAreaGroup::Add(const RefResearch* row) {
    auto info = std::make_unique<ResearchInfo>(this, group, area, row);
    ResearchInfo* raw = info.get();
    auto it = std::find_if(stepDic.begin(), stepDic.end(),
                           [row](const auto& s) { return s.first == row->Step; });
    if (it == stepDic.end()) {
        stepDic.emplace_back(row->Step, std::vector<std::unique_ptr<ResearchInfo>>{});
        it = std::prev(stepDic.end());
    }
    it->second.push_back(std::move(info));
    if (row->Step > maxStep) maxStep = row->Step;
    return raw;
}

void ResearchAreaGroup::Init() {
    ForEach([](ResearchInfo& r) {
        // Prerequisites must be collected before the state is derived: with an empty list the
        // research would count as ready.
        r.CheckCondition();
        r.RefrshState();
    });
}

void ResearchAreaGroup::RefreshState() {
    ForEach([this](ResearchInfo& r) {
        // This can complete a research whose time ran out, which calls RefreshState again from
        // inside the loop; the nested pass adds and removes nothing, so the iteration stays valid.
        r.RefrshState();
        if (r.state == ResearchState::Researching || r.state == ResearchState::ResearchComplete)
            group->SetResearch(&r);
    });
}

std::vector<ResearchInfo*> ResearchAreaGroup::GetInfoList(int step) const {
    std::vector<ResearchInfo*> out;
    for (auto& [s, list] : stepDic)
        if (s == step)
            for (auto& info : list)
                out.push_back(info.get());
    return out;
}

ResearchInfo* ResearchAreaGroup::GetInfo(int step, int index) const {
    for (auto& [s, list] : stepDic)
        if (s == step)
            for (auto& info : list)
                if (info->Index() == index) return info.get();
    return nullptr;
}

// Looks for step number 1, not for the first entry of stepDic; null when the table has no such
// step here.
ResearchInfo* ResearchAreaGroup::GetInfoFirst() const {
    for (auto& [s, list] : stepDic)
        if (s == 1 && !list.empty()) return list.front().get();
    return nullptr;
}

// Takes the highest completed reward, not the sum: 0.1 and 0.3 give 0.3, and none gives 0.
float ResearchAreaGroup::GetResearchRewardWithResearchType(ResearchType type) const {
    float best = 0.0f;
    ForEach([&](const ResearchInfo& r) {
        if (r.state == ResearchState::ResearchComplete && r.refResearch->ResearchType == type &&
            r.refResearch->Reward > best)
            best = r.refResearch->Reward;
    });
    return best;
}

// With hasUnlock it returns the last completed match, otherwise the first one not completed. If A
// and B of A, B, C are done, that is B or C; null means nothing is done or everything is. The area
// is compared because the Dress group also holds Wedding and BusinessSuit rows.
ResearchInfo* ResearchAreaGroup::GetLastResearchInfo(AreaType areaType, ResearchType researchType,
                                                     bool hasUnlock) const {
    ResearchInfo* found = nullptr;
    for (auto& [s, list] : stepDic)
        for (auto& info : list) {
            const RefResearch* row = info->refResearch;
            if (row->AreaType != areaType || row->ResearchType != researchType) continue;
            const bool complete = info->state == ResearchState::ResearchComplete;
            if (hasUnlock) {
                if (complete) found = info.get();
            } else if (!complete) {
                return info.get();
            }
        }
    return found;
}

// An empty result means nothing is completed yet, which a caller can tell apart from a completed
// research with reward 0.
std::optional<float> ResearchAreaGroup::GetLastCompletedReward(AreaType areaType,
                                                               ResearchType type) const {
    const ResearchInfo* info = GetLastResearchInfo(areaType, type, true);
    if (!info) return std::nullopt;
    return info->GetReward();
}

ResearchInfo* ResearchAreaGroup::GetResearchInfoWithConditionStep(ResearchType researchType,
                                                                  int conditionStep) const {
    for (auto& [s, list] : stepDic)
        for (auto& info : list)
            if (info->refResearch->ResearchType == researchType &&
                info->ConditionStep == conditionStep)
                return info.get();
    return nullptr;
}
