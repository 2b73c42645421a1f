#pragma once
// One segment of the spin wheel.
#include "refdata/RefSpin.h"

class SpinInfo {
  public:
    explicit SpinInfo(const RefSpin& row) : refSpin(row) {}
    // Coin: Value seconds of the current income; Item: 1; Diamond: Value.
    double GetRewardValue() const;

    RefSpin refSpin;
};
