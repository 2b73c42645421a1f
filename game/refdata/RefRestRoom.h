#pragma once
// One row of the staff lounge's upgrade lines.
#include "refdata/RefUpgradeLine.h"
#include "refdata/RestRoomType.h"

class RefRestRoom : public RefUpgradeLine<RefRestRoom> {
  public:
    static constexpr const char* kRefName = "RefRestRoom";

    ::RestRoomType RestRoomType = ::RestRoomType{};
    ::RestRoomType Type() const { return RestRoomType; }

    void LoadByLine(const FieldMap& _value, int _line) override;
};
