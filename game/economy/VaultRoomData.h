#pragma once
// The vault's one line (capacity). Nothing levels it; it is kept for the table's sake.
#include "economy/AreaLineData.h"
#include "refdata/RefVaultRoom.h"
#include "refdata/VaultRoomType.h"

class VaultRoomData final : public AreaLineData<RefVaultRoom> {
  public:
    VaultRoomData(const BaseAreaInfo* room, const RefVaultRoom* row,
                  const ::RefRoomLvCost* costRow);

    void LvUp(bool isFree) override;
    float GetValue(int _lv) const override { return static_cast<float>(LvArg(_lv)) + 2.0f; }

    int VaultRoomID = 0;
    int FactoryID = 0;
    ::VaultRoomType VaultRoomType = ::VaultRoomType::Capacity;
    const RefVaultRoom* refVaultRoom = nullptr;
};
