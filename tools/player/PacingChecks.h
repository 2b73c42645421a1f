#pragma once
// The pacing targets, each judged on a run's measurements: pass, fail, or not measured (the
// run was too short to tell).
#include <string>
#include <vector>

#include "PacingRecorder.h"

class PacingChecks {
  public:
    struct Check {
        std::string id;
        std::string name;
        std::string status;  // pass | fail | n/a
        std::string detail;
        bool early = false;  // one of the early-game checks CI holds every change to
        // The measured extremes and the limits they are judged against (NaN: none); margin:
        // the extremes keep 10 % of each limit to spare (a pass that a reseed cannot tip).
        double seenLo = kNone, seenHi = kNone, lo = kNone, hi = kNone;
        bool margin = true;
    };
    static constexpr double kNone = __builtin_nan("");
    static constexpr double kMargin = 0.1;
    static std::vector<Check> Evaluate(const PacingRecorder& r);
    // 3-hour windows from each whole hour, within one shop and an hour or more into it: what
    // the offline reward would pay for the absence against what active play earned in it.
    struct OfflineWindow {
        double start = 0, offline = 0, active = 0, ratio = 0;
        int shop = 0;
    };
    static std::vector<OfflineWindow> OfflineWindows(const PacingRecorder& r);
    // Gaps over a minute between new things to buy in the first 30 minutes: (start, length);
    // lookingOnly: the time the player was away does not count.
    static std::vector<std::pair<double, double>> EarlyGaps(const PacingRecorder& r,
                                                            bool lookingOnly = true);
};
