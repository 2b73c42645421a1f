#include "WindowedRun.h"

#include "DesktopKeys.h"
#include "DevCommands.h"

#include <imgui.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

#include "boot/Launch.h"
#include "core/GameState.h"
#include "core/GameStateMgr.h"
#include "core/TimeMgr.h"
#include "core/ToolMgr.h"
#include "economy/CurrencyMgr.h"
#include "economy/FactoryMgr.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/DevConsole.h"
#include "engine/platform/SdlInput.h"
#include "engine/platform/WindowHost.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UiSystem.h"
#include "ui/UiDump.h"

namespace {

// The boot and the clock at a glance; the studio fills the window, so the box shows only
// together with the developer console.
void DrawStatus() {
    const ImVec2 display = ImGui::GetIO().DisplaySize;
    ImGui::SetNextWindowPos(ImVec2(display.x * 0.5f, display.y * 0.5f), ImGuiCond_Always,
                            ImVec2(0.5f, 0.5f));
    ImGui::Begin("Bridal Studio", nullptr,
                 ImGuiWindowFlags_NoResize | ImGuiWindowFlags_AlwaysAutoResize |
                     ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoCollapse);
    const GameState state = GameStateMgr::Instance().curState;
    ImGui::Text("Version %s", Launch::kVersion);
    ImGui::Text("State: %s", GameStateName(state));
    if (state == GameState::Loading) {
        ImGui::Text("Loading...");
    } else if (state == GameState::Main) {
        auto& wallet = CurrencyMgr::Instance();
        ImGui::Text("Shop %d", FactoryMgr::Instance().CurFactoryID());
        ImGui::Text("Cash %s / %s", ToolMgr::ACNum(wallet.GetGold()).c_str(),
                    ToolMgr::ACNum(wallet.GetGoldCapacity(wallet.GetVaultRoomLv())).c_str());
        ImGui::Text("Income %s/s",
                    ToolMgr::ACNum(FactoryMgr::Instance().FactorysPerSecondIncome).c_str());
        ImGui::Text("Diamonds %s", ToolMgr::ACNum(wallet.Diamond()).c_str());
        ImGui::Text("Next daily refresh in %s", TimeMgr::Instance().GetNexDayIntervalDes().c_str());
        ImGui::Text("Minutes played: %d", TimeMgr::Instance().CountMinute());
    }
    ImGui::TextDisabled("F1: developer console (debug builds or --dev)");
    ImGui::End();
}

}  // namespace

WindowedRun::WindowedRun(const Options& o, eng::HostApp& app) : m_o(o), m_app(app) {}

WindowedRun::~WindowedRun() {
    m_host.Close();
}

