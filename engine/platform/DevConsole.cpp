#include "engine/platform/DevConsole.h"

#include <imgui.h>

#include <algorithm>

#include "engine/base/Guard.h"
#include "engine/time/WallClock.h"

namespace eng {

// Ids count up from 1 and are not reused after Remove, so an old id cannot hit a newer hook.
int DevConsole::AddButton(std::string label, Action action) {
    Hook h{m_nextId++, std::move(label), std::move(action)};
    m_hooks.push_back(std::move(h));
    return m_hooks.back().id;
}

int DevConsole::AddSlider(std::string label, float min, float max, std::function<float()> get,
                          std::function<void(float)> set) {
    // The empty action is what marks the hook as a slider for Press and Draw. Reversed bounds are
    // put in order: 10 and 0 become 0 to 10.
    Hook h{m_nextId++,     std::move(label), {}, std::min(min, max), std::max(min, max),
           std::move(get), std::move(set)};
    m_hooks.push_back(std::move(h));
    return m_hooks.back().id;
}

void DevConsole::Remove(int id) {
    std::erase_if(m_hooks, [id](const Hook& h) { return h.id == id; });
}

// Sliders are passed over because their action is empty. True means a button was found, and says
// nothing about how its action went.
bool DevConsole::Press(std::string_view label) {
    for (const Hook& h : m_hooks)
        if (h.action && h.label == label) {
            Action a = h.action;  // the action may remove its own hook
            Guard::Run("console " + h.label, a);
            // Returning at once matters: the action may have changed m_hooks, which leaves h and
            // the loop's iterators invalid.
            return true;
        }
    return false;
}

std::vector<std::string> DevConsole::Labels() const {
    std::vector<std::string> out;
    for (const Hook& h : m_hooks)
        out.push_back(h.label);
    return out;
}

// Withdrawing permission also hides an open console, which keeps the rule that it is visible only
// while allowed.
void DevConsole::SetAllowed(bool a) {
    m_allowed = a;
    if (!a) m_visible = false;
}

void DevConsole::RecordFrame(const FrameTimings& t) {
    m_history[m_historyPos] = static_cast<float>(t.total);
    m_historyPos = (m_historyPos + 1) % kHistory;
    // Smoothed so the numbers can be read while they change.
    const double k = 0.05;
    auto mix = [k](double& avg, double v) { avg += (v - avg) * k; };
    mix(m_average.events, t.events);
    mix(m_average.update, t.update);
    mix(m_average.build, t.build);
    mix(m_average.ui, t.ui);
    mix(m_average.draw, t.draw);
    mix(m_average.present, t.present);
    mix(m_average.total, t.total);
    mix(m_average.drawCalls, t.drawCalls);
    mix(m_average.uiDrawCalls, t.uiDrawCalls);
    mix(m_average.uploadedBytes, t.uploadedBytes);
    mix(m_average.triangles, t.triangles);
    m_average.pacedFps = t.pacedFps;
}

void DevConsole::Draw() {
    if (!m_visible) return;
    ImGui::SetNextWindowPos(ImVec2(10, 10), ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowSize(ImVec2(340, 0), ImGuiCond_FirstUseEver);
    if (!ImGui::Begin("Developer console (F1)", &m_visible)) {
        ImGui::End();
        return;
    }
    const FrameTimings& a = m_average;
    if (ImGui::CollapsingHeader("Frame", ImGuiTreeNodeFlags_DefaultOpen)) {
        ImGui::Text("%.2f ms  (%.0f fps)", a.total, a.total > 0 ? 1000.0 / a.total : 0.0);
        ImGui::PlotLines("##frames", m_history.data(), static_cast<int>(kHistory),
                         static_cast<int>(m_historyPos), nullptr, 0.0f, 40.0f, ImVec2(-1, 50));
        const std::pair<const char*, double> rows[] = {
            {"events", a.events}, {"update", a.update}, {"scene", a.build},
            {"interface", a.ui},  {"draw", a.draw},     {"present", a.present}};
        for (const auto& [name, ms] : rows)
            ImGui::Text("  %-10s %6.2f ms", name, ms);
        ImGui::Text("draw calls %.0f scene + %.0f interface", a.drawCalls, a.uiDrawCalls);
        ImGui::Text("uploaded %.1f KB, %.0fk triangles", a.uploadedBytes / 1024.0,
                    a.triangles / 1000.0);
        if (a.pacedFps > 0)
            ImGui::Text("paced to %.0f fps", a.pacedFps);
        else
            ImGui::Text("unpaced");
    }
    if (ImGui::CollapsingHeader("Time", ImGuiTreeNodeFlags_DefaultOpen)) {
        FrameTime& ft = Engine::Get().Time();
        float scale = static_cast<float>(ft.timeScale);
        if (ImGui::SliderFloat("time scale", &scale, 0.0f, 20.0f, "%.2f"))
            ft.timeScale = std::max(0.0f, scale);
        for (float preset : {0.0f, 1.0f, 2.0f, 5.0f, 10.0f}) {
            ImGui::PushID(static_cast<int>(preset * 10));
            if (ImGui::Button(preset == 0
                                  ? "pause"
                                  : (std::to_string(static_cast<int>(preset)) + "x").c_str()))
                ft.timeScale = preset;
            ImGui::PopID();
            ImGui::SameLine();
        }
        ImGui::NewLine();
        WallClock& clock = Engine::Get().Clock();
        const LocalDateTime now = clock.LocalNow();
        ImGui::Text("local %04d-%02d-%02d %02d:%02d:%02d", now.year, now.month, now.day, now.hour,
                    now.minute, now.second);
        const long long off = static_cast<long long>(clock.OffsetSeconds());
        ImGui::Text("wall-clock offset %+lld s (%.2f h)", off, static_cast<double>(off) / 3600.0);
        const std::pair<const char*, int64_t> steps[] = {
            {"-1 h", -3600}, {"+1 min", 60}, {"+1 h", 3600}, {"+1 day", 86400}};
        for (const auto& [label, s] : steps) {
            if (ImGui::Button(label)) clock.SetOffsetSeconds(clock.OffsetSeconds() + s);
            ImGui::SameLine();
        }
        if (ImGui::Button("reset")) clock.SetOffsetSeconds(0);
    }
    if (!m_hooks.empty() && ImGui::CollapsingHeader("Cheats", ImGuiTreeNodeFlags_DefaultOpen)) {
        // A copy: a hook may add or remove hooks.
        const std::vector<Hook> hooks = m_hooks;
        for (const Hook& h : hooks) {
            ImGui::PushID(h.id);
            if (h.action) {
                if (ImGui::Button(h.label.c_str())) Guard::Run("console " + h.label, h.action);
            } else if (h.get && h.set) {
                float v = 0.0f;
                Guard::Run("console " + h.label, [&] { v = h.get(); });
                if (ImGui::SliderFloat(h.label.c_str(), &v, h.min, h.max))
                    Guard::Run("console " + h.label, [&] { h.set(v); });
            }
            ImGui::PopID();
        }
    }
    ImGui::End();
}

}  // namespace eng
