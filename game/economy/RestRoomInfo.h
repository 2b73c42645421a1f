#pragma once
// The staff lounge: built and ranked like the other rooms, but it earns nothing.
#include <map>
#include <memory>
#include <string>

#include "economy/BaseAreaInfo.h"
#include "economy/RestRoomData.h"
#include "refdata/RestRoomType.h"

class FactoryInfo;

class RestRoomInfo final : public BaseAreaInfo {
  public:
    inline static const std::string REST_LV = "RestRoom_LV";
    inline static const std::string REST_UNLOCK_TIME = "RestRoom_UNLOCK_TIME";

    RestRoomInfo(int index, ::FactoryInfo* shop, const ::RefRoom* refRoom);

    RestRoomData* GetData(RestRoomType type) const;
    void RefreshProfit();
    void RefreshData() override;
    float GetRoomLvProgress() const override { return LinesProgress(dataDic); }
    bool TryUnlock() override { return StartUnlockCountdown(); }
    void Unlock() override;
    bool TryUpgrade() override { return StartUpgradeCountdown(); }
    bool TrySkipTime(UnLockType unLockType) override { return FinishSkip(unLockType, {AreaType}); }
    void UpgradeSuccess() override;
    void Reset() override;

    std::map<::RestRoomType, std::unique_ptr<RestRoomData>> dataDic;
    ::FactoryInfo* FactoryInfo = nullptr;
    int RestRoomID = 0;
};
