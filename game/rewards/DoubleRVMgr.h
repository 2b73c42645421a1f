#pragma once
// Double income: each rewarded ad watched for it adds ten minutes, up to five hours left;
// every fifth such ad earns a bonus. A clock set back never lengthens what is left.
#include <cstdint>
#include <string>

#include "core/SendValue.h"
#include "core/Singleton.h"
#include "core/SubscriptionSet.h"

class DoubleRVMgr : public Singleton<DoubleRVMgr> {
  public:
    inline static const std::string DOUBLE_RV_TIME_KEY = "DoubleRvTime";
    inline static const std::string DOUBLE_RV_COUNT_KEY = "DoubleRvCount";
    // When time was last added: what is left never exceeds what was left right then.
    inline static const std::string DOUBLE_RV_ADD_TIME_KEY = "DoubleRvAddTime";
    static constexpr int maxCount = 5;
    static constexpr int64_t perAddTime = 600;
    static constexpr int64_t maxRvTime = 18000;

    void Init();
    void Clear() { ClearMsg(); }
    void InitMsg();
    void ClearMsg();

    void CheckTime();
    // Share of the five hours still left, 0..1.
    float GetTimeProgress();
    int64_t SecondsLeft();
    void AddTime();
    // Counts one ad toward the bonus; true when the bonus is due.
    bool GetReward();

    int64_t doubleRvTime() const { return m_doubleRvTime; }
    int64_t AddedAt() const { return m_addedAt; }
    void SetDoubleRvTime(int64_t v);
    int DoubleRvCount() const { return m_doubleRvCount; }
    void SetDoubleRvCount(int v);

    bool inUse = false;
    int64_t curTimeStamp = 0;
    float progress = 0.0f;

  private:
    void OnRefreshSecondTime(const Payload&);
    void SetAddedAt(int64_t v);

    int64_t m_doubleRvTime = 0;
    int64_t m_addedAt = 0;
    int64_t m_lastCheck = 0;  // this run's last look at the clock
    int m_doubleRvCount = 0;
    Payload m_progress;      // kept so the per-second check allocates nothing
    SubscriptionSet m_msgs;  // the handlers InitMsg adds and ClearMsg ends
};
