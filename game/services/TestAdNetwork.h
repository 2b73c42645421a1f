#pragma once
// A local stand-in for an advertising network: ads load for a moment, "play" for a few real
// seconds, then report reward, failure and close. Settings make it never ready or always fail.
#include <functional>
#include <string>
#include <vector>

#include "services/AdNetwork.h"
#include "services/ServiceSettings.h"

class TestAdNetwork : public AdNetwork {
  public:
    explicit TestAdNetwork(TestAdSettings settings = {}) : m_settings(settings) {}

    void Init() override;
    bool IsInitialized() const override { return m_initialized; }
    bool IsRewardedReady() const override { return m_rewarded.state == State::Ready; }
    bool IsInterstitialReady() const override { return m_inter.state == State::Ready; }
    void ShowRewarded(const std::string& placement) override;
    void ShowInterstitial() override;
    void Update(float unscaledDt) override;

    const TestAdSettings& Settings() const { return m_settings; }
    void SetSettings(const TestAdSettings& s) { m_settings = s; }
    bool IsPlaying() const {
        return m_rewarded.state == State::Playing || m_inter.state == State::Playing;
    }
    const std::string& LastPlacement() const { return m_lastPlacement; }

  private:
    enum class State { Idle, Loading, Ready, Playing };
    struct Slot {
        State state = State::Idle;
        float timer = 0.0f;
    };
    void Load(Slot& slot);
    void Raise(const std::function<void()>& event);
    void Tick(Slot& slot, bool rewarded, float dt);

    TestAdSettings m_settings;
    bool m_initialized = false;
    Slot m_rewarded;
    Slot m_inter;
    std::string m_lastPlacement;
    std::vector<std::function<void()>> m_pending;  // events for the next Update
    std::vector<std::function<void()>> m_running;  // the ones being raised (kept for capacity)
};
