#pragma once
// One unit suffix of the big-number display; keys start at 0.
#include <string>

#include "refdata/RefRow.h"

class RefUnits : public RefRow<RefUnits> {
  public:
    static constexpr const char* kRefName = "RefUnits";

    int UnitsID = 0;
    std::string Part;

    std::string GetFirstKeyName() const override { return "UnitsID"; }
    void LoadByLine(const FieldMap& _value, int _line) override;
};
