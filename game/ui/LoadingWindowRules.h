#pragma once
// What the loading window shows of the gate between loading and play: a bar that fills to
// kWaitShare over the gate's minimum time and waits there until the gate lets play start.
#include <string>

#include "core/LoadingGate.h"

class LoadingWindowRules {
  public:
    static constexpr float kWaitShare = 0.9f;

    static float Progress(const LoadingGate& gate);
    // "0%" .. "100%".
    static std::string PercentText(float progress);
};
