#pragma once
// One row of the dining room's upgrade lines.
#include "refdata/DiningRoomType.h"
#include "refdata/RefUpgradeLine.h"

class RefDiningRoom : public RefUpgradeLine<RefDiningRoom> {
  public:
    static constexpr const char* kRefName = "RefDiningRoom";

    ::DiningRoomType DiningRoomType = ::DiningRoomType{};
    ::DiningRoomType Type() const { return DiningRoomType; }

    void LoadByLine(const FieldMap& _value, int _line) override;
};
