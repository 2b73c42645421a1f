#pragma once
// Offline earnings: stamps the time when the game pauses (and every few seconds of play, so a
// run that is killed counts only the seconds after its last stamp), measures the absence when
// play resumes and offers the reward when the absence is long enough.
#include <cstdint>
#include <string>

#include "core/SendValue.h"
#include "core/Singleton.h"
#include "core/SubscriptionSet.h"
#include "rewards/OfflineSettings.h"

class OfflineMgr : public Singleton<OfflineMgr> {
  public:
    inline static const std::string OFFLINE_DATE_KEY = "OfflineDate";
    // The latest clock any stamp has seen.
    inline static const std::string OFFLINE_CLOCK_HIGH_KEY = "OfflineClockHigh";
    // Seconds of play between two stamps.
    static constexpr int kStampEvery = 10;

    // Minimum and cap from the settings; before Init.
    void Configure(const OfflineSettings& settings);
    void Init();
    void Clear() { m_msgs.Clear(); }
    // true: focus lost or quitting; false: focus back or the main state entered.
    void OnPause(bool pause);
    // Seconds away since the last stamp, at most maxOffTime; 0 before the first stamp.
    int64_t CountOffTime() const;

    int64_t OfflineDate() const { return m_offlineDate; }
    void SetOfflineDate(int64_t v);
    int64_t ClockHigh() const { return m_clockHigh; }

    bool hasInit = false;
    // From OfflineSettings: the cap must be at least the minimum or no reward is offered.
    int maxOffTime = OfflineSettings{}.capSeconds;
    int showWindowTime = OfflineSettings{}.minSeconds;
    double awayShare = OfflineSettings{}.awayShare;

  private:
    // Moves the stamp to now. A clock behind the stamp takes the stamp back with it (so a run
    // far in the future does not swallow later absences), but the latest clock seen stays:
    // an absence that ends past it counts only from it, so setting the clock back and forth
    // pays nothing twice.
    void Stamp(int64_t now);
    void OnRefreshSecondTime(const Payload&);

    int64_t m_clockHigh = 0;
    int m_secondsSinceStamp = 0;
    SubscriptionSet m_msgs;
    int64_t m_offlineDate = 0;
    // A stamp that ended a run or a focus loss; a main-state entry during play (a shop
    // change) finds none and counts nothing, or time played would be paid as time away.
    bool m_away = false;
};
