#pragma once
// Components that react to touches implement this. The UI system sends a press to the first
// handler above the touched graphic that wants presses, and a drag to the first that wants
// drags; once a press has moved past the drag threshold it is a drag and no longer a click.
#include <glm/glm.hpp>

namespace eng::ui {

struct PointerEvent {
    int fingerId = 0;
    glm::vec2 position{0.0f};  // screen pixels, bottom-left origin
    glm::vec2 pressPosition{0.0f};
    glm::vec2 delta{0.0f};  // since the last event of this finger
};

class PointerHandler {
  public:
    virtual ~PointerHandler() = default;
    virtual bool WantsPress() const { return false; }
    virtual void OnPointerDown(const PointerEvent&) {}
    // The press ended (released, cancelled or turned into a drag).
    virtual void OnPointerUp(const PointerEvent&) {}
    // Released over the same handler without dragging.
    virtual void OnPointerClick(const PointerEvent&) {}

    virtual bool WantsDrag() const { return false; }
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}

    virtual bool WantsScroll() const { return false; }
    virtual void OnScroll(glm::vec2 /*notches*/) {}
};

}  // namespace eng::ui
