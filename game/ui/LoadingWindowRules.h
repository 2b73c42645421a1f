#pragma once
// What the loading window shows of the gate between loading and play: a bar that follows the
// gate's minimum time and waits short of full until the boot is done.
#include <string>

#include "core/LoadingGate.h"

class LoadingWindowRules {
  public:
    // Where the bar waits while the time is up but the boot is not.
    static constexpr float kWaitShare = 0.9f;

    static float Progress(const LoadingGate& gate, bool bootDone);
    // "0%" .. "100%".
    static std::string PercentText(float progress);
};
