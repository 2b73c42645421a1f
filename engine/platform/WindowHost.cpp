/*
 * Runs the game in a real-time loop: Run calls Step for each frame, Step handles the pending
 * events and then the base host's frame, and Render draws the scene and ImGui and swaps. Run
 * sleeps out the rest of the frame's interval and measures the time handed to the next Step. Step
 * and Render share m_frameStart and m_timings, so the event time taken in one can be subtracted in
 * the other. In screenshot mode the loop uses a fixed step, does not sleep, and ends after the
 * requested number of frames.
 */
#include "engine/platform/WindowHost.h"

#include <SDL.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>
#include <stb_image_write.h>

#include <algorithm>

#include "engine/base/Guard.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/Screen.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/WorldUiPainter.h"

namespace eng {
namespace {

// Milliseconds between two performance counter readings; at 10,000,000 ticks a second, 50,000
// ticks are 5 ms. The subtraction is unsigned, so from must not be later than to.
double Ms(uint64_t from, uint64_t to) {
    return static_cast<double>(to - from) * 1000.0 /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

// Presses over ImGui's own windows (the developer console) stay there instead of reaching the
// game. Releases and moves always pass, so no press is left hanging.
bool ImGuiOwns(const SDL_Event& e) {
    if (!ImGui::GetCurrentContext()) return false;
    const ImGuiIO& io = ImGui::GetIO();
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEWHEEL:
        case SDL_FINGERDOWN:
            return io.WantCaptureMouse;
        case SDL_KEYDOWN:
        case SDL_TEXTINPUT:
            return io.WantCaptureKeyboard;
        default:
            return false;
    }
}

}  // namespace

WindowHost::WindowHost() = default;

WindowHost::~WindowHost() {
    Close();
}

bool WindowHost::Open(const WindowHostOptions& options) {
    Close();
    // Stored before the check below, because ScreenshotMode() reads m_options.
    m_options = options;
    if (ScreenshotMode()) {
        m_options.window.vsync = false;  // as fast as it renders
        m_options.window.hidden = true;
    }
    if (!m_window.Open(m_options.window)) return false;
    // The renderer works through the window's GL functions, so the window has to be open first.
    m_renderer = std::make_unique<Renderer>(m_window.Gl());
    if (!m_renderer->Init()) {
        Close();
        return false;
    }
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;  // no imgui.ini next to the game
    ImGui::StyleColorsDark();
    ImGui_ImplSDL2_InitForOpenGL(m_window.Handle(), m_window.GlContext());
    ImGui_ImplOpenGL3_Init(m_window.Gl().gles ? "#version 300 es" : "#version 330 core");
    // Set once both backends are up; Close shuts ImGui down only when this is set.
    m_imgui = true;

    DevConsole& console = Engine::Get().System<DevConsole>();
    console.SetAllowed(m_options.devConsole);
    UpdateScreen();
    // The window starts out as the game asks; later changes are applied as they come.
    Engine::Get().Display().changed = true;
    return true;
}

// Tears down in reverse order of Open: the ImGui backend and the renderer hold GL objects, so they
// go while the window's context still exists. Listeners and the UI builder are kept for a later
// Open.
void WindowHost::Close() {
    if (m_imgui) {
        ImGui_ImplOpenGL3_Shutdown();
        ImGui_ImplSDL2_Shutdown();
        ImGui::DestroyContext();
        m_imgui = false;
    }
    m_renderer.reset();
    m_window.Close();
}

// Ids count up from 1 and are not reused after a removal. Listeners are called in the order they
// were added.
int WindowHost::AddEventListener(EventListener listener) {
    m_listeners.emplace_back(m_nextListener, std::move(listener));
    return m_nextListener++;
}

void WindowHost::RemoveEventListener(int id) {
    std::erase_if(m_listeners, [id](const auto& l) { return l.first == id; });
}

void WindowHost::UpdateScreen() {
    if (!m_window.IsOpen()) return;
    const glm::ivec2 px = m_window.DrawableSize();
    Engine::Get().System<Screen>().SetSize(px.x, px.y, m_window.PixelScale());
}

void WindowHost::ApplyDisplaySettings() {
    DisplaySettings& d = Engine::Get().Display();
    if (!d.changed) return;
    d.changed = false;
    m_window.SetScreenSleep(!d.neverSleep);
    // A negative count is treated as 0, which is off. Screenshot mode keeps vertical sync off as
    // Open set it, whatever the game asks for.
    if (!ScreenshotMode()) m_window.SetVSync(std::max(0, d.vSyncCount));
}

void WindowHost::PumpEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        // ImGui gets every event, including those held back from the listeners below.
        if (m_imgui) ImGui_ImplSDL2_ProcessEvent(&e);
        switch (e.type) {
            case SDL_QUIT:
            case SDL_APP_TERMINATING:
                RequestQuit();
                break;
            case SDL_APP_WILLENTERBACKGROUND:
                PostFocus(false);
                break;
            case SDL_APP_DIDENTERFOREGROUND:
                PostFocus(true);
                break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
                    m_background = false;
                    PostFocus(true);
                }
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                    m_background = true;
                    PostFocus(false);
                }
                // Minimizing and restoring change only the frame pacing; the game hears about
                // focus from the focus events.
                if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) m_background = true;
                if (e.window.event == SDL_WINDOWEVENT_RESTORED) m_background = false;
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) UpdateScreen();
                break;
            case SDL_KEYDOWN:
                // Key repeats are ignored, so holding F1 toggles the console once.
                if (e.key.keysym.sym == SDLK_F1 && !e.key.repeat)
                    Engine::Get().System<DevConsole>().Toggle();
                break;
            default:
                break;
        }
        // Checked after the switch, so quit, resize and F1 work even while ImGui has the mouse or
        // keyboard.
        if (ImGuiOwns(e)) continue;
        // A copy: a listener may add or remove listeners.
        const auto listeners = m_listeners;
        // Walking the copy means that a listener removed during this event is still called for it,
        // and one added now first sees the next event.
        for (const auto& [id, fn] : listeners)
            Guard::Run("window event listener", [&, &listener = fn] { listener(e); });
    }
    // Refreshed even when no resize event came, so the frame that follows starts with the current
    // size.
    UpdateScreen();
    ApplyDisplaySettings();
}

