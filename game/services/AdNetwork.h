#pragma once
// What the ad layer needs from an advertising network. Events are raised from Update, never
// from inside a Show call, so callers can finish their own bookkeeping first.
#include <functional>
#include <string>

struct AdNetworkEvents {
    std::function<void()> onInterClose;
    std::function<void()> onRewardUser;  // the rewarded ad was watched to the end
    std::function<void()> onRewardFailedToShow;
    std::function<void()> onRewardClose;
};

class AdNetwork {
  public:
    virtual ~AdNetwork() = default;

    virtual void Init() = 0;
    virtual bool IsInitialized() const = 0;
    virtual bool IsRewardedReady() const = 0;
    virtual bool IsInterstitialReady() const = 0;
    // Shows the ad; the outcome arrives through the events.
    virtual void ShowRewarded(const std::string& placement) = 0;
    virtual void ShowInterstitial() = 0;
    // Real (unscaled) seconds of this frame.
    virtual void Update(float unscaledDt) = 0;

    void SetEvents(AdNetworkEvents events) { m_events = std::move(events); }

  protected:
    AdNetworkEvents m_events;
};
