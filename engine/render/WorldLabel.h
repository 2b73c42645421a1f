#pragma once
// A line of text over an object (earned cash, names).
//   {"type": "WorldLabel", "text": "+120", "height": 0.5, "offset": [0, 2, 0],
//    "color": "#FFD84A", "outline": "#000000A0"}
#include <glm/vec4.hpp>

#include <string>

#include "engine/render/WorldUiElement.h"

namespace eng {

class WorldLabel : public WorldUiElement {
  public:
    const std::string& text() const { return m_text; }
    void SetText(std::string t) { m_text = std::move(t); }
    float height() const { return m_height; }  // letter height in world units
    void SetHeight(float h) { m_height = h > 0 ? h : m_height; }
    const glm::vec4& color() const { return m_color; }
    void SetColor(const glm::vec4& c) { m_color = c; }

    void Paint(ImDrawList& list, const WorldUiPlacement& at) const override;
    void Configure(const nlohmann::json& settings) override;
    bool ConfigKeys(std::vector<std::string_view>& out) const override {
        WorldUiElement::ConfigKeys(out);
        out.insert(out.end(), {"text", "height", "color", "outline", "fontSize"});
        return true;
    }
    void CopyTo(Component& target) const override;

  private:
    std::string m_text;
    float m_height = 0.5f;
    glm::vec4 m_color{1.0f};
    glm::vec4 m_outline{0.0f, 0.0f, 0.0f, 0.6f};
};

}  // namespace eng
