#pragma once
// Base of every area view: the room's animated root, its centre (camera target and key of the
// top tips), the upgrade effect, the tap test and its reaction, the lock marker, and the
// floating labels of the payments its places make.
#include <glm/glm.hpp>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "economy/Payment.h"
#include "engine/anim/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/BoundChild.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/tween/Tween.h"
#include "world/ItemState.h"
#include "world/feedback/BuildUI.h"
#include "world/rooms/FxEarnProxy.h"
#include "world/rooms/ViewRef.h"

class BaseAreaInfo;

class BaseRoomView : public eng::Component {
  public:
    // The unlock/upgrade animation runs this long, then the room animator is stopped again.
    static constexpr float kRoomAnimSeconds = 3.0f;
    // A release this close to the press (pixels) is a tap; anything further is a drag.
    static constexpr float kTapSlop = 0.2f;

    static constexpr eng::BoundChild kChildren[] = {{"FX_up2", "ParticleSystem"},
                                                    {"Root", ""},
                                                    {"Root/Center", ""},
                                                    {"Root/WaitPlace", ""},
                                                    {"LockUI", ""}};
    std::span<const eng::BoundChild> BoundChildren() const override { return kChildren; }

    // Virtual operations, in slot order.
    virtual void Init(int index);
    virtual void Refresh(int /*index*/) {}
    // A tap on the area (isForce: a mission's or the tutorial's, through a drag): its window
    // and the camera's glide, through IAreaTapSeam.
    virtual void ClickTarget(bool isForce);

    // The floating label of a payment over pos: the gain, "x2" when doubled, "Vault full" when
    // the vault turned some away. It pays nothing: the place's Done did (PayService).
    void ShowFlyCash(const Payment& paid, glm::vec3 pos, bool isTips);
    // The label text for a payment: "+300", the "x2" line, the green tip form.
    static std::string FlyCashText(double gain, bool doubled, bool isTips);

    // The tap test, fed once per press and release by AreaTapRouter.
    virtual void OnPointerDown(glm::vec2 screenPos);
    virtual void OnPointerUp(glm::vec2 screenPos, bool firstTouchOverScreenUi);

    // The model this view is bound to (null while unbound).
    virtual BaseAreaInfo* AreaInfo() const { return nullptr; }
    // State, the root's visibility and (when the rank moved) the room animation, from the
    // model; nothing while unbound.
    virtual void RefreshUnlock(bool init);
    // The lock marker's countdown, while the model is built or ranked up.
    void RefreshWaitCutDown();
    // The lock marker as the model stands.
    void RefreshUI();
    // Bumped on every binding and clearing: references taken before read null.
    uint32_t generation() const { return m_generation; }
    eng::GameObject* Center() const { return m_center.Get(); }
    glm::vec3 CenterPosition() const;
    // The pooled labels placed under this view that still exist.
    std::vector<FxEarnProxy*> Labels() const;

    int Index = 0;
    ItemState State = ItemState::None;
    bool InUse = false;
    glm::vec2 inputPos{0.0f};
    std::vector<eng::GameObject*> showStepList;  // children of this view's own tree
    std::unique_ptr<::BuildUI> BuildUI;          // areas that are built: their lock marker
    int curLv = 0;                               // the rank last shown

  protected:
    // State, the root's visibility and (when the rank moved) the room animation.
    void ApplyUnlock(bool unlocked, int rank, int& curLv, bool playAnim);
    void PlayRoomAnim();
    void PlayUpgradeFx();
    void NewGeneration() { ++m_generation; }
    // Just bound to its model: the lock marker on it (as an area of type), the unlock state, a
    // full refresh, shown.
    void ShowBound(AreaType type);
    // Just unbound: no state, no marker, hidden.
    void HideUnbound();
    // A rank change plays the room animation.
    virtual bool AnimatesRankChange() const { return true; }
    eng::GameObject* RootObj() const { return m_root.Get(); }
    eng::GameObject* LockUIObj() const { return m_lockUI.Get(); }
    // The children of path (none when it is missing).
    std::vector<eng::GameObject*> ChildrenOf(const std::string& path) const;
    // A count from the tables clamped to what the scene holds, with one log line per change.
    int ClampCount(int wanted, int available, const char* what);

    eng::Handle<eng::Animator> Room;
    eng::Handle<eng::ParticleSystem> ps;
    eng::ObjectHandle WaitPlace;

  private:
    FxEarnProxy* GetCanUseFxEarn();

    eng::ObjectHandle m_root, m_lockUI, m_center;
    std::vector<eng::Handle<FxEarnProxy>> itemProxyList;  // pooled labels placed under this view
    eng::TweenPtr m_roomAnimStop;
    uint32_t m_generation = 1;
    bool m_baseInited = false;
    bool m_pressed = false;
    std::map<std::string, int> m_clampLogged;
};
