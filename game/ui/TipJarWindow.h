/*
 * Declares the jar window: OpenWindow chooses the shop, Refresh draws it, and OnAd pays it out
 * through m_request. The widget pointers are null until InitCtrl binds them, so the methods test
 * each one before use.
 */
#pragma once
// The shop's tip jar of diamonds: collected through a rewarded ad once it is full.
#include "ui/BaseWindowWrapper.h"
#include "ui/RewardAdRequest.h"

class FactoryInfo;

class TipJarWindow : public BaseWindowWrapper<TipJarWindow> {
  public:
    static constexpr const char* kName = "TipJarWindow";
    static constexpr eng::BoundChild kChildren[] = {
        {"Root/txtCount", "Text"},   {"Root/jar", "Image"},    {"Root/Full", "Image"},
        {"Root/txtHint", "Text"},    {"Root/btnAd", "Button"}, {"Root/btnAd/Inactive", "Image"},
        {"Root/btnClose", "Button"},
    };
    std::span<const eng::BoundChild> BoundChildren() const override { return kChildren; }

    // The shop shown, held only while open.
    FactoryInfo* factoryInfo = nullptr;

    // A null shop is logged and changes nothing; otherwise the shop is stored before the window
    // opens, so that OnPreOpen finds it.
    static void OpenWindow(FactoryInfo* shop);

    void InitCtrl() override;
    void OnPreOpen() override;
    void InitMsg() override;
    void OnPreClose() override;
    void OnUpdate(float) override;
    void Refresh();

    void OnTipsChange(const Payload&);

  private:
    void OnAd();

    eng::ui::Text* m_count = nullptr;
    eng::ui::Image* m_jar = nullptr;
    eng::GameObject* m_full = nullptr;
    eng::GameObject* m_hint = nullptr;
    eng::ui::Button* m_ad = nullptr;
    // Shown while the jar is not full. The button itself stays interactable then, and OnAd drops
    // the tap.
    eng::GameObject* m_inactive = nullptr;
    eng::ui::Button* m_close = nullptr;
    RewardAdRequest m_request;
};
