#pragma once
// One shop item (time warp or boost) and how it is paid.
#include <string>

#include "refdata/ItemType.h"
#include "refdata/RefRow.h"
#include "refdata/UnLockType.h"

class RefShop : public RefRow<RefShop> {
  public:
    static constexpr const char* kRefName = "RefShop";

    int ItemId = 0;
    ::UnLockType UnLockType = ::UnLockType{};
    ::ItemType ItemType = ::ItemType{};
    int Param = 0;
    int Value = 0;
    std::string Desc;

    std::string GetFirstKeyName() const override { return "ItemId"; }
    void LoadByLine(const FieldMap& _value, int _line) override;
};
