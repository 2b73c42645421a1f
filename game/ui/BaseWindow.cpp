/*
 * Carries a window through its life. CreationStep runs once and prepares the settings, the
 * tap-outside catcher, the children and the canvas group; after that DoOpen and DoClose take
 * turns, and hasOpen turns a repeated call into a no-op. The last tween callback of an animation
 * delivers OnOpen or OnClose, so code that must wait for the end of the motion belongs there.
 * Opening and closing share the two tween handles, so each animation first kills whatever still
 * runs.
 */
#include "ui/BaseWindow.h"

#include "core/LocalAssetMgr.h"
#include "engine/base/Log.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "ui/LangProxy.h"
#include "ui/MaskItemView.h"
#include "ui/WindowInfo.h"
#include "ui/WindowMgr.h"

// The order matters: windowInfo must exist before closeOnEmpty is read, and later code uses it
// without a null check. InitCtrl comes before InitBtn, so the wiring step can use children that
// are already bound. The canvas group is fetched last, so neither of those two steps can count on
// it.
void BaseWindow::CreationStep(const std::string& name) {
    m_name = name;
    windowInfo = gameObject()->GetComponent<WindowInfo>();
    if (!windowInfo) windowInfo = gameObject()->AddComponent<WindowInfo>();
    if (windowInfo->closeOnEmpty) AddEmptyClose();
    InitCtrl();
    InitBtn();
    canvasGroup = gameObject()->GetComponent<eng::ui::CanvasGroup>();
    if (!canvasGroup) canvasGroup = gameObject()->AddComponent<eng::ui::CanvasGroup>();
}

void BaseWindow::AddEmptyClose() {
    auto tmpl = LocalAssetMgr::Instance().Load_UIPrefab("WindowClose");
    if (!tmpl) {
        eng::Log::Error("window {}: no WindowClose template, a tap outside does not close it",
                        m_name);
        return;
    }
    eng::GameObject* go = tmpl->Instantiate(*gameObject()->scene(), gameObject());
    if (!go) return;
    go->SetLayerRecursively(gameObject()->layer());
    go->SetName("EmptyClose");
    go->SetSiblingIndex(0);  // behind all content
    emptyClose = go;
    if (auto* b = go->GetComponent<eng::ui::Button>()) {
        b->transition = eng::ui::Button::Transition::None;
        // CloseWindow is virtual, so a window that refuses to close in its override also refuses
        // the tap outside.
        b->AddListener([this] { CloseWindow(); });
    } else {
        eng::Log::Error("window {}: WindowClose has no Button", m_name);
    }
}

// An override has to call this base version, or the mask stays up until AddMask replaces it at the
// next opening.
void BaseWindow::OnPreClose() {
    if (mask) {
        mask->ClearData();
        mask = nullptr;
    }
}

void BaseWindow::OnClose() {
    gameObject()->SetActive(false);
}

// Goes through the manager by name instead of calling DoClose directly.
void BaseWindow::CloseWindow() {
    WindowMgr::Instance().CloseWindow(m_name);
}

void BaseWindow::KillAnim() {
    if (tweener) tweener->Kill();
    if (fadeTweener) fadeTweener->Kill();
    tweener.reset();
    fadeTweener.reset();
}

void BaseWindow::DoOpen() {
    if (hasOpen) return;
    hasOpen = true;
    eng::GameObject* go = gameObject();
    KillAnim();
    // The last close may have left the object at defaultPos, at scale 0 or at alpha 0, and the
    // next opening animation resets only the property it moves. All three therefore start from
    // their open values.
    go->SetLocalPosition(windowInfo->openPos);
    go->SetLocalScale(glm::vec3(1.0f));
    if (canvasGroup) canvasGroup->alpha = 1.0f;
    // Content and subscriptions are ready before the object becomes active, so the window does not
    // appear with the previous opening's data.
    OnPreOpen();
    InitMsg();
    go->SetActive(true);
    PlayOpenAnim();
    AddMask();
}

void BaseWindow::DoClose(bool needPlay) {
    if (!hasOpen) return;
    // Cleared before the animation starts: handlers made by BindButton test this flag, so they
    // ignore taps while the window is still visible on its way out.
    hasOpen = false;
    // The derived class drops its own subscriptions first; the Clear after it ends those made
    // through Listen, so a class using only Listen needs no ClearMsg.
    ClearMsg();
    m_msgs.Clear();
    OnPreClose();
    if (needPlay) {
        PlayCloseAnim();
    } else {
        // An opening tween may still be running here; left alive, it would go on moving the hidden
        // window and call OnOpen after OnClose.
        KillAnim();
        OnClose();
    }
}

