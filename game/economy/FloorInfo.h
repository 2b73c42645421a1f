#pragma once
// A photo floor: indoor (index 0 to 3) or outdoor (4 and above), with three upgrade lines.
#include <map>
#include <memory>
#include <string>

#include "economy/BaseAreaInfo.h"
#include "economy/FloorData.h"
#include "refdata/FloorType.h"

class FactoryInfo;

class FloorInfo final : public BaseAreaInfo {
  public:
    static constexpr float InDoorFloorBaseGain = 200.0f;
    static constexpr float OutDoorFloorBaseGain = 1400.0f;
    static constexpr int kIndoorCount = 4;
    // An outdoor floor may be built up to this index plus the last building research's reward.
    static constexpr int kOutdoorBuildOffset = 5;
    inline static const std::string FLOOR_LEVEL = "FLOOR_LEVEL";
    inline static const std::string FLOOR_UNLOCK_TIME = "FLOOR_UNLOCK_TIME";

    FloorInfo(int index, AreaShop* shop, const ::RefRoom* refRoom);

    bool IsIndoor() const { return Index < kIndoorCount; }
    FloorData* GetData(FloorType type) const;
    void RefreshProfit();
    void RefreshData() override;
    double GetPerSecondIncome() const override;
    float GetRoomLvProgress() const override { return LinesProgress(dataDic); }
    bool CanUnlockNew() const override;
    int GetResearchInfoConditionStep() const;
    [[nodiscard]] bool TryUnlock() override;
    void Unlock() override;
    [[nodiscard]] bool TryUpgrade() override;
    [[nodiscard]] bool TrySkipTime(UnLockType unLockType) override;
    void UpgradeSuccess() override;
    void Reset() override;
    void CheatMax();
    bool IsMaxLv() const override { return m_lv >= MAX_FLOOR_LEVEL; }

    // At most one line per type. The lines hold a plain pointer back to this floor, so they must
    // not outlive it.
    std::map<::FloorType, std::unique_ptr<FloorData>> dataDic;
    int FloorID = 0;
    ::FactoryInfo* FactoryInfo = nullptr;
    // Seconds per payout of Gain; the constructor sets 6 indoors and 20 outdoors, and 0 makes the
    // income 0.
    float productTime = 6.0f;

  private:
    int AreaID() const override { return FloorID; }
    float BaseGain() const { return IsIndoor() ? InDoorFloorBaseGain : OutDoorFloorBaseGain; }
};
