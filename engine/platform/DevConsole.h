#pragma once
// The developer console (F1 in debug builds or with --dev): frame time with its breakdown,
// time scale, wall-clock offset, and hooks other parts register (add cash, diamonds, ...).
// Drawn with Dear ImGui's own windows. Without a window the hooks can still be run by label.
#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Engine.h"

namespace eng {

// Milliseconds spent in each stage of one windowed frame.
struct FrameTimings {
    double events = 0;   // SDL event pump
    double update = 0;   // routines, the game's step, tweens, systems
    double build = 0;    // scene walk into draw data
    double ui = 0;       // ImGui frame: world interface, windows, console
    double draw = 0;     // GL calls
    double present = 0;  // swap (waits for the vertical blank)
    double total = 0;
    // What the frame sent to GL: scene and interface draw calls, the bytes of instance,
    // particle and interface vertex data uploaded, scene triangles.
    double drawCalls = 0;
    double uiDrawCalls = 0;
    double uploadedBytes = 0;
    double triangles = 0;
    double pacedFps = 0;  // the frame rate the host paces to now (0: unpaced)
};

class DevConsole : public EngineSystem {
  public:
    using Action = std::function<void()>;

    // Returns an id for Remove. Hooks with the same label both stay; Press runs the first.
    int AddButton(std::string label, Action action);
    int AddSlider(std::string label, float min, float max, std::function<float()> get,
                  std::function<void(float)> set);
    void Remove(int id);
    // Runs a button's action as if clicked; false when no button has that label.
    bool Press(std::string_view label);
    std::vector<std::string> Labels() const;

    // Allowed in debug builds or with --dev; only then does F1 show it.
    bool allowed() const { return m_allowed; }
    void SetAllowed(bool a);
    bool visible() const { return m_visible; }
    void SetVisible(bool v) { m_visible = v && m_allowed; }
    void Toggle() { SetVisible(!m_visible); }

    void RecordFrame(const FrameTimings& t);
    const FrameTimings& Average() const { return m_average; }
    // Needs a current ImGui frame.
    void Draw();

  private:
    struct Hook {
        int id;
        std::string label;
        Action action;  // a button when set
        float min = 0, max = 1;
        std::function<float()> get;
        std::function<void(float)> set;
    };
    std::vector<Hook> m_hooks;
    int m_nextId = 1;
#ifdef NDEBUG
    bool m_allowed = false;
#else
    bool m_allowed = true;
#endif
    bool m_visible = false;
    static constexpr size_t kHistory = 120;
    std::array<float, kHistory> m_history{};
    size_t m_historyPos = 0;
    FrameTimings m_average;
};

}  // namespace eng
