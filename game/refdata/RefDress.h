#pragma once
// One row of the dress areas' upgrade lines.
#include "refdata/DressType.h"
#include "refdata/RefUpgradeLine.h"

class RefDress : public RefUpgradeLine<RefDress> {
  public:
    static constexpr const char* kRefName = "RefDress";

    ::DressType DressType = ::DressType{};
    ::DressType Type() const { return DressType; }

    void LoadByLine(const FieldMap& _value, int _line) override;
};
