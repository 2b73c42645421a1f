#pragma once
// Offline earnings: stamps the time when the game pauses, measures the absence when play
// resumes and offers the reward when the absence is long enough.
#include <cstdint>
#include <string>

#include "core/Singleton.h"
#include "rewards/OfflineSettings.h"

class OfflineMgr : public Singleton<OfflineMgr> {
  public:
    inline static const std::string OFFLINE_DATE_KEY = "OfflineDate";

    // Minimum and cap from the settings; before Init.
    void Configure(const OfflineSettings& settings);
    void Init();
    void Clear() {}
    // true: focus lost or quitting; false: focus back or the main state entered.
    void OnPause(bool pause);
    // Seconds away since the last stamp, at most maxOffTime; 0 before the first stamp.
    int64_t CountOffTime() const;

    int64_t OfflineDate() const { return m_offlineDate; }
    void SetOfflineDate(int64_t v);

    bool hasInit = false;
    // From OfflineSettings: the cap must be at least the minimum or no reward is offered.
    int maxOffTime = OfflineSettings{}.capSeconds;
    int showWindowTime = OfflineSettings{}.minSeconds;
    double awayShare = OfflineSettings{}.awayShare;

  private:
    // Moves the stamp to now, never backwards: a clock set back and forth again would
    // otherwise count the same absence twice.
    void Stamp(int64_t now);

    int64_t m_offlineDate = 0;
    // A stamp that ended a run or a focus loss; a main-state entry during play (a shop
    // change) finds none and counts nothing, or time played would be paid as time away.
    bool m_away = false;
};
