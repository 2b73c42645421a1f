#pragma once
// Boost backpack and timers: the multiples of the running kinds add up to the multiple of
// every area's income. Also paces the flying reward.
#include <cstdint>
#include <memory>
#include <vector>

#include "core/SendValue.h"
#include "core/Singleton.h"
#include "core/SubscriptionSet.h"
#include "refdata/BoostType.h"
#include "rewards/BoostInfo.h"
#include "rewards/BoostTimer.h"

class BoostMgr : public Singleton<BoostMgr> {
  public:
    static constexpr float MAX_SHOW_FLY_TIME = 60.0f;
    static constexpr float kTutorialRetry = 20.0f;

    void Init();
    void Clear() { ClearMsg(); }
    void InitMsg();
    void ClearMsg();
    void Update(float dt);

    float GetTotalMul() const { return TotalMul > 0.0f ? TotalMul : 1.0f; }
    void SetTotalMul();
    void AddTime(BoostType type, int64_t seconds);
    void AddBoost(int index, bool use, bool showTip);
    BoostInfo* GetInfo(int index);
    BoostTimer* GetTimer(BoostType type);
    // A boost kind for the flying reward, by the table's index: every kind can come, the big
    // short ones rarely (weight 1 / sqrt(multiple)); 0 when the table is empty.
    int PickFlyBoost() const;
    bool IsShowFly() const { return m_isShowFly; }

    std::vector<std::unique_ptr<BoostInfo>> infoList;
    std::vector<std::unique_ptr<BoostTimer>> timerList;
    float TotalMul = 0.0f;
    float flyTime = 0.0f;

  private:
    void OnHideFlyReward(const Payload&);
    void OnSaveGame(const Payload&);

    bool m_isShowFly = false;
    SubscriptionSet m_msgs;  // the handlers InitMsg adds and ClearMsg ends
};
