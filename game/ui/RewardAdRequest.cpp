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
    m_state = state;
    std::weak_ptr<State> weak = state;
    MyAdManager::Instance().ShowRewardAD(
        type,
        [weak, pay = std::move(pay)] {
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

bool RewardAdRequest::Busy() {
    if (!m_state || !m_state->pending) return false;
    auto& ads = Orvane::AdManager::Instance();
    // Closed without the reward: no success is on its way.
    if (!ads.IsPlayingAD && !ads.rewardDoneCallBack) m_state->pending = false;
    return m_state->pending;
}

bool RewardAdRequest::Watch() {
    m_state = std::make_shared<State>();
    m_state->pending = Orvane::AdManager::Instance().IsPlayingAD;
    return Busy();
}
