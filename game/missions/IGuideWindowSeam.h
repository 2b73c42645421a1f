#pragma once
// The guide window the tutorial drives: hints and the spotlight.
#include <glm/vec3.hpp>

#include <memory>

class IGuideWindowSeam {
  public:
    virtual ~IGuideWindowSeam() = default;
    // GuideWindow.NextHint.
    virtual void NextHint() = 0;
    // GuideWindow.FocusTarget.
    virtual void FocusTarget(bool isUI, glm::vec3 targetPos, float radius, bool needFinger,
                             glm::vec3 clientPos, float radius2) = 0;
    // Closes the guide window.
    virtual void CloseGuideWindow() = 0;

    void Focus(bool isUI, glm::vec3 targetPos, float radius, bool needFinger = false) {
        FocusTarget(isUI, targetPos, radius, needFinger, glm::vec3(0.0f), 0.0f);
    }
    // A zero target clears the spotlight.
    void ClearFocus(bool isUI) { Focus(isUI, glm::vec3(0.0f), 0.0f, false); }

    static std::unique_ptr<IGuideWindowSeam> MakeNull();
};
