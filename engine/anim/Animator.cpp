/*
 * Runs a controller's state machine for one object. Each Tick tries the transitions, moves the
 * state's clock while collecting the clip events it passes, poses the parts, and hands the events
 * out last. m_values runs parallel to the controller's parameters and m_state indexes its states,
 * so SetController resets both together. Transitions, Play and Rebind all change state through
 * Enter, which starts or drops the cross-fade.
 */
#include "engine/anim/Animator.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimatorSystem.h"
#include "engine/base/Guard.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"

namespace eng {
namespace {

constexpr int kMaxLoopsPerTick = 1000;  // a huge frame on a tiny loop clip

const char* TypeName(AnimParamType t) {
    switch (t) {
        case AnimParamType::Bool:
            return "bool";
        case AnimParamType::Int:
            return "int";
        case AnimParamType::Trigger:
            return "trigger";
    }
    return "?";
}

}  // namespace

// OnDestroy clears m_system, so this unregisters only an animator that was registered and never
// got OnDestroy.
Animator::~Animator() {
    if (m_system) m_system->Unregister(this);
}

void Animator::Awake() {
    m_system = &Engine::Get().System<AnimatorSystem>();
    m_system->Register(this);
}

void Animator::OnDestroy() {
    if (m_system) m_system->Unregister(this);
    m_system = nullptr;
}

void Animator::Configure(const nlohmann::json& j) {
    if (auto it = j.find("controller"); it != j.end()) {
        // Templates configure before Awake registers the animator, so ask the system here.
        if (it->is_string())
            SetController(
                Engine::Get().System<AnimatorSystem>().LoadController(it->get<std::string>()));
        else
            Log::Warning("Animator on {}: \"controller\" must be a name",
                         gameObject() ? gameObject()->name() : "?");
    }
    if (auto it = j.find("speed"); it != j.end() && it->is_number()) SetSpeed(it->get<float>());
    if (auto it = j.find("unscaledTime"); it != j.end() && it->is_boolean())
        m_unscaled = it->get<bool>();
}

// The target starts the controller afresh, in its entry state with default parameters; the
// source's current state and values are not carried over. The cast is unchecked, so target must be
// an Animator.
void Animator::CopyTo(Component& target) const {
    auto& t = static_cast<Animator&>(target);
    t.SetController(m_controller);
    t.m_speed = m_speed;
    t.m_unscaled = m_unscaled;
    t.m_rig.CopyRestFrom(m_rig);
}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    m_controller = std::move(controller);
    m_values.clear();
    m_warned.clear();
    m_state = -1;
    if (!m_controller) return;
    for (auto& p : m_controller->parameters())
        m_values.push_back(p.defaultValue);
    Enter(m_controller->entryState(), 0.0f);
}

void Animator::SetSpeed(float s) {
    // Negated so that NaN, which fails the comparison, becomes 0 like a negative speed does.
    if (!(s >= 0)) {
        Log::Warning("Animator on {}: speed {} is not allowed; using 0",
                     gameObject() ? gameObject()->name() : "?", s);
        s = 0;
    }
    m_speed = s;
}

// Turns a name into an index into m_values, or -1, on which setters do nothing and getters answer
// false or 0. An unknown name and a wrong type share one key in m_warned; the empty key stands for
// a missing controller.
int Animator::Param(std::string_view name, AnimParamType type) const {
    // One report per name: the game sets the same parameters every frame.
    auto first = [this](std::string key) {
        if (std::find(m_warned.begin(), m_warned.end(), key) != m_warned.end()) return false;
        m_warned.push_back(std::move(key));
        return true;
    };
    const char* owner = gameObject() ? gameObject()->name().c_str() : "?";
    if (!m_controller) {
        if (first("")) Log::Warning("Animator on {} has no controller", owner);
        return -1;
    }
    const int i = m_controller->FindParameter(name);
    if (i < 0) {
        if (first(std::string(name))) Log::Warning("Animator on {}: no parameter {}", owner, name);
        return -1;
    }
    const AnimParamType actual = m_controller->parameters()[i].type;
    if (actual != type) {
        if (first(std::string(name)))
            Log::Warning("Animator on {}: parameter {} is a {}, not a {}", owner, name,
                         TypeName(actual), TypeName(type));
        return -1;
    }
    return i;
}

void Animator::SetBool(std::string_view name, bool value) {
    if (int i = Param(name, AnimParamType::Bool); i >= 0) m_values[i] = value ? 1 : 0;
}

bool Animator::GetBool(std::string_view name) const {
    const int i = Param(name, AnimParamType::Bool);
    return i >= 0 && m_values[i] != 0;
}

void Animator::SetInteger(std::string_view name, int value) {
    if (int i = Param(name, AnimParamType::Int); i >= 0) m_values[i] = value;
}

