/*
 * Fills one row, starting with the base call that the getters need.
 */
#include "refdata/RefDress.h"

void RefDress::LoadByLine(const FieldMap& _value, int _line) {
    RefBase::LoadByLine(_value, _line);
    Index = GetInt("Index");
    DressType = GetEnum<::DressType>("DressType");
    ReadLineColumns(true);
}
