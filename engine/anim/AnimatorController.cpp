/*
 * Turns controller JSON into parameters, clips, states and transitions that refer to each other by
 * index. LoadFile reads the text, FromJson catches exceptions over wrong value kinds, and Parse
 * builds the lists in that order, because states look up clips, and transitions look up states and
 * parameters. Many faulty entries are dropped or corrected with a warning, while broken JSON or a
 * lack of usable states gives null. List order matters: the first state is the fallback entry, and
 * an Animator tries transitions in sequence.
 */
#include "engine/anim/AnimatorController.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>

#include "engine/base/Log.h"

namespace eng {
namespace {

// Animator divides times by the clip length, so it has to stay above zero.
constexpr float kMinClipLength = 0.01f;

// A missing key and a value that is not a string both come back empty, so callers need just one
// test.
std::string Str(const nlohmann::json& j, const char* key) {
    auto it = j.find(key);
    return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
}

bool ReadType(const std::string& s, AnimParamType& out) {
    if (s == "bool")
        out = AnimParamType::Bool;
    else if (s == "int")
        out = AnimParamType::Int;
    else if (s == "trigger")
        out = AnimParamType::Trigger;
    else
        return false;
    return true;
}

}  // namespace

int AnimatorController::FindParameter(std::string_view name) const {
    auto it = m_paramIndex.find(std::string(name));
    return it == m_paramIndex.end() ? -1 : it->second;
}

// Parse also calls this on the half-built controller, where it finds only the states added so far;
// that is how repeated names are caught.
int AnimatorController::FindState(std::string_view name) const {
    for (size_t i = 0; i < m_states.size(); ++i)
        if (m_states[i].name == name) return static_cast<int>(i);
    return -1;
}

// Without a clip the length counts as 1, so normalized time there equals the state's own seconds.
float AnimatorController::StateLength(int state) const {
    if (state < 0 || state >= static_cast<int>(m_states.size())) return 1.0f;
    const int c = m_states[state].clip;
    return c < 0 ? 1.0f : m_clips[c].length;
}

std::shared_ptr<AnimatorController> AnimatorController::LoadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::Error("animator controller {} not found", path);
        return nullptr;
    }
    // The false turns off parse exceptions; broken text comes back as a discarded value instead.
    nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
    if (j.is_discarded()) {
        Log::Error("animator controller {} is not valid JSON", path);
        return nullptr;
    }
    return FromJson(j, path);
}

std::shared_ptr<AnimatorController> AnimatorController::FromJson(const nlohmann::json& j,
                                                                 const std::string& src) {
    try {
        // Parse reads several fields with value(), which throws when the key holds a kind it
        // cannot convert. The whole controller is then given up, not just that entry.
        return Parse(j, src);
    } catch (const nlohmann::json::exception& e) {
        // A value of the wrong kind somewhere ("length": "long").
        Log::Error("animator controller {}: {}", src, e.what());
        return nullptr;
    }
}

