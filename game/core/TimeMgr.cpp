#include "core/TimeMgr.h"

#include <algorithm>
#include <cmath>

#include "core/GameStateMgr.h"
#include "core/IIncomeSeam.h"
#include "core/LocalSave.h"
#include "core/Seam.h"
#include "core/Send.h"
#include "core/ToolMgr.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"

namespace {
// Counts the local fields as if they were UTC, so two midnights are always a multiple of 86400
// apart, even across a daylight-saving change.
int64_t SecondsOfLocal(const eng::LocalDateTime& d) {
    return eng::DaysFromCivil(d.year, d.month, d.day) * 86400 + d.hour * 3600 + d.minute * 60 +
           d.second;
}
eng::LocalDateTime Midnight(const eng::LocalDateTime& d) {
    eng::LocalDateTime m;
    m.year = d.year;
    m.month = d.month;
    m.day = d.day;
    return m;
}
}  // namespace

eng::WallClock& TimeMgr::Clock() const {
    return eng::Engine::Get().Clock();
}

eng::LocalDateTime TimeMgr::TodayMidnight() const {
    return Midnight(Clock().LocalNow());
}

void TimeMgr::Init() {
    m_countMinute = LocalSave::GetInt(COUNT_MINUTE_KEY, 0);
    eng::LocalDateTime yesterday = TodayMidnight();
    {
        int y, m, d;
        eng::CivilFromDays(eng::DaysFromCivil(yesterday.year, yesterday.month, yesterday.day) - 1,
                           y, m, d);
        yesterday.year = y;
        yesterday.month = m;
        yesterday.day = d;
    }
    eng::LocalDateTime stored;
    if (LocalSave::HasKey(LAST_DATE_TIME)) {
        if (LocalSave::GetDate(LAST_DATE_TIME, stored)) {
            m_lastDateTime = stored;
        } else {
            eng::Log::Error("LAST_DATE_TIME \"{}\" is not a date; treating the day as new",
                            LocalSave::GetString(LAST_DATE_TIME, ""));
            m_lastDateTime = yesterday;
        }
    } else {
        m_lastDateTime = yesterday;
    }
    m_initToday = TodayMidnight();
    if (SecondsOfLocal(m_lastDateTime) > SecondsOfLocal(m_initToday)) {
        // A marker in the future (the clock was set forward, then back) is kept: the next day
        // starts only once the clock passes it, so moving the clock earns no extra days.
        eng::Log::Warning("LAST_DATE_TIME {} is after today; the next day starts after it",
                          LocalSave::DateText(m_lastDateTime));
    }
    m_dayInterval = WholeDaysSince(m_lastDateTime, m_initToday);
    secondTime = 1.0f;
    countTime = 0.0f;
    m_inited = true;
}

int TimeMgr::WholeDaysSince(const eng::LocalDateTime& from, const eng::LocalDateTime& to) const {
    const int64_t diff = SecondsOfLocal(to) - SecondsOfLocal(from);
    // Whole days, truncated like a time span's days; a marker ahead of the clock is no day.
    return static_cast<int>(std::clamp<int64_t>(diff / 86400, 0, 1000000));
}

void TimeMgr::SetCountMinute(int v) {
    m_countMinute = v;
    LocalSave::SetInt(COUNT_MINUTE_KEY, v);
}

void TimeMgr::SetLastDateTime(const eng::LocalDateTime& d) {
    m_lastDateTime = d;
    LocalSave::SetDate(LAST_DATE_TIME, d);
}

void TimeMgr::Update(float dt) {
    // Frames while the tables load come before Init; without the stored day marker the
    // rollover test would take 1970 for the last day and overwrite the marker.
    if (!m_inited) return;
    secondTime += dt;
    if (secondTime >= 1.0f) {
        secondTime = 0.0f;
        m_tick.clear();
        m_tick.emplace_back(GetNexDayIntervalDes());
        Send::SendMsg(SendType::RefreshSecondTime, m_tick);
        // A disk that fills during play is told within a second.
        GameStateMgr::Instance().TellSaveProblems();
    }
    const double income = Seam<IIncomeSeam>::Get().IncomePerSecond();
    if (income != 0.0) {
        countTime += dt;
        if (countTime >= 60.0f) {
            countTime = 0.0f;
            SetCountMinute(CountMinute() + 1);
            Send::SendMsg(SendType::MissionValueAdd, {SendValue(kPlayTimeMissionType),
                                                      SendValue(1.0), SendValue(0), SendValue(0)});
        }
    }
}

int64_t TimeMgr::GetTimeStamp(bool bflag) const {
    const int64_t ms = Clock().NowMs();
    if (!bflag) return ms;
    // In the default rounding mode 2500 ms gives 2 and 3500 ms gives 4.
    return static_cast<int64_t>(std::nearbyint(static_cast<double>(ms) / 1000.0));
}

int64_t TimeMgr::GetTimeStamp(const eng::LocalDateTime& d, bool bflag) {
    const int64_t ms = SecondsOfLocal(d) * 1000 + d.millisecond;
    if (!bflag) return ms;
    return static_cast<int64_t>(std::nearbyint(static_cast<double>(ms) / 1000.0));
}

eng::LocalDateTime TimeMgr::TimeSpanToDateTime(int64_t span) {
    eng::ManualClock utc(span * 1000, 0);
    return utc.LocalNow();
}

std::string TimeMgr::GetTimeDesc() const {
    return LocalSave::DateText(Clock().LocalNow());
}

bool TimeMgr::IsDayInterval() {
    const eng::LocalDateTime today = TodayMidnight();
    m_dayInterval = WholeDaysSince(m_lastDateTime, today);
    if (m_dayInterval >= 1) {
        Send::SendMsg(SendType::RefreshDaily);
        SetLastDateTime(today);
        m_dayInterval = 0;
        return true;
    }
    return false;
}

std::string TimeMgr::GetNexDayIntervalDes() {
    // Returns before the day test, so an unclosed start-up day sends no RefreshDaily from here.
    if (m_dayInterval >= 1) return "00:00:00";
    if (IsDayInterval()) return "00:00:00";
    // At 21:30:00 with today's marker, 86400 - 77400 leaves 9000 s, shown as 02:30:00.
    const int64_t left =
        SecondsOfLocal(m_lastDateTime) + 86400 - SecondsOfLocal(Clock().LocalNow());
    return ToolMgr::FormatHHMMSS(left);
}

void TimeMgr::CloseStartupDay() {
    if (m_dayInterval < 1) return;
    // The day Init measured: a midnight passed during the boot is still a rollover to come.
    SetLastDateTime(m_initToday);
    m_dayInterval = 0;
}
