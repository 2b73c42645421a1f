#pragma once
// The base of every window: made once from its template, then opened and closed by name
// through the window manager. Derived windows override the steps below; their bus
// subscriptions exist only while they are open (InitMsg on opening, ClearMsg on closing).
//
// Children are bound by path in InitCtrl through Bind/BindText/BindButton: a child that is
// missing or lacks the component is logged with the window and the path and comes back as
// nullptr, so the window goes on without that control. Every path a class binds is listed in
// its BoundChildren() table (uicheck holds every template against it).
#include <glm/glm.hpp>

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/SubscriptionSet.h"
#include "engine/scene/BoundChild.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"

namespace eng::ui {
class Button;
class CanvasGroup;
class Image;
class Text;
}  // namespace eng::ui

class LangProxy;
class MaskItemView;
class WindowInfo;

class BaseWindow : public eng::Component {
  public:
    eng::GameObject* emptyClose = nullptr;  // the tap-outside catcher, if any
    MaskItemView* mask = nullptr;           // while open with a mask
    WindowInfo* windowInfo = nullptr;
    bool hasOpen = false;
    eng::TweenPtr tweener;
    eng::TweenPtr fadeTweener;  // the alpha half of ScaleAndAlpha
    eng::ui::CanvasGroup* canvasGroup = nullptr;

    // The class name the manager knows the window by.
    const std::string& WindowName() const { return m_name; }

    // Steps, in this order; empty unless stated.
    virtual void InitCtrl() {}  // bind children (once, at creation)
    virtual void DestroyUI() {}
    virtual void OnPreOpen() {}  // fill before it shows
    virtual void OnOpen() {}     // after the opening animation
    virtual void OnPreClose();   // base: releases the mask
    virtual void OnClose();      // base: hides the window object
    virtual void InitMsg() {}    // subscribe (every opening)
    virtual void ClearMsg() {}   // unsubscribe (every closing)
    virtual void InitBtn() {}    // wire buttons (once, at creation)
    virtual void CloseWindow();  // base: the manager closes the window of this class
    // Every frame while open (real seconds), from WindowMgr::Update.
    virtual void OnUpdate(float /*unscaledDt*/) {}

    void DoOpen();
    void DoClose(bool needPlay);
    // Stops the running open or close animation without its callbacks.
    void KillAnim();

    // Called by the manager once the copy of the template exists.
    void CreationStep(const std::string& name);

    // A bus subscription that ends when the window closes (or goes): for InitMsg.
    template <auto Method, typename C>
    void Listen(SendType type, C* self) {
        m_msgs.Add<Method>(type, self);
    }

  protected:
    // A child's component, or nullptr with a log line naming the window and the path.
    template <typename T>
    T* Bind(std::string_view path, const char* what) {
        eng::GameObject* go = FindChild(path);
        if (!go) return nullptr;
        T* c = go->GetComponent<T>();
        if (!c) ReportBadChild(path, what);
        return c;
    }
    eng::GameObject* FindChild(std::string_view path);
    eng::ui::Image* BindImage(std::string_view path);
    eng::ui::Button* BindButton(std::string_view path, std::function<void()> onClick = {});
    // The text at path with its language marker (added when the template has none).
    LangProxy* BindText(std::string_view path);
    void ReportBadChild(std::string_view path, const char* what) const;

  private:
    void PlayOpenAnim();
    void PlayCloseAnim();
    void AddMask();
    void AddEmptyClose();

    std::string m_name;
    SubscriptionSet m_msgs;
};
