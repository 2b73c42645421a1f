#pragma once
// A marker over an object that wants the player (a build spot, a waiting customer). It bobs.
//   {"type": "WorldMarker", "shape": "pin" | "arrow" | "circle", "size": 0.6,
//    "color": "#FF5A5A", "offset": [0, 2.5, 0], "bob": 0.15}
#include <glm/vec4.hpp>

#include "engine/render/WorldUiElement.h"

namespace eng {

enum class MarkerShape { Pin, Arrow, Circle };

class WorldMarker : public WorldUiElement {
  public:
    MarkerShape shape() const { return m_shape; }
    void SetShape(MarkerShape s) { m_shape = s; }
    float size() const { return m_size; }
    void SetSize(float s) { m_size = s > 0 ? s : m_size; }
    const glm::vec4& color() const { return m_color; }
    void SetColor(const glm::vec4& c) { m_color = c; }
    float bob() const { return m_bob; }  // up-and-down swing in world units
    void SetBob(float b) { m_bob = b; }

    void Paint(ImDrawList& list, const WorldUiPlacement& at) const override;
    void Configure(const nlohmann::json& settings) override;
    bool ConfigKeys(std::vector<std::string_view>& out) const override {
        WorldUiElement::ConfigKeys(out);
        out.insert(out.end(), {"shape", "size", "bob", "color"});
        return true;
    }
    void CopyTo(Component& target) const override;

  private:
    MarkerShape m_shape = MarkerShape::Pin;
    float m_size = 0.6f;
    glm::vec4 m_color{1.0f, 0.35f, 0.35f, 1.0f};
    float m_bob = 0.15f;
};

}  // namespace eng
