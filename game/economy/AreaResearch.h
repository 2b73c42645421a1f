#pragma once
// What an area reads from its shop's research: the research model implements it and plugs its
// groups in through IResearchSeam, so the economy does not include the research folder.
#include <optional>

#include "refdata/AreaType.h"
#include "refdata/ResearchType.h"

class AreaResearch {
  public:
    virtual ~AreaResearch() = default;
    // Largest reward among the completed researches of that type; 0 when there is none.
    virtual float GetResearchRewardWithResearchType(ResearchType type) const = 0;
    // Reward of the last completed research of that area kind and type, in tree order.
    virtual std::optional<float> GetLastCompletedReward(AreaType areaType,
                                                        ResearchType type) const = 0;
};
