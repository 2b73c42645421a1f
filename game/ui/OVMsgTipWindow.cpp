/*
 * Shows a notice that times itself out. ShowTip writes the text and then has the window manager
 * open the window; OnPreOpen resets the clock and OnOpen plays the pop. OnUpdate counts up to
 * closeTime, then starts the fade and a delayed call that closes the window. A set delayClose also
 * means that closing is under way, so neither OnUpdate nor the close button touches the clock
 * then.
 */
#include "ui/OVMsgTipWindow.h"

#include "ui/FreeRewardWindow.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"
#include "ui/LangProxy.h"
#include "ui/WindowInfo.h"

void OVMsgTipWindow::ShowTip(const std::string& titleStr, const Payload& objs) {
    OVMsgTipWindow* w = Instance();
    if (!w) return;
    Util::SetTextFormat(w->m_text, titleStr, objs);
    WindowMgr::Instance().OpenWindow<OVMsgTipWindow>();
}

void OVMsgTipWindow::ShowShortage(const char* key, CurrencyType offer) {
    OVMsgTipWindow* w = Instance();
    if (!w) return;
    if (w->m_close) w->m_close->SetActive(false);
    w->windowInfo->mask = false;
    // The free reward offer of the missing currency opens beneath the notice.
    FreeRewardWindow::OpenWindow(offer);
    ShowTip(key);
}

void OVMsgTipWindow::ShowNoCashTip() {
    ShowShortage("Not much cash", CurrencyType::Cash);
}

void OVMsgTipWindow::ShowNoDiamondTip() {
    ShowShortage("Not much diamonds", CurrencyType::Diamond);
}

void OVMsgTipWindow::InitCtrl() {
    m_root = FindChild("Root");
    m_text = BindText("Root/Text");
    if (auto* b = BindButton("Root/btnClose", [this] { OnCloseButton(); }))
        m_close = b->gameObject();
}

void OVMsgTipWindow::OnPreOpen() {
    curTime = 0.0f;
}

void OVMsgTipWindow::OnOpen() {
    PlayShow();
    // Should a close still be pending, its timer would otherwise shut the newly opened notice.
    if (delayClose) delayClose->Kill();
    delayClose.reset();
}

void OVMsgTipWindow::OnPreClose() {
    if (delayClose) delayClose->Kill();
    delayClose.reset();
    BaseWindow::OnPreClose();
}

// The tip's look: a small pop in, and a fade up and away for "Close".
void OVMsgTipWindow::PlayShow() {
    if (!m_root) return;
    // Both looks share m_look, so starting one stops the other and they never animate against each
    // other.
    if (m_look) m_look->Kill();
    m_root->SetLocalScale(glm::vec3(0.8f));
    if (auto* g = m_root->GetComponent<eng::ui::CanvasGroup>()) g->alpha = 1.0f;
    m_look = eng::tw::DOScale(m_root, 1.0f, 0.2f);
    m_look->SetEase(eng::Ease::OutBack).SetUnscaled(true);
}

void OVMsgTipWindow::PlayClose() {
    if (!m_root) return;
    if (m_look) m_look->Kill();
    if (auto* g = m_root->GetComponent<eng::ui::CanvasGroup>()) {
        m_look = eng::tw::DOFade(g, 0.0f, closeAnimTime);
        m_look->SetUnscaled(true);
    }
}

void OVMsgTipWindow::OnUpdate(float dt) {
    if (delayClose) return;
    curTime += dt;
    // The fade starts once 1.5 s have added up and the close follows 0.5 s later, about 2 s in
    // all.
    if (curTime < closeTime) return;
    curTime = 0.0f;
    PlayClose();
    eng::GameObject* go = gameObject();
    delayClose = eng::tw::DelayedCall(closeAnimTime, [this] {
        // Dropped before closing, so OnPreClose finds no handle and does not kill the call that is
        // running.
        delayClose.reset();
        CloseWindow();
    });
    // Tied to the window's object because the callback captures this.
    delayClose->SetTarget(go, go->AliveToken()).SetUnscaled(true);
}

void OVMsgTipWindow::OnCloseButton() {
    // Makes the next OnUpdate start the fade instead of closing at once; a press during the fade
    // does nothing.
    if (!delayClose) curTime = closeTime;
}
