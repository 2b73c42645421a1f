/*
 * Hands the row to RefBase, then reads Index, the room type and the line columns.
 */
#include "refdata/RefMakeUpRoom.h"

void RefMakeUpRoom::LoadByLine(const FieldMap& _value, int _line) {
    RefBase::LoadByLine(_value, _line);
    Index = GetInt("Index");
    MakeUpRoomType = GetEnum<::MakeUpRoomType>("MakeUpRoomType");
    ReadLineColumns(true);
}
