#include "rewards/BoostTimer.h"

#include "core/LocalSave.h"
#include "core/Send.h"
#include "core/TimeMgr.h"
#include "refdata/RefBoost.h"
#include "rewards/BoostMgr.h"

BoostTimer::BoostTimer(BoostType t) : type(t) {
    for (auto& [key, row] : RefBoost::cacheMap()) {
        if (row->BoostType != t) continue;
        multiple = row->Multiple;
        iconStr = row->IconStr;
        break;
    }
    m_totalTime = LocalSave::GetLong(SaveKey(), 0);
    CountTime();
}

std::string BoostTimer::SaveKey() const {
    return TOTAL_TIME_KEY + EnumName(type);
}

void BoostTimer::SetTotalTime(int64_t v) {
    m_totalTime = v;
    LocalSave::SetLong(SaveKey(), v);
}

void BoostTimer::CountTime() {
    const int64_t now = TimeMgr::Instance().GetTimeStamp(true);
    if (m_totalTime > now) {
        inUse = true;
    } else if (inUse) {
        inUse = false;
        BoostMgr::Instance().SetTotalMul();
    }
    OffestTime = m_totalTime - now;
    Send::SendMsg(SendType::BoostTime,
                  {SendValue(type), SendValue(OffestTime), SendValue(multiple)});
}

void BoostTimer::Update(float dt) {
    if (!inUse) return;
    tickTime += dt;
    if (tickTime < kCountInterval) return;
    tickTime = 0.0f;
    CountTime();
}

void BoostTimer::AddTime(int64_t seconds) {
    const int64_t now = TimeMgr::Instance().GetTimeStamp(true);
    if (m_totalTime <= now) m_totalTime = now;
    SetTotalTime(m_totalTime + seconds);
    inUse = true;
    BoostMgr::Instance().SetTotalMul();
}
