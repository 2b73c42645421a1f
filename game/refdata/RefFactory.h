/*
 * Row type keyed by Index, whose LoadByLine fills four plain fields from one parsed line.
 */
#pragma once
// One row per shop.
#include <string>

#include "refdata/RefRow.h"

class RefFactory : public RefRow<RefFactory> {
  public:
    static constexpr const char* kRefName = "RefFactory";

    int Index = 0;
    std::string PrefabName;
    std::string FactoryName;
    // Read from the column "IconStr", not "Icon".
    std::string Icon;

    std::string GetFirstKeyName() const override { return "Index"; }
    void LoadByLine(const FieldMap& _value, int _line) override;
};
