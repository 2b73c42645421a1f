#pragma once
// The windowed host: an SDL2 window with OpenGL, a real-time frame loop, the scene renderer,
// ImGui for the interface and the developer console, and a screenshot mode for CI.
//
// A frame: pump SDL events (focus, quit, resize, F1; every event also goes to the listeners),
// then the host frame (routines, the app's step, tweens, systems), then render: scene draw data,
// ImGui frame (world interface in the background list, the UI hook, the console), GL draw, swap.
#include <SDL_events.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/host/Host.h"
#include "engine/platform/DevConsole.h"
#include "engine/platform/FramePacer.h"
#include "engine/platform/Window.h"
#include "engine/render/FrameBuilder.h"
#include "engine/render/gl/Renderer.h"

struct ImFont;

namespace eng {

struct WindowHostOptions {
    WindowOptions window;
    // Screenshot mode: render `screenshotFrames` frames at a fixed step, write the last one.
    std::string screenshotPath;
    int screenshotFrames = 0;
    double fixedStep = 1.0 / 60.0;  // screenshot mode's frame length
    double maxFrameTime = 0.25;     // longer real frames (a stall, a debugger) are cut to this
    // Frames a second: 0 paces to the display's rate (60 when unknown) over the vertical-sync
    // count. The host paces itself even when a swap does not block (offscreen, virtual
    // displays); `pacing` steps the rate down while nothing but the studio's own life moves and
    // while the window is minimized, hidden or unfocused.
    int fps = 0;
    FramePacerSettings pacing;
#ifdef NDEBUG
    bool devConsole = false;
#else
    bool devConsole = true;
#endif
};

class WindowHost : public Host {
  public:
    using EventListener = std::function<void(const SDL_Event&)>;

    WindowHost();
    ~WindowHost() override;

    // Opens the window, the renderer and ImGui. False (logged) without a display or GL.
    // Fonts can be added to ImGui's atlas after this and before the first frame.
    bool Open(const WindowHostOptions& options);
    bool IsOpen() const { return m_window.IsOpen(); }
    // Runs until quit (or the screenshot is written); delivers the quit. 0, or 1 when the
    // screenshot could not be written.
    int Run();
    // One pumped, timed frame; false once a quit was requested.
    bool Step(double unscaledDt);
    // Closes ImGui, the renderer and the window (also done by the destructor).
    void Close();

    // Called inside each ImGui frame, after the world interface and before the console.
    void SetUiBuilder(std::function<void()> build) { m_uiBuilder = std::move(build); }
    // The font world labels are drawn with (bake it large: labels scale); default ImGui's.
    void SetWorldFont(ImFont* font) { m_worldFont = font; }
    int AddEventListener(EventListener listener);
    void RemoveEventListener(int id);

    Window& GetWindow() { return m_window; }
    Renderer* GetRenderer() { return m_renderer.get(); }
    const FrameData& LastFrame() const { return m_frame; }
    bool ScreenshotMode() const {
        return !m_options.screenshotPath.empty() && m_options.screenshotFrames > 0;
    }

    // The next rendered frame's pixels (RGBA, top row first) are kept for LastCapture().
    void RequestCapture() { m_captureRequested = true; }
    const std::vector<uint8_t>& LastCapture() const { return m_capture; }
    glm::ivec2 LastCaptureSize() const { return m_captureSize; }
    static bool WritePng(const std::string& path, const std::vector<uint8_t>& rgba,
                         glm::ivec2 size);

  protected:
    void Render() override;

  private:
    // Frames a second to draw now: the display's rate or --fps, stepped down by the pacer.
    double PacedFps();
    void NoteViewChange();
    void PumpEvents();
    void ApplyDisplaySettings();
    void UpdateScreen();

    WindowHostOptions m_options;
    bool m_background = false;  // minimized, hidden or without focus
    FramePacer m_pacer;
    glm::mat4 m_lastViewProj{0.0f};
    glm::ivec2 m_lastScreen{0, 0};
    Window m_window;
    std::unique_ptr<Renderer> m_renderer;
    FrameBuilder m_builder;
    FrameData m_frame;
    bool m_imgui = false;
    std::function<void()> m_uiBuilder;
    ImFont* m_worldFont = nullptr;
    std::vector<std::pair<int, EventListener>> m_listeners;
    int m_nextListener = 1;
    bool m_captureRequested = false;
    std::vector<uint8_t> m_capture;
    glm::ivec2 m_captureSize{0, 0};
    bool m_screenshotFailed = false;
    FrameTimings m_timings;
    uint64_t m_frameStart = 0;
};

}  // namespace eng