bool WindowHost::Step(double unscaledDt) {
    m_frameStart = SDL_GetPerformanceCounter();
    PumpEvents();
    m_timings.events = Ms(m_frameStart, SDL_GetPerformanceCounter());
    // A quit found among the events skips the frame; one requested during the frame lets it finish
    // and is reported by the return below.
    if (m_quitRequested) return false;
    RunFrame(unscaledDt);
    return !m_quitRequested;
}

int WindowHost::Run() {
    if (!m_window.IsOpen()) {
        Log::Error("window host: Run without an open window");
        FinishQuit();
        return 1;
    }
    const bool shots = ScreenshotMode();
    uint64_t last = SDL_GetPerformanceCounter();
    // Nothing has been measured before the first frame, so it uses the fixed step.
    double dt = m_options.fixedStep;
    while (!m_quitRequested) {
        if (!Step(dt)) break;
        if (shots && FramesRun() >= static_cast<uint64_t>(m_options.screenshotFrames)) break;
        uint64_t now = SDL_GetPerformanceCounter();
        // Paced by the host itself: a driver may accept vertical sync and still not block in
        // the swap (offscreen, some virtual displays), which rendered thousands of frames a
        // second on every core.
        const double interval = shots ? 0.0 : FrameIntervalMs();
        if (interval > 0.0) {
            const double wait = interval - Ms(last, now);
            // Only the time left over is slept: with a 16.7 ms interval and 5 ms already used, it
            // waits 11 ms, the fraction being dropped. The clock is read again afterwards so the
            // next dt includes the sleep.
            if (wait > 1.0) SDL_Delay(static_cast<Uint32>(wait));
            now = SDL_GetPerformanceCounter();
        }
        // The simulation keeps its time at the slow background rate too.
        const double maxDt = std::max(m_options.maxFrameTime, interval / 1000.0);
        dt = shots ? m_options.fixedStep : std::min(Ms(last, now) / 1000.0, maxDt);
        last = now;
    }
    FinishQuit();
    return m_screenshotFailed ? 1 : 0;
}

// The background rate wins over a fixed fps, which wins over the display's rate. On a 60 Hz
// display a vSyncCount of 2 gives 33.3 ms; a count of 0 is paced like 1, so turning vertical sync
// off does not unleash the loop.
double WindowHost::FrameIntervalMs() {
    if (m_background && m_options.backgroundFps > 0) return 1000.0 / m_options.backgroundFps;
    if (m_options.fps > 0) return 1000.0 / m_options.fps;
    int rate = 60;
    SDL_DisplayMode mode{};
    const int display = m_window.Handle() ? SDL_GetWindowDisplayIndex(m_window.Handle()) : 0;
    // SDL reports a negative index on failure and a refresh rate of 0 when it is unknown; these
    // fall back to display 0 and 60 Hz.
    if (SDL_GetCurrentDisplayMode(display < 0 ? 0 : display, &mode) == 0 && mode.refresh_rate > 0)
        rate = mode.refresh_rate;
    const int vsync = std::max(1, Engine::Get().Display().vSyncCount);
    return 1000.0 * vsync / rate;
}

