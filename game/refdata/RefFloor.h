#pragma once
// One row of the photo floors' upgrade lines.
#include "refdata/FloorType.h"
#include "refdata/RefUpgradeLine.h"

class RefFloor : public RefUpgradeLine<RefFloor> {
  public:
    static constexpr const char* kRefName = "RefFloor";

    ::FloorType FloorType = ::FloorType{};
    ::FloorType Type() const { return FloorType; }

    void LoadByLine(const FieldMap& _value, int _line) override;
};
