#include "BrowserRun.h"

#include <cstdio>
#include <string>
#include <utility>

#include "WindowedRun.h"
#include "core/ILanguageSeam.h"
#include "core/LocalSave.h"
#include "core/Seam.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/BrowserHost.h"
#include "engine/prefs/MemoryPrefs.h"
#include "engine/scene/GameObject.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include <fmt/format.h>

// For the page's tests: where an object (an InputScript target path) is on the screen, as
// "x y width height" in pixels from the bottom-left, or "" when it is not shown.
extern "C" EMSCRIPTEN_KEEPALIVE const char* bs_locate(const char* path) {
    static std::string out;  // handed to JavaScript, read before the next call
    out.clear();
    eng::GameObject* go = path ? eng::InputScript::FindTarget(path) : nullptr;
    if (!go || !go->activeInHierarchy()) return out.c_str();
    auto& input = eng::Engine::Get().System<eng::InputSystem>();
    if (auto p = input.ResolveObjectPoint(*go)) {
        const glm::vec2 size = input.ScreenSize();
        out = fmt::format("{:.1f} {:.1f} {:.0f} {:.0f}", p->x, p->y, size.x, size.y);
    }
    return out.c_str();
}
#endif

namespace {

struct BrowserRunState {
    Options options;
    std::unique_ptr<eng::HostApp> app;
    std::unique_ptr<PseudoLanguage> pseudo;
    std::unique_ptr<WindowedRun> run;
};

}  // namespace

int RunInBrowser(const Options& o, std::unique_ptr<eng::HostApp> app,
                 std::unique_ptr<PseudoLanguage> pseudo) {
    auto state = std::make_unique<BrowserRunState>();
    state->options = o;
    state->app = std::move(app);
    state->pseudo = std::move(pseudo);
    state->run = std::make_unique<WindowedRun>(state->options, *state->app);
    if (!state->run->Open(true)) {
        eng::Log::Error("no WebGL 2 context: the game cannot run in this browser");
        std::fprintf(stderr, "bridal-studio: no WebGL 2 context\n");
        return 1;
    }
    BrowserRunState* s = state.release();  // the browser's loop owns it from here
    eng::BrowserHostOptions options;
    options.finished = [s] {
        s->run->Finish();
        eng::Log::Info("bye");
        eng::Log::Flush();
        // Close the store (checkpoint) so the page's last copy holds everything.
        LocalSave::SetStore(std::make_unique<eng::MemoryPrefs>());
        if (s->pseudo) Seam<ILanguageSeam>::Unset(s->pseudo.get());
        delete s;
    };
    eng::BrowserHost::Start(s->run->Host(), std::move(options));
    return 0;
}
