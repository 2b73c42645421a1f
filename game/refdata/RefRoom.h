#pragma once
// One row per area kind of a shop: unlock price and time, rank-up prices, times and step rewards.
#include <string>
#include <vector>

#include "refdata/AreaType.h"
#include "refdata/RefRow.h"

class RefRoom : public RefRow<RefRoom> {
  public:
    static constexpr const char* kRefName = "RefRoom";

    int Index = 0;
    std::string Title;
    ::AreaType AreaType = ::AreaType{};
    double UnlockCost = 0.0;
    int UnlockTime = 0;
    int ResearchIndex = 0;
    std::string IconStr;
    std::string Desc;
    std::vector<double> StepUngradeCostList;
    std::vector<int> StepTimeList;
    std::vector<std::vector<double>> StepRewardList;

    std::string GetFirstKeyName() const override { return "Index"; }
    void LoadByLine(const FieldMap& _value, int _line) override;
};
