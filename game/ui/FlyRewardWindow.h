#pragma once
// The flying reward's offer: five minutes of income in cash, or the speed boost, for a
// rewarded ad.
#include "engine/tween/Tween.h"
#include "services/AdType.h"
#include "ui/BaseWindowWrapper.h"
#include "ui/RewardAdRequest.h"
#include "ui/RewardWindowRules.h"

class FlyRewardWindow : public BaseWindowWrapper<FlyRewardWindow> {
  public:
    static constexpr const char* kName = "FlyRewardWindow";
    static constexpr eng::BoundChild kChildren[] = {
        {"Root", "RectTransform"},   {"Root/ribbon/txtTitle", "Text"},
        {"Root/icon", "Image"},      {"Root/txtDesc", "Text"},
        {"Root/txtAmount", "Text"},  {"Root/btnCollect", "Button"},
        {"Root/btnBoost", "Button"}, {"Root/btnAuto", "Button"},
        {"Root/btnClose", "Button"},
    };
    std::span<const eng::BoundChild> BoundChildren() const override { return kChildren; }

    inline static const char* kVaultFullTip = "The vault is full, upgrade it to keep more cash";

    double reward = 0.0;
    FlyRewardType curRewardType = FlyRewardType::Coin;
    AdType adType = AdType::fly_coin;

    static void OpenWindow(FlyRewardType _type, double _reward);

    void InitCtrl() override;
    void OnPreOpen() override;
    void OnOpen() override;
    void OnPreClose() override;
    void OnUpdate(float) override;

    // What the ad pays once it completes: cash within the vault (a tip when it takes none),
    // or the speed boost.
    static void Pay(FlyRewardType type, double reward);

  private:
    void Fill();
    void OnAd();

    eng::GameObject* m_panel = nullptr;
    LangProxy* m_title = nullptr;
    eng::ui::Image* m_icon = nullptr;
    LangProxy* m_desc = nullptr;
    eng::ui::Text* m_amount = nullptr;
    eng::ui::Button* m_collect = nullptr;
    eng::ui::Button* m_boost = nullptr;
    eng::ui::Button* m_auto = nullptr;
    eng::ui::Button* m_close = nullptr;
    eng::TweenPtr m_panelTween;
    RewardAdRequest m_request;
};
