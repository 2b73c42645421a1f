/*
 * Tracks one rewarded ad through a small shared State that Request or Watch creates and Busy
 * polls. The ad callbacks hold State only weakly but own the pay and failure actions, so dropping
 * the state doesn't stop a payment. Busy also settles the request: it clears pending once the ad
 * layer has nothing left to deliver.
 */
#include "ui/RewardAdRequest.h"

#include "engine/base/Log.h"
#include "services/MsgTips.h"
#include "services/MyAdManager.h"
#include "services/Orvane/AdManager.h"

bool RewardAdRequest::Request(AdType type, std::function<void()> pay,
                              std::function<void()> failed) {
    if (Busy()) {
        eng::Log::Info("ad {} asked for while the last one still plays, ignored", AdTypeName(type));
        return false;
    }
    auto state = std::make_shared<State>();
    Start(*state);
    // Stored before the ad is shown, because a callback may run inside ShowRewardAD.
    m_state = state;
    std::weak_ptr<State> weak = state;
    MyAdManager::Instance().ShowRewardAD(
        type,
        [weak, pay = std::move(pay)] {
            // Cleared before paying, so a pay action that asks Busy() finds the request finished.
            if (auto s = weak.lock()) s->pending = false;
            if (pay) pay();
        },
        [weak, type, failed = std::move(failed)] {
            if (auto s = weak.lock()) s->pending = false;
            eng::Log::Info("ad {} failed to show", AdTypeName(type));
            MsgTips::ShowTip(kFailedTip);
            if (failed) failed();
        });
    // Nothing plays when the placement was capped or no ad was ready; a pass paid already.
    if (state->pending && !Orvane::AdManager::Instance().IsPlayingAD) state->pending = false;
    return state->pending;
}

void RewardAdRequest::Start(State& s) {
    s.rewardsBefore = Orvane::AdManager::Instance().RewardAdCount();
}

bool RewardAdRequest::Busy() {
    if (!m_state || !m_state->pending) return false;
    auto& ads = Orvane::AdManager::Instance();
    if (ads.IsPlayingAD) return true;
    // Rewarded: busy until the (slightly delayed) success has run. Not rewarded (closed early
    // or failed): nothing is on its way.
    const bool rewarded = ads.RewardAdCount() != m_state->rewardsBefore;
    if (rewarded && ads.rewardDoneCallBack) return true;
    // Cleared before the tip, so later polls return at the top and the tip shows once.
    m_state->pending = false;
    if (m_state->watched && !rewarded) MsgTips::ShowTip(kFailedTip);
    return false;
}

bool RewardAdRequest::Watch() {
    m_state = std::make_shared<State>();
    Start(*m_state);
    m_state->watched = true;
    // If no ad is playing, the request is over at once and no failure tip appears.
    m_state->pending = Orvane::AdManager::Instance().IsPlayingAD;
    return Busy();
}
