/*
 * Hands the row to RefBase, then reads Index, the floor type and the line columns.
 */
#include "refdata/RefFloor.h"

void RefFloor::LoadByLine(const FieldMap& _value, int _line) {
    RefBase::LoadByLine(_value, _line);
    Index = GetInt("Index");
    FloorType = GetEnum<::FloorType>("FloorType");
    ReadLineColumns(true);
}
