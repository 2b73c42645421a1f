/*
 * Adds a reception type to the shared upgrade-line base; LoadByLine sets it, and until then Type()
 * returns the zero value.
 */
#pragma once
// One row of the reception's upgrade lines.
#include "refdata/ReceptionType.h"
#include "refdata/RefUpgradeLine.h"

class RefReception : public RefUpgradeLine<RefReception> {
  public:
    static constexpr const char* kRefName = "RefReception";

    ::ReceptionType ReceptionType = ::ReceptionType{};
    ::ReceptionType Type() const { return ReceptionType; }

    void LoadByLine(const FieldMap& _value, int _line) override;
};
