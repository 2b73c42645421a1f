/*
 * Turns the gate's elapsed time into a bar fill and its label: 5 of 10 gives 0.45 and "45%".
 */
#include "ui/LoadingWindowRules.h"

#include <algorithm>
#include <cmath>

float LoadingWindowRules::Progress(const LoadingGate& gate) {
    if (gate.complete) return 1.0f;
    const float share =
        gate.limitTime > 0.0f ? std::clamp(gate.curTime / gate.limitTime, 0.0f, 1.0f) : 1.0f;
    return share * kWaitShare;
}

std::string LoadingWindowRules::PercentText(float progress) {
    // The 1e-4 keeps 44.99999 from being floored to 44.
    const int p = static_cast<int>(std::floor(std::clamp(progress, 0.0f, 1.0f) * 100.0f + 1e-4f));
    return std::to_string(p) + "%";
}
