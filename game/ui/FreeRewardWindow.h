#pragma once
// The free reward offer: a minute of income in cash, or 20 diamonds, for a rewarded ad.
#include "refdata/CurrencyType.h"
#include "ui/BaseWindowWrapper.h"
#include "ui/RewardAdRequest.h"

class FreeRewardWindow : public BaseWindowWrapper<FreeRewardWindow> {
  public:
    static constexpr const char* kName = "FreeRewardWindow";
    static constexpr eng::BoundChild kChildren[] = {
        {"Root/ribbon/txtTitle", "Text"},  {"Root/picture", "Image"}, {"Root/Amount/icon", "Image"},
        {"Root/Amount/txtAmount", "Text"}, {"Root/btnAd", "Button"},  {"Root/btnClose", "Button"},
    };
    std::span<const eng::BoundChild> BoundChildren() const override { return kChildren; }

    CurrencyType currencyType = CurrencyType::Cash;
    double reward = 0.0;

    // Fills the offer for type and opens. Opened by name, it offers the last type (cash).
    static void OpenWindow(CurrencyType type);

    void InitCtrl() override;
    void OnPreOpen() override;
    void OnPreClose() override;
    void OnUpdate(float) override;

  private:
    void Fill();
    void OnAd();

    LangProxy* m_title = nullptr;
    eng::ui::Image* m_picture = nullptr;
    eng::ui::Image* m_icon = nullptr;
    eng::ui::Text* m_amount = nullptr;
    eng::ui::Button* m_ad = nullptr;
    eng::ui::Button* m_close = nullptr;
    RewardAdRequest m_request;
};
