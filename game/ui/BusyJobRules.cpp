#include "ui/BusyJobRules.h"

#include <algorithm>
#include <cmath>

#include "core/ToolMgr.h"
#include "economy/BaseAreaInfo.h"
#include "research/ResearchInfo.h"

namespace {
std::string Left(float progress, double total) {
    // Rounds up to whole seconds, so 7.5 s left shows as 8. The 1e-6 absorbs float error: progress
    // 0.9f of 10 s leaves about 1.0000002, which would otherwise round up to 2.
    const double left = (1.0 - std::clamp(static_cast<double>(progress), 0.0, 1.0)) * total;
    return ToolMgr::FormatHHMMSS(static_cast<int64_t>(std::ceil(left - 1e-6)));
}
}  // namespace

BusyJobView BusyJobRules::ForArea(BaseAreaInfo& area) {
    BusyJobView v;
    v.fill = area.GetTimeProgress();
    v.time = Left(v.fill, area.TotalUnlockTime);
    v.cost = ToolMgr::ACNum(area.GetSkipUnlockTimeCost(), false, 3);
    return v;
}

BusyJobView BusyJobRules::ForResearch(ResearchInfo& research) {
    BusyJobView v;
    v.fill = research.GetTimeProgress();
    v.time = Left(v.fill, research.GetNeedTime());
    v.cost = std::to_string(static_cast<long long>(research.GetSkipCost()));
    return v;
}

bool BusyJobRules::FinishArea(BaseAreaInfo& area) {
    if (!area.CanSkipUnlockTime()) return false;
    return area.TrySkipTime(UnLockType::Diamond);
}

bool BusyJobRules::FinishResearch(ResearchInfo& research) {
    if (!research.CanSkip()) return false;
    return research.Skip();
}
