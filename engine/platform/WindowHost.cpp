#include "engine/platform/WindowHost.h"

#include <SDL.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>
#include <stb_image_write.h>

#include <algorithm>
#include <chrono>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "engine/base/Guard.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/Screen.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/WorldUiPainter.h"
#include "engine/ui/UiSystem.h"

namespace eng {
namespace {

double Seconds() {
    return std::chrono::duration<double>(FramePacer::Clock::now().time_since_epoch()).count();
}

// What counts as the player acting: every press, move, key and wheel notch.
bool IsInput(uint32_t type) {
    switch (type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION:
        case SDL_MOUSEWHEEL:
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION:
        case SDL_MULTIGESTURE:
        case SDL_KEYDOWN:
        case SDL_KEYUP:
        case SDL_TEXTINPUT:
            return true;
        default:
            return false;
    }
}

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
    m_options = options;
    if (ScreenshotMode()) {
        m_options.window.vsync = false;  // as fast as it renders
        m_options.window.hidden = true;
    }
    if (!m_window.Open(m_options.window)) return false;
    m_pacer = FramePacer(m_options.pacing);
    m_pacer.Activity(Seconds());
    m_background = false;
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
    m_imgui = true;

    DevConsole& console = Engine::Get().System<DevConsole>();
    console.SetAllowed(m_options.devConsole);
    UpdateScreen();
    // The window starts out as the game asks; later changes are applied as they come.
    Engine::Get().Display().changed = true;
    return true;
}

void WindowHost::Close() {
    if (m_renderer && m_frames > 0) {
        const FrameTimings& a = Engine::Get().System<DevConsole>().Average();
        Log::Info(
            "render averages: {:.0f} scene + {:.0f} interface draw calls, {:.0f}k triangles, "
            "{:.1f} KB uploaded a frame",
            a.drawCalls, a.uiDrawCalls, a.triangles / 1000.0, a.uploadedBytes / 1024.0);
    }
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
        if (m_imgui) ImGui_ImplSDL2_ProcessEvent(&e);
        if (IsInput(e.type) || e.type == SDL_WINDOWEVENT) m_pacer.Activity(Seconds());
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
                if (e.window.event == SDL_WINDOWEVENT_MINIMIZED ||
                    e.window.event == SDL_WINDOWEVENT_HIDDEN)
                    m_background = true;
                if (e.window.event == SDL_WINDOWEVENT_RESTORED ||
                    e.window.event == SDL_WINDOWEVENT_SHOWN)
                    m_background = false;
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) UpdateScreen();
                break;
            case SDL_KEYDOWN:
                if (e.key.keysym.sym == SDLK_F1 && !e.key.repeat)
                    Engine::Get().System<DevConsole>().Toggle();
                break;
            default:
                break;
        }
        if (ImGuiOwns(e)) continue;
        // A copy: a listener may add or remove listeners.
        const auto listeners = m_listeners;
        for (const auto& [id, fn] : listeners)
            Guard::Run("window event listener", [&, &listener = fn] { listener(e); });
    }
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
    double dt = m_options.fixedStep;
    while (!m_quitRequested) {
        const auto frameStart = FramePacer::Clock::now();
        if (!Step(dt)) break;
        if (shots && FramesRun() >= static_cast<uint64_t>(m_options.screenshotFrames)) break;
        // Paced by the host itself: a driver may accept vertical sync and still not block in
        // the swap (offscreen, some virtual displays), which rendered thousands of frames a
        // second on every core. A deadline, not a rounded sleep, so the rate holds exactly.
        const double fps = shots ? 0.0 : PacedFps();
        if (fps > 0.0) FramePacer::WaitUntil(m_pacer.NextDeadline(frameStart, fps));
        const uint64_t now = SDL_GetPerformanceCounter();
        // The simulation keeps its time at the slow background rate too.
        const double interval = fps > 0.0 ? 1000.0 / fps : 0.0;
        const double maxDt = std::max(m_options.maxFrameTime, interval / 1000.0);
        dt = shots ? m_options.fixedStep : std::min(Ms(last, now) / 1000.0, maxDt);
        last = now;
    }
    FinishQuit();
    return m_screenshotFailed ? 1 : 0;
}

