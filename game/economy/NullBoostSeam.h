#pragma once
// No boosts: income unchanged, never doubled.
#include "core/SeamSkipLog.h"
#include "economy/IBoostSeam.h"

class NullBoostSeam : public IBoostSeam {
  public:
    float TotalMul() override;
    bool DoubleIncome() override;

  private:
    SeamSkipLog m_log{"BoostSeam"};
};
