#include "ui/HudRules.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "core/ToolMgr.h"
#include "rewards/DoubleRVMgr.h"

std::string HudRules::FreeOfText(int total, int busy) {
    // Counts come from the save: a negative one shows as none, and the difference of two
    // extremes must not overflow.
    const int64_t all = std::max(0, total);
    const int64_t free = std::clamp<int64_t>(all - std::max(0, busy), 0, all);
    return fmt::format("{}/{}", free, all);
}

std::string HudRules::IncomeText(double perMinute) {
    return ToolMgr::ACNum(std::max(0.0, perMinute), false, 3) + "/m";
}

std::string HudRules::VaultLossText(const std::string& fullWord, double lostPerMinute) {
    if (!(lostPerMinute >= 1.0)) return fullWord;
    return fullWord + " -" + ToolMgr::ACNum(lostPerMinute, false, 3) + "/m";
}

VaultBadge HudRules::Badge(float p) {
    VaultBadge b;
    b.shown = p >= 1.0f;
    if (p == 1.0f) b.textKey = "Full !";
    if (p > 1.0f) b.textKey = "Overflow !";
    return b;
}

std::string HudRules::DoubleIncomeTime(float progress) {
    // Clamping keeps the time between zero and maxRvTime, and the cast below drops fractions of a
    // second.
    const double left =
        static_cast<double>(DoubleRVMgr::maxRvTime) * std::clamp(progress, 0.0f, 1.0f);
    return ToolMgr::FormatHHMMSS(static_cast<int64_t>(left));
}

bool HudRules::MissionButtonShown(bool isShow, BaseTutorialState step) {
    // These two steps force the button on even when isShow is false.
    return isShow || step == BaseTutorialState::CompleteTask ||
           step == BaseTutorialState::FastToTask;
}
