/*
 * Hands the row to RefBase, then reads Index, the rest room type and the line columns.
 */
#include "refdata/RefRestRoom.h"

void RefRestRoom::LoadByLine(const FieldMap& _value, int _line) {
    RefBase::LoadByLine(_value, _line);
    Index = GetInt("Index");
    RestRoomType = GetEnum<::RestRoomType>("RestRoomType");
    ReadLineColumns(true);
}
