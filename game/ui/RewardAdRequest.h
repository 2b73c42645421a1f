#pragma once
// One rewarded ad asked for by a window. What it pays is fixed when it is asked for (the
// success action owns its amounts), so a result never pays what the window shows later; and
// the window's buttons stay off from the request until the ad ends, rewarded or not.
#include <functional>
#include <memory>

#include "services/AdType.h"

class RewardAdRequest {
  public:
    inline static const char* kFailedTip = "AD failed,Please Try Again!";

    // Asks for the placement; pay runs at most once, when the ad completes (at once with an
    // ad-free pass), even if the window closed meanwhile. A failure shows kFailedTip and runs
    // failed. Returns Busy() afterwards: false when it paid at once, when the ad layer refused
    // (capped or not ready: it shows its notice) or when this window's last ad still runs.
    bool Request(AdType type, std::function<void()> pay, std::function<void()> failed = nullptr);
    // Follows an ad a model asked for itself (its own success pays): busy while it plays;
    // an end without a reward shows kFailedTip.
    bool Watch();
    // An ad of this request is still playing or its reward is about to be paid.
    bool Busy();
    // The window forgets the running request (it closed); the reward is still paid.
    void Forget() { m_state.reset(); }

  private:
    struct State {
        bool pending = true;
        bool watched = false;   // asked for by a model: no failure action of ours
        int rewardsBefore = 0;  // the ad layer's reward count at the request
    };
    void Start(State& s);
    std::shared_ptr<State> m_state;
};
