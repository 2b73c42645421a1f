#pragma once
// A canvas's touch hit test: among the graphics that take touches, are drawn, face the
// camera and contain the point (clips included), only the single topmost is reported, so a
// touch never reaches a second graphic underneath on the same canvas.
#include <glm/glm.hpp>

#include <optional>

#include "engine/scene/Component.h"
#include "engine/ui/UiSystem.h"

class OVGraphicRaycaster : public eng::Component {
  public:
    // The event camera; when none is set, the toolkit's default (the screen) is used and
    // remembered.
    eng::GameObject* TargetCamera = nullptr;

    std::optional<eng::ui::UiHit> Raycast(glm::vec2 screenPoint);
};
