#pragma once
// The running boost of one kind: ends at a wall-clock second, so it runs on while the game is
// closed. Counted once a second while it runs.
#include <cstdint>
#include <string>

#include "refdata/BoostType.h"

class BoostTimer {
  public:
    inline static const std::string TOTAL_TIME_KEY = "BoostTotalTime_";
    // When the running stretch of the boost began: it never ends later than that plus the
    // time bought for it.
    inline static const std::string START_TIME_KEY = "BoostStartTime_";
    static constexpr float kCountInterval = 1.0f;

    explicit BoostTimer(BoostType type);

    void Update(float dt);
    void AddTime(int64_t seconds);
    void CountTime();

    int64_t TotalTime() const { return m_totalTime; }
    void SetTotalTime(int64_t v);
    void SetStartTime(int64_t v);
    std::string SaveKey() const;

    BoostType type;
    float multiple = 1.0f;
    std::string iconStr;
    int64_t OffestTime = 0;
    bool inUse = false;
    float tickTime = 0.0f;

  private:
    int64_t m_totalTime = 0;
    int64_t m_startTime = 0;
};
