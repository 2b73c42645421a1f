/*
 * Keeps one boost's start and end as saved wall-clock seconds and derives from them whether it
 * runs. Update calls CountTime at intervals, AddTime moves the end, and both have BoostMgr
 * recompute its total when the boost ends or gains time.
 */
#include "rewards/BoostTimer.h"

#include <algorithm>

#include "core/LocalSave.h"
#include "core/Send.h"
#include "core/TimeMgr.h"
#include "economy/Countdown.h"
#include "engine/base/Log.h"
#include "refdata/RefBoost.h"
#include "rewards/BoostMgr.h"

BoostTimer::BoostTimer(BoostType t) : type(t) {
    for (auto& [key, row] : RefBoost::cacheMap()) {
        // The first matching row wins; with none, multiple stays 1.
        if (row->BoostType != t) continue;
        multiple = row->Multiple;
        iconStr = row->IconStr;
        break;
    }
    m_totalTime = LocalSave::GetLong(SaveKey(), 0);
    m_startTime = LocalSave::GetLong(START_TIME_KEY + EnumName(type), 0);
    CountTime();
}

std::string BoostTimer::SaveKey() const {
    return TOTAL_TIME_KEY + EnumName(type);
}

void BoostTimer::SetStartTime(int64_t v) {
    m_startTime = v;
    LocalSave::SetLong(START_TIME_KEY + EnumName(type), v);
}

void BoostTimer::SetTotalTime(int64_t v) {
    m_totalTime = v;
    LocalSave::SetLong(SaveKey(), v);
}

void BoostTimer::CountTime() {
    const int64_t now = TimeMgr::Instance().GetTimeStamp(true);
    // Started in the future (the clock was set back): counted from now, for the same length.
    if (m_startTime > now && m_totalTime > m_startTime) {
        // Taken before both stamps are overwritten: start 5000, end 5600 and now 2000 become 2000
        // and 2600.
        const int64_t length = m_totalTime - m_startTime;
        eng::Log::Warning("boost {} started in the future ({} > {}), counted from now",
                          EnumName(type), m_startTime, now);
        SetStartTime(now);
        SetTotalTime(Countdown::Add(now, length));
    }
    if (m_totalTime > now) {
        inUse = true;
    } else if (inUse) {
        // Reached only on the change from running to ended, so the total is recomputed once per
        // end, and not from the constructor, where inUse starts false.
        inUse = false;
        BoostMgr::Instance().SetTotalMul();
    }
    OffestTime = Countdown::Sub(m_totalTime, now);
    Send::SendMsg(SendType::BoostTime,
                  {SendValue(type), SendValue(OffestTime), SendValue(multiple)});
}

void BoostTimer::Update(float dt) {
    if (!inUse) return;
    tickTime += dt;
    if (tickTime < kCountInterval) return;
    // Dropping the remainder loses no boost time, because CountTime reads the clock.
    tickTime = 0.0f;
    CountTime();
}

void BoostTimer::AddTime(int64_t seconds) {
    const int64_t now = TimeMgr::Instance().GetTimeStamp(true);
    // An ended boost restarts from now, a running one is extended: at 1000, adding 600 turns an
    // end of 900 into 1600 and an end of 1300 into 1900.
    if (m_totalTime <= now) {
        m_totalTime = now;
        SetStartTime(now);
    }
    SetTotalTime(Countdown::Add(m_totalTime, std::max<int64_t>(0, seconds)));
    inUse = true;
    BoostMgr::Instance().SetTotalMul();
}
