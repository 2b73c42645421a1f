/*
 * Works out a button's look from NoAdsMgr's current state and the layout, keeping nothing between
 * calls.
 */
#include "rewards/RewardPlusBtnRule.h"

#include <fmt/format.h>

#include "core/Util.h"
#include "rewards/NoAdsMgr.h"

RewardPlusBtnView RewardPlusBtnRule::Evaluate(AdType adType, const RewardPlusBtnLayout& layout,
                                              const std::string& timeText) {
    auto& noAds = NoAdsMgr::Instance();
    RewardPlusBtnView v;
    // Tested first, so a reached cap shows the time even with a pass; a button without time text
    // falls through to the other cases.
    if (layout.hasTimeText && noAds.IsMaxRewardPlusCount(adType)) {
        v.iconVisible = false;
        v.timeVisible = true;
        v.timeText = timeText;
        v.descVisible = false;
        v.descPos = layout.originPos;
    } else if (!noAds.IsRemoveAllAD()) {
        v.iconVisible = true;
        v.timeVisible = false;
        v.descVisible = true;
        v.descPos = layout.originPos;
    } else {
        v.iconVisible = false;
        v.timeVisible = false;
        v.descVisible = true;
        v.descPos = {layout.rewardX, layout.ResetY ? 0.0f : layout.originPos.y};
    }
    if (layout.hasPlusText) {
        // Shows uses left, not used: a limit of 15 with 4 used reads 11/15.
        const int max = noAds.GetMaxLimitCount(adType);
        v.plusText = fmt::format("{} {}/{}", Util::Translate("Free Ads:"),
                                 max - noAds.GetRewardPlusCount(adType), max);
    }
    return v;
}
