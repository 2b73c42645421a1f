#include "engine/input/InputScript.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <sstream>

#include "engine/base/Log.h"
#include "engine/base/NumberText.h"
#include "engine/core/Engine.h"
#include "engine/input/BoxCollider.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Physics.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace eng {
namespace {

bool ToDouble(const std::string& s, double& out) {
    if (s.empty()) return false;
    const char* b = s.data();
    const char* e = s.data() + s.size();
    if (*b == '+') ++b;
    auto r = ParseFloat(b, e, out);
    return r.ec == std::errc() && r.ptr == e;
}

// The same whole-word rule for finger numbers, but a leading plus is refused and an empty word
// fails inside from_chars.
bool ToInt(const std::string& s, int& out) {
    auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

// Reads a target at words[i]; advances i past it.
bool ReadTarget(const std::vector<std::string>& w, size_t& i, InputScript::Target& t) {
    // On false neither i nor t has changed. Optional targets depend on this: in "release finger 1"
    // the pair "finger", "1" is no point, i stays put, and the finger words are read later.
    if (i >= w.size()) return false;
    // An object target is a single word. A lone "@" names nothing, so it falls through to the
    // number pair and fails there.
    if (w[i].size() > 1 && w[i][0] == '@') {
        t.set = true;
        t.isObject = true;
        t.path = w[i].substr(1);
        ++i;
        return true;
    }
    if (i + 1 >= w.size()) return false;
    std::string xs = w[i], ys = w[i + 1];
    const bool relative = !xs.empty() && xs.back() == '%' && !ys.empty() && ys.back() == '%';
    if (relative) {
        xs.pop_back();
        ys.pop_back();
    }
    double x, y;
    if (ToDouble(xs, x) && ToDouble(ys, y)) {
        t.set = true;
        t.relative = relative;
        t.point = {static_cast<float>(x), static_cast<float>(y)};
        i += 2;
        return true;
    }
    return false;
}

constexpr float kDefaultWaitSeconds = 60.0f;

// No default case, so a compiler that checks enum switches can point out a verb added without a
// name.
const char* VerbName(InputScript::Verb v) {
    switch (v) {
        case InputScript::Verb::Press:
            return "press";
        case InputScript::Verb::Move:
            return "move";
        case InputScript::Verb::Release:
            return "release";
        case InputScript::Verb::Cancel:
            return "cancel";
        case InputScript::Verb::Tap:
            return "tap";
        case InputScript::Verb::Drag:
            return "drag";
        case InputScript::Verb::Wheel:
            return "wheel";
        case InputScript::Verb::Pinch:
            return "pinch";
        case InputScript::Verb::Wait:
            return "wait";
        case InputScript::Verb::Gone:
            return "gone";
        case InputScript::Verb::Shot:
            return "shot";
        case InputScript::Verb::Quit:
            return "quit";
    }
    return "?";
}

}  // namespace

bool InputScript::LoadFile(const std::string& path) {
    // Binary mode may leave a '\r' at the end of a line; splitting into words with >> drops it as
    // white space.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::Error("input script {} cannot be read", path);
        return false;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    return Parse(ss.str(), path);
}

bool InputScript::Parse(std::string_view text, const std::string& source) {
    // Clears the whole run state, so parsing again on the same object starts from time zero and no
    // drag or wait of the earlier script carries on.
    m_commands.clear();
    m_drags.clear();
    m_next = 0;
    m_time = 0;
    m_realTime = 0;
    m_waited = 0;
    m_quit = false;
    m_shot.clear();
    m_source = source;
    std::istringstream lines{std::string(text)};
    std::string line;
    int lineNo = 0;
    // A file that is no script (a binary, a wrong path) would log every byte: the first few
    // bad lines, shortened, then a count.
    constexpr int kShownBadLines = 5;
    constexpr size_t kShownChars = 80;
    int badLines = 0;
    while (std::getline(lines, line)) {
        ++lineNo;
        // The cut is made at the first '#' wherever it stands, so an object path holding that
        // character cannot be written in a script.
        if (auto hash = line.find('#'); hash != std::string::npos) line.resize(hash);
        std::istringstream ws(line);
        std::vector<std::string> w;
        for (std::string word; ws >> word;)
            w.push_back(word);
        if (w.empty()) continue;
        auto bad = [&](const char* why) {
            // Counts before it checks the limit, so the total after the loop covers the unshown
            // lines too: 7 bad lines give 5 messages, then "7 bad lines in all, 2 more not shown".
            if (++badLines > kShownBadLines) return;
            const std::string shown =
                line.size() > kShownChars ? line.substr(0, kShownChars) + "..." : line;
            Log::Error("input script {} line {}: {} ({})", source, lineNo, why, shown);
        };
        Command c;
        c.line = lineNo;
        if (!ToDouble(w[0], c.time) || c.time < 0) {
            bad("expected a time in seconds");
            continue;
        }
        if (w.size() < 2) {
            bad("expected a command");
            continue;
        }
        const std::string& verb = w[1];
        // i is the next unread word. Each branch moves it past what it used, and a line is
        // accepted only if i ends exactly at the last word's end, so stray words make it bad.
        size_t i = 2;
        bool ok = true;
        if (verb == "press" || verb == "move" || verb == "tap") {
            c.verb = verb == "press" ? Verb::Press : verb == "move" ? Verb::Move : Verb::Tap;
            ok = ReadTarget(w, i, c.a);
        } else if (verb == "release") {
            c.verb = Verb::Release;
            ReadTarget(w, i, c.a);  // optional
        } else if (verb == "cancel") {
            c.verb = Verb::Cancel;
        } else if (verb == "drag") {
            c.verb = Verb::Drag;
            double d = 0;
            // A duration of 0 is allowed; Advance then finishes the drag on its first step.
            ok = ReadTarget(w, i, c.a) && ReadTarget(w, i, c.b) && i < w.size() &&
                 ToDouble(w[i], d) && d >= 0;
            // Steps on even when the read failed or the word is absent. That does no harm, since
            // ok is then false and the line is dropped before i matters.
            ++i;
            c.duration = static_cast<float>(d);
        } else if (verb == "wheel") {
            c.verb = Verb::Wheel;
            double a = 0;
            ok = i < w.size() && ToDouble(w[i], a);
            ++i;
            c.amount = static_cast<float>(a);
            // The place is optional, as with release: "wheel -3 50% 50%" scrolls at the middle of
            // the screen, "wheel -3" leaves the hover position alone.
            if (ok) ReadTarget(w, i, c.a);
        } else if (verb == "pinch") {
            c.verb = Verb::Pinch;
            double a = 0;
            ok = i < w.size() && ToDouble(w[i], a);
            ++i;
            c.amount = static_cast<float>(a);
        } else if (verb == "wait" || verb == "gone") {
            c.verb = verb == "wait" ? Verb::Wait : Verb::Gone;
            // A point can be read as a target but has no shown or hidden state to wait for, so
            // only "@" targets pass.
            ok = ReadTarget(w, i, c.a) && c.a.isObject;
            c.duration = kDefaultWaitSeconds;
            double d = 0;
            // The timeout is taken only if the next word is a number; another word is left for the
            // finger check below. Zero or less makes the line bad.
            if (ok && i < w.size() && ToDouble(w[i], d)) {
                ok = d > 0;
                c.duration = static_cast<float>(d);
                ++i;
            }
        } else if (verb == "shot") {
            c.verb = Verb::Shot;
            // A plain file name: a shot never writes outside the folder the program chose.
            ok = i < w.size() && w[i].find_first_of("/\\") == std::string::npos && w[i] != "." &&
                 w[i] != "..";
            // The name is kept in a.path while a.set stays false, so Run does not try to resolve
            // it as an object.
            if (ok) c.a.path = w[i++];
        } else if (verb == "quit") {
            c.verb = Verb::Quit;
        } else {
            bad("unknown command");
            continue;
        }
        if (ok && i < w.size()) {
            // One place reads the finger suffix for every verb, after the verb's own words.
            // Without it the command keeps finger 0.
            if (w[i] == "finger" && i + 1 < w.size() && ToInt(w[i + 1], c.finger) &&
                c.finger >= 0) {
                i += 2;
            } else {
                ok = false;
            }
        }
        if (!ok || i != w.size()) {
            bad("bad arguments");
            continue;
        }
        m_commands.push_back(std::move(c));
    }
    // Lines may stand in any order in the file. The sort is stable so that commands with equal
    // times keep their file order, as a press and a release both at 1.0 need.
    std::stable_sort(m_commands.begin(), m_commands.end(),
                     [](const Command& a, const Command& b) { return a.time < b.time; });
    if (badLines > kShownBadLines)
        Log::Error("input script {}: {} bad lines in all, {} more not shown", source, badLines,
                   badLines - kShownBadLines);
    Log::Info("input script {}: {} commands", source, m_commands.size());
    // False also for an empty text or one with comments only, which logs no bad line.
    return !m_commands.empty();
}

namespace {

// Walks segs[i..] below cur: at each step every child of that name is tried in order (the
// shown ones count for "Name[N]"), so a shown match wins over a hidden one of the same path.
GameObject* WalkShown(GameObject* cur, const std::vector<std::string_view>& segs, size_t i,
                      GameObject*& hidden) {
    // The whole path has matched. A hidden match is only remembered, the first one found, and the
    // null result sends the search on to look for a shown one.
    if (i == segs.size()) {
        if (cur->activeInHierarchy()) return cur;
        if (!hidden) hidden = cur;
        return nullptr;
    }
    std::string_view name = segs[i];
    int index = -1;  // "Item[2]": the third shown child named Item (rows copied from a template)
    // For "Item[2]" the digits between the brackets give index 2 and the name becomes "Item". If
    // they are not a plain number, as in "Item[x]", the brackets stay part of the name.
    if (const size_t open = name.rfind('['); open != std::string_view::npos && name.back() == ']') {
        int n = 0;
        const char* end = name.data() + name.size() - 1;
        const auto r = std::from_chars(name.data() + open + 1, end, n);
        if (r.ec == std::errc() && r.ptr == end && n >= 0) {
            index = n;
            name = name.substr(0, open);
        }
    }
    int shown = 0;
    for (GameObject* c : cur->children()) {
        if (c->name() != name) continue;
        // The test order matters: a hidden child ends the expression before shown++ runs and so is
        // not counted. With index 2, the first two shown children compare as 0 and 1 and are
        // passed over, and the third matches. The child's own flag is used, so counting still
        // works below a hidden parent.
        if (index >= 0 && (!c->activeSelf() || shown++ != index)) continue;
        // A child that matches by name but lacks the rest of the path does not end the search; its
        // next sibling of that name is tried.
        if (GameObject* found = WalkShown(c, segs, i + 1, hidden)) return found;
    }
    return nullptr;
}

}  // namespace

GameObject* InputScript::FindTarget(const std::string& path) {
    Scene& scene = Engine::Get().GetScene();
    std::vector<std::string_view> segs;
    // Splits at slashes and skips empty parts, so "/A//B" gives A and B. The views point into path
    // and are used only during this call.
    for (size_t at = 0; at <= path.size();) {
        const size_t slash = std::min(path.find('/', at), path.size());
        if (slash > at) segs.emplace_back(path.data() + at, slash - at);
        at = slash + 1;
    }
    if (segs.empty()) return nullptr;
    GameObject* hidden = nullptr;
    const std::vector<std::string_view> rest(segs.begin() + 1, segs.end());
    // From a root first; else a widget path may start below the roots
    // ("Win_BuildWindow/Root/btnBuild"): its first segment names an object anywhere.
    for (GameObject* root : scene.roots())
        if (root->name() == segs[0])
            if (GameObject* go = WalkShown(root, rest, 0, hidden)) return go;
    for (GameObject* root : scene.roots()) {
        std::vector<GameObject*> stack{root};
        // Depth first without recursion. Children are taken from the back of the stack, so the
        // last child's branch is searched first; that decides between several shown matches below
        // one root.
        while (!stack.empty()) {
            GameObject* o = stack.back();
            stack.pop_back();
            // Objects without a parent are left out because the pass above has already tried the
            // roots.
            if (o->name() == segs[0] && o->parent())
                if (GameObject* go = WalkShown(o, rest, 0, hidden)) return go;
            for (GameObject* ch : o->children())
                stack.push_back(ch);
        }
    }
    // A hidden match is returned rather than null, so that Resolve can log "is not shown" apart
    // from "no object". Callers must check activeInHierarchy themselves.
    return hidden;
}

bool InputScript::Resolve(const Command& c, const Target& t, InputSystem& input,
                          glm::vec2& out) const {
    if (!t.isObject) {
        // On a 1280 x 720 screen "50% 25%" becomes (640, 180). Points are not clamped to the
        // screen.
        out = t.relative ? t.point * input.ScreenSize() / 100.0f : t.point;
        return true;
    }
    GameObject* go = FindTarget(t.path);
    if (!go) {
        Log::Error("input script {} line {}: no object @{}", m_source, c.line, t.path);
        return false;
    }
    if (!go->activeInHierarchy()) {
        Log::Error("input script {} line {}: @{} is not shown", m_source, c.line, t.path);
        return false;
    }
    if (auto p = input.ResolveObjectPoint(*go)) {
        out = *p;
        return true;
    }
    Log::Error("input script {} line {}: no screen point for @{}", m_source, c.line, t.path);
    return false;
}

void InputScript::Run(const Command& c, InputSystem& input) {
    glm::vec2 a{0.0f}, b{0.0f};
    // Both ends are resolved before any event is queued, so a drag whose end is missing does not
    // leave a finger pressed at its start.
    if (c.a.set && !Resolve(c, c.a, input, a)) return;
    if (c.b.set && !Resolve(c, c.b, input, b)) return;
    if (c.verb == Verb::Shot) {
        Log::Info("input script {} line {}: shot {}", m_source, c.line, c.a.path);
        m_shot = c.a.path;
        return;
    }
    if (c.verb == Verb::Quit) {
        Log::Info("input script {} line {}: quit", m_source, c.line);
        m_quit = true;
        return;
    }
    Log::Info("input script: {} finger {} at ({:.1f}, {:.1f})", VerbName(c.verb), c.finger, a.x,
              a.y);
    // Runs before the press is queued and only logs. Of a drag, just the start point is checked.
    if (c.a.isObject && (c.verb == Verb::Press || c.verb == Verb::Tap || c.verb == Verb::Drag))
        CheckLanding(c, c.a, a, input);
    switch (c.verb) {
        case Verb::Press:
            input.PointerDown(c.finger, a);
            break;
        case Verb::Move:
            input.PointerMove(c.finger, a);
            break;
        case Verb::Release:
            // Without a target no position is passed on, and the touch ends where it last was.
            if (c.a.set)
                input.PointerUp(c.finger, a);
            else
                input.PointerUp(c.finger);
            break;
        case Verb::Cancel:
            input.PointerCancel(c.finger);
            break;
        case Verb::Tap:
            input.PointerDown(c.finger, a);
            input.PointerUp(c.finger, a);  // the input system holds it for the next frame
            break;
        case Verb::Drag:
            input.PointerDown(c.finger, a);
            // The start is taken from the real clock. Advance has already moved its drags by now,
            // so this one gets its first move on the next call.
            m_drags.push_back({c.finger, a, b, m_realTime, c.duration});
            break;
        case Verb::Wheel:
            if (c.a.set) input.SetHoverPosition(a);
            input.Scroll({0.0f, c.amount});
            break;
        case Verb::Pinch:
            input.Pinch(c.amount);
            break;
        case Verb::Wait:
        case Verb::Gone:
        case Verb::Shot:
        case Verb::Quit:
            break;  // handled by Advance and above
    }
}

bool InputScript::WaitMet(const Command& c) {
    // Looked up afresh on every check, so an object created during the wait is found. As
    // FindTarget prefers a shown match, "gone" is not met while another object of the same path is
    // still shown.
    GameObject* go = FindTarget(c.a.path);
    const bool shown = go && go->activeInHierarchy();
    return c.verb == Verb::Wait ? shown : !shown;
}

void InputScript::CheckLanding(const Command& c, const Target& t, glm::vec2 point,
                               InputSystem& input) const {
    GameObject* target = FindTarget(t.path);
    if (!target) return;
    // A hit on a part below the target, such as the label inside a button, counts as reaching it.
    auto within = [target](const GameObject* o) { return o && o->IsChildOf(target); };
    auto report = [&](const std::string& what) {
        Log::Warning("input script {} line {}: the {} at ({:.1f}, {:.1f}) lands on {}, not @{}",
                     m_source, c.line, VerbName(c.verb), point.x, point.y, what, t.path);
    };
    const glm::vec2 screen = input.ScreenSize();
    // The far edges are outside: on a screen 1280 wide, x = 1279.5 is on it and 1280 is off.
    if (point.x < 0 || point.y < 0 || point.x >= screen.x || point.y >= screen.y) {
        report("nothing: it is off the screen");
        return;
    }
    auto* ui = Engine::Get().FindSystem<ui::UiSystem>();
    const std::optional<ui::UiHit> hit = ui ? ui->Raycast(point) : std::nullopt;
    // A target with a RectTransform is judged by the interface raycast alone; scene colliders are
    // not asked.
    if (target->GetComponent<ui::RectTransform>()) {
        if (!hit || !within(hit->gameObject))
            report(hit ? "@" + hit->gameObject->Path() : std::string("no UI element"));
        return;
    }
    // A scene object: nothing of the UI may cover it, and the nearest collider the main camera
    // sees there must be its own.
    if (hit) {
        report("@" + hit->gameObject->Path());
        return;
    }
    const auto camera = input.MainCamera();
    const auto ray = input.PointerRay(point);
    if (!camera || !ray) return;
    RaycastHit nearest;
    if (Physics::Raycast(Engine::Get().GetScene(), *ray, nearest, Physics::Infinity,
                         camera->cullingMask) &&
        !within(nearest.gameObject))
        report("@" + nearest.gameObject->Path());
}

void InputScript::Advance(double dt, InputSystem& input) {
    m_realTime += dt;
    m_time += dt;
    // Drags under way move first, so a drag that ends this frame releases at its end point.
    for (size_t i = 0; i < m_drags.size();) {
        ActiveDrag& d = m_drags[i];
        // A zero duration counts as done at once, which also avoids the division. A 2 s drag from
        // x = 0 to 100 that began at 5.0 has t = 0.25 at 5.5 and moves to x = 25. Clamping k puts
        // the last move exactly on the end even when a long frame overshoots it.
        const double t = d.duration > 0 ? (m_realTime - d.start) / d.duration : 1.0;
        const float k = static_cast<float>(std::clamp(t, 0.0, 1.0));
        input.PointerMove(d.finger, d.from + (d.to - d.from) * k);
        if (t >= 1.0) {
            input.PointerUp(d.finger, d.to);
            // The next drag slides into slot i, so i is not advanced, and d must not be used after
            // this.
            m_drags.erase(m_drags.begin() + static_cast<long>(i));
        } else {
            ++i;
        }
    }
    // The small slack covers rounding in the summed clock: ten steps of 0.1 add up to slightly
    // less than 1, yet a command at 1 must run on that frame.
    while (m_next < m_commands.size() && m_commands[m_next].time <= m_time + 1e-9) {
        const Command& c = m_commands[m_next];
        if (c.verb != Verb::Wait && c.verb != Verb::Gone) {
            // m_next moves on before Run starts, so a command whose target cannot be resolved is
            // skipped and not tried again.
            Run(m_commands[m_next++], input);
            continue;
        }
        const char* state = c.verb == Verb::Wait ? "shown" : "gone";
        if (WaitMet(c)) {
            Log::Info("input script {} line {}: @{} {} after {:.2f} s", m_source, c.line, c.a.path,
                      state, m_waited);
            // The loop goes on, so commands due at the same time as the wait run in this frame,
            // and the next wait starts counting from zero.
            m_waited = 0;
            ++m_next;
            continue;
        }
        // Held: the later commands keep their distance from this one.
        m_time = c.time;
        // With a wait at 2 and a tap at 2.5, an object that shows up after 7 s of holding still
        // gets its tap about half a second later, since m_time was put back to 2 on each held
        // frame.
        m_waited += dt;
        if (m_waited > c.duration) {
            Log::Error("input script {} line {}: @{} still not {} after {:.1f} s; the script stops",
                       m_source, c.line, c.a.path, state, c.duration);
            // Giving up drops all remaining commands. Drags under way stay in m_drags, so Finished
            // turns true only after they end.
            m_next = m_commands.size();
            m_waited = 0;
            m_quit = true;
        }
        break;
    }
}

}  // namespace eng