std::shared_ptr<AnimatorController> AnimatorController::Parse(const nlohmann::json& j,
                                                              const std::string& src) {
    if (!j.is_object()) {
        Log::Error("animator controller {}: not a JSON object", src);
        return nullptr;
    }
    auto c = std::make_shared<AnimatorController>();
    c->m_source = src;
    // Returns a copy, or an empty list when the key is missing or holds something else, so the
    // loops below need no checks of their own.
    auto array = [&](const char* key) {
        auto it = j.find(key);
        if (it == j.end()) return nlohmann::json::array();
        if (!it->is_array()) {
            Log::Warning("animator controller {}: \"{}\" is not a list; ignored", src, key);
            return nlohmann::json::array();
        }
        return *it;
    };

    for (auto& p : array("parameters")) {
        Parameter par;
        par.name = p.is_object() ? Str(p, "name") : std::string();
        if (par.name.empty() || !ReadType(Str(p, "type"), par.type) ||
            c->m_paramIndex.count(par.name)) {
            Log::Warning(
                "animator controller {}: parameter {} needs a new name and a type of "
                "bool, int or trigger; dropped",
                src, p.dump());
            continue;
        }
        // Defaults are kept as int for every type: true becomes 1, and 5 on a bool parameter also
        // reads as true. Fractions and text are ignored.
        if (auto d = p.find("default"); d != p.end()) {
            if (d->is_boolean())
                par.defaultValue = d->get<bool>() ? 1 : 0;
            else if (d->is_number_integer())
                par.defaultValue = d->get<int>();
        }
        // A trigger that began set could let its transition go right after each SetController or
        // Rebind.
        if (par.type == AnimParamType::Trigger) par.defaultValue = 0;
        c->m_paramIndex[par.name] = static_cast<int>(c->m_params.size());
        c->m_params.push_back(par);
    }

    for (auto& cj : array("clips")) {
        Clip clip;
        clip.name = cj.is_object() ? Str(cj, "name") : std::string();
        if (clip.name.empty()) {
            Log::Warning("animator controller {}: a clip without a name; dropped", src);
            continue;
        }
        clip.length = cj.value("length", 1.0f);
        if (!(clip.length >= kMinClipLength)) {
            Log::Warning("animator controller {}: clip {} length {} raised to {}", src, clip.name,
                         clip.length, kMinClipLength);
            clip.length = kMinClipLength;
        }
        clip.loop = cj.value("loop", false);
        bool ok = true;
        const std::string motion = cj.value("motion", std::string("none"));
        clip.motion = ProceduralMotion::FromName(motion, &ok);
        if (!ok)
            Log::Warning("animator controller {}: clip {} has unknown motion {}", src, clip.name,
                         motion);
        clip.variant = cj.value("variant", 0);
        if (auto ev = cj.find("events"); ev != cj.end() && ev->is_array()) {
            for (auto& e : *ev) {
                if (!e.is_object() || !e.contains("time") || !e["time"].is_number()) {
                    Log::Warning(
                        "animator controller {}: clip {}: an event without a time; dropped", src,
                        clip.name);
                    continue;
                }
                ClipEvent ce;
                // In a clip of length 2 an event at 3 moves to 2, since Animator raises no events
                // past the end.
                ce.time = std::clamp(e["time"].get<float>(), 0.0f, clip.length);
                if (auto v = e.find("value"); v != e.end() && v->is_number_integer()) {
                    ce.hasValue = true;
                    ce.value = v->get<int>();
                }
                clip.events.push_back(ce);
            }
            // Animator raises events in list order, so they must be sorted by time; a stable sort
            // keeps the written order at equal times.
            std::stable_sort(
                clip.events.begin(), clip.events.end(),
                [](const ClipEvent& a, const ClipEvent& b) { return a.time < b.time; });
        }
        c->m_clips.push_back(std::move(clip));
    }

    for (auto& sj : array("states")) {
        State st;
        st.name = sj.is_object() ? Str(sj, "name") : std::string();
        if (st.name.empty() || c->FindState(st.name) >= 0) {
            Log::Warning("animator controller {}: a state needs a new name; dropped", src);
            continue;
        }
        const std::string clip = Str(sj, "clip");
        // The search does not stop at a match, so among clips of the same name the last one is
        // used.
        for (size_t i = 0; i < c->m_clips.size(); ++i)
            if (c->m_clips[i].name == clip) st.clip = static_cast<int>(i);
        if (!clip.empty() && st.clip < 0)
            Log::Warning("animator controller {}: state {} names unknown clip {}", src, st.name,
                         clip);
        // Never negative, because the event ranges in Animator::Advance expect a clock that runs
        // forward.
        st.speed = std::max(0.0f, sj.value("speed", 1.0f));
        c->m_states.push_back(st);
    }
    // Animator enters the entry state as soon as it gets a controller, so at least one must exist.
    if (c->m_states.empty()) {
        Log::Error("animator controller {}: no states", src);
        return nullptr;
    }
    const std::string entry = Str(j, "entry");
    // FindState answers -1 for an unknown name, which max turns into 0, the first state.
    c->m_entry = entry.empty() ? 0 : std::max(0, c->FindState(entry));
    if (!entry.empty() && c->FindState(entry) < 0)
        Log::Warning("animator controller {}: entry state {} unknown; starting in {}", src, entry,
                     c->m_states[0].name);

    for (auto& tj : array("transitions")) {
        if (!tj.is_object()) continue;
        Transition t;
        const std::string from = Str(tj, "from"), to = Str(tj, "to");
        // Here -1 means any state, but it is also FindState's answer for an unknown name, so the
        // test below looks at the text again.
        t.from = from == "Any" ? -1 : c->FindState(from);
        t.to = c->FindState(to);
        if ((from != "Any" && t.from < 0) || t.to < 0) {
            Log::Warning(
                "animator controller {}: transition {} -> {} names an unknown state; "
                "dropped",
                src, from, to);
            continue;
        }
        bool ok = true;
        if (auto cs = tj.find("conditions"); cs != tj.end() && cs->is_array()) {
            for (auto& cj : *cs) {
                Condition cond;
                cond.param = cj.is_object() ? c->FindParameter(Str(cj, "param")) : -1;
                // The whole transition is dropped, not just this condition, because the remaining
                // conditions alone would be met too easily.
                if (cond.param < 0) {
                    ok = false;
                    break;
                }
                const AnimParamType type = c->m_params[cond.param].type;
                if (type == AnimParamType::Trigger) {
                    cond.op = Op::Trigger;
                } else if (type == AnimParamType::Bool) {
                    auto is = cj.find("is");
                    // Only an explicit false asks for the parameter to be off; a missing or
                    // non-boolean "is" means true.
                    cond.op = is == cj.end() || !is->is_boolean() || is->get<bool>() ? Op::IsTrue
                                                                                     : Op::IsFalse;
                } else {
                    static const std::pair<const char*, Op> kOps[] = {{"equals", Op::Equals},
                                                                      {"notEquals", Op::NotEquals},
                                                                      {"greater", Op::Greater},
                                                                      {"less", Op::Less}};
                    bool found = false;
                    // Runs through the whole table, so with both "greater": 2 and "less": 5 the
                    // later row wins and leaves Less 5. A range takes two conditions.
                    for (auto& [key, op] : kOps)
                        if (auto v = cj.find(key); v != cj.end() && v->is_number_integer()) {
                            cond.op = op;
                            cond.value = v->get<int>();
                            found = true;
                        }
                    if (!found) {
                        ok = false;
                        break;
                    }
                }
                t.conditions.push_back(cond);
            }
        }
        if (!ok) {
            Log::Warning(
                "animator controller {}: transition {} -> {} has a condition on an "
                "unknown parameter or without a test; dropped",
                src, from, to);
            continue;
        }
        // Counted in clip lengths: 0.5 on a 2 s clip allows the transition from 1 s into the
        // state.
        if (auto e = tj.find("exitTime"); e != tj.end() && e->is_number())
            t.exitTime = std::max(0.0f, e->get<float>());
        t.duration = std::max(0.0f, tj.value("duration", 0.0f));
        // Met would accept such a transition on every tick, so its source state would be left at
        // the next one.
        if (t.conditions.empty() && !t.exitTime) {
            Log::Warning(
                "animator controller {}: transition {} -> {} has neither conditions nor "
                "an exit time; dropped",
                src, from, to);
            continue;
        }
        c->m_transitions.push_back(std::move(t));
    }
    return c;
}

}  // namespace eng

namespace eng {

// Animator binds and moves its rig only when this is true. Clips that no state uses count as well.
bool AnimatorController::PosesParts() const {
    for (const Clip& c : m_clips)
        if (c.motion != Motion::None) return true;
    return false;
}

}  // namespace eng
