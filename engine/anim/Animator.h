#pragma once
// Plays a controller's states on an object: named bool, int and trigger parameters drive the
// transitions, clip times raise events to the object's listeners (AnimEventRelay), and the
// state's procedural motion poses the object's named child parts. Disabled or on an inactive
// object it holds still. Template: {"type": "Animator", "controller": "character",
// "speed": 1.0, "unscaledTime": false}; the controller is assets/anim/<name>.json.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationEvent.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/Pose.h"
#include "engine/anim/PoseRig.h"
#include "engine/scene/Component.h"

namespace eng {

class AnimatorSystem;

class Animator : public Component {
  public:
    ~Animator() override;
    void Awake() override;
    void OnDestroy() override;
    void Configure(const nlohmann::json& settings) override;
    bool ConfigKeys(std::vector<std::string_view>& out) const override {
        out.insert(out.end(), {"controller", "speed", "unscaledTime"});
        return true;
    }
    void CopyTo(Component& target) const override;

    void SetController(std::shared_ptr<const AnimatorController> controller);
    const AnimatorController* controller() const { return m_controller.get(); }

    // Unknown names and wrong types are reported once per name and otherwise ignored.
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);

    // Playback rate; 2 plays every clip, event and exit time twice as fast.
    float speed() const { return m_speed; }
    void SetSpeed(float s);
    bool unscaledTime() const { return m_unscaled; }
    void SetUnscaledTime(bool u) { m_unscaled = u; }

    // Back to the entry state with every parameter at its default and the parts at rest.
    void Rebind();
    // Jumps to a state (normalizedTime in clip lengths).
    bool Play(std::string_view state, float normalizedTime = 0.0f);

    std::string currentStateName() const;
    bool IsInState(std::string_view state) const;
    // Clip lengths since the current state began (past 1 for a looping clip).
    float normalizedTime() const;
    float currentClipLength() const;
    bool IsInTransition() const { return m_fadeDuration > 0; }
    const Pose& pose() const { return m_pose; }

    // One step of dt seconds (the system passes scaled or unscaled frame time). Events go out
    // last; a handler may destroy this animator.
    void Tick(float dt);

  private:
    friend class AnimatorSystem;
    int Param(std::string_view name, AnimParamType type) const;
    void Enter(int state, float duration, double time = 0.0);
    bool Met(const AnimatorController::Transition& t) const;
    void TryTransitions();
    void Advance(float dt, std::vector<AnimationEvent>& out);
    Pose StatePose(int state, double time) const;

    AnimatorSystem* m_system = nullptr;
    std::shared_ptr<const AnimatorController> m_controller;
    std::vector<int> m_values;
    mutable std::vector<std::string> m_warned;
    float m_speed = 1.0f;
    bool m_unscaled = false;
    int m_state = -1;
    double m_time = 0.0;  // seconds in the current state, at state speed
    bool m_fresh = true;  // events at time 0 still to fire
    int m_prevState = -1;
    double m_prevTime = 0.0;
    float m_fade = 0.0f;
    float m_fadeDuration = 0.0f;
    Pose m_pose;
    PoseRig m_rig;
};

}  // namespace eng
