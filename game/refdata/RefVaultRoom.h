#pragma once
// One row of the vault's upgrade line (no Title column).
#include "refdata/RefUpgradeLine.h"
#include "refdata/VaultRoomType.h"

class RefVaultRoom : public RefUpgradeLine<RefVaultRoom> {
  public:
    static constexpr const char* kRefName = "RefVaultRoom";

    ::VaultRoomType VaultRoomType = ::VaultRoomType{};
    ::VaultRoomType Type() const { return VaultRoomType; }

    void LoadByLine(const FieldMap& _value, int _line) override;
};
