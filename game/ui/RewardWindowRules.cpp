#include "ui/RewardWindowRules.h"

#include <algorithm>
#include <cmath>

#include "core/ToolMgr.h"
#include "refdata/RefBoost.h"

FreeRewardOffer RewardWindowRules::FreeReward(CurrencyType type, double incomePerSecond) {
    FreeRewardOffer o;
    o.type = type;
    if (type == CurrencyType::Diamond) {
        o.reward = kFreeDiamonds;
        o.title = "Free Diamond";
        o.picture = "diamonds";
        o.icon = "diamond_33";
    } else {
        // Any other kind is offered as cash: the only other currency a "+" can ask for.
        o.type = CurrencyType::Cash;
        // One minute of income: 250 per second gives 15000. Negative income counts as 0.
        o.reward = std::max(0.0, incomePerSecond) * kFreeCashSeconds;
        o.title = "Free Cash";
        o.picture = "coin_34";
        o.icon = "money17";
    }
    o.amountText = ToolMgr::ACNum(o.reward, false, 3);
    return o;
}

TipJarView RewardWindowRules::TipJar(int tips, bool full) {
    TipJarView v;
    v.countText = std::to_string(std::max(0, tips));
    v.full = full;
    // The sprite follows the full flag alone, never the count.
    v.jarSprite = full ? "gemJar" : "gemJar2";
    return v;
}

DoubleRVView RewardWindowRules::DoubleRVTime(float p, int64_t maxSeconds) {
    DoubleRVView v;
    // A NaN or infinite share shows as empty.
    v.fill = std::isfinite(p) ? std::clamp(p, 0.0f, 1.0f) : 0.0f;
    // Computed from the clamped fill so that bar and text agree: 0.5 of 7200 seconds gives 3600.
    // Rounding absorbs the float error of shares such as 0.1.
    const auto seconds =
        static_cast<int64_t>(std::llround(static_cast<double>(maxSeconds) * v.fill));
    v.timeText = ToolMgr::FormatHHMMSS(seconds);
    return v;
}

FlyRewardOffer RewardWindowRules::FlyReward(FlyRewardType type, double reward) {
    FlyRewardOffer o;
    o.type = type;
    o.reward = reward;
    if (type == FlyRewardType::Coin) {
        o.title = "Free Cash";
        o.amountText = "$" + ToolMgr::ACNum(reward, false, 3);
        o.icon = "coin_34";
        o.showCollect = true;
    } else if (type == FlyRewardType::Double) {
        // An income boost of the table's kind `reward` (its index).
        const RefBoost* row = nullptr;
        for (auto& [key, r] : RefBoost::cacheMap())
            if (r->Index == static_cast<int>(reward)) row = r.get();
        if (!row) return FlyReward(FlyRewardType::Boost, 0.0);
        // The multiple and length in the amount line; the desc would sit on top of it.
        o.title = "Income Boost";
        o.amountText = "x" + std::to_string(static_cast<int>(row->Multiple)) + "  " +
                       ToolMgr::FormatMMSS(std::max(0, row->Time));
        o.icon = "boost_income";
        o.showCollect = true;
    } else {
        o.type = FlyRewardType::Boost;
        o.title = "Speed Up";
        o.desc = "SPEED UP RECEPTIONISTS AND CUSTOMERS FOR 5MIN!";
        o.icon = "energy";
        o.showBoost = true;
    }
    return o;
}
