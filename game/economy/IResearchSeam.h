#pragma once
// The research model, as the areas read it: each area's group of its shop's research tree.
#include <memory>

#include "economy/AreaResearch.h"
#include "refdata/AreaType.h"
#include "refdata/ResearchType.h"

class IResearchSeam {
  public:
    virtual ~IResearchSeam() = default;
    // ResearchMgr.GetCurFactoryResearchGroupWithAreaType(area, factoryID); -1 = current shop.
    // nullptr when the shop has no such group.
    virtual const AreaResearch* ResearchGroup(AreaType area, int factoryID) = 0;

    // Largest completed reward of a type in the current shop's group for that area kind.
    float CurrentBest(AreaType area, ResearchType type) {
        const AreaResearch* g = ResearchGroup(area, -1);
        return g ? g->GetResearchRewardWithResearchType(type) : 0.0f;
    }

    static std::unique_ptr<IResearchSeam> MakeNull();
};
