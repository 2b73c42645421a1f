#pragma once
// Offline earnings: stamps the time when the game pauses, measures the absence when play
// resumes and offers the reward when the absence is long enough.
#include <cstdint>
#include <string>

#include "core/Singleton.h"

class OfflineMgr : public Singleton<OfflineMgr> {
  public:
    inline static const std::string OFFLINE_DATE_KEY = "OfflineDate";

    void Init();
    void Clear() {}
    // true: focus lost or quitting; false: focus back or the main state entered.
    void OnPause(bool pause);
    // Seconds away since the last stamp, at most maxOffTime; 0 before the first stamp.
    int64_t CountOffTime() const;

    int64_t OfflineDate() const { return m_offlineDate; }
    void SetOfflineDate(int64_t v);

    bool hasInit = false;
    // The cap must be at least the minimum or the reward is never offered.
    int maxOffTime = 10800;
    int showWindowTime = 300;

  private:
    int64_t m_offlineDate = 0;
};