double WindowHost::PacedFps() {
    double full = m_options.fps;
    if (full <= 0) {
        int rate = 60;
        SDL_DisplayMode mode{};
        const int display = m_window.Handle() ? SDL_GetWindowDisplayIndex(m_window.Handle()) : 0;
        if (SDL_GetCurrentDisplayMode(display < 0 ? 0 : display, &mode) == 0 &&
            mode.refresh_rate > 0)
            rate = mode.refresh_rate;
        full = static_cast<double>(rate) / std::max(1, Engine::Get().Display().vSyncCount);
    }
    const double now = Seconds();
    // The console shows live numbers: drawn at the full rate while it is open.
    if (Engine::Get().System<DevConsole>().visible()) m_pacer.Activity(now);
    m_pacer.SetBackground(m_background);
    return m_pacer.Fps(now, full);
}

void WindowHost::NoteViewChange() {
    // A camera glide, a drag or a zoom moves everything on screen: the full rate for that.
    const CameraPass* pass = m_frame.FirstScreenPass();
    const glm::mat4 vp = pass ? pass->projection * pass->view : glm::mat4(0.0f);
    const glm::ivec2 screen = pass ? pass->size : glm::ivec2(0);
    if (vp != m_lastViewProj || screen != m_lastScreen) m_pacer.Activity(Seconds());
    m_lastViewProj = vp;
    m_lastScreen = screen;
}

void WindowHost::Render() {
    if (!m_window.IsOpen() || !m_renderer) return;
    Engine& e = Engine::Get();
    const uint64_t t0 = SDL_GetPerformanceCounter();
    m_timings.update = m_frameStart ? Ms(m_frameStart, t0) - m_timings.events : 0.0;

    const glm::ivec2 px = m_window.DrawableSize();
    FrameInput in;
    in.screenSize = px;
    in.pixelScale = m_window.PixelScale();
    in.time = e.Time().time;
    in.unscaledTime = e.Time().unscaledTime;
    m_builder.Build(e.GetScene(), e.System<RenderSettings>(), in, m_frame);
    NoteViewChange();
    const uint64_t t1 = SDL_GetPerformanceCounter();

    // A rebaked interface atlas (a CJK language shown for the first time) goes up again.
    if (e.System<ui::UiSystem>().RefreshAtlas()) {
        ImGui_ImplOpenGL3_DestroyFontsTexture();
        ImGui_ImplOpenGL3_CreateFontsTexture();
    }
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
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
    // The atlas is on the GPU now: its CPU copy (tens of MB) and the font files it was baked
    // from wait for no one until a rebake, which loads and makes them again.
    if (ImFontAtlas* fonts = ImGui::GetIO().Fonts;
        fonts->TexPixelsRGBA32 || fonts->TexPixelsAlpha8) {
        fonts->ClearTexData();
        fonts->ClearInputData();
#ifdef __GLIBC__
        malloc_trim(0);  // the bake's freed blocks go back to the system, not to a spare heap
#endif
    }

    const bool lastShot =
        ScreenshotMode() && m_frames + 1 == static_cast<uint64_t>(m_options.screenshotFrames);
    if (m_captureRequested || lastShot) {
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
    const RenderStats& rs = m_renderer->Stats();
    m_timings.drawCalls = rs.drawCalls;
    m_timings.triangles = static_cast<double>(rs.triangles);
    m_timings.uploadedBytes = static_cast<double>(rs.uploadedBytes);
    m_timings.uiDrawCalls = 0;
    if (const ImDrawData* dd = ImGui::GetDrawData()) {
        for (int i = 0; i < dd->CmdListsCount; ++i)
            m_timings.uiDrawCalls += dd->CmdLists[i]->CmdBuffer.Size;
        // The interface backend streams every vertex and index each frame.
        m_timings.uploadedBytes += static_cast<double>(dd->TotalVtxCount) * sizeof(ImDrawVert) +
                                   static_cast<double>(dd->TotalIdxCount) * sizeof(ImDrawIdx);
    }
    m_timings.pacedFps = ScreenshotMode() ? 0.0 : PacedFps();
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