// Every window animation runs on real time, so it plays while the game is paused.
void BaseWindow::PlayOpenAnim() {
    KillAnim();
    eng::GameObject* go = gameObject();
    const WindowInfo& info = *windowInfo;
    const float t = info.animTime;
    // A pop in two phases: from 0 to 1.1 in t, then back to 1.0 in 0.1 s, so t = 0.3 gives 0.4 s
    // in total. The second tween replaces the first in tweener, so KillAnim can stop either phase.
    // callOpen tells whether the end of the second phase reports OnOpen.
    auto scaleIn = [this, go, t](bool callOpen) {
        go->SetLocalScale(glm::vec3(0.0f));
        tweener = eng::tw::DOScale(go, 1.1f, t);
        tweener->SetUnscaled(true).OnComplete([this, go, callOpen] {
            tweener = eng::tw::DOScale(go, 1.0f, 0.1f);
            tweener->SetUnscaled(true);
            if (callOpen) tweener->OnComplete([this] { OnOpen(); });
        });
    };
    switch (info.openAnimType) {
        case OpenAnimType::None:
            OnOpen();
            break;
        case OpenAnimType::Position:
            go->SetLocalPosition(info.defaultPos);
            tweener = eng::tw::DOLocalMove(go, info.openPos, t);
            tweener->SetEase(info.inEaseType).SetUnscaled(true).OnComplete([this] { OnOpen(); });
            break;
        case OpenAnimType::Scale:
            scaleIn(true);
            break;
        case OpenAnimType::Alpha:
            canvasGroup->alpha = 0.0f;
            fadeTweener = eng::tw::DOFade(canvasGroup, 1.0f, t);
            fadeTweener->SetUnscaled(true).OnComplete([this] { OnOpen(); });
            break;
        case OpenAnimType::ScaleAndAlpha:
            // The fade alone reports OnOpen here, otherwise it would run twice. With t = 0.3,
            // OnOpen comes at 0.3 s while the scale is still settling until 0.4 s.
            scaleIn(false);
            canvasGroup->alpha = 0.0f;
            fadeTweener = eng::tw::DOFade(canvasGroup, 1.0f, t);
            fadeTweener->SetUnscaled(true).OnComplete([this] { OnOpen(); });
            break;
        case OpenAnimType::Custom:
            eng::Log::Info("未实现");
            OnOpen();
            break;
    }
}

void BaseWindow::PlayCloseAnim() {
    KillAnim();
    eng::GameObject* go = gameObject();
    const WindowInfo& info = *windowInfo;
    const float t = info.animTime;
    switch (info.closeAnimType) {
        case OpenAnimType::None:
            OnClose();
            break;
        case OpenAnimType::Position:
            // Starts from the open position even when an unfinished opening move was just killed,
            // so the window jumps there first. The scale and alpha cases continue from their
            // current value instead.
            go->SetLocalPosition(info.openPos);
            tweener = eng::tw::DOLocalMove(go, info.defaultPos, t);
            tweener->SetEase(info.outEaseType).SetUnscaled(true).OnComplete([this] { OnClose(); });
            break;
        case OpenAnimType::Scale:
            tweener = eng::tw::DOScale(go, 0.0f, t);
            tweener->SetUnscaled(true).OnComplete([this] { OnClose(); });
            break;
        case OpenAnimType::Alpha:
            fadeTweener = eng::tw::DOFade(canvasGroup, 0.0f, t);
            fadeTweener->SetUnscaled(true).OnComplete([this] { OnClose(); });
            break;
        case OpenAnimType::ScaleAndAlpha:
            // Both tweens last t, and only the scale carries the callback, so OnClose runs once.
            fadeTweener = eng::tw::DOFade(canvasGroup, 0.0f, t);
            fadeTweener->SetUnscaled(true);
            tweener = eng::tw::DOScale(go, 0.0f, t);
            tweener->SetUnscaled(true).OnComplete([this] { OnClose(); });
            break;
        case OpenAnimType::Custom:
            eng::Log::Info("未实现");
            OnClose();
            break;
    }
}

void BaseWindow::AddMask() {
    if (!windowInfo->mask) return;
    // A mask kept from an earlier opening is released before the pointer is overwritten.
    if (mask) {
        mask->ClearData();
        mask = nullptr;
    }
    const glm::vec4 c = windowInfo->color;
    mask = WindowMgr::Instance().GetMaskView(gameObject(), c, c.w, windowInfo->animTime);
}

eng::GameObject* BaseWindow::FindChild(std::string_view path) {
    eng::GameObject* go = gameObject()->Find(path);
    if (!go) eng::Log::Error("window {}: no child {}", m_name, path);
    return go;
}

void BaseWindow::ReportBadChild(std::string_view path, const char* what) const {
    eng::Log::Error("window {}: child {} has no {}", m_name, path, what);
}

eng::ui::Image* BaseWindow::BindImage(std::string_view path) {
    return Bind<eng::ui::Image>(path, "Image");
}

eng::ui::Button* BaseWindow::BindButton(std::string_view path, std::function<void()> onClick) {
    // Without onClick no listener is added, since calling an empty std::function throws. hasOpen
    // is read at the tap, not at binding, and DoOpen sets it before the opening animation, so taps
    // already count during that animation.
    auto* b = Bind<eng::ui::Button>(path, "Button");
    // A closing window still shows its buttons while it animates out: a tap then (a double
    // tap on a reward) must not pay, buy or open anything again.
    if (b && onClick)
        b->AddListener([this, click = std::move(onClick)] {
            if (hasOpen) click();
        });
    return b;
}

LangProxy* BaseWindow::BindText(std::string_view path) {
    return LangProxy::Of(Bind<eng::ui::Text>(path, "Text"));
}
