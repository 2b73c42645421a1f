#include "rewards/DoubleRVMgr.h"

#include <algorithm>

#include "core/LocalSave.h"
#include "core/Send.h"
#include "core/TimeMgr.h"
#include "economy/Countdown.h"
#include "engine/base/Log.h"

void DoubleRVMgr::Init() {
    m_doubleRvTime = LocalSave::GetLong(DOUBLE_RV_TIME_KEY, 0);
    m_doubleRvCount = LocalSave::GetInt(DOUBLE_RV_COUNT_KEY, 0);
    m_addedAt = LocalSave::GetLong(DOUBLE_RV_ADD_TIME_KEY, 0);
    m_lastCheck = 0;
    CheckTime();
    InitMsg();
}

void DoubleRVMgr::InitMsg() {
    m_msgs.Add<&DoubleRVMgr::OnRefreshSecondTime>(SendType::RefreshSecondTime, this);
}

void DoubleRVMgr::ClearMsg() {
    m_msgs.Clear();
}

void DoubleRVMgr::OnRefreshSecondTime(const Payload&) {
    CheckTime();
}

float DoubleRVMgr::GetTimeProgress() {
    curTimeStamp = TimeMgr::Instance().GetTimeStamp(true);
    // Divided as doubles, since integers would give 0 for anything short of the full time: 4500 s
    // left gives 0.25. A past end is negative and clamps to 0.
    const double p = static_cast<double>(Countdown::Sub(m_doubleRvTime, curTimeStamp)) /
                     static_cast<double>(maxRvTime);
    progress = static_cast<float>(std::clamp(p, 0.0, 1.0));
    return progress;
}

int64_t DoubleRVMgr::SecondsLeft() {
    return std::clamp<int64_t>(
        Countdown::Sub(m_doubleRvTime, TimeMgr::Instance().GetTimeStamp(true)), 0, maxRvTime);
}

void DoubleRVMgr::CheckTime() {
    const int64_t now = TimeMgr::Instance().GetTimeStamp(true);
    // The latest clock this boost has seen: a clock set back since keeps what was left then,
    // instead of stretching the boost by as much as it went back.
    const int64_t seen = std::max(m_addedAt, m_lastCheck);
    if (now < seen) {
        const int64_t left =
            std::clamp<int64_t>(Countdown::Sub(m_doubleRvTime, seen), 0, maxRvTime);
        eng::Log::Warning("the clock moved back {} s: double income keeps the {} s it had left",
                          seen - now, left);
        SetDoubleRvTime(Countdown::Add(now, left));
        SetAddedAt(now);
    } else if (Countdown::Sub(m_doubleRvTime, now) > maxRvTime) {
        eng::Log::Warning("double income ends at {}, more than {} s from now: cut", m_doubleRvTime,
                          maxRvTime);
        SetDoubleRvTime(now + maxRvTime);
    }
    m_lastCheck = now;
    const float p = GetTimeProgress();
    inUse = p > 0.0f;
    m_progress.clear();
    m_progress.emplace_back(p);
    Send::SendMsg(SendType::RefreshDoubleRVTime, m_progress);
}

void DoubleRVMgr::AddTime() {
    const int64_t now = TimeMgr::Instance().GetTimeStamp(true);
    if (now >= m_doubleRvTime) m_doubleRvTime = now;
    SetDoubleRvTime(m_doubleRvTime + perAddTime);
    if (m_doubleRvTime - now > maxRvTime) SetDoubleRvTime(now + maxRvTime);
    SetAddedAt(now);
    m_lastCheck = now;
    inUse = true;
}

bool DoubleRVMgr::GetReward() {
    SetDoubleRvCount(m_doubleRvCount + 1);
    // The count is saved before this test, so ads watched survive a restart; the fifth takes it
    // from 4 to 5, and it restarts at 0.
    if (m_doubleRvCount < maxCount) return false;
    SetDoubleRvCount(0);
    return true;
}

void DoubleRVMgr::SetDoubleRvTime(int64_t v) {
    m_doubleRvTime = v;
    LocalSave::SetLong(DOUBLE_RV_TIME_KEY, v);
}

void DoubleRVMgr::SetAddedAt(int64_t v) {
    m_addedAt = v;
    LocalSave::SetLong(DOUBLE_RV_ADD_TIME_KEY, v);
}

void DoubleRVMgr::SetDoubleRvCount(int v) {
    m_doubleRvCount = v;
    LocalSave::SetInt(DOUBLE_RV_COUNT_KEY, v);
}
