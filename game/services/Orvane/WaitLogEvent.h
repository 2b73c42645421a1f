#pragma once
// Throttle for "not loaded" reports: after one report, the next waits DELAY_TIME seconds.
namespace Orvane {

enum class AdKind { Interstitial, Rewarded };

class WaitLogEvent {
  public:
    static constexpr float DELAY_TIME = 5.0f;

    explicit WaitLogEvent(AdKind kind) : kind(kind) {}
    void Update(float dt) {
        if (waitTime > 0.0f) waitTime -= dt;
    }
    bool IsReadyLogEvent() const { return waitTime <= 0.0f; }
    void AddDelayTime() { waitTime += DELAY_TIME; }

    float waitTime = 0.0f;
    AdKind kind;
};

}  // namespace Orvane
