#pragma once
// Scene-wide looks the game may change: ambient light from above and below, and the light used
// when the scene has none of its own.
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Engine.h"

namespace eng {

class RenderSettings : public EngineSystem {
  public:
    glm::vec3 ambientSky{0.42f, 0.44f, 0.5f};
    glm::vec3 ambientGround{0.22f, 0.2f, 0.19f};
    // Direction the default light shines in, and its colour; used only without Light components.
    glm::vec3 defaultLightDirection{0.35f, -0.8f, 0.45f};
    glm::vec3 defaultLightColor{0.85f, 0.82f, 0.76f};
};

}  // namespace eng
