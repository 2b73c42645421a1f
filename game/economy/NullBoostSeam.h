/*
 * Declares the neutral boost seam, which holds its own skip log labelled BoostSeam.
 */
#pragma once
// No boosts: income unchanged.
#include "core/SeamSkipLog.h"
#include "economy/IBoostSeam.h"

class NullBoostSeam : public IBoostSeam {
  public:
    float TotalMul() override;

  private:
    SeamSkipLog m_log{"BoostSeam"};
};
