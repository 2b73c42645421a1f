#include "services/MyAdManager.h"

#include "core/Seam.h"
#include "engine/base/Log.h"
#include "services/IAdPassSeam.h"
#include "services/MsgTips.h"
#include "services/Orvane/AdManager.h"
#include "services/Services.h"

void MyAdManager::Init() {
    Services::Instance().Ads().Init();
    auto& ads = Orvane::AdManager::Instance();
    ads.Init();
    // A repeated Init swaps the listener instead of adding one. Listener ids start at 1, so 0
    // stands for not registered.
    if (m_listener) ads.RemoveInterCloseListener(m_listener);
    m_listener = ads.AddInterCloseListener([this] { OnInterClose(); });
}

void MyAdManager::Clear() {
    // HasInstance keeps a shutdown from creating the ad manager just to unregister from it.
    if (m_listener && Orvane::AdManager::HasInstance())
        Orvane::AdManager::Instance().RemoveInterCloseListener(m_listener);
    m_listener = 0;
}

void MyAdManager::ShowRewardAD(AdType adType, std::function<void()> done,
                               std::function<void()> failed) {
    IAdPassSeam& passes = Seam<IAdPassSeam>::Get();
    if (passes.IsMaxRewardPlusCount(adType)) {
        MsgTips::ShowTip(kCapTip);
        return;
    }
    auto success = [adType, done = std::move(done)] {
        Seam<IAdPassSeam>::Get().AddRewardPlusCount(adType, 1);
        if (done) done();
    };
    if (passes.IsRemoveAllAD()) {
        success();
        return;
    }
    auto& ads = Orvane::AdManager::Instance();
    // Asked for all the same: the network may still deliver.
    if (!ads.IsRewardADReady()) MsgTips::ShowTip(kNotReadyTip);
    ads.ShowRewardAD(AdTypeName(adType), std::move(success), std::move(failed));
}

void MyAdManager::ShowInterstitialAD(std::function<void()> done) {
    if (Seam<IAdPassSeam>::Get().IsRemoveAllAD()) return;
    interADDoneCallback = std::move(done);
    Orvane::AdManager::Instance().ShowInterstitialAD();
}

void MyAdManager::StartGuideGrace() {
    Orvane::AdManager::Instance().QuietFor(kGuideGraceSeconds);
}

void MyAdManager::OnInterClose() {
    // Emptied before the call, so a callback that shows another interstitial can store its own.
    auto done = std::move(interADDoneCallback);
    interADDoneCallback = nullptr;
    if (done) done();
}

bool MyAdManager::IsRewardADReady() const {
    return Orvane::AdManager::Instance().IsRewardADReady();
}

bool MyAdManager::IsInterADReady() const {
    return Orvane::AdManager::Instance().IsInterstitialADReady();
}

bool MyAdManager::IsInterADTimeReady() const {
    return Orvane::AdManager::Instance().IsInterstitialADReady();
}
