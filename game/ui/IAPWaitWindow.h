#pragma once
// Shown while a purchase is on its way: "Please wait...", then the store's answer (pending,
// success, failure, restore); the close button appears after 5 s or with the answer and hands
// the outcome to the buyer once.
#include <functional>

#include "engine/tween/Tween.h"
#include "ui/BaseWindowWrapper.h"

class IAPWaitWindow : public BaseWindowWrapper<IAPWaitWindow> {
  public:
    static constexpr const char* kName = "IAPWaitWindow";
    static constexpr eng::BoundChild kChildren[] = {
        {"Root/txtState", "Text"},
        {"Root/btnClose", "Button"},
        {"Root/btnClose/txt", "Text"},
    };
    std::span<const eng::BoundChild> BoundChildren() const override { return kChildren; }

    static constexpr float kWaitSeconds = 5.0f;
    bool outcome = false;

    // Opens before the purchase is asked for; action receives the outcome on close.
    static void OpenWindow(std::function<void(bool)> action);

    void InitCtrl() override;
    void OnPreOpen() override;
    void OnOpen() override;
    void OnPreClose() override;
    void InitMsg() override;

    void OnPending(const Payload&);
    void OnSuccess(const Payload&);
    void OnFail(const Payload&);
    void OnRestore(const Payload&);

  private:
    void Answered(bool ok, const char* text);
    void ShowClose(const char* label);
    // The close button (not the base's OnClose, which hides the window after its animation).
    void OnCloseClick();

    LangProxy* m_state = nullptr;
    eng::GameObject* m_close = nullptr;
    LangProxy* m_closeText = nullptr;
    eng::TweenPtr m_wait;  // the 5 s wait, cancelled by an answer or the close
    std::function<void(bool)> m_action;
};
