#pragma once
// Wall-clock stamps, the one-second heartbeat, minutes of play and the calendar-day marker.
#include <cstdint>
#include <string>

#include "core/Singleton.h"
#include "engine/time/WallClock.h"

class TimeMgr : public Singleton<TimeMgr> {
  public:
    inline static const std::string COUNT_MINUTE_KEY = "CountMinute";
    inline static const std::string LAST_DATE_TIME = "LAST_DATE_TIME";
    static constexpr int kPlayTimeMissionType = 100;  // MissionType.PlayTime

    void Init();
    void Clear() {}
    void Update(float dt);

    // Seconds (bflag) or milliseconds since 1970 UTC; halves of a second go to the even side.
    int64_t GetTimeStamp(bool bflag = true) const;
    static int64_t GetTimeStamp(const eng::LocalDateTime& date, bool bflag);
    static eng::LocalDateTime TimeSpanToDateTime(int64_t span);
    std::string GetTimeDesc() const;
    std::string GetNexDayIntervalDes();
    bool IsDayInterval();
    // A new day found at start-up has been handled by the boot: move the marker to today so
    // the countdown aims at the next midnight (no RefreshDaily for it).
    void CloseStartupDay();

    int CountMinute() const { return m_countMinute; }
    void SetCountMinute(int v);
    const eng::LocalDateTime& LastDateTime() const { return m_lastDateTime; }
    void SetLastDateTime(const eng::LocalDateTime& d);
    int DayInterval() const { return m_dayInterval; }

    eng::WallClock& Clock() const;
    eng::LocalDateTime TodayMidnight() const;

    float secondTime = 1.0f;
    float countTime = 0.0f;

  private:
    int WholeDaysSince(const eng::LocalDateTime& from, const eng::LocalDateTime& to) const;

    bool m_inited = false;
    int m_countMinute = 0;
    eng::LocalDateTime m_lastDateTime;
    eng::LocalDateTime m_initToday;
    int m_dayInterval = 0;
};
