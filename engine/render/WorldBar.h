#pragma once
// A progress bar over an object (changing clothes, eating, serving).
//   {"type": "WorldBar", "fill": 0.5, "size": [1.2, 0.18], "offset": [0, 2.2, 0],
//    "fillColor": "#5BD15B", "backColor": "#202020C0", "borderColor": "#FFFFFF"}
// "shape": "ring" draws it as a ring round a marker instead: size is [diameter, thickness] and
// the fill runs clockwise from the top.
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/render/WorldUiElement.h"

namespace eng {

class WorldBar : public WorldUiElement {
  public:
    enum class Shape { Bar, Ring };
    Shape shape() const { return m_shape; }
    void SetShape(Shape s) { m_shape = s; }
    float fill() const { return m_fill; }
    void SetFill(float f);  // clamped to 0..1
    const glm::vec2& size() const { return m_size; }
    void SetSize(const glm::vec2& s) { m_size = s; }
    const glm::vec4& fillColor() const { return m_fillColor; }
    void SetFillColor(const glm::vec4& c) { m_fillColor = c; }
    const glm::vec4& backColor() const { return m_backColor; }
    void SetBackColor(const glm::vec4& c) { m_backColor = c; }

    void Paint(ImDrawList& list, const WorldUiPlacement& at) const override;
    void Configure(const nlohmann::json& settings) override;
    bool ConfigKeys(std::vector<std::string_view>& out) const override {
        WorldUiElement::ConfigKeys(out);
        out.insert(out.end(), {"fill", "size", "fillColor", "backColor", "borderColor", "shape"});
        return true;
    }
    void CopyTo(Component& target) const override;

  private:
    void PaintRing(ImDrawList& list, const WorldUiPlacement& at) const;

    Shape m_shape = Shape::Bar;
    float m_fill = 0.0f;
    glm::vec2 m_size{1.2f, 0.18f};
    glm::vec4 m_fillColor{0.36f, 0.82f, 0.36f, 1.0f};
    glm::vec4 m_backColor{0.1f, 0.1f, 0.1f, 0.75f};
    glm::vec4 m_borderColor{1.0f, 1.0f, 1.0f, 1.0f};
};

}  // namespace eng
