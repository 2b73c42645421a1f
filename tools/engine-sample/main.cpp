// engine-sample: the engine's windowed host on a small studio scene.
//   engine-sample [--width W --height H] [--portrait] [--msaa N] [--gles] [--dev] [--console]
//                 [--seconds S] [--uncapped]
//   engine-sample --screenshot FILE.png --frames N [--check] [--script FILE]
//   engine-sample --headless --agents N --seconds S [--seed X]
//   engine-sample --template Prefab/Factory/Factory_1 [--view default|map|floor|...]
//                 [--screenshot FILE.png --frames N]   (a template through the game's camera)
#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "SampleRoom.h"
#include "TemplateView.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/Screen.h"
#include "engine/platform/DevConsole.h"
#include "engine/platform/WindowHost.h"
#include "engine/render/Camera.h"
#include "engine/render/Color.h"
#include "engine/scene/Scene.h"

#if __has_include("UiDemo.h")
#include "UiDemo.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
// Set only when the header is found. Without it the sample still builds, but leaves out the
// interface window, its check and the input scripts.
#define BS_SAMPLE_UI 1
#endif
#if __has_include("AgentsDemo.h")
#include "AgentsDemo.h"
#define BS_SAMPLE_AGENTS 1
#endif

using namespace eng;

namespace {

// What Parse read from the command line. A seconds value of 0 means no time limit in a window, but
// the headless demo turns it into 10 seconds. When ok is false, main exits with code 2 before
// opening anything.
struct Args {
    eng::WindowHostOptions host;
    bool check = false;
    std::string script;  // timed presses and drags instead of the mouse
    bool uncapped = false;
    bool console = false;  // the developer console open from the start  // no vertical sync, no
                           // pacing: to measure frame rates
    bool headless = false;
    int agents = 50;
    double seconds = 0.0;  // windowed: quit after this long (0: run until closed)
    unsigned seed = 1;
    std::string templateName;  // show this template instead of the sample room
    std::string view = "default";
    bool ok = true;
};

// Both bounds are allowed values. Text after the number, as in 12x, is refused, and on failure out
// keeps what it had, so the default in Args survives.
bool ParseInt(std::string_view flag, const char* text, int lo, int hi, int& out) {
    char* end = nullptr;
    const long v = std::strtol(text, &end, 10);
    if (!end || *end || v < lo || v > hi) {
        Log::Error("{} wants a whole number from {} to {}, not \"{}\"", flag, lo, hi, text);
        return false;
    }
    out = static_cast<int>(v);
    return true;
}

// Carries on after a bad option, so one run can report several mistakes. The &= on ok keeps an
// earlier failure from being overwritten by a later success. Rules that join several options are
// checked after the loop, which makes the order of options free.
Args Parse(int argc, char** argv) {
    Args a;
    a.host.window.title = "Bridal Studio engine sample";
    for (int i = 1; i < argc; ++i) {
        const std::string_view f = argv[i];
        const char* next = i + 1 < argc ? argv[i + 1] : nullptr;
        // Whatever follows counts as the value, even if it starts with dashes. Callers then read
        // argv[++i], which also stops the loop from taking the value for an option.
        auto needs = [&]() {
            if (next) return true;
            Log::Error("{} needs a value", f);
            a.ok = false;
            return false;
        };
        if (f == "--screenshot") {
            if (needs()) a.host.screenshotPath = argv[++i];
        } else if (f == "--frames") {
            if (needs()) a.ok &= ParseInt(f, argv[++i], 1, 1000000, a.host.screenshotFrames);
        } else if (f == "--width") {
            if (needs()) a.ok &= ParseInt(f, argv[++i], 64, 8192, a.host.window.width);
        } else if (f == "--height") {
            if (needs()) a.ok &= ParseInt(f, argv[++i], 64, 8192, a.host.window.height);
        } else if (f == "--msaa") {
            if (needs()) a.ok &= ParseInt(f, argv[++i], 0, 16, a.host.window.msaaSamples);
        } else if (f == "--script") {
            if (needs()) a.script = argv[++i];
        } else if (f == "--console") {
            a.host.devConsole = true;
            a.console = true;
        } else if (f == "--gles") {
            a.host.window.preferGles = true;
        } else if (f == "--uncapped") {
            a.uncapped = true;
        } else if (f == "--portrait") {
            a.host.window.portrait = true;
        } else if (f == "--dev") {
            a.host.devConsole = true;
        } else if (f == "--check") {
            a.check = true;
        } else if (f == "--template") {
            if (needs()) a.templateName = argv[++i];
        } else if (f == "--view") {
            if (needs()) {
                a.view = argv[++i];
                // Checked here so that a wrong name ends the program before a window is opened;
                // Build tests it again for other callers.
                if (!TemplateView::KnownView(a.view)) {
                    Log::Error("unknown --view {}", a.view);
                    a.ok = false;
                }
            }
        } else if (f == "--headless") {
            a.headless = true;
        } else if (f == "--agents") {
            if (needs()) a.ok &= ParseInt(f, argv[++i], 0, 100000, a.agents);
        } else if (f == "--seconds") {
            int s = 0;
            if (needs() && ParseInt(f, argv[++i], 0, 86400, s)) a.seconds = s;
        } else if (f == "--seed") {
            int s = 0;
            if (needs() && ParseInt(f, argv[++i], 0, 2147483647, s))
                a.seed = static_cast<unsigned>(s);
        } else {
            Log::Error("unknown option {}", f);
            a.ok = false;
        }
    }
    // With a screenshot path but no --frames, the count becomes 30.
    if (!a.host.screenshotPath.empty() && a.host.screenshotFrames == 0)
        a.host.screenshotFrames = 30;
    if (a.check && !a.templateName.empty()) {
        Log::Error("--check looks at the sample room, not at --template");
        a.ok = false;
    }
    // The check reads the captured picture, and the host is asked for one through the screenshot
    // path.
    if (a.check && a.host.screenshotPath.empty()) {
        Log::Error("--check needs --screenshot FILE.png");
        a.ok = false;
    }
    return a;
}

// Shows either the sample room or a template, decided by whether templateName is empty; the other
// member stays unbuilt. main has to fill in host, quitAfter, templateName and view before Run,
// because OnStart and OnFrame read them. After Run, main reads failed to choose the exit code.
class SampleApp : public HostApp {
  public:
    void OnStart() override {
        if (templateName.empty()) {
            room.Build(Engine::Get().GetScene());
        } else if (!templates.Build(Engine::Get().GetScene(), BS_SAMPLE_ASSET_DIR, templateName,
                                    view)) {
            // OnStart has no return value, so the failure is kept in a flag and the host is asked
            // to stop; main turns the flag into exit code 1.
            failed = true;
            if (host) host->RequestQuit();
        }
    }
    void OnFrame() override {
        const FrameTime& t = Engine::Get().Time();
        if (templateName.empty())
            room.Animate(t.time);
        else
            templates.Animate(t.time);
        // Measured in unscaled time, so --seconds means real seconds even when the animation clock
        // above is slowed or sped up.
        if (quitAfter > 0 && t.unscaledTime >= quitAfter && host) host->RequestQuit();
    }
    void OnFocusChanged(bool focus) override { Log::Info("focus {}", focus ? "gained" : "lost"); }
    void OnQuit() override {
        const FrameTime& t = Engine::Get().Time();
        Log::Info("sample quits after {} frames in {:.2f} s ({:.1f} frames per second)",
                  t.frameCount, t.unscaledTime,
                  t.unscaledTime > 0 ? static_cast<double>(t.frameCount) / t.unscaledTime : 0.0);
        const FrameTimings& a = Engine::Get().System<DevConsole>().Average();
        Log::Info(
            "frame {:.2f} ms: events {:.2f}, update {:.2f}, scene {:.2f}, interface {:.2f}, draw "
            "{:.2f}, "
            "present {:.2f}",
            a.total, a.events, a.update, a.build, a.ui, a.draw, a.present);
    }

