// engine-sample: the engine's windowed host on a small studio scene.
//   engine-sample [--width W --height H] [--portrait] [--dev]
//   engine-sample --screenshot FILE.png --frames N [--check]
//   engine-sample --headless --agents N --seconds S [--seed X]
#include <imgui.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "SampleRoom.h"
#include "engine/host/Engine.h"
#include "engine/host/Log.h"
#include "engine/platform/WindowHost.h"
#include "engine/render/Camera.h"
#include "engine/render/Color.h"

#if __has_include("AgentsDemo.h")
#include "AgentsDemo.h"
#define BS_SAMPLE_AGENTS 1
#endif

using namespace eng;

namespace {

struct Args {
    eng::WindowHostOptions host;
    bool check = false;
    bool headless = false;
    int agents = 50;
    double seconds = 10.0;
    unsigned seed = 1;
    bool ok = true;
};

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

Args Parse(int argc, char** argv) {
    Args a;
    a.host.window.title = "Bridal Studio engine sample";
    for (int i = 1; i < argc; ++i) {
        const std::string_view f = argv[i];
        const char* next = i + 1 < argc ? argv[i + 1] : nullptr;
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
        } else if (f == "--portrait") {
            a.host.window.portrait = true;
        } else if (f == "--dev") {
            a.host.devConsole = true;
        } else if (f == "--check") {
            a.check = true;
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
    if (!a.host.screenshotPath.empty() && a.host.screenshotFrames == 0)
        a.host.screenshotFrames = 30;
    if (a.check && a.host.screenshotPath.empty()) {
        Log::Error("--check needs --screenshot FILE.png");
        a.ok = false;
    }
    return a;
}

class SampleApp : public HostApp {
  public:
    void OnStart() override { room.Build(Engine::Get().GetScene()); }
    void OnFrame() override { room.Animate(Engine::Get().Time().time); }
    void OnFocusChanged(bool focus) override { Log::Info("focus {}", focus ? "gained" : "lost"); }
    void OnQuit() override {
        Log::Info("sample quits after {:.2f} s", Engine::Get().Time().unscaledTime);
    }

    SampleRoom room;
};

void DrawPreviewWindow(const SampleRoom& room) {
    const auto& rt = room.preview();
    if (!rt || !rt->textureId()) return;
    const ImVec2 display = ImGui::GetIO().DisplaySize;
    ImGui::SetNextWindowPos(ImVec2(display.x - 10, display.y - 10), ImGuiCond_Always, ImVec2(1, 1));
    ImGui::Begin("Photo preview", nullptr,
                 ImGuiWindowFlags_NoResize | ImGuiWindowFlags_AlwaysAutoResize |
                     ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoFocusOnAppearing);
    ImGui::Image(reinterpret_cast<ImTextureID>(static_cast<intptr_t>(rt->textureId())),
                 ImVec2(static_cast<float>(rt->width()), static_cast<float>(rt->height())),
                 ImVec2(0, 1), ImVec2(1, 0));
    ImGui::End();
}

// Looks at the spots the room knows in the written picture.
int CheckScreenshot(const WindowHost& host, const SampleRoom& room) {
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
        s.x += p.screenShift / cam->WorldUnitsPerPixel(s.z, screen.y);
        const int x = static_cast<int>(std::floor(s.x));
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
        const bool ok = d.x <= p.tolerance && d.y <= p.tolerance && d.z <= p.tolerance;
        if (ok) {
            Log::Info("check: {} at ({}, {}) is {} as expected", p.name, x, row, FormatColor(got));
        } else {
            Log::Error("check: {} at ({}, {}) is {}, expected {}", p.name, x, row, FormatColor(got),
                       FormatColor(p.color));
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    Log::Init("", true);
    Args args = Parse(argc, argv);
    if (!args.ok) return 2;

    if (args.headless) {
#ifdef BS_SAMPLE_AGENTS
        return RunAgentsDemo(args.agents, args.seconds, args.seed);
#else
        Log::Error("this build has no headless agents demo");
        return 2;
#endif
    }

    SampleApp app;
    WindowHost host;
    if (!host.Open(args.host)) {
        Log::Error("no window: set DISPLAY (e.g. under Xvfb) or SDL_VIDEODRIVER=offscreen");
        return 1;
    }
    // World labels draw with ImGui's default font: a TTF baked large stays sharp when scaled.
    const char* font = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
    if (std::FILE* f = std::fopen(font, "rb")) {
        std::fclose(f);
        ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
        if (atlas.Fonts.empty()) atlas.AddFontDefault();  // stays the windows' font
        host.SetWorldFont(atlas.AddFontFromFileTTF(font, 48.0f));
    }
    host.SetApp(&app);
    host.SetUiBuilder([&app] { DrawPreviewWindow(app.room); });
    int rc = host.Run();
    if (rc == 0 && args.check) rc = CheckScreenshot(host, app.room);
    host.Close();
    return rc;
}
