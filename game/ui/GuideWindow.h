#pragma once
// The first-run tutorial's overlay on the top canvas: the hints in order, the spotlight whose
// hole lets only the asked-for press through, the finger, and the tap-blocking mask.
#include <glm/vec3.hpp>

#include <optional>
#include <vector>

#include "engine/scene/ObjectHandle.h"
#include "ui/BaseWindowWrapper.h"
#include "ui/GuideHintView.h"
#include "ui/GuideRules.h"

namespace eng::ui {
class SpotlightMask;
class RectTransform;
}  // namespace eng::ui

class GuideWindow : public BaseWindowWrapper<GuideWindow> {
  public:
    static constexpr const char* kName = "GuideWindow";
    static constexpr eng::BoundChild kChildren[] = {
        {"Root/Spot", "SpotlightMask"},
        {"Root/ClickMask", "Image"},
        {"Root/Finger", "Image"},
        {"Root/Hints", ""},
    };
    std::span<const eng::BoundChild> BoundChildren() const override { return kChildren; }

    int curHintID = 0;
    bool hintUp = false;

    void InitCtrl() override;
    void OnPreOpen() override;
    void InitMsg() override;
    void OnLangChange(const Payload&);
    void OnUpdate(float unscaledDt) override;
    // Only the tutorial closes the guide.
    void CloseWindow() override {}

    void NextHint();
    void ShowHint(int i);
    void CloseHint();
    // isUI: targetPos is a screen point (pixels, bottom-left); else a world position seen by
    // the main camera. A zero target clears the spotlight.
    void FocusTarget(bool isUI, glm::vec3 targetPos, float radius, bool needFinger,
                     glm::vec3 clientPos, float radius2);
    void ShowClickGuide(bool show);
    void ShowClickMask(bool show);

    // A press from the player (the frame's pointer down / up); public for scripted input.
    void OnPress();
    void OnRelease();

    // The centre of a UI element on screen, as a FocusTarget UI target.
    static std::optional<glm::vec3> ScreenPosOf(eng::GameObject* element);

    int HintCount() const { return static_cast<int>(m_hints.size()); }
    GuideHintView* Hint(int i);
    GuideRules::Cover Cover() const;
    float SpotRadius() const;
    glm::vec2 SpotCenter() const;
    bool SpotShown() const;
    bool FingerShown() const;
    bool ClickMaskShown() const;

  private:
    void RunAction(int hint);
    void AnimateRadius(float to, bool hideAfter);
    std::optional<glm::vec2> ToPanel(bool isUI, glm::vec3 target) const;
    void FocusUiElement(eng::GameObject* element, float radius);
    eng::GameObject* MissionButton() const;
    eng::GameObject* MissionRowButton(bool go) const;
    eng::GameObject* BuildSkipButton() const;
    float ScreenHeight() const;
    const eng::ui::RectTransform* PanelRect() const;

    std::vector<GuideHintView> m_hints;
    eng::ui::SpotlightMask* m_spot = nullptr;
    eng::ObjectHandle m_clickMask;
    eng::ObjectHandle m_finger;
    eng::ObjectHandle m_root;
    float m_radiusFrom = 0.0f, m_radiusTo = 0.0f, m_radiusTime = 0.0f;
    bool m_radiusRunning = false, m_hideAfter = false;
    bool m_warnedSecondHole = false;
    std::optional<glm::vec3> m_worldTarget;
    bool m_fingerFollows = false;
    static constexpr float kRadiusSeconds = 0.8f;
};