    SampleRoom room;
    TemplateView templates;
    std::string templateName, view;
    bool failed = false;
    Host* host = nullptr;
    double quitAfter = 0;
};

void DrawPreviewWindow(const SampleRoom& room) {
    const auto& rt = room.preview();
    // With a template on show the room is never built and has no preview, so no window appears.
    // The same holds until the texture has an id.
    if (!rt || !rt->textureId()) return;
    const ImVec2 display = ImGui::GetIO().DisplaySize;
    // Bottom middle, between the room and the interface window on the right.
    ImGui::SetNextWindowPos(ImVec2(display.x * 0.62f, display.y - 10), ImGuiCond_Always,
                            ImVec2(1, 1));
    ImGui::Begin("Photo preview", nullptr,
                 ImGuiWindowFlags_NoResize | ImGuiWindowFlags_AlwaysAutoResize |
                     ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoFocusOnAppearing);
    // The second corner pair runs from (0, 1) to (1, 0), which turns the picture over vertically:
    // OpenGL textures start at the bottom row, ImGui images at the top.
    ImGui::Image(reinterpret_cast<ImTextureID>(static_cast<intptr_t>(rt->textureId())),
                 ImVec2(static_cast<float>(rt->width()), static_cast<float>(rt->height())),
                 ImVec2(0, 1), ImVec2(1, 0));
    ImGui::End();
}

// Looks at the spots the room knows in the written picture.
int CheckScreenshot(const WindowHost& host, const SampleRoom& room) {
    // Four bytes per pixel, top row first. One bad spot does not end the check: failures are
    // counted and logged, and the result is 1 if there was at least one.
    const auto& px = host.LastCapture();
    const glm::ivec2 size = host.LastCaptureSize();
    const Camera* cam = room.mainCamera();
    if (px.empty() || !cam) {
        Log::Error("check: no captured frame");
        return 1;
    }
    int failures = 0;
    const glm::vec2 screen(size);
    for (const SampleProbe& p : room.Probes()) {
        glm::vec3 s = cam->WorldToScreenPoint(p.world, screen);
        // The shift is given in world units at the point's own distance, so it is divided by the
        // size of a pixel there: 0.5 units at 0.01 units per pixel move the spot 50 pixels right.
        s.x += p.screenShift / cam->WorldUnitsPerPixel(s.z, screen.y);
        const int x = static_cast<int>(std::floor(s.x));
        // Screen y grows upwards while picture rows grow downwards: in a 720 high picture, y 0.5
        // is row 719 and y 719.5 is row 0.
        const int row = size.y - 1 - static_cast<int>(std::floor(s.y));
        if (x < 0 || x >= size.x || row < 0 || row >= size.y) {
            Log::Error("check: {} is off screen at ({:.0f}, {:.0f})", p.name, s.x, s.y);
            ++failures;
            continue;
        }
        const uint8_t* c =
            &px[(static_cast<size_t>(row) * static_cast<size_t>(size.x) + static_cast<size_t>(x)) *
                4];
        const glm::vec4 got(c[0] / 255.0f, c[1] / 255.0f, c[2] / 255.0f, 1.0f);
        const glm::vec4 d = glm::abs(got - p.color);
        // Red, green and blue must each be within the tolerance; alpha is not compared.
        const bool ok = d.x <= p.tolerance && d.y <= p.tolerance && d.z <= p.tolerance;
        if (ok) {
            Log::Info("check: {} at ({}, {}) is {} as expected", p.name, x, row, FormatColor(got));
        } else {
            Log::Error("check: {} at ({}, {}) is {}, expected {}", p.name, x, row, FormatColor(got),
                       FormatColor(p.color));
            ++failures;
        }
    }
#ifdef BS_SAMPLE_UI
    // The interface window: its panel colour just inside its left edge, halfway down.
    auto* win = Engine::Get().GetScene().Find("UIRoot/NormalPanel/Win_UiDemo");
    auto* rect = win ? win->GetComponent<ui::RectTransform>() : nullptr;
    if (!rect) {
        Log::Error("check: the interface window is missing");
        ++failures;
    } else {
        const auto& r = rect->rect();
        // Eight units in from the left lies on bare panel, since the list starts 20 units in.
        // Halfway down also keeps clear of the rounded corners. LocalToScreen turns canvas units
        // into pixels.
        const glm::vec2 s = Engine::Get().System<ui::UiSystem>().LocalToScreen(
            *rect, {r.min.x + 8.0f, (r.min.y + r.max.y) * 0.5f});
        const int x = static_cast<int>(s.x);
        const int row = size.y - 1 - static_cast<int>(s.y);
        if (x < 0 || x >= size.x || row < 0 || row >= size.y) {
            Log::Error("check: the interface window is off screen");
            ++failures;
        } else {
            const uint8_t* c = &px[(static_cast<size_t>(row) * static_cast<size_t>(size.x) +
                                    static_cast<size_t>(x)) *
                                   4];
            const glm::vec4 got(c[0] / 255.0f, c[1] / 255.0f, c[2] / 255.0f, 1.0f);
            // The panel is 96% opaque, so it gives at least (0.96, 0.931, 0.912). The scene behind
            // can add up to 0.04 per channel, which the tolerance of 0.06 covers.
            const glm::vec3 want = glm::vec3(1.0f, 0.97f, 0.95f) * 0.96f;  // over the dark scene
            if (glm::all(glm::lessThan(glm::abs(glm::vec3(got) - want), glm::vec3(0.06f)))) {
                Log::Info("check: interface window panel at ({}, {}) is {} as expected", x, row,
                          FormatColor(got));
            } else {
                Log::Error("check: interface window panel at ({}, {}) is {}", x, row,
                           FormatColor(got));
                ++failures;
            }
        }
    }
#endif
    return failures == 0 ? 0 : 1;
}

}  // namespace

