#pragma once
// One segment of the spin wheel with its relative weight.
#include <string>

#include "refdata/RefRow.h"
#include "refdata/RewardType.h"

class RefSpin : public RefRow<RefSpin> {
  public:
    static constexpr const char* kRefName = "RefSpin";

    int Index = 0;
    ::RewardType RewardType = ::RewardType{};
    int Value = 0;
    int Probability = 0;

    std::string GetFirstKeyName() const override { return "Index"; }
    void LoadByLine(const FieldMap& _value, int _line) override;
};
