/*
 * Fills one vault row; passing false skips Title, which therefore stays empty.
 */
#include "refdata/RefVaultRoom.h"

void RefVaultRoom::LoadByLine(const FieldMap& _value, int _line) {
    RefBase::LoadByLine(_value, _line);
    Index = GetInt("Index");
    VaultRoomType = GetEnum<::VaultRoomType>("VaultRoomType");
    ReadLineColumns(false);
}
