#include "services/Orvane/AdManager.h"

#include <algorithm>
#include <limits>

#include "core/CoDelegator.h"
#include "core/LocalSave.h"
#include "engine/base/Log.h"
#include "services/Orvane/SDKBundle.h"
#include "services/Services.h"

namespace Orvane {
namespace {
const char* BoolText(bool b) {
    return b ? "True" : "False";
}
// One more, stopping at the largest count instead of wrapping.
int CountedOne(int count) {
    return count < std::numeric_limits<int>::max() ? count + 1 : count;
}
}  // namespace

void AdManager::Init() {
    gameObject()->SetPersistent(true);
    // Counts only grow; a negative one in the save starts again from none.
    m_rewardAdCount = std::max(0, LocalSave::GetInt(PLAYER_AD_COUNT, 0));
    m_intertitialAdCount = std::max(0, LocalSave::GetInt(PLAYER_INTERSTITIAL_AD_COUNT, 0));
    m_isRemoveAD = LocalSave::GetInt(REMOVE_NO_KEY, -1) == 1;
    m_isFirstOpen = LocalSave::GetInt(AD_IS_FIRST_OPEN, 1) == 1;

    const AdPacingSettings& pacing = Services::Instance().Settings().pacing;
    if (pacing.quietPeriodEnabled) {
        const float v =
            m_isFirstOpen ? pacing.firstStartQuietSeconds : pacing.laterStartQuietSeconds;
        interIntervalTime = v;
        cutdownOpenTime = v;
        SetIsFirstOpen(false);
        LocalSave::SaveAll();
    } else {
        interIntervalTime = pacing.interstitialIntervalSeconds;
    }
    curInterTime = interIntervalTime;
    isReadyInterTime = false;

    Services::Instance().Ads().SetEvents({
        [this] { OnInterClose(); },
        [this] { OnRVRewardUser(); },
        [this] { OnRVFailedToShow(); },
        [this] { OnRVClose(); },
    });
    Services::Instance().StartTicking();
    m_hasInit = true;
}

void AdManager::Update(float dt) {
    if (!m_hasInit || !Services::Instance().Ads().IsInitialized()) return;
    interLogEvent.Update(dt);
    rewardLogEvent.Update(dt);
    // The report throttles above run on regardless. Once an interstitial is due, the clock rests
    // until ResetInterTime.
    if (m_isRemoveAD || isReadyInterTime) return;
    if (cutdownOpenTime > 0.0f) {
        cutdownOpenTime -= dt;
        if (cutdownOpenTime > 0.0f) return;
        cutdownOpenTime = 0.0f;
        interIntervalTime = Services::Instance().Settings().pacing.interstitialIntervalSeconds;
    }
    curInterTime += dt;
    if (curInterTime >= interIntervalTime) {
        curInterTime = 0.0f;
        isReadyInterTime = true;
    }
}

bool AdManager::IsInterstitialADReady() const {
    return Services::Instance().Ads().IsInterstitialReady();
}

void AdManager::QuietFor(float seconds) {
    cutdownOpenTime = std::max(cutdownOpenTime, seconds);
    curInterTime = 0.0f;
    isReadyInterTime = false;
}

void AdManager::ShowInterstitialAD() {
    if (cutdownOpenTime > 0.0f) {
        eng::Log::Info("【Skip Inter! CutDown Open Time");
        return;
    }
    if (m_isRemoveAD || !isReadyInterTime) {
        eng::Log::Info("【Skip Inter! IsRemoveAD_{}:InterTime_{}", BoolText(m_isRemoveAD),
                       BoolText(isReadyInterTime));
        return;
    }
    auto& ads = Services::Instance().Ads();
    if (ads.IsInterstitialReady()) {
        ads.ShowInterstitial();
        SetInterstitialAdCount(CountedOne(m_intertitialAdCount));
        ResetInterTime();
        IsPlayingAD = true;
    } else if (interLogEvent.IsReadyLogEvent()) {
        interLogEvent.AddDelayTime();
        SDKBundle::TrackCustomEvent(TOTAL_EVENT, {"ad_Total_Interstitial_Not_Load"});
    }
}

void AdManager::OnInterClose() {
    IsPlayingAD = false;
    ResetInterTime();
    // A listener may remove itself.
    auto listeners = m_interCloseListeners;
    for (auto& [id, fn] : listeners)
        if (fn) fn();
}

bool AdManager::IsRewardADReady() const {
    if (m_isRemoveAD) return true;
    return Services::Instance().Ads().IsRewardedReady();
}

void AdManager::ShowRewardAD(const std::string& name, std::function<void()> done,
                             std::function<void()> failed) {
    // Clicks share the not-loaded throttle: after a reported miss, those in the next 5 seconds
    // aren't reported.
    if (rewardLogEvent.IsReadyLogEvent())
        SDKBundle::TrackCustomEvent(TOTAL_EVENT, {"ad_" + name + "_Reward_BtnClick"});
    if (IsRewardADReady()) {
        AdName = name;
        // Stored before ShowRewarded, since a network may report back during that call.
        rewardDoneCallBack = std::move(done);
        rewardFailedCallBack = std::move(failed);
        SDKBundle::TrackCustomEvent(TOTAL_EVENT, {"ad_" + name + "_Reward_Showed"});
        SDKBundle::TrackDesignEvent("ad_aa_Reward_Showed:ad_" + name);
        Services::Instance().Ads().ShowRewarded(name);
        IsPlayingAD = true;
    } else if (rewardLogEvent.IsReadyLogEvent()) {
        rewardLogEvent.AddDelayTime();
        SDKBundle::TrackCustomEvent(TOTAL_EVENT, {"ad_Total_Reward_Not_Load"});
        SDKBundle::TrackCustomEvent(TOTAL_EVENT, {"ad_" + name + "_Reward_Not_Load"});
    }
}

void AdManager::OnRVRewardUser() {
    SetRewardAdCount(CountedOne(m_rewardAdCount));
    SDKBundle::TrackCustomEvent(TOTAL_EVENT, {"ad_" + AdName + "_Reward_Done"});
    AdName.clear();
    // The reward taken now: a request made during the delay sets a callback of its own.
    auto done = std::move(rewardDoneCallBack);
    rewardDoneCallBack = nullptr;
    rewardFailedCallBack = nullptr;
    CoDelegator::Instance().Coroutine(DelayRewardDone(std::move(done)), "DelayRewardDone");
}

eng::Routine AdManager::DelayRewardDone(std::function<void()> done) {
    // done is a by-value parameter, so it lives in the coroutine across the wait while the members
    // are free for the next request.
    co_await eng::WaitSeconds(delayRewardTime);
    if (done) done();
    // A watched reward also restarts the interstitial interval, once done has run.
    ResetInterTime();
}

void AdManager::OnRVFailedToShow() {
    SDKBundle::TrackCustomEvent(TOTAL_EVENT, {"ad_" + AdName + "_Reward_FailedShow"});
    auto failed = std::move(rewardFailedCallBack);
    rewardFailedCallBack = nullptr;
    if (failed) failed();
}

void AdManager::OnRVClose() {
    IsPlayingAD = false;
}

int AdManager::AddInterCloseListener(std::function<void()> listener) {
    const int id = m_nextListenerId++;
    m_interCloseListeners.emplace_back(id, std::move(listener));
    return id;
}

void AdManager::RemoveInterCloseListener(int id) {
    std::erase_if(m_interCloseListeners, [id](const auto& l) { return l.first == id; });
}

void AdManager::ResetInterTime() {
    curInterTime = 0.0f;
    isReadyInterTime = false;
}

void AdManager::CountMilestone(const char* kind, int count) {
    // Only exact hits are reported: a reward count of 5 sends ad_Reward_Count_5, 6 sends nothing,
    // and a count set past a milestone skips it.
    if (std::find(adCountList.begin(), adCountList.end(), count) == adCountList.end()) return;
    SDKBundle::TrackCustomEvent(fmt::format("ad_{}_Count_{}", kind, count));
}

void AdManager::SetRewardAdCount(int v) {
    m_rewardAdCount = v;
    LocalSave::SetInt(PLAYER_AD_COUNT, v);
    CountMilestone("Reward", v);
}

void AdManager::SetInterstitialAdCount(int v) {
    m_intertitialAdCount = v;
    LocalSave::SetInt(PLAYER_INTERSTITIAL_AD_COUNT, v);
    CountMilestone("Interstitial", v);
}

void AdManager::SetIsFirstOpen(bool v) {
    m_isFirstOpen = v;
    LocalSave::SetInt(AD_IS_FIRST_OPEN, v ? 1 : 0);
}

}  // namespace Orvane
