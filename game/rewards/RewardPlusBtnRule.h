#pragma once
// What a rewarded-offer button shows: the time until the daily caps reset when its placement
// is capped, the ad icon when an ad is needed, or only the description when a pass makes the
// ad unnecessary; plus the "Free Ads:" count. The button component applies the result.
#include <glm/vec2.hpp>

#include <optional>
#include <string>

#include "services/AdType.h"

struct RewardPlusBtnLayout {
    bool hasTimeText = false;
    bool hasPlusText = false;
    glm::vec2 originPos{0.0f};  // the description's position in the template
    float rewardX = 0.0f;
    bool ResetY = false;
};

struct RewardPlusBtnView {
    bool iconVisible = true;
    bool timeVisible = false;
    std::string timeText;
    bool descVisible = true;
    glm::vec2 descPos{0.0f};
    std::optional<std::string> plusText;  // set only when the button has the count text
};

class RewardPlusBtnRule {
  public:
    // timeText: the time until the next day (empty on a count change).
    static RewardPlusBtnView Evaluate(AdType adType, const RewardPlusBtnLayout& layout,
                                      const std::string& timeText);
};
