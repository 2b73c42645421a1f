#pragma once
// The vault's one line (capacity). Nothing levels it; it is kept for the table's sake.
#include "economy/BaseDataInfo.h"
#include "refdata/RefVaultRoom.h"
#include "refdata/VaultRoomType.h"

class VaultRoomInfo;

class VaultRoomData final : public BaseDataInfo {
  public:
    VaultRoomData(::VaultRoomInfo* room, const RefVaultRoom* row, const ::RefRoomLvCost* costRow);

    void LvUp(bool isFree) override;
    void CheckMax(const std::vector<int>& stepList, int areaLv) override;
    double GetUpgradeCost() const override { return DiscountedCost(); }
    float GetValue(int _lv) const override { return static_cast<float>(LvArg(_lv)) + 2.0f; }
    void RefreshResearchDiscount() override;

    int VaultRoomID = 0;
    int FactoryID = 0;
    ::VaultRoomType VaultRoomType = ::VaultRoomType::Capacity;
    ::VaultRoomInfo* VaultRoomInfo = nullptr;
    const RefVaultRoom* refVaultRoom = nullptr;
};
