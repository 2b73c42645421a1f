#include "rewards/NoAdsMgr.h"

#include <algorithm>

#include "core/LocalSave.h"
#include "core/Send.h"
#include "core/TimeMgr.h"
#include "economy/Countdown.h"
#include "engine/base/Log.h"

void NoAdsMgr::Init() {
    // Only a stored 1 counts: anything else means no pass.
    m_isRemoveADPlus = LocalSave::GetInt(REMOVE_AD_PLUS_KEY, 0) == 1;
    m_isRemoveADLimitDay = LocalSave::GetInt(REMOVE_AD_LIMIT_DAY_KEY, 0) == 1;
    m_lastRemoveADTime = LocalSave::GetLong(LAST_REMOVE_AD_TIME_KEY, 0);
    m_removeADTime = LocalSave::GetLong(REMOVE_AD_TIME_KEY, 0);
    // The tip jar and the free diamonds share CollectTips: diamonds by ad are capped too.
    limitRewardADDic = {{AdType::FreeUpgrade, 15},
                        {AdType::Spin, 15},
                        {AdType::CEO, 10},
                        {AdType::CollectTips, 4},
                        {AdType::fly_boost, 12}};
    if (TimeMgr::Instance().DayInterval() >= 1) ResetRewardPlusCount();
    // A timed pass that ended while the game was closed must not skip ads until the first tick.
    CheckLimitTime();
    InitMsg();
}

void NoAdsMgr::InitMsg() {
    m_msgs.Add<&NoAdsMgr::OnFocusOn>(SendType::FocusOn, this);
    m_msgs.Add<&NoAdsMgr::OnRefreshDaily>(SendType::RefreshDaily, this);
    m_msgs.Add<&NoAdsMgr::OnRefreshSecondTime>(SendType::RefreshSecondTime, this);
}

void NoAdsMgr::ClearMsg() {
    m_msgs.Clear();
}

void NoAdsMgr::OnFocusOn(const Payload&) {
    CheckLimitTime();
}

void NoAdsMgr::OnRefreshDaily(const Payload&) {
    ResetRewardPlusCount();
}

void NoAdsMgr::OnRefreshSecondTime(const Payload&) {
    // Without a timed pass the per-second work is skipped; OnFocusOn checks regardless of the
    // flag.
    if (m_isRemoveADLimitDay) CheckLimitTime();
}

void NoAdsMgr::RemoveADLimit(int removeDay) {
    const int64_t now = TimeMgr::Instance().GetTimeStamp(true);
    const bool wasActive = m_isRemoveADLimitDay;
    // A purchase while the pass runs adds its days to what is left.
    const int64_t from = std::max(now, m_removeADTime);
    // Raised before CheckLimitTime runs, so that call sees no change for a running pass and the
    // start is announced once, further down.
    SetIsRemoveADLimitDay(true);
    SetLastRemoveADTime(now);
    // Widened to 64 bits before multiplying, as 36500 days are 3153600000 s, too many for a 32-bit
    // int. With now 100000 and an end of 272800 (two days left), seven more days end at 877600.
    SetRemoveADTime(
        Countdown::Add(from, static_cast<int64_t>(std::clamp(removeDay, 0, 36500)) * 86400));
    eng::Log::Info("Ad-free pass for {} days, until {}", removeDay, m_removeADTime);
    CheckLimitTime();
    // Listeners hear of the start too, not only of the end.
    if (!wasActive && m_isRemoveADLimitDay)
        Send::SendMsg(SendType::RemoveADLimitDayStateChange, {SendValue(true)});
    Send::SendMsg(SendType::RemoveAd);
}

void NoAdsMgr::RemoveADPlus() {
    SetIsRemoveADPlus(true);
    eng::Log::Info("Permanent ad-free pass");
    Send::SendMsg(SendType::RemoveAd);
}

int64_t NoAdsMgr::GetLimitTime() const {
    // Never more than the pass's length since its last purchase, whatever the clock says.
    const int64_t length = std::max<int64_t>(0, Countdown::Sub(m_removeADTime, m_lastRemoveADTime));
    return Countdown::Remaining(m_lastRemoveADTime, length, TimeMgr::Instance().GetTimeStamp(true));
}

void NoAdsMgr::CheckLimitTime() {
    // A purchase stamped in the future (the clock was set back) counts as bought now.
    const int64_t now = TimeMgr::Instance().GetTimeStamp(true);
    if (m_lastRemoveADTime > now && m_removeADTime > m_lastRemoveADTime) {
        // Both stamps move by the same amount so the length is kept: bought 5000, end 9000 and now
        // 2000 become 2000 and 6000.
        const int64_t length = m_removeADTime - m_lastRemoveADTime;
        eng::Log::Warning("ad-free pass bought in the future ({} > {}), counted from now",
                          m_lastRemoveADTime, now);
        SetLastRemoveADTime(now);
        SetRemoveADTime(Countdown::Add(now, length));
    }
    const bool active = GetLimitTime() > 0;
    // Leaving here when nothing changed keeps the per-second check from saving and sending a
    // message every time.
    if (active == m_isRemoveADLimitDay) return;
    SetIsRemoveADLimitDay(active);
    Send::SendMsg(SendType::RemoveADLimitDayStateChange, {SendValue(active)});
}

int NoAdsMgr::GetMaxLimitCount(AdType adType) const {
    auto it = limitRewardADDic.find(adType);
    return it == limitRewardADDic.end() ? 0 : it->second;
}

bool NoAdsMgr::IsMaxRewardPlusCount(AdType adType) const {
    auto it = limitRewardADDic.find(adType);
    // A placement without an entry is never capped. GetMaxLimitCount returns 0 for it, so
    // comparing the count with that would wrongly report it as capped.
    if (it == limitRewardADDic.end()) return false;
    return GetRewardPlusCount(adType) >= it->second;
}

int NoAdsMgr::GetRewardPlusCount(AdType adType) const {
    return LocalSave::GetInt(PlusKey(adType), 0);
}

void NoAdsMgr::AddRewardPlusCount(AdType adType, int addCount) {
    // Placements without a limit are not counted and send no message. The sum is not held at the
    // limit, which is why the cap test uses >=.
    if (!limitRewardADDic.contains(adType)) return;
    LocalSave::SetInt(PlusKey(adType), GetRewardPlusCount(adType) + addCount);
    Send::SendMsg(SendType::RewadPlusCountChange);
}

void NoAdsMgr::ResetRewardPlusCount() {
    // Clears only the placements listed in limitRewardADDic; the message goes out once, after all
    // of them are saved.
    for (auto& [type, limit] : limitRewardADDic)
        LocalSave::SetInt(PlusKey(type), 0);
    Send::SendMsg(SendType::RewadPlusCountChange);
}

void NoAdsMgr::SetIsRemoveADPlus(bool v) {
    m_isRemoveADPlus = v;
    LocalSave::SetInt(REMOVE_AD_PLUS_KEY, v ? 1 : 0);
}

void NoAdsMgr::SetIsRemoveADLimitDay(bool v) {
    m_isRemoveADLimitDay = v;
    LocalSave::SetInt(REMOVE_AD_LIMIT_DAY_KEY, v ? 1 : 0);
}

void NoAdsMgr::SetLastRemoveADTime(int64_t v) {
    m_lastRemoveADTime = v;
    LocalSave::SetLong(LAST_REMOVE_AD_TIME_KEY, v);
}

void NoAdsMgr::SetRemoveADTime(int64_t v) {
    m_removeADTime = v;
    LocalSave::SetLong(REMOVE_AD_TIME_KEY, v);
}
