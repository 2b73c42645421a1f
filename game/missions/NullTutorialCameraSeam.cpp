/*
 * Supplies a tutorial camera seam that moves nothing and finds no target, so TutorialMgr leaves
 * out the spotlights that need a position.
 */
#include "missions/NullTutorialCameraSeam.h"

std::unique_ptr<ITutorialCameraSeam> ITutorialCameraSeam::MakeNull() {
    return std::make_unique<NullTutorialCameraSeam>();
}

void NullTutorialCameraSeam::LookAtTarget(std::optional<glm::vec3>, float) {
    m_log.Skipped("LookAtTarget");
}

std::optional<glm::vec3> NullTutorialCameraSeam::TargetPosition(TutorialTarget) {
    m_log.Skipped("TargetPosition");
    return std::nullopt;
}
