/*
 * Keys each sign-in row by its Day column and pairs a reward kind with an amount, all at zero
 * defaults until LoadByLine runs.
 */
#pragma once
// One sign-in day (the table is not loaded).
#include <string>

#include "refdata/RefRow.h"
#include "refdata/RewardType.h"

class RefSign : public RefRow<RefSign> {
  public:
    static constexpr const char* kRefName = "RefSign";

    int Day = 0;
    ::RewardType RewardType = ::RewardType{};
    int RewardNum = 0;

    std::string GetFirstKeyName() const override { return "Day"; }
    void LoadByLine(const FieldMap& _value, int _line) override;
};
