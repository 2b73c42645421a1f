/*
 * Imitates an ad network with one rewarded and one interstitial slot, each going from Loading to
 * Ready to Playing and back to Loading. Init starts both loads, Update moves them on, and a show
 * call plays an ad only from a Ready slot. Results are queued by Raise and delivered by Update, so
 * a caller finishes its own bookkeeping after a show call before an event reaches it.
 */
#include "services/TestAdNetwork.h"

#include "engine/base/Log.h"

void TestAdNetwork::Init() {
    // A second Init would put a playing ad back to loading, and its close would never come.
    if (m_initialized) return;
    m_initialized = true;
    eng::Log::Info("Test ad network ready (load {} s, play {} s{}{})", m_settings.loadSeconds,
                   m_settings.playSeconds, m_settings.neverReady ? ", never ready" : "",
                   m_settings.alwaysFail ? ", always fails" : "");
    Load(m_rewarded);
    Load(m_inter);
}

void TestAdNetwork::Load(Slot& slot) {
    slot.state = State::Loading;
    slot.timer = m_settings.loadSeconds;
}

void TestAdNetwork::Raise(const std::function<void()>& event) {
    m_pending.push_back(event);
}

void TestAdNetwork::ShowRewarded(const std::string& placement) {
    m_lastPlacement = placement;
    if (!m_initialized || m_rewarded.state != State::Ready) {
        eng::Log::Info("Test ad network: no rewarded ad loaded for {}", placement);
        Raise([this] {
            if (m_events.onRewardFailedToShow) m_events.onRewardFailedToShow();
        });
        return;
    }
    eng::Log::Info("Test ad network: playing rewarded ad {}", placement);
    m_rewarded.state = State::Playing;
    m_rewarded.timer = m_settings.playSeconds;
}

void TestAdNetwork::ShowInterstitial() {
    if (!m_initialized || m_inter.state != State::Ready) {
        eng::Log::Info("Test ad network: no interstitial loaded");
        return;
    }
    if (m_settings.alwaysFail) {
        // The game has no failed-interstitial path: it just closes at once.
        eng::Log::Info("Test ad network: interstitial failed");
        Load(m_inter);
        Raise([this] {
            if (m_events.onInterClose) m_events.onInterClose();
        });
        return;
    }
    eng::Log::Info("Test ad network: playing interstitial");
    m_inter.state = State::Playing;
    m_inter.timer = m_settings.playSeconds;
}

void TestAdNetwork::Tick(Slot& slot, bool rewarded, float dt) {
    if (slot.state == State::Loading) {
        // The timer stands still meanwhile, so turning neverReady off later resumes the load with
        // the time it had left.
        if (m_settings.neverReady) return;
        slot.timer -= dt;
        if (slot.timer <= 0.0f) slot.state = State::Ready;
    } else if (slot.state == State::Playing) {
        // With the defaults an ad plays for 3 seconds and its slot is Ready again about 2 seconds
        // later, 5 after the show.
        slot.timer -= dt;
        if (slot.timer > 0.0f) return;
        if (rewarded) {
            if (m_settings.alwaysFail) {
                eng::Log::Info("Test ad network: rewarded ad failed");
                Raise([this] {
                    if (m_events.onRewardFailedToShow) m_events.onRewardFailedToShow();
                });
            } else {
                Raise([this] {
                    if (m_events.onRewardUser) m_events.onRewardUser();
                });
            }
            // Queued after the reward or failure, so the close arrives last, within the same
            // Update.
            Raise([this] {
                if (m_events.onRewardClose) m_events.onRewardClose();
            });
        } else {
            Raise([this] {
                if (m_events.onInterClose) m_events.onInterClose();
            });
        }
        Load(slot);  // the next one starts loading once this one is used up
    }
}

void TestAdNetwork::Update(float unscaledDt) {
    if (!m_initialized) return;
    Tick(m_rewarded, true, unscaledDt);
    Tick(m_inter, false, unscaledDt);
    // A handler may show the next ad; what it raises waits for the next frame.
    // Both lists keep their capacity, so an idle frame allocates nothing.
    m_running.swap(m_pending);
    // What handlers raise goes to m_pending, so this list can't grow or move during the loop.
    // Events raised by the two ticks above are delivered in this same call.
    for (auto& e : m_running)
        e();
    m_running.clear();
}
