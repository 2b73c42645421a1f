/*
 * Hands the row to RefBase, then reads Index, the reception type and the line columns.
 */
#include "refdata/RefReception.h"

void RefReception::LoadByLine(const FieldMap& _value, int _line) {
    RefBase::LoadByLine(_value, _line);
    Index = GetInt("Index");
    ReceptionType = GetEnum<::ReceptionType>("ReceptionType");
    ReadLineColumns(true);
}
