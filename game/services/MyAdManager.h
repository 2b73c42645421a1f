#pragma once
// The game's ad placements: daily caps, ad-free passes, then the bundle's ad manager.
#include <functional>

#include "core/Singleton.h"
#include "services/AdType.h"

class MyAdManager : public Singleton<MyAdManager> {
  public:
    inline static const char* kCapTip = "Please wait AD count reset!";
    inline static const char* kNotReadyTip = "Not AD Ready,Please Wait!";

    // Starts the ad network and the bundle's ad manager, then listens for closed interstitials.
    void Init();
    void Clear();

    // done runs only when the player earned the reward (or a pass let the placement through).
    void ShowRewardAD(AdType adType, std::function<void()> done,
                      std::function<void()> failed = nullptr);
    // Skipped while a pass is active; done runs when the interstitial closes.
    void ShowInterstitialAD(std::function<void()> done = nullptr);
    // After the first-run guide: a few minutes' grace before the first interstitial.
    static constexpr float kGuideGraceSeconds = 180.0f;
    void StartGuideGrace();
    bool IsRewardADReady() const;
    bool IsInterADReady() const;
    bool IsInterADTimeReady() const;

    std::function<void()> interADDoneCallback;

  private:
    void OnInterClose();
    int m_listener = 0;
};
