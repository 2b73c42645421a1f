#pragma once
// The ad-free passes (seven days, permanent) and the daily caps of some rewarded placements.
#include <cstdint>
#include <map>
#include <string>

#include "core/SendValue.h"
#include "core/Singleton.h"
#include "core/SubscriptionSet.h"
#include "services/AdType.h"

class NoAdsMgr : public Singleton<NoAdsMgr> {
  public:
    inline static const std::string REMOVE_AD_PLUS_KEY = "REMOVE_AD_PLUS_KEY";
    inline static const std::string REMOVE_AD_LIMIT_DAY_KEY = "REMOVE_AD_LIMIT_DAY_KEY";
    inline static const std::string LAST_REMOVE_AD_TIME_KEY = "LAST_REMOVE_AD_TIME_KEY";
    inline static const std::string REMOVE_AD_TIME_KEY = "REMOVE_AD_TIME_KEY";
    inline static const std::string REWARD_PLUS_KEY = "Reward_Plus_";

    void Init();
    void Clear() { ClearMsg(); }
    void InitMsg();
    void ClearMsg();

    void RemoveADLimit(int removeDay);
    void RemoveADPlus();
    bool IsRemoveAllAD() const { return m_isRemoveADPlus || m_isRemoveADLimitDay; }
    // Seconds left of the timed pass; zero or negative when none runs.
    int64_t GetLimitTime() const;
    void CheckLimitTime();

    bool IsMaxRewardPlusCount(AdType adType) const;
    int GetRewardPlusCount(AdType adType) const;
    void AddRewardPlusCount(AdType adType, int addCount);
    void ResetRewardPlusCount();
    // The placement's daily limit, or 0 when it has none.
    int GetMaxLimitCount(AdType adType) const;

    bool IsRemoveADPlus() const { return m_isRemoveADPlus; }
    void SetIsRemoveADPlus(bool v);
    bool IsRemoveADLimitDay() const { return m_isRemoveADLimitDay; }
    void SetIsRemoveADLimitDay(bool v);
    int64_t LastRemoveADTime() const { return m_lastRemoveADTime; }
    void SetLastRemoveADTime(int64_t v);
    int64_t RemoveADTime() const { return m_removeADTime; }
    void SetRemoveADTime(int64_t v);

    std::map<AdType, int> limitRewardADDic;

  private:
    void OnFocusOn(const Payload&);
    void OnRefreshDaily(const Payload&);
    void OnRefreshSecondTime(const Payload&);
    static std::string PlusKey(AdType adType) { return REWARD_PLUS_KEY + AdTypeName(adType); }

    bool m_isRemoveADPlus = false;
    bool m_isRemoveADLimitDay = false;
    int64_t m_lastRemoveADTime = 0;
    int64_t m_removeADTime = 0;
    SubscriptionSet m_msgs;  // the handlers InitMsg adds and ClearMsg ends
};
