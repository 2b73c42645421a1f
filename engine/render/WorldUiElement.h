#pragma once
// Interface shown over a scene object: bars, labels, markers. Placed at the object's position
// plus `offset` (world units), always facing the viewer, sized in world units so it shrinks
// with distance like the object it belongs to. Drawn through ImGui over the 3D view, under the
// screen interface.
//   "lift": [x, y]  moves the element across the screen (right, up) by world units measured at
//                   its distance, so the pieces of one marker keep their layout whatever the
//                   camera's pitch; the pieces share one anchor (offset) and stack by "lift".
//   "order": n      among elements at the same distance, lower orders are drawn first
//                   (equal orders keep the scene's order, parents before children).
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/scene/Component.h"

struct ImDrawList;
struct ImFont;

namespace eng {

// Where an element lands on screen this frame, in ImGui coordinates (top-left origin, points).
struct WorldUiPlacement {
    glm::vec2 centre{0.0f};
    float pointsPerUnit = 1.0f;  // on-screen points per world unit at the element's distance
    float distance = 0.0f;       // in front of the camera
    double time = 0.0;           // unscaled seconds, for looks that move
    ImFont* font = nullptr;      // for text; nullptr: ImGui's current font
};

class WorldUiElement : public Component {
  public:
    const glm::vec3& offset() const { return m_offset; }
    void SetOffset(const glm::vec3& o) { m_offset = o; }
    const glm::vec2& lift() const { return m_lift; }
    void SetLift(const glm::vec2& l) { m_lift = l; }
    int order() const { return m_order; }
    void SetOrder(int o) { m_order = o; }

    virtual void Paint(ImDrawList& list, const WorldUiPlacement& at) const = 0;

    void Configure(const nlohmann::json& settings) override;
    bool ConfigKeys(std::vector<std::string_view>& out) const override {
        out.insert(out.end(), {"offset", "lift", "order"});
        return true;
    }
    void CopyTo(Component& target) const override;

  private:
    glm::vec3 m_offset{0.0f};
    glm::vec2 m_lift{0.0f};
    int m_order = 0;
};

}  // namespace eng
