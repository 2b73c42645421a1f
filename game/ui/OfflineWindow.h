#pragma once
// The cash earned while away: collected plain, doubled after a rewarded ad or tripled for 50
// diamonds. The offer and its payment are OfflineOffer's; the window shows it and asks.
#include <cstdint>

#include "ui/BaseWindowWrapper.h"
#include "ui/RewardAdRequest.h"

class OfflineWindow : public BaseWindowWrapper<OfflineWindow> {
  public:
    static constexpr const char* kName = "OfflineWindow";
    static constexpr eng::BoundChild kChildren[] = {
        {"Root/txtAmount", "Text"},
        {"Root/btnClose", "Button"},
        {"Root/btnAd", "Button"},
        {"Root/btnDiamond", "Button"},
        {"Root/btnDiamond/face/txtCost", "Text"},
    };
    std::span<const eng::BoundChild> BoundChildren() const override { return kChildren; }

    // The counted absence in seconds: computes the offer and opens when it pays anything.
    static void OpenWindow(int64_t _offlineTime);

    void InitCtrl() override;
    void OnPreOpen() override;
    void OnPreClose() override;
    void OnUpdate(float) override;

  private:
    void OnCollect();
    void OnAd();
    void OnDiamond();
    void SetButtons(bool on);

    eng::ui::Text* m_amount = nullptr;
    eng::ui::Text* m_cost = nullptr;
    eng::ui::Button* m_close = nullptr;
    eng::ui::Button* m_ad = nullptr;
    eng::ui::Button* m_diamond = nullptr;
    RewardAdRequest m_request;
};
