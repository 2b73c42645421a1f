#pragma once
// Relays presses on its object's collider: downAction on the press, upAction on a click (the
// release over the same object).
#include <functional>

#include "engine/input/ColliderPointer.h"
#include "engine/scene/Component.h"

class ClickEventProxy : public eng::Component, public eng::ColliderPointerHandler {
  public:
    // Presses reach it through the collider pointer, which the first button starts.
    void Awake() override { eng::Engine::Get().System<eng::ColliderPointer>(); }
    void OnColliderDown(const eng::ColliderPointerEvent&) override {
        if (downAction) downAction();
    }
    void OnColliderClick(const eng::ColliderPointerEvent&) override {
        if (upAction) upAction();
    }

    std::function<void()> downAction;
    std::function<void()> upAction;
};
