/*
 * Fills one row; the base call comes first because the getters read through it.
 */
#include "refdata/RefDiningRoom.h"

void RefDiningRoom::LoadByLine(const FieldMap& _value, int _line) {
    RefBase::LoadByLine(_value, _line);
    Index = GetInt("Index");
    DiningRoomType = GetEnum<::DiningRoomType>("DiningRoomType");
    ReadLineColumns(true);
}
