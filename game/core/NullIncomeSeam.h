#pragma once
// No shops: no income, so no play minutes.
#include "core/IIncomeSeam.h"
#include "core/SeamSkipLog.h"

class NullIncomeSeam : public IIncomeSeam {
  public:
    double IncomePerSecond() override;

  private:
    SeamSkipLog m_log{"IncomeSeam"};
};
