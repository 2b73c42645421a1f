#pragma once
// A light on its object. Directional lights shine along the object's +z; point lights fall off
// to nothing at their range. The renderer uses the first four enabled lights it meets.
//   {"type": "Light", "kind": "directional" | "point", "color": "#FFF4E0", "intensity": 1.0,
//    "range": 10}
#include <glm/vec4.hpp>

#include "engine/scene/Component.h"

namespace eng {

enum class LightKind { Directional, Point };

class Light : public Component {
  public:
    static constexpr int kMaxLights = 4;

    LightKind kind() const { return m_kind; }
    void SetKind(LightKind k) { m_kind = k; }
    const glm::vec4& color() const { return m_color; }
    void SetColor(const glm::vec4& c) { m_color = c; }
    float intensity() const { return m_intensity; }
    void SetIntensity(float i) { m_intensity = i < 0 ? 0 : i; }
    float range() const { return m_range; }
    void SetRange(float r) { m_range = r > 0.01f ? r : 0.01f; }

    void Configure(const nlohmann::json& settings) override;
    bool ConfigKeys(std::vector<std::string_view>& out) const override {
        out.insert(out.end(), {"kind", "color", "intensity", "range"});
        return true;
    }
    void CopyTo(Component& target) const override;

  private:
    LightKind m_kind = LightKind::Directional;
    glm::vec4 m_color{1.0f};
    float m_intensity = 1.0f;
    float m_range = 10.0f;
};

}  // namespace eng
