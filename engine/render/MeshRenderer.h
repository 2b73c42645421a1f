#pragma once
// Draws one built-in mesh with a flat colour. Template settings:
//   {"type": "MeshRenderer", "mesh": "box", "color": "#RRGGBB", "unlit": false}
// A colour with alpha below 1 ("#RRGGBBAA") is drawn see-through after the solid objects.
#include <glm/vec4.hpp>

#include "engine/render/PrimitiveMesh.h"
#include "engine/scene/Component.h"

namespace eng {

class MeshRenderer : public Component {
  public:
    PrimitiveType mesh() const { return m_mesh; }
    void SetMesh(PrimitiveType m) { m_mesh = m; }
    const glm::vec4& color() const { return m_color; }
    void SetColor(const glm::vec4& c) { m_color = c; }
    // Unlit objects show their colour as it is (screens, glowing signs, markers).
    bool unlit() const { return m_unlit; }
    void SetUnlit(bool u) { m_unlit = u; }

    void Configure(const nlohmann::json& settings) override;
    bool ConfigKeys(std::vector<std::string_view>& out) const override {
        out.insert(out.end(), {"mesh", "color", "unlit"});
        return true;
    }
    void CopyTo(Component& target) const override;

  private:
    PrimitiveType m_mesh = PrimitiveType::Box;
    glm::vec4 m_color{1.0f};
    bool m_unlit = false;
};

}  // namespace eng