bool WindowedRun::Open(bool inBrowser) {
    const Options& o = m_o;
    eng::WindowHostOptions opts;
    opts.window.title = "Bridal Studio";
    opts.window.width = o.width;
    opts.window.height = o.height;
    opts.window.portrait = o.portrait;
    opts.fps = o.fps;
    // Multisampling costs a third of the frame rate on a software renderer (68 -> 45-50 frames
    // per second for the studio at 1280 x 720): off unless asked for.
    opts.window.msaaSamples = o.msaa.value_or(0);
    if (!o.screenshot.empty()) {
        opts.screenshotPath = o.screenshot;
        opts.screenshotFrames = o.frames ? static_cast<int>(*o.frames) : 30;
        opts.window.hidden = true;
    }
    if (o.dev) opts.devConsole = true;
    if (inBrowser) {
        // WebGL 2 is OpenGL ES 3.0; the page sizes the canvas (the browser host follows it).
        opts.window.preferGles = true;
        opts.window.resizable = false;
        opts.window.highDpi = false;
    }
    m_screenshotRun = !o.screenshot.empty();

    eng::WindowHost& host = m_host;
    if (!host.Open(opts)) return false;

    // Windows are drawn by the UI toolkit into ImGui's lists; input reaches it from SDL.
    auto& ui = eng::Engine::Get().System<eng::ui::UiSystem>();
    if (ImGui::GetCurrentContext()) ui.UseImGuiAtlas(*ImGui::GetIO().Fonts);
    host.AddEventListener(
        [](const SDL_Event& e) { eng::Engine::Get().System<eng::SdlInput>().Handle(e); });
    InstallDesktopKeys(host);

    auto& scene = eng::Engine::Get().GetScene();
    eng::GameObject* cam = scene.CreateObject("Main Camera");
    cam->SetPersistent(true);
    cam->SetPosition({0, 10, -10});
    cam->LookAt({0, 0, 0});
    cam->AddComponent<eng::Camera>();

    auto& console = eng::Engine::Get().System<eng::DevConsole>();
    console.AddSlider(
        "time scale", 0.0f, 20.0f,
        [] { return static_cast<float>(eng::Engine::Get().Time().timeScale); },
        [](float v) { eng::Engine::Get().Time().timeScale = v; });

    host.SetApp(&m_app);
    // A script's shot is read back from the frame it was asked in, written on the next.
    host.SetUiBuilder([this] {
        auto& input = eng::Engine::Get().System<eng::InputSystem>();
        WriteShot();
        if (std::string shot = input.TakeScriptShot(); !shot.empty()) {
            if (m_o.shotsDir.empty()) {
                eng::Log::Info("script shot {} skipped: no --shots folder", shot);
            } else {
                std::error_code ec;
                std::filesystem::create_directories(m_o.shotsDir, ec);
                m_pendingShot = (std::filesystem::path(m_o.shotsDir) / (shot + ".png")).string();
                m_host.RequestCapture();
            }
        }
        // A script's quit ends the window's loop as a close would (once a frame, here).
        if (input.ScriptQuitRequested()) m_host.RequestQuit();
        eng::Engine::Get().System<eng::ui::UiSystem>().DrawImGui();
        // The old status box is a developer view now: it shows with the console.
        if (eng::Engine::Get().System<eng::DevConsole>().visible()) DrawStatus();
    });
    return true;
}

void WindowedRun::WriteShot() {
    if (m_pendingShot.empty()) return;
    if (eng::WindowHost::WritePng(m_pendingShot, m_host.LastCapture(), m_host.LastCaptureSize()))
        eng::Log::Info("script shot {} written", m_pendingShot);
    m_pendingShot.clear();
}

int WindowedRun::Loop() {
    const Options& o = m_o;
    eng::WindowHost& host = m_host;
    if (m_screenshotRun || !(o.frames || o.seconds)) return host.Run();
    // A bounded windowed run: fixed steps up to the limit, 1/60 s or 1/--fps.
    const double limit = o.seconds ? *o.seconds : 0.0;
    const double step = 1.0 / (o.fps > 0 ? o.fps : 60);
    uint64_t n = 0;
    const auto start = std::chrono::steady_clock::now();
    while (host.Step(step)) {
        ++n;
        if (o.frames && n >= *o.frames) break;
        if (o.seconds && eng::Engine::Get().Time().time >= limit) break;
    }
    // Unpaced, so this is what the machine can draw.
    const double secs =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (secs > 0) {
        const eng::FrameTimings& t = eng::Engine::Get().System<eng::DevConsole>().Average();
        eng::Log::Info(
            "windowed run: {} frames in {:.2f} s, {:.1f} frames per second "
            "({} samples asked); per frame ms: update {:.2f}, draw data {:.2f}, "
            "interface {:.2f}, GL {:.2f}, present {:.2f}",
            n, secs, static_cast<double>(n) / secs, o.msaa.value_or(0), t.update, t.build, t.ui,
            t.draw, t.present);
    }
    host.RequestQuit();
    host.Step(0.0);
    return 0;
}

void WindowedRun::Finish() {
    WriteShot();  // a shot asked for in the last frame
    if (!m_o.uiDump.empty()) UiDump::Write(m_o.uiDump);
    m_host.Close();
}

bool RunWindowed(const Options& o, eng::HostApp& app, int& exitCode) {
    WindowedRun run(o, app);
    if (!run.Open(false)) return false;
    exitCode = run.Loop();
    run.Finish();
    return true;
}
