#pragma once
// The dining room: customers eat after their photograph and may leave a tip.
#include <map>
#include <memory>
#include <string>

#include "economy/BaseAreaInfo.h"
#include "economy/DiningRoomData.h"
#include "refdata/DiningRoomType.h"

class FactoryInfo;

class DiningRoomInfo final : public BaseAreaInfo {
  public:
    static constexpr float BASE_GAIN = 750.0f;
    inline static const std::string DINING_LV = "DiningRoom_LV";
    inline static const std::string DINING_UNLOCK_TIME = "DiningRoom_UNLOCK_TIME";

    DiningRoomInfo(int index, ::FactoryInfo* shop, const ::RefRoom* refRoom);

    DiningRoomData* GetData(DiningRoomType type) const;
    void RefreshProfit();
    void RefreshData() override;
    void RefreshIncome() override;
    double GetPerSecondIncome() const override;
    float GetRoomLvProgress() const override { return LinesProgress(dataDic); }
    bool TryUnlock() override { return StartUnlockCountdown(); }
    void Unlock() override;
    bool TryUpgrade() override { return StartUpgradeCountdown(); }
    bool TrySkipTime(UnLockType unLockType) override { return FinishSkip(unLockType, {AreaType}); }
    void UpgradeSuccess() override;
    void Reset() override;

    std::map<::DiningRoomType, std::unique_ptr<DiningRoomData>> dataDic;
    ::FactoryInfo* FactoryInfo = nullptr;
    int DiningRoomID = 0;
    float productTime = 6.0f;
};
