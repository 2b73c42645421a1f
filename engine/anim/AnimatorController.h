#pragma once
// A state machine shared by the animators that use it, read from JSON:
//   {"parameters": [{"name": "Idle", "type": "bool", "default": true},
//                   {"name": "pose", "type": "int"}, {"name": "photo", "type": "trigger"}],
//    "clips": [{"name": "walk", "length": 0.9, "loop": true, "motion": "walk"},
//              {"name": "admire", "length": 2.0, "motion": "pose", "variant": 6,
//               "events": [{"time": 1.9}, {"time": 1.0, "value": 2}]}],
//    "states": [{"name": "Walk", "clip": "walk", "speed": 1.0}, ...],
//    "entry": "Idle",
//    "transitions": [
//      {"from": "Any", "to": "Walk", "conditions": [{"param": "Idle", "is": false}],
//       "duration": 0.15},
//      {"from": "Shoot", "to": "Idle", "exitTime": 1.0},
//      {"from": "Idle", "to": "Shoot", "conditions": [{"param": "photo"}]},
//      {"from": "Any", "to": "Pose1", "conditions": [{"param": "pose", "equals": 1}]}]}
// Int conditions: "equals", "notEquals", "greater", "less". A trigger condition is met while
// the trigger is set, and taking the transition uses it up. "Any" transitions are tried first
// and never re-enter the current state; "exitTime" is in clip lengths since the state began.
#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/anim/ProceduralMotion.h"

namespace eng {

enum class AnimParamType { Bool, Int, Trigger };

class AnimatorController {
  public:
    struct Parameter {
        std::string name;
        AnimParamType type = AnimParamType::Bool;
        int defaultValue = 0;
    };
    struct ClipEvent {
        float time = 0.0f;
        bool hasValue = false;
        int value = 0;
    };
    struct Clip {
        std::string name;
        float length = 1.0f;
        bool loop = false;
        Motion motion = Motion::None;
        int variant = 0;
        std::vector<ClipEvent> events;  // sorted by time
    };
    struct State {
        std::string name;
        int clip = -1;  // -1: a still state with no clip
        float speed = 1.0f;
    };
    enum class Op { IsTrue, IsFalse, Equals, NotEquals, Greater, Less, Trigger };
    struct Condition {
        int param = -1;
        Op op = Op::IsTrue;
        int value = 0;
    };
    struct Transition {
        int from = -1;  // -1: any state
        int to = 0;
        std::vector<Condition> conditions;
        std::optional<float> exitTime;
        float duration = 0.0f;  // cross-fade seconds
    };

    // nullptr, with the reasons in the log, when the text is not a usable controller. Faults in
    // single entries drop that entry with a warning and keep the rest.
    static std::shared_ptr<AnimatorController> FromJson(const nlohmann::json& j,
                                                        const std::string& source);
    static std::shared_ptr<AnimatorController> LoadFile(const std::string& path);

    const std::string& source() const { return m_source; }
    const std::vector<Parameter>& parameters() const { return m_params; }
    const std::vector<Clip>& clips() const { return m_clips; }
    const std::vector<State>& states() const { return m_states; }
    const std::vector<Transition>& transitions() const { return m_transitions; }
    int entryState() const { return m_entry; }

    int FindParameter(std::string_view name) const;
    int FindState(std::string_view name) const;
    // Length of the state's clip in seconds (1 for a still state).
    float StateLength(int state) const;
    // Whether any clip moves body parts; an animator whose clips only time events (a room's
    // unlock, a label's rise) leaves the parts below it alone.
    bool PosesParts() const;

  private:
    static std::shared_ptr<AnimatorController> Parse(const nlohmann::json& j,
                                                     const std::string& source);

    std::string m_source;
    std::vector<Parameter> m_params;
    std::vector<Clip> m_clips;
    std::vector<State> m_states;
    std::vector<Transition> m_transitions;
    std::unordered_map<std::string, int> m_paramIndex;
    int m_entry = 0;
};

}  // namespace eng
