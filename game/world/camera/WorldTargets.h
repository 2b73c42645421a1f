#pragma once
// Places in the shown shop that the tutorial and the missions point the camera at, found among
// the current shop view's area views by area type and index.
#include <glm/vec3.hpp>

#include <optional>

#include "missions/TutorialTarget.h"
#include "refdata/AreaType.h"

class BaseRoomView;
class ReceptionArea;

class WorldTargets {
  public:
    // The area view of that type (index: the floor's index for photo floors), null when the
    // shown shop has none.
    static BaseRoomView* FindArea(AreaType type, int index);
    static ReceptionArea* Reception();
    static std::optional<glm::vec3> TutorialTargetPosition(TutorialTarget target);
    // A mission's target: click taps the area (its window opens), else the camera looks at it.
    static void ShowArea(AreaType type, int index, bool click);
};
