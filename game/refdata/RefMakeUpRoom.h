#pragma once
// One row of the make-up room's upgrade lines.
#include "refdata/MakeUpRoomType.h"
#include "refdata/RefUpgradeLine.h"

class RefMakeUpRoom : public RefUpgradeLine<RefMakeUpRoom> {
  public:
    static constexpr const char* kRefName = "RefMakeUpRoom";

    ::MakeUpRoomType MakeUpRoomType = ::MakeUpRoomType{};
    ::MakeUpRoomType Type() const { return MakeUpRoomType; }

    void LoadByLine(const FieldMap& _value, int _line) override;
};
