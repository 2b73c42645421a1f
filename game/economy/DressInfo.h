#pragma once
// A dress area: wedding dresses (index 0) or business suits (index 1). It exists from rank 1
// and never counts down to unlock; rank-ups run as on a floor.
#include <map>
#include <memory>
#include <string>

#include "economy/BaseAreaInfo.h"
#include "economy/DressData.h"
#include "refdata/DressType.h"

class FactoryInfo;

class DressInfo final : public BaseAreaInfo {
  public:
    static constexpr float BASE_GAIN = 150.0f;
    inline static const std::string DRESS_LV = "Dress_Lv";
    inline static const std::string DRESS_UNLOCK_TIME = "Dress_UNLOCK_TIME";

    DressInfo(::FactoryInfo* shop, bool isFemale, int index, const ::RefRoom* refRoom);

    DressData* GetData(DressType type) const;
    void RefreshProfit();
    void RefreshData() override;
    void RefreshIncome() override;
    double GetPerSecondIncome() const override;
    float GetRoomLvProgress() const override { return LinesProgress(dataDic); }
    bool TryUnlock() override;
    bool TryUpgrade() override;
    bool TrySkipTime(UnLockType unLockType) override;
    void UpgradeSuccess() override;
    void Reset() override;

    std::map<::DressType, std::unique_ptr<DressData>> dataDic;
    ::FactoryInfo* FactoryInfo = nullptr;
    float productTime = 5.0f;
};
