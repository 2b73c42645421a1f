#pragma once
// Spins its object: local Euler angles grow by speed (degrees per second about each local
// axis) every frame.
//   {"type": "RotateProxy", "speed": [0, 90, 0]}
#include <glm/vec3.hpp>

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

class RotateProxy : public eng::Component {
  public:
    // Starts the spin, driven by a never-ending tween on game time (it dies with the object).
    void Awake() override;
    void OnDestroy() override;
    void Step(float dt);
    void Configure(const nlohmann::json& settings) override;
    bool ConfigKeys(std::vector<std::string_view>& out) const override {
        out.push_back("speed");
        return true;
    }
    void CopyTo(eng::Component& target) const override;

    glm::vec3 speed{0.0f};

  private:
    eng::TweenPtr m_spin;
    float m_last = 0.0f;
};
