#pragma once
// The message tip: a short notice that closes by itself ("Not much cash", "Not much
// diamonds", "Level 10 is required", the advertisement notices). It shows for 1.5 s, then
// plays its closing look for 0.5 s and closes.
#include <string>

#include "core/SendValue.h"
#include "refdata/CurrencyType.h"
#include "ui/BaseWindowWrapper.h"

class OVMsgTipWindow : public BaseWindowWrapper<OVMsgTipWindow> {
  public:
    static constexpr const char* kName = "OVMsgTipWindow";
    static constexpr eng::BoundChild kChildren[] = {
        {"Root", "RectTransform"}, {"Root/Text", "Text"}, {"Root/btnClose", "Button"}};
    std::span<const eng::BoundChild> BoundChildren() const override { return kChildren; }

    static constexpr float closeTime = 1.5f;
    static constexpr float closeAnimTime = 0.5f;
    float curTime = 0.0f;
    eng::TweenPtr delayClose;  // the pending close, while the closing look plays

    // The notice: titleStr looked up and formatted with objs. An open tip only changes text.
    static void ShowTip(const std::string& titleStr, const Payload& objs = {});
    // The notice without close button and dimming, over the free reward offer.
    static void ShowNoCashTip();
    static void ShowNoDiamondTip();

    void InitCtrl() override;
    void OnPreOpen() override;
    void OnOpen() override;
    void OnPreClose() override;
    void OnUpdate(float dt) override;

  private:
    static void ShowShortage(const char* key, CurrencyType offer);
    void PlayShow();
    void PlayClose();
    void OnCloseButton();

    LangProxy* m_text = nullptr;
    eng::GameObject* m_root = nullptr;
    eng::GameObject* m_close = nullptr;
    eng::TweenPtr m_look;
};
