#pragma once
// The current shop's income, for the play-minute counter (minutes count only while it earns).
#include <memory>

class IIncomeSeam {
  public:
    virtual ~IIncomeSeam() = default;
    // FactoryMgr.FactorysPerSecondIncome.
    virtual double IncomePerSecond() = 0;

    static std::unique_ptr<IIncomeSeam> MakeNull();
};
