#pragma once
// The make-up room: built behind an unlock countdown, pays per customer made up.
#include <map>
#include <memory>
#include <string>

#include "economy/BaseAreaInfo.h"
#include "economy/MakeUpRoomData.h"
#include "refdata/MakeUpRoomType.h"

class FactoryInfo;

class MakeUpRoomInfo final : public BaseAreaInfo {
  public:
    static constexpr float BASE_GAIN = 310.0f;
    // The room key is spelled "MakeupRoom", its lines' keys "MakeUpRoom".
    inline static const std::string MAKEUP_LV = "MakeupRoom_LV";
    inline static const std::string MAKEUP_UNLOCK_TIME = "MakeupRoom_UNLOCK_TIME";

    MakeUpRoomInfo(int index, ::FactoryInfo* shop, const ::RefRoom* refRoom);

    MakeUpRoomData* GetData(MakeUpRoomType type) const;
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

    std::map<::MakeUpRoomType, std::unique_ptr<MakeUpRoomData>> dataDic;
    ::FactoryInfo* FactoryInfo = nullptr;
    int MakeUpRoomID = 0;
    float productTime = 10.0f;
};
