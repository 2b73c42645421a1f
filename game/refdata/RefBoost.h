#pragma once
// One boost row: its kind, the multiple it adds and the seconds one boost lasts.
#include <string>

#include "refdata/BoostType.h"
#include "refdata/RefRow.h"

class RefBoost : public RefRow<RefBoost> {
  public:
    static constexpr const char* kRefName = "RefBoost";

    int Index = 0;
    ::BoostType BoostType = ::BoostType{};
    float Multiple = 0.0f;
    int Time = 0;
    std::string IconStr;

    std::string GetFirstKeyName() const override { return "Index"; }
    void LoadByLine(const FieldMap& _value, int _line) override;
};