int Animator::GetInteger(std::string_view name) const {
    const int i = Param(name, AnimParamType::Int);
    return i >= 0 ? m_values[i] : 0;
}

// Stays set across ticks until a transition that tests it is taken, or until ResetTrigger, Rebind
// or SetController clears it.
void Animator::SetTrigger(std::string_view name) {
    if (int i = Param(name, AnimParamType::Trigger); i >= 0) m_values[i] = 1;
}

void Animator::ResetTrigger(std::string_view name) {
    if (int i = Param(name, AnimParamType::Trigger); i >= 0) m_values[i] = 0;
}

void Animator::Rebind() {
    if (m_controller) {
        for (size_t i = 0; i < m_values.size(); ++i)
            m_values[i] = m_controller->parameters()[i].defaultValue;
        m_fadeDuration = 0;
        Enter(m_controller->entryState(), 0.0f);
    }
    if (m_controller && m_controller->PosesParts()) {
        m_rig.Bind(gameObject());
        m_rig.Restore();
    }
    m_pose = Pose{};
}

// Ignores conditions and leaves triggers as they are. On a 2 s clip a normalizedTime of 0.5 starts
// at 1.0 s: an event at exactly 1.0 still fires, earlier ones do not.
bool Animator::Play(std::string_view state, float normalizedTime) {
    const int s = m_controller ? m_controller->FindState(state) : -1;
    if (s < 0) {
        Log::Warning("Animator on {}: no state {}", gameObject() ? gameObject()->name() : "?",
                     state);
        return false;
    }
    m_fadeDuration = 0;
    Enter(s, 0.0f, std::max(0.0f, normalizedTime) * m_controller->StateLength(s));
    return true;
}

std::string Animator::currentStateName() const {
    return m_controller && m_state >= 0 ? m_controller->states()[m_state].name : std::string();
}

bool Animator::IsInState(std::string_view state) const {
    return m_controller && m_state >= 0 && m_controller->states()[m_state].name == state;
}

float Animator::normalizedTime() const {
    if (!m_controller || m_state < 0) return 0.0f;
    return static_cast<float>(m_time / m_controller->StateLength(m_state));
}

float Animator::currentClipLength() const {
    return m_controller && m_state >= 0 ? m_controller->StateLength(m_state) : 0.0f;
}

// Fading needs a positive duration and a state to leave; otherwise the switch is immediate.
// Entering during a fade drops the older outgoing state and fades from the one that was current.
// m_fresh lets events at the starting time itself fire.
void Animator::Enter(int state, float duration, double time) {
    if (duration > 0 && m_state >= 0) {
        m_prevState = m_state;
        m_prevTime = m_time;
        m_fade = 0.0f;
        m_fadeDuration = duration;
    } else {
        m_prevState = -1;
        m_fadeDuration = 0.0f;
    }
    m_state = state;
    m_time = time;
    m_fresh = true;
}

bool Animator::Met(const AnimatorController::Transition& t) const {
    using Op = AnimatorController::Op;
    // On a looping clip normalizedTime keeps growing, so an exit time of 0.75 holds from three
    // quarters of the first loop onwards, not once per loop.
    if (t.exitTime && normalizedTime() < *t.exitTime) return false;
    for (auto& c : t.conditions) {
        const int v = m_values[c.param];
        bool ok = false;
        switch (c.op) {
            case Op::IsTrue:
            case Op::Trigger:
                ok = v != 0;
                break;
            case Op::IsFalse:
                ok = v == 0;
                break;
            case Op::Equals:
                ok = v == c.value;
                break;
            case Op::NotEquals:
                ok = v != c.value;
                break;
            case Op::Greater:
                ok = v > c.value;
                break;
            case Op::Less:
                ok = v < c.value;
                break;
        }
        if (!ok) return false;
    }
    return true;
}

// Takes at most one transition per call: first those from any state, then those from the current
// one, each group in the controller's order.
void Animator::TryTransitions() {
    const auto& all = m_controller->transitions();
    for (int pass = 0; pass < 2; ++pass)
        for (auto& t : all) {
            if (pass == 0 ? t.from != -1 : t.from != m_state) continue;
            // Without this, an any-state transition on a bool that stays true would restart its
            // own target every tick.
            if (t.from == -1 && t.to == m_state) continue;
            if (!Met(t)) continue;
            // Only the triggers of the transition taken are used up; others stay set for a later
            // tick.
            for (auto& c : t.conditions)
                if (c.op == AnimatorController::Op::Trigger) m_values[c.param] = 0;
            Enter(t.to, t.duration);
            return;
        }
}