// Runs in a fixed order: arguments, window, fonts, interface, console, main loop, check, close.
// Exit code 2 stands for bad arguments, an unreadable script or a demo this build lacks, and 1 for
// no window, a failed template or a failed check.
int main(int argc, char** argv) {
    Log::Init("", true);
    Args args = Parse(argc, argv);
    if (!args.ok) return 2;

    if (args.headless) {
#ifdef BS_SAMPLE_AGENTS
        return RunAgentsDemo(args.agents, args.seconds > 0 ? args.seconds : 10.0, args.seed);
#else
        Log::Error("this build has no headless agents demo");
        return 2;
#endif
    }

    SampleApp app;
    WindowHost host;
    app.host = &host;
    app.quitAfter = args.seconds;
    app.templateName = args.templateName;
    app.view = args.view;
    if (args.uncapped) Engine::Get().Display().vSyncCount = 0;
    if (!host.Open(args.host)) {
        Log::Error("no window: set DISPLAY (e.g. under Xvfb) or SDL_VIDEODRIVER=offscreen");
        return 1;
    }
    // World labels: a bold face baked large stays sharp when labels scale. Added before the
    // interface bakes its fonts and sprites into the same atlas.
    ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
    ImFont* labelFont = nullptr;
    const std::string bold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
    // The file is opened once just to see that it exists, because ImGui treats a font file it
    // cannot load as a programming error and may assert. Where the font is not installed,
    // labelFont stays null.
    if (std::FILE* f = std::fopen(bold.c_str(), "rb")) {
        std::fclose(f);
        labelFont = atlas.AddFontFromFileTTF(bold.c_str(), 48.0f);
    }
    host.SetWorldFont(labelFont);
#ifdef BS_SAMPLE_UI
    ConnectUiDemo(host, BS_SAMPLE_ASSET_DIR);
    {
        // The interface root scaled as the game scales its own: tall screens match width.
        const Screen& screen = Engine::Get().System<Screen>();
        const bool portrait = screen.orientation() == ScreenOrientation::Portrait;
        // 0 fits the interface to the screen's width and 1 to its height. A 720 by 1280 screen has
        // aspect 0.5625 and gives about 0.01, aspect 0.66 gives 0.5, and 1280 by 720 is clamped to
        // 1.
        const float match = std::clamp((screen.aspect() - 0.56f) * 5.0f, 0.0f, 1.0f);
        Engine::Get().System<ui::UiSystem>().CreateLayeredRoot(
            Engine::Get().GetScene(), "UIRoot",
            portrait ? glm::vec2(720, 1280) : glm::vec2(1280, 720), match);
    }
    // Has to follow CreateLayeredRoot, because BuildUiDemo reuses an existing UIRoot and would
    // otherwise make one with a fixed scale.
    if (args.templateName.empty()) BuildUiDemo(Engine::Get().GetScene(), BS_SAMPLE_ASSET_DIR);
    if (!args.script.empty() && !Engine::Get().System<InputSystem>().LoadScriptFile(args.script))
        return 2;
    // The builder and the console buttons below hold app by reference, so app has to live until
    // the host has stopped running.
    host.SetUiBuilder([&app] {
        Engine::Get().System<ui::UiSystem>().DrawImGui();
        DrawPreviewWindow(app.room);
    });
#else
    if (!args.script.empty()) Log::Warning("this build has no input scripts; --script is ignored");
    host.SetUiBuilder([&app] { DrawPreviewWindow(app.room); });
#endif
    // The developer windows keep the interface's small font, not the labels' large one.
    for (ImFont* f : atlas.Fonts)
        if (f != labelFont) {
            // With no default set, ImGui takes the first font in the atlas, which would be the
            // large label font added above.
            ImGui::GetIO().FontDefault = f;
            break;
        }
    DevConsole& console = Engine::Get().System<DevConsole>();
    console.AddButton("Add cash", [&app] { app.room.AddCash(1000); });
    console.AddButton("Upgrade burst", [&app] { app.room.PlayBurst(); });
    console.SetVisible(args.console);
    host.SetApp(&app);
    int rc = host.Run();
    if (app.failed) rc = 1;
    // Needs the last capture and the live interface objects, so it runs before Close, and only if
    // the run itself went well.
    if (rc == 0 && args.check) rc = CheckScreenshot(host, app.room);
    host.Close();
    return rc;
}
