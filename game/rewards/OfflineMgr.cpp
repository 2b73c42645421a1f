#include "rewards/OfflineMgr.h"

#include <algorithm>

#include "core/LocalSave.h"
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
    m_away = true;  // the stored stamp is where the previous run ended
    if (maxOffTime < showWindowTime)
        eng::Log::Warning("Offline cap {} s is below the minimum {} s: no reward will be offered",
                          maxOffTime, showWindowTime);
    OfflineOffer::Instance().Load();
    hasInit = true;
}

void OfflineMgr::Stamp(int64_t now) {
    if (now < m_offlineDate) {
        eng::Log::Warning("clock {} is behind the offline stamp {}: the stamp is kept", now,
                          m_offlineDate);
        return;
    }
    SetOfflineDate(now);
}

void OfflineMgr::SetOfflineDate(int64_t v) {
    m_offlineDate = v;
    LocalSave::SetLong(OFFLINE_DATE_KEY, v);
}

int64_t OfflineMgr::CountOffTime() const {
    if (m_offlineDate == 0) return 0;
    const int64_t off = Countdown::Sub(TimeMgr::Instance().GetTimeStamp(true), m_offlineDate);
    // A clock set back counts as no absence.
    return std::clamp<int64_t>(off, 0, maxOffTime);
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