void WindowHost::Render() {
    if (!m_window.IsOpen() || !m_renderer) return;
    Engine& e = Engine::Get();
    const uint64_t t0 = SDL_GetPerformanceCounter();
    // Everything since the frame began, less the event handling. Without a preceding Step there is
    // no start time, and the update time is 0.
    m_timings.update = m_frameStart ? Ms(m_frameStart, t0) - m_timings.events : 0.0;

    const glm::ivec2 px = m_window.DrawableSize();
    FrameInput in;
    in.screenSize = px;
    in.pixelScale = m_window.PixelScale();
    in.time = e.Time().time;
    in.unscaledTime = e.Time().unscaledTime;
    m_builder.Build(e.GetScene(), e.System<RenderSettings>(), in, m_frame);
    const uint64_t t1 = SDL_GetPerformanceCounter();

    // Both backends must start their frame before ImGui::NewFrame, which uses the display size and
    // input they supply.
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();
    if (const CameraPass* pass = m_frame.FirstScreenPass())
        WorldUiPainter::Paint(*ImGui::GetBackgroundDrawList(), *pass, m_worldFont);
    if (m_uiBuilder) Guard::Run("window ui builder", m_uiBuilder);
    e.System<DevConsole>().Draw();
    ImGui::Render();
    const uint64_t t2 = SDL_GetPerformanceCounter();

    m_renderer->Draw(m_frame, px);
    if (!m_frame.FirstScreenPass()) {
        // No camera draws to the screen: start from black rather than last frame's leftovers.
        m_window.Gl().ClearColor(0, 0, 0, 1);
        m_window.Gl().Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    // Drawn after the scene so the interface lies on top of it.
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());

    // With screenshotFrames 3, the picture is taken when m_frames is 2, in the third frame.
    const bool lastShot =
        ScreenshotMode() && m_frames + 1 == static_cast<uint64_t>(m_options.screenshotFrames);
    if (m_captureRequested || lastShot) {
        // Read before the swap, since the back buffer's contents are undefined after it. The time
        // this takes counts as draw, not present.
        m_capture = m_renderer->ReadScreen(px);
        m_captureSize = px;
        m_captureRequested = false;
        if (lastShot) {
            if (WritePng(m_options.screenshotPath, m_capture, px))
                Log::Info("screenshot {} written ({}x{}, frame {})", m_options.screenshotPath, px.x,
                          px.y, m_frames + 1);
            else
                m_screenshotFailed = true;
        }
    }
    const uint64_t t3 = SDL_GetPerformanceCounter();
    m_window.Swap();
    const uint64_t t4 = SDL_GetPerformanceCounter();

    m_timings.build = Ms(t0, t1);
    m_timings.ui = Ms(t1, t2);
    m_timings.draw = Ms(t2, t3);
    m_timings.present = Ms(t3, t4);
    m_timings.total = m_frameStart ? Ms(m_frameStart, t4) : Ms(t0, t4);
    e.System<DevConsole>().RecordFrame(m_timings);
}

bool WindowHost::WritePng(const std::string& path, const std::vector<uint8_t>& rgba,
                          glm::ivec2 size) {
    // Four bytes a pixel, so a 2x2 picture needs 16. The sizes are widened before multiplying so
    // that large ones do not overflow int.
    if (size.x <= 0 || size.y <= 0 ||
        rgba.size() < static_cast<size_t>(size.x) * static_cast<size_t>(size.y) * 4) {
        Log::Error("screenshot {}: no picture to write", path);
        return false;
    }
    // The back buffer's alpha is whatever blending left; a screenshot is opaque.
    std::vector<uint8_t> opaque = rgba;
    for (size_t i = 3; i < opaque.size(); i += 4)
        opaque[i] = 255;
    if (!stbi_write_png(path.c_str(), size.x, size.y, 4, opaque.data(), size.x * 4)) {
        Log::Error("screenshot {} could not be written", path);
        return false;
    }
    return true;
}

}  // namespace eng
