#pragma once
#include <glm/glm.hpp>

namespace eng {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger (or the mouse, finger 0) as seen during the current frame. Positions are screen
// pixels with the origin at the bottom-left, y up.
struct Touch {
    int fingerId = 0;
    glm::vec2 position{0.0f};
    glm::vec2 deltaPosition{0.0f};  // since the previous frame
    glm::vec2 pressPosition{0.0f};  // where the finger went down
    TouchPhase phase = TouchPhase::Began;
    bool fromMouse = false;

    bool IsDown() const { return phase != TouchPhase::Ended && phase != TouchPhase::Canceled; }
};

}  // namespace eng
