#pragma once
// A scroll view: drag the content (a child, usually "Viewport/Content") within the viewport,
// with inertia and an elastic edge, or turn the mouse wheel. Vertical by default.
#include <glm/glm.hpp>

#include <string>

#include "engine/scene/Component.h"
#include "engine/ui/Affine2.h"
#include "engine/ui/PointerHandler.h"

namespace eng::ui {

class RectTransform;

class ScrollRect : public Component, public PointerHandler {
  public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    std::string contentPath = "Viewport/Content";
    std::string viewportPath = "Viewport";  // missing: this object's own rect
    bool vertical = true;
    bool horizontal = false;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;  // seconds to settle back from past the edge
    bool inertia = true;
    float decelerationRate = 0.135f;  // velocity kept after one second
    float scrollSensitivity = 60.0f;  // canvas units per wheel notch
    bool clipContent = true;          // draw and hit rows only inside the viewport

    RectTransform* content() const;
    RectTransform* viewport() const;
    // 1 shows the top of the content, 0 the bottom.
    float verticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float value);
    glm::vec2 velocity() const { return m_velocity; }
    void StopMovement() { m_velocity = glm::vec2(0.0f); }
    bool dragging() const { return m_dragging; }

    // Inertia and the elastic return; the UI system calls it once per frame after layout.
    void Tick(float dt);

    bool WantsDrag() const override { return enabled() && (vertical || horizontal); }
    void OnBeginDrag(const PointerEvent& e) override;
    void OnDrag(const PointerEvent& e) override;
    void OnEndDrag(const PointerEvent& e) override;
    bool WantsScroll() const override { return enabled() && (vertical || horizontal); }
    void OnScroll(glm::vec2 notches) override;

    void Configure(const nlohmann::json& settings) override;
    bool ConfigKeys(std::vector<std::string_view>& out) const override {
        out.insert(out.end(),
                   {"content", "viewport", "vertical", "horizontal", "movementType", "elasticity",
                    "inertia", "decelerationRate", "scrollSensitivity", "clipContent"});
        return true;
    }
    void CopyTo(Component& target) const override;

  private:
    bool Bounds(glm::vec2 contentPos, Rect& view, Rect& contentBounds) const;
    glm::vec2 Offset(glm::vec2 contentPos) const;
    glm::vec2 Mask(glm::vec2 v) const { return {horizontal ? v.x : 0.0f, vertical ? v.y : 0.0f}; }
    bool PointerLocal(glm::vec2 screen, glm::vec2& local) const;

    bool m_dragging = false;
    glm::vec2 m_pointerStart{0.0f};
    glm::vec2 m_contentStart{0.0f};
    glm::vec2 m_velocity{0.0f};
    glm::vec2 m_prevPos{0.0f};
    bool m_hasPrev = false;
};

}  // namespace eng::ui
