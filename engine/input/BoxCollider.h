#pragma once
#include <glm/glm.hpp>

#include "engine/input/RaycastHit.h"
#include "engine/scene/Component.h"

namespace eng {

// An oriented box in the object's local space, for physics raycasts (taps on the world).
class BoxCollider : public Component {
  public:
    glm::vec3 center{0.0f};
    glm::vec3 size{1.0f};

    // Hit distance along the ray in world units, or a negative value for a miss.
    float Intersect(const Ray& ray, glm::vec3* worldNormal = nullptr) const;

    void Configure(const nlohmann::json& settings) override;
    bool ConfigKeys(std::vector<std::string_view>& out) const override {
        out.insert(out.end(), {"center", "size"});
        return true;
    }
    void CopyTo(Component& target) const override;
};

}  // namespace eng
