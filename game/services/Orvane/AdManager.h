#pragma once
// The bundle's ad manager: paces interstitials (a quiet period after start-up and a minimum
// interval), hands a rewarded result to the caller a moment after the network reports it,
// counts the ads seen and reports ad events.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/SingletonComponent.h"
#include "engine/core/Routine.h"
#include "services/Orvane/WaitLogEvent.h"

namespace Orvane {

class AdManager : public SingletonComponent<AdManager> {
  public:
    inline static const std::string PLAYER_AD_COUNT = "PLAYER_AD_COUNT";
    inline static const std::string PLAYER_INTERSTITIAL_AD_COUNT = "PLAYER_INTERSTITIAL_AD_COUNT";
    inline static const std::string AD_IS_FIRST_OPEN = "AD_IS_FIRST_OPEN";
    inline static const std::string REMOVE_NO_KEY = "REMOVE_NO_KEY";
    inline static const std::string TOTAL_EVENT = "ad_aa_Total_Event";

    // Once the network is initialized.
    void Init();
    bool HasInit() const { return m_hasInit; }
    // Each frame, real seconds.
    void Update(float dt);

    bool IsInterstitialADReady() const;
    void ShowInterstitialAD();
    // No interstitial for the next `seconds` (the quiet start again, then the usual interval).
    void QuietFor(float seconds);
    bool IsRewardADReady() const;
    void ShowRewardAD(const std::string& name, std::function<void()> done,
                      std::function<void()> failed);

    // Network events.
    void OnInterClose();
    void OnRVRewardUser();
    void OnRVFailedToShow();
    void OnRVClose();

    // The interstitial-closed event the game listens to.
    int AddInterCloseListener(std::function<void()> listener);
    void RemoveInterCloseListener(int id);

    int RewardAdCount() const { return m_rewardAdCount; }
    void SetRewardAdCount(int v);
    int InterstitialAdCount() const { return m_intertitialAdCount; }
    void SetInterstitialAdCount(int v);
    bool IsFirstOpen() const { return m_isFirstOpen; }
    void SetIsFirstOpen(bool v);
    bool IsRemoveAD() const { return m_isRemoveAD; }

    float curInterTime = 0.0f;
    bool isReadyInterTime = false;
    float interIntervalTime = 0.0f;
    float cutdownOpenTime = 0.0f;
    std::string AdName;
    std::function<void()> rewardDoneCallBack;
    std::function<void()> rewardFailedCallBack;
    float delayRewardTime = 0.1f;
    WaitLogEvent interLogEvent{AdKind::Interstitial};
    WaitLogEvent rewardLogEvent{AdKind::Rewarded};
    std::vector<int> adCountList{1, 5, 10, 15, 20};
    bool IsPlayingAD = false;

  private:
    void CountMilestone(const char* kind, int count);
    void ResetInterTime();
    eng::Routine DelayRewardDone(std::function<void()> done);

    bool m_hasInit = false;
    int m_rewardAdCount = 0;
    int m_intertitialAdCount = 0;
    bool m_isFirstOpen = true;
    bool m_isRemoveAD = false;
    int m_nextListenerId = 1;
    std::vector<std::pair<int, std::function<void()>>> m_interCloseListeners;
};

}  // namespace Orvane
