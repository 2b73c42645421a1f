#pragma once
// The boosts, as the shop's income reads them.
#include <memory>

class IBoostSeam {
  public:
    virtual ~IBoostSeam() = default;
    // BoostMgr.GetTotalMul: the product of the running boosts' multiples.
    virtual float TotalMul() = 0;

    static std::unique_ptr<IBoostSeam> MakeNull();
};
