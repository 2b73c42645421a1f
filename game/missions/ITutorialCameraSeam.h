#pragma once
// What the tutorial asks of the camera and the shop view.
#include <glm/vec3.hpp>

#include <memory>
#include <optional>

#include "missions/TutorialTarget.h"

class ITutorialCameraSeam {
  public:
    virtual ~ITutorialCameraSeam() = default;
    // Camera LookAtTarget with the zoom as extra orthographic size and force set; no target
    // means stay where it is and only zoom.
    virtual void LookAtTarget(std::optional<glm::vec3> target, float addOrthSize) = 0;
    // World position of a tutorial target; none when it is not in the scene.
    virtual std::optional<glm::vec3> TargetPosition(TutorialTarget target) = 0;

    static std::unique_ptr<ITutorialCameraSeam> MakeNull();
};
