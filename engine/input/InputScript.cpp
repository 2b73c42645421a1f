#include "engine/input/InputScript.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <sstream>

#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"
#include "engine/scene/Scene.h"

namespace eng {
namespace {

bool ToDouble(const std::string& s, double& out) {
    if (s.empty()) return false;
    const char* b = s.data();
    const char* e = s.data() + s.size();
    if (*b == '+') ++b;
    auto r = std::from_chars(b, e, out);
    return r.ec == std::errc() && r.ptr == e;
}

bool ToInt(const std::string& s, int& out) {
    auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

// Reads a target at words[i]; advances i past it.
bool ReadTarget(const std::vector<std::string>& w, size_t& i, InputScript::Target& t) {
    if (i >= w.size()) return false;
    if (w[i].size() > 1 && w[i][0] == '@') {
        t.set = true;
        t.isObject = true;
        t.path = w[i].substr(1);
        ++i;
        return true;
    }
    double x, y;
    if (i + 1 < w.size() && ToDouble(w[i], x) && ToDouble(w[i + 1], y)) {
        t.set = true;
        t.point = {static_cast<float>(x), static_cast<float>(y)};
        i += 2;
        return true;
    }
    return false;
}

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
    }
    return "?";
}

}  // namespace

bool InputScript::LoadFile(const std::string& path) {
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
    m_commands.clear();
    m_drags.clear();
    m_next = 0;
    m_time = 0;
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
        if (auto hash = line.find('#'); hash != std::string::npos) line.resize(hash);
        std::istringstream ws(line);
        std::vector<std::string> w;
        for (std::string word; ws >> word;)
            w.push_back(word);
        if (w.empty()) continue;
        auto bad = [&](const char* why) {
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
            ok = ReadTarget(w, i, c.a) && ReadTarget(w, i, c.b) && i < w.size() &&
                 ToDouble(w[i], d) && d >= 0;
            ++i;
            c.duration = static_cast<float>(d);
        } else if (verb == "wheel") {
            c.verb = Verb::Wheel;
            double a = 0;
            ok = i < w.size() && ToDouble(w[i], a);
            ++i;
            c.amount = static_cast<float>(a);
            if (ok) ReadTarget(w, i, c.a);
        } else if (verb == "pinch") {
            c.verb = Verb::Pinch;
            double a = 0;
            ok = i < w.size() && ToDouble(w[i], a);
            ++i;
            c.amount = static_cast<float>(a);
        } else {
            bad("unknown command");
            continue;
        }
        if (ok && i < w.size()) {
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
    std::stable_sort(m_commands.begin(), m_commands.end(),
                     [](const Command& a, const Command& b) { return a.time < b.time; });
    if (badLines > kShownBadLines)
        Log::Error("input script {}: {} bad lines in all, {} more not shown", source, badLines,
                   badLines - kShownBadLines);
    Log::Info("input script {}: {} commands", source, m_commands.size());
    return !m_commands.empty();
}

GameObject* InputScript::FindTarget(const std::string& path) {
    Scene& scene = Engine::Get().GetScene();
    if (GameObject* go = scene.Find(path)) return go;
    // A widget path may start below the roots ("Win_BuildWindow/Root/btnBuild"): its first
    // segment names an object anywhere, the shown one before a hidden one.
    const size_t slash = path.find('/');
    const std::string head = path.substr(0, slash);
    const std::string rest = slash == std::string::npos ? std::string() : path.substr(slash + 1);
    GameObject* hidden = nullptr;
    for (GameObject* root : scene.roots()) {
        std::vector<GameObject*> stack{root};
        while (!stack.empty()) {
            GameObject* o = stack.back();
            stack.pop_back();
            if (o->name() == head) {
                GameObject* go = rest.empty() ? o : o->Find(rest);
                if (go && go->activeInHierarchy()) return go;
                if (go && !hidden) hidden = go;
            }
            for (GameObject* ch : o->children())
                stack.push_back(ch);
        }
    }
    return hidden;
}

bool InputScript::Resolve(const Command& c, const Target& t, InputSystem& input,
                          glm::vec2& out) const {
    if (!t.isObject) {
        out = t.point;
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
    if (auto p = input.ResolveObjectPoint(go->Path())) {
        out = *p;
        return true;
    }
    Log::Error("input script {} line {}: no screen point for @{}", m_source, c.line, t.path);
    return false;
}

void InputScript::Run(const Command& c, InputSystem& input) {
    glm::vec2 a{0.0f}, b{0.0f};
    if (c.a.set && !Resolve(c, c.a, input, a)) return;
    if (c.b.set && !Resolve(c, c.b, input, b)) return;
    Log::Info("input script: {} finger {} at ({:.1f}, {:.1f})", VerbName(c.verb), c.finger, a.x,
              a.y);
    switch (c.verb) {
        case Verb::Press:
            input.PointerDown(c.finger, a);
            break;
        case Verb::Move:
            input.PointerMove(c.finger, a);
            break;
        case Verb::Release:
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
            m_drags.push_back({c.finger, a, b, m_time, c.duration});
            break;
        case Verb::Wheel:
            if (c.a.set) input.SetHoverPosition(a);
            input.Scroll({0.0f, c.amount});
            break;
        case Verb::Pinch:
            input.Pinch(c.amount);
            break;
    }
}

void InputScript::Advance(double dt, InputSystem& input) {
    m_time += dt;
    // Drags under way move first, so a drag that ends this frame releases at its end point.
    for (size_t i = 0; i < m_drags.size();) {
        ActiveDrag& d = m_drags[i];
        const double t = d.duration > 0 ? (m_time - d.start) / d.duration : 1.0;
        const float k = static_cast<float>(std::clamp(t, 0.0, 1.0));
        input.PointerMove(d.finger, d.from + (d.to - d.from) * k);
        if (t >= 1.0) {
            input.PointerUp(d.finger, d.to);
            m_drags.erase(m_drags.begin() + static_cast<long>(i));
        } else {
            ++i;
        }
    }
    while (m_next < m_commands.size() && m_commands[m_next].time <= m_time + 1e-9)
        Run(m_commands[m_next++], input);
}

}  // namespace eng
