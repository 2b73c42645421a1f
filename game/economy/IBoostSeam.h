#pragma once
// The boosts, as the shop's income and the wallet read them.
#include <memory>

class IBoostSeam {
  public:
    virtual ~IBoostSeam() = default;
    // BoostMgr.GetTotalMul: the product of the running boosts' multiples.
    virtual float TotalMul() = 0;
    // DoubleRVMgr.inUse: double income is running, a service's payment counts twice.
    virtual bool DoubleIncome() = 0;

    static std::unique_ptr<IBoostSeam> MakeNull();
};
