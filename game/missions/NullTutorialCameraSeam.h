#pragma once
// No camera or shop view: nothing to look at (a headless run walks the steps all the same).
#include "core/SeamSkipLog.h"
#include "missions/ITutorialCameraSeam.h"

class NullTutorialCameraSeam : public ITutorialCameraSeam {
  public:
    void LookAtTarget(std::optional<glm::vec3> target, float addOrthSize) override;
    std::optional<glm::vec3> TargetPosition(TutorialTarget target) override;

  private:
    SeamSkipLog m_log{"TutorialCameraSeam"};
};
