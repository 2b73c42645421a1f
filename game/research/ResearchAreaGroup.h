#pragma once
// The researches of one area kind in one shop, by tier (step) in the order the table lists them.
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "economy/AreaResearch.h"
#include "research/ResearchInfo.h"

class ResearchTree;

class ResearchAreaGroup final : public AreaResearch {
  public:
    ResearchAreaGroup(AreaType area, ResearchTree* group);

    // Adds a row at its step; steps keep the order they first appear in.
    ResearchInfo* Add(const RefResearch* row);
    void Init();
    void RefreshState();
    std::vector<ResearchInfo*> GetInfoList(int step) const;
    ResearchInfo* GetInfo(int step, int index) const;
    ResearchInfo* GetInfoFirst() const;
    float GetResearchRewardWithResearchType(ResearchType type) const override;
    std::optional<float> GetLastCompletedReward(AreaType areaType,
                                                ResearchType type) const override;
    ResearchInfo* GetLastResearchInfo(AreaType areaType, ResearchType researchType,
                                      bool hasUnlock) const;
    ResearchInfo* GetResearchInfoWithConditionStep(ResearchType researchType,
                                                   int conditionStep) const;

    // Every research, steps in order, table order within a step.
    template <typename Fn>
    void ForEach(Fn&& fn) const {
        for (auto& [step, list] : stepDic)
            for (auto& info : list)
                fn(*info);
    }

    AreaType area;
    ResearchTree* group = nullptr;  // the shop's tree this group belongs to
    int maxStep = 0;
    std::vector<std::pair<int, std::vector<std::unique_ptr<ResearchInfo>>>> stepDic;
};
