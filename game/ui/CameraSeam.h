#pragma once
// What the windows ask of the world camera (glide to a point). game/boot (SeamWiring) plugs
// the camera in; until it does, the request is logged so a run shows what a tap asked for.
#include <glm/glm.hpp>

#include <functional>

#include "core/Singleton.h"

class CameraSeam : public Singleton<CameraSeam> {
  public:
    std::function<void(glm::vec3 point)> lookToBuild;

    void LookToBuild(glm::vec3 point);
};
