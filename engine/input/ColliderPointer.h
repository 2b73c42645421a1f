#pragma once
// Presses on scene colliders, for in-world buttons and tap areas: each frame the first pointer
// (finger 0, the mouse) is cast into the scene through the main camera when it goes down and
// when it comes up. The nearest collider's object, or the nearest ancestor with a handler,
// hears Down on the press, Up on the release and Click when the release is over the object
// that was pressed; a press on a point the screen interface covers is the interface's, and no
// handler hears it. Listeners hear every press and release with the object hit (or none).
#include <glm/vec2.hpp>

#include <functional>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/scene/ObjectHandle.h"

namespace eng {

class GameObject;

struct ColliderPointerEvent {
    GameObject* hit = nullptr;  // the collider's object under the pointer (may be none)
    glm::vec2 position{0.0f};   // screen pixels, bottom-left origin
    glm::vec2 pressPosition{0.0f};
};

class ColliderPointerHandler {
  public:
    virtual ~ColliderPointerHandler() = default;
    virtual void OnColliderDown(const ColliderPointerEvent& /*e*/) {}
    virtual void OnColliderUp(const ColliderPointerEvent& /*e*/) {}
    virtual void OnColliderClick(const ColliderPointerEvent& /*e*/) {}
};

enum class ColliderPhase { Down, Up };

class ColliderPointer : public EngineSystem {
  public:
    using Listener = std::function<void(ColliderPhase, const ColliderPointerEvent&)>;

    int Order() const override { return -40; }  // after input and the screen interface
    void Update(const FrameTime& time) override;

    int AddListener(Listener l);
    void RemoveListener(int id);

    // The object that took the current press (null when none or gone).
    GameObject* Pressed() const { return m_pressed.Get(); }
    // The collider object under a screen point through the main camera (null when none).
    static GameObject* HitAt(glm::vec2 screen, int layerMask = -1);
    // The component that handles presses on obj: on it or its nearest ancestor.
    static ColliderPointerHandler* HandlerFor(GameObject* obj);

  private:
    void Notify(ColliderPhase phase, const ColliderPointerEvent& e);

    ObjectHandle m_pressed;
    glm::vec2 m_pressPos{0.0f};
    std::vector<std::pair<int, Listener>> m_listeners;
    int m_nextId = 1;
};

}  // namespace eng
