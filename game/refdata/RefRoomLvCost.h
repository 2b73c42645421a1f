#pragma once
// Upgrade-line prices of one area row: per line-type column, one price list per rank.
#include <string>
#include <vector>

#include "refdata/RefRow.h"

class RefRoomLvCost : public RefRow<RefRoomLvCost> {
  public:
    static constexpr const char* kRefName = "RefRoomLvCost";

    int Index = 0;
    std::string Title;
    std::vector<std::vector<double>> CostIndex100List;
    std::vector<std::vector<double>> CostIndex101List;
    std::vector<std::vector<double>> CostIndex102List;
    std::vector<std::vector<double>> CostIndex103List;

    // The price lists of the line whose type has this value (0 to 3); nullptr for others.
    const std::vector<std::vector<double>>* CostList(int lineTypeValue) const;

    std::string GetFirstKeyName() const override { return "Index"; }
    void LoadByLine(const FieldMap& _value, int _line) override;
};
