#pragma once
// What the tutorial asks of the camera, the world and the guide window. The world and the
// windows plug in here; an unset seam does nothing (a headless run walks the steps all the
// same).
#include <glm/vec3.hpp>

#include <functional>
#include <optional>

#include "core/Singleton.h"

enum class TutorialTarget { WeddingUnlockMarker, SuitUnlockMarker, PhotoFloor0 };

class TutorialSeams : public Singleton<TutorialSeams> {
  public:
    // Camera LookAtTarget with the zoom as extra orthographic size and force set; no target
    // means stay where it is and only zoom.
    std::function<void(std::optional<glm::vec3> target, float addOrthSize)> lookAtTarget;
    // World position of a tutorial target; none when it is not in the scene.
    std::function<std::optional<glm::vec3>(TutorialTarget)> targetPosition;
    // GuideWindow.NextHint, FocusTarget and closing the guide window.
    std::function<void()> nextHint;
    std::function<void(bool isUI, glm::vec3 targetPos, float radius, bool needFinger,
                       glm::vec3 clientPos, float radius2)>
        focusTarget;
    std::function<void()> closeGuideWindow;

    void LookAt(std::optional<glm::vec3> target, float zoom) const {
        if (lookAtTarget) lookAtTarget(target, zoom);
    }
    std::optional<glm::vec3> Position(TutorialTarget t) const {
        return targetPosition ? targetPosition(t) : std::nullopt;
    }
    void NextHint() const {
        if (nextHint) nextHint();
    }
    void Focus(bool isUI, glm::vec3 targetPos, float radius, bool needFinger = false) const {
        if (focusTarget) focusTarget(isUI, targetPos, radius, needFinger, glm::vec3(0.0f), 0.0f);
    }
    // A zero target clears the spotlight.
    void ClearFocus(bool isUI) const { Focus(isUI, glm::vec3(0.0f), 0.0f, false); }
    void CloseGuide() const {
        if (closeGuideWindow) closeGuideWindow();
    }
};
