#include "rewards/OfflineMgr.h"

#include <algorithm>

#include "core/LocalSave.h"
#include "core/Send.h"
#include "core/TimeMgr.h"
#include "economy/Countdown.h"
#include "engine/base/Log.h"
#include "rewards/OfflineOffer.h"

void OfflineMgr::Configure(const OfflineSettings& settings) {
    showWindowTime = std::max(0, settings.minSeconds);
    maxOffTime = std::max(0, settings.capSeconds);
    awayShare = std::clamp(settings.awayShare, 0.0, 1.0);
}

void OfflineMgr::Init() {
    m_offlineDate = LocalSave::GetLong(OFFLINE_DATE_KEY, 0);
    m_clockHigh = std::max(m_offlineDate, LocalSave::GetLong(OFFLINE_CLOCK_HIGH_KEY, 0));
    m_away = true;  // the stored stamp is where the previous run ended
    m_secondsSinceStamp = 0;
    m_msgs.Clear();
    m_msgs.Add<&OfflineMgr::OnRefreshSecondTime>(SendType::RefreshSecondTime, this);
    if (maxOffTime < showWindowTime)
        eng::Log::Warning("Offline cap {} s is below the minimum {} s: no reward will be offered",
                          maxOffTime, showWindowTime);
    OfflineOffer::Instance().Load();
    hasInit = true;
}

void OfflineMgr::Stamp(int64_t now) {
    if (now < m_offlineDate)
        eng::Log::Warning(
            "clock {} is behind the offline stamp {}: the stamp follows it, the "
            "latest clock seen ({}) is kept",
            now, m_offlineDate, m_clockHigh);
    if (now > m_clockHigh) {
        m_clockHigh = now;
        LocalSave::SetLong(OFFLINE_CLOCK_HIGH_KEY, now);
    }
    SetOfflineDate(now);
    m_secondsSinceStamp = 0;
}

void OfflineMgr::OnRefreshSecondTime(const Payload&) {
    // Not while an absence waits to be counted: the stamp is where it began.
    if (!hasInit || m_away || ++m_secondsSinceStamp < kStampEvery) return;
    Stamp(TimeMgr::Instance().GetTimeStamp(true));
}

void OfflineMgr::SetOfflineDate(int64_t v) {
    m_offlineDate = v;
    LocalSave::SetLong(OFFLINE_DATE_KEY, v);
}

int64_t OfflineMgr::CountOffTime() const {
    if (m_offlineDate == 0) return 0;
    const int64_t now = TimeMgr::Instance().GetTimeStamp(true);
    // Past the latest clock seen, only the time beyond it is new; below it (the clock was
    // set back after a run ahead of time) the stamp, which followed the clock back, counts.
    const int64_t from = now >= m_clockHigh ? m_clockHigh : m_offlineDate;
    // A clock set back counts as no absence.
    return std::clamp<int64_t>(Countdown::Sub(now, from), 0, maxOffTime);
}

void OfflineMgr::OnPause(bool pause) {
    if (!hasInit) return;
    const int64_t now = TimeMgr::Instance().GetTimeStamp(true);
    if (pause) {
        Stamp(now);
        m_away = true;
        return;
    }
    const int64_t off = m_away ? CountOffTime() : 0;
    m_away = false;
    eng::Log::Info("OffTime :{}", off);
    Stamp(now);  // the same absence is never counted twice
    // An offer left unpaid (window closed, game quit) is offered again, with this absence
    // added when it counts.
    const int64_t counted = off >= showWindowTime ? off : 0;
    if (counted > 0 || OfflineOffer::Instance().HasPending())
        OfflineOffer::Instance().Open(counted);
}