void Animator::Advance(float dt, std::vector<AnimationEvent>& out) {
    const auto& st = m_controller->states()[m_state];
    const double before = m_time;
    m_time += static_cast<double>(dt) * st.speed;
    if (m_fadeDuration > 0) {
        // The fade runs on the animator's time without the state's own speed. The outgoing state
        // keeps moving but raises no events.
        m_fade += dt;
        m_prevTime += static_cast<double>(dt) * m_controller->states()[m_prevState].speed;
        if (m_fade >= m_fadeDuration) {
            m_fadeDuration = 0;
            m_prevState = -1;
        }
    }
    const bool fresh = m_fresh;
    m_fresh = false;
    if (st.clip < 0) return;
    const auto& clip = m_controller->clips()[st.clip];
    if (clip.events.empty()) return;
    const double len = clip.length;
    // Events in (lo, hi] of clip time; [lo, hi] where a play of the clip starts.
    auto fire = [&](double lo, double hi, bool fromStart) {
        for (auto& e : clip.events) {
            const bool after = fromStart ? e.time >= lo : e.time > lo;
            if (after && e.time <= hi) out.push_back({clip.name, e.time, e.hasValue, e.value});
        }
    };
    if (!clip.loop) {
        // With length 1.0, a step from 0.9 to 1.1 covers (0.9, 1.0], and the next one starts past
        // the end and raises nothing.
        if (before < len || fresh) fire(before, std::min(m_time, len), fresh);
        return;
    }
    // With length 1.0, a step from 0.75 to 2.25 gives k0 = 0 and k1 = 2, so the passes cover
    // (0.75, 1.0], [0, 1.0] and [0, 0.25]. A step ending exactly on a loop boundary fires the
    // events at 0, and the next step, which excludes 0, does not repeat them.
    const double k0 = std::floor(before / len), k1 = std::floor(m_time / len);
    // Beyond the cap the remaining events are dropped, though m_time has already moved the full
    // distance.
    const double last = std::min(k1, k0 + kMaxLoopsPerTick);
    for (double k = k0; k <= last; k += 1.0) {
        const double lo = k == k0 ? before - k0 * len : 0.0;
        const double hi = k == k1 ? m_time - k1 * len : len;
        fire(lo, hi, k != k0 || fresh);
    }
}

// At 2.25 s in a clip of length 1.0, u is 0.25 if the clip loops and 1.0 if not, which holds the
// final pose.
Pose Animator::StatePose(int state, double time) const {
    const auto& st = m_controller->states()[state];
    if (st.clip < 0) return Pose{};
    const auto& clip = m_controller->clips()[st.clip];
    const double n = time / clip.length;
    const float u = clip.loop ? static_cast<float>(n - std::floor(n))
                              : static_cast<float>(std::clamp(n, 0.0, 1.0));
    return ProceduralMotion::Evaluate(clip.motion, clip.variant, u);
}

void Animator::Tick(float dt) {
    GameObject* o = gameObject();
    if (!m_controller || !o) return;
    if (m_state < 0) Enter(m_controller->entryState(), 0.0f);
    const bool poses = m_controller->PosesParts();
    if (poses && !m_rig.bound()) m_rig.Bind(o);
    dt = std::max(0.0f, dt) * m_speed;

    // Comes before the clock moves, so exit times are tested against the time the last tick
    // reached, and a state entered now already gets this tick's dt.
    TryTransitions();
    std::vector<AnimationEvent> events;
    Advance(dt, events);
    m_pose = StatePose(m_state, m_time);
    // A fade of 0.5 s in steps of 0.125 gives weights 0.25, 0.5 and 0.75; on the fourth step
    // Advance zeroes m_fadeDuration, so the division never meets zero.
    if (m_fadeDuration > 0)
        m_pose = Pose::Blend(StatePose(m_prevState, m_prevTime), m_pose, m_fade / m_fadeDuration);
    if (poses) m_rig.Apply(m_pose);
    if (events.empty()) return;

    // Last, and without touching this animator again: a handler may destroy it.
    const std::weak_ptr<void> alive = o->AliveToken();
    // Listeners are gathered again for each event, so one added by a handler hears the events that
    // follow.
    for (const AnimationEvent& e : events) {
        std::vector<AnimationEventListener*> listeners;
        for (Component* c : o->components())
            if (auto* l = dynamic_cast<AnimationEventListener*>(c)) listeners.push_back(l);
        for (AnimationEventListener* l : listeners) {
            if (alive.expired()) return;
            // Skip a listener an earlier handler removed.
            bool still = false;
            for (Component* c : o->components())
                still = still || dynamic_cast<AnimationEventListener*>(c) == l;
            if (still)
                Guard::Run(fmt::format("animation event of {} on {}", e.clip, o->name()),
                           [&] { l->OnAnimationEvent(e); });
        }
    }
}

}  // namespace eng
