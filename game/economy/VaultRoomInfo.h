#pragma once
// The vault: its rank (up to 10) sets how much cash the shop's purse can hold.
#include <map>
#include <memory>
#include <string>

#include "economy/BaseAreaInfo.h"
#include "economy/VaultRoomData.h"
#include "refdata/VaultRoomType.h"

class FactoryInfo;

class VaultRoomInfo final : public BaseAreaInfo {
  public:
    static constexpr int kMaxRank = 10;
    inline static const std::string VAULT_LV = "VaultRoom_LV";
    inline static const std::string VAULT_UNLOCK_TIME = "VaultRoom_UNLOCK_TIME";

    VaultRoomInfo(int index, ::FactoryInfo* shop, const ::RefRoom* refRoom);

    VaultRoomData* GetData(VaultRoomType type) const;
    void RefreshProfit();
    void RefreshData() override;
    float GetRoomLvProgress() const override { return LinesProgress(dataDic); }
    bool TryUnlock() override { return StartUnlockCountdown(); }
    void Unlock() override;
    bool TryUpgrade() override { return StartUpgradeCountdown(); }
    bool TrySkipTime(UnLockType unLockType) override { return FinishSkip(unLockType, {AreaType}); }
    void UpgradeSuccess() override;
    void Reset() override;

    std::map<::VaultRoomType, std::unique_ptr<VaultRoomData>> dataDic;
    ::FactoryInfo* FactoryInfo = nullptr;
    int VaultRoomID = 0;
};
