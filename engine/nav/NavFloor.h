#pragma once
// Marks a walkable floor piece for the navigation surface: a horizontal rectangle on the
// object's local xz plane. Template: {"type": "NavFloor", "size": [20, 14], "center": [0,0,0]}.
#include <glm/glm.hpp>

#include "engine/scene/Component.h"

namespace eng {

class NavSystem;

class NavFloor : public Component {
  public:
    void Awake() override;
    void OnDestroy() override;
    void Configure(const nlohmann::json& settings) override;
    bool ConfigKeys(std::vector<std::string_view>& out) const override {
        out.insert(out.end(), {"size", "center"});
        return true;
    }
    void CopyTo(Component& target) const override;

    const glm::vec2& size() const { return m_size; }
    void SetSize(const glm::vec2& s);
    const glm::vec3& center() const { return m_center; }
    void SetCenter(const glm::vec3& c);

  private:
    friend class NavSystem;
    glm::vec2 m_size{1.0f, 1.0f};
    glm::vec3 m_center{0.0f};
    NavSystem* m_system = nullptr;
};

}  // namespace eng
