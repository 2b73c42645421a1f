/*
 * Holds the player in a waiting panel during a purchase or restore and hands the result to a
 * callback. OpenWindow stores the callback, the purchase messages record outcome through Answered,
 * and OnCloseClick delivers it. The close button stays hidden until an answer arrives or the
 * kWaitSeconds timer fires.
 */
#include "ui/IAPWaitWindow.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "ui/LangProxy.h"

void IAPWaitWindow::OpenWindow(std::function<void(bool)> action) {
    IAPWaitWindow* w = Instance();
    if (!w) {
        if (action) action(false);  // no window to wait in: the buyer still hears back
        return;
    }
    w->m_action = std::move(action);
    WindowMgr::Instance().OpenWindow<IAPWaitWindow>();
}

void IAPWaitWindow::InitCtrl() {
    m_state = BindText("Root/txtState");
    if (auto* b = BindButton("Root/btnClose", [this] { OnCloseClick(); }))
        m_close = b->gameObject();
    m_closeText = BindText("Root/btnClose/txt");
}

void IAPWaitWindow::OnPreOpen() {
    Util::SetText(m_state, "Please wait...");
    // Closing by the timer's button without an answer therefore reports false.
    outcome = false;
    if (m_close) m_close->SetActive(false);
}

void IAPWaitWindow::OnOpen() {
    if (m_wait) m_wait->Kill();
    // A timer started now would later relabel the Confirm button as Close.
    if (m_close && m_close->activeSelf()) return;  // answered while opening
    m_wait = eng::tw::DelayedCall(kWaitSeconds, [this] {
        // The call has fired, so its handle is dropped and later code finds nothing to kill.
        m_wait.reset();
        ShowClose("Close");
    });
    m_wait->SetUnscaled(true);
}

void IAPWaitWindow::OnPreClose() {
    if (m_wait) m_wait->Kill();
    m_wait.reset();
    BaseWindow::OnPreClose();
}

void IAPWaitWindow::InitMsg() {
    Listen<&IAPWaitWindow::OnPending>(SendType::PurchasePending, this);
    Listen<&IAPWaitWindow::OnSuccess>(SendType::PurchaseSuccess, this);
    Listen<&IAPWaitWindow::OnFail>(SendType::PurchaseFail, this);
    Listen<&IAPWaitWindow::OnRestore>(SendType::PurchaseRestoreResult, this);
}

// Changes only the text: the timer runs on and outcome stays as it was.
void IAPWaitWindow::OnPending(const Payload&) {
    Util::SetText(m_state,
                  "Transaction submitted and waiting for processing, rewards will be received "
                  "in a few minutes after payment.");
}

void IAPWaitWindow::OnSuccess(const Payload&) {
    Answered(true, "Purchase successful");
}

void IAPWaitWindow::OnFail(const Payload&) {
    Answered(false, "Purchase failed");
}

void IAPWaitWindow::OnRestore(const Payload& p) {
    // An empty payload counts as a failed restore.
    const bool ok = !p.empty() && p[0].AsBool();
    Answered(ok, ok ? "Restore purchase successful" : "Restore purchase failed");
}

void IAPWaitWindow::Answered(bool ok, const char* text) {
    outcome = ok;
    Util::SetText(m_state, text);
    if (m_wait) m_wait->Kill();
    m_wait.reset();
    ShowClose("Confirm");
}

void IAPWaitWindow::ShowClose(const char* label) {
    Util::SetText(m_closeText, label);
    if (m_close) m_close->SetActive(true);
}

void IAPWaitWindow::OnCloseClick() {
    // The member is emptied before the call, so a second click finds no action and one set from
    // inside the callback is not wiped.
    auto action = std::move(m_action);
    m_action = nullptr;
    if (action) action(outcome);  // once
    CloseWindow();
}
