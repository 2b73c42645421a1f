// bridal-studio: parses the command line, picks a host and boots the game.
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <utility>

#include "BrowserRun.h"
#include "DevCommands.h"
#include "Options.h"
#include "PseudoLanguage.h"
#include "WindowedRun.h"
#include "boot/GameApp.h"
#include "core/GameRandom.h"
#include "core/LocalAssetMgr.h"
#include "core/LocalSave.h"
#include "core/SaveSchema.h"
#include "core/Seam.h"
#include "engine/anim/AnimatorSystem.h"
#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/host/Host.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/ErrorDialog.h"
#include "engine/platform/SdlAudioDevice.h"
#include "engine/prefs/SavePath.h"
#include "engine/prefs/SaveTransfer.h"
#include "engine/prefs/SqlitePrefs.h"
#include "engine/time/WallClock.h"
#include "engine/ui/UiSystem.h"
#include "refdata/LanguageColumns.h"
#include "refdata/LanguageMgr.h"
#include "services/ServiceSettings.h"
#include "services/Services.h"
#include "ui/LayoutCheck.h"
#include "ui/SettingSaveFiles.h"
#include "ui/UiDump.h"
#include "world/WorldStats.h"

namespace {
volatile std::sig_atomic_t g_quit = 0;
void OnSignal(int) {
    g_quit = 1;
}
// A closed terminal ends the game like SIGTERM: windowed SDL turns that into a quit, headless
// OnSignal ends the loop; either way the save is closed and "bye" logged.
void OnHangUp(int) {
    std::raise(SIGTERM);
}

// Checked once a frame: a script's quit ends the run; its shots need a window, or check the
// layout of what is open.
bool ScriptStep(LayoutCheck* layout) {
    auto& input = eng::Engine::Get().System<eng::InputSystem>();
    if (std::string shot = input.TakeScriptShot(); !shot.empty()) {
        if (layout)
            layout->Run(shot);
        else
            eng::Log::Info("script shot {} skipped: a headless run draws nothing", shot);
    }
    return input.ScriptQuitRequested();
}

int RunHeadless(const Options& o, eng::HeadlessHost& host) {
    std::unique_ptr<LayoutCheck> check;
    if (!o.layoutCheck.empty()) check = std::make_unique<LayoutCheck>();
    auto ScriptQuit = [&check] { return ScriptStep(check.get()); };
    if (o.frames) {
        // Frame by frame, so Ctrl-C and SIGTERM end a bounded run like an unbounded one.
        for (uint64_t i = 0; i < *o.frames && !g_quit && !host.QuitRequested() && !ScriptQuit();
             ++i)
            host.RunFrames(1);
    } else if (o.seconds) {
        // Game time, as the windowed run counts it (scaled by --time-scale); a scale of 0 would
        // never get there, so then the unscaled steps count.
        const double limit = *o.seconds;
        uint64_t frames = 0;
        while (!g_quit && !host.QuitRequested() && !ScriptQuit() &&
               eng::Engine::Get().Time().time < limit) {
            host.RunFrames(1);
            ++frames;
            if (o.timeScale <= 0 && static_cast<double>(frames) * host.Step() >= limit) break;
        }
    } else {
        // No limit: run at real-time pace until interrupted. Each frame ends one step after the
        // last one's end, so the sleep absorbs the frame's own work and the pace holds.
        const auto step = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
            std::chrono::duration<double>(host.Step()));
        auto deadline = std::chrono::steady_clock::now();
        while (!g_quit && !host.QuitRequested() && !ScriptQuit()) {
            host.RunFrames(1);
            deadline += step;
            const auto now = std::chrono::steady_clock::now();
            if (deadline + step < now) deadline = now;  // a stall: no burst to catch up
            std::this_thread::sleep_until(deadline);
        }
    }
    if (!o.uiDump.empty()) UiDump::Write(o.uiDump);
    int rc = 0;
    if (check && !check->Write(o.layoutCheck)) rc = 1;
    host.Shutdown();
    return rc;
}
}  // namespace

int main(int argc, char** argv) {
    Options o = ParseOptions(argc, argv);
    if (o.help) {
        std::fputs(UsageText(), stdout);
        return 0;
    }
    if (!o.error.empty()) {
        std::fprintf(stderr, "bridal-studio: %s\n\n%s", o.error.c_str(), UsageText());
        return 2;
    }

    const std::filesystem::path save = eng::SavePath(o.savePath);
    const std::string logPath =
        o.logPath.empty() ? (save.parent_path() / "bridal-studio.log").string() : o.logPath;
    eng::Log::Init(logPath, true);
    eng::Log::Info("save file {}", save.string());

    auto clock = std::make_unique<eng::SystemClock>();
    clock->SetOffsetSeconds(o.clockOffset);
    if (o.clockOffset != 0) eng::Log::Warning("wall clock shifted by {} s", o.clockOffset);
    eng::Engine::Get().SetClock(std::move(clock));
    eng::Engine::Get().Time().timeScale = o.timeScale;
    if (o.seed) GameRandom::Instance().Seed(*o.seed);
    const AssetRootChoice assets = LocalAssetMgr::FindRoot(o.assetDir, ExecutablePath(argv[0]));
    if (assets.dir.empty()) {
        // Without tables there is no studio to run: say so where the player looks.
        eng::Log::Error("{}", assets.error);
        eng::Log::Flush();
        std::fprintf(stderr, "bridal-studio: %s\n", assets.error.c_str());
        if (!o.headless) eng::ErrorDialog::Show("Bridal Studio cannot start", assets.error);
        return 1;
    }
    eng::Log::Info("assets {} ({})", assets.dir, assets.reason);
    LocalAssetMgr::Instance().SetRoot(assets.dir);
    // An import the player confirmed in the settings waits beside the save for this start.
    std::string importNote;  // logged by the import itself
    SettingSaveFiles::ApplyPendingImport(save, importNote);
    if (!o.importSave.empty()) {
        std::filesystem::path backup;
        std::string why;
        if (!eng::SaveTransfer::Import(o.importSave, save, SaveSchema::VERSION_KEY,
                                       SaveSchema::kCurrentVersion, backup, why,
                                       SaveSchema::CheckValues)) {
            eng::Log::Error("import of {} refused: {}", o.importSave, why);
            std::fprintf(stderr, "bridal-studio: import refused: %s\n", why.c_str());
            return 1;
        }
        eng::Log::Info("imported {} into {}{}", o.importSave, save.string(),
                       backup.empty() ? "" : "; the old save is kept as " + backup.string());
        return 0;
    }
    auto store = std::make_unique<eng::SqlitePrefs>(save);
    if (store->LockedByAnother()) {
        // Playing on would show an empty game and throw its progress away.
        std::fprintf(stderr, "bridal-studio: the save %s is in use by another running game\n",
                     save.string().c_str());
        eng::Log::Error("another game is running on {}; not starting", save.string());
        if (!o.headless && o.screenshot.empty())
            eng::ErrorDialog::Show("Bridal Studio is already running",
                                   "Another Bridal Studio is running on this save. Switch to "
                                   "that window, or close it before starting again.");
        return 3;
    }
    if (!o.exportSave.empty()) {
        std::string why;
        if (!eng::SaveTransfer::Export(*store, o.exportSave, SaveSchema::VERSION_KEY, why)) {
            eng::Log::Error("export to {} failed: {}", o.exportSave, why);
            std::fprintf(stderr, "bridal-studio: export failed: %s\n", why.c_str());
            return 1;
        }
        eng::Log::Info("exported {} to {}", save.string(), o.exportSave);
        return 0;
    }
    LocalSave::SetStore(std::move(store));
    // As if the player had picked it: the boot's language choice keeps a stored language.
    if (o.lang >= 0) LocalSave::SetInt(LanguageMgr::CUR_LANGUAGE_KEY, o.lang);
    ServiceSettings services;
#ifdef __EMSCRIPTEN__
    // The save's folder is copied to browser storage; analytics stay in memory.
    services.analyticsDir = "/tmp";
#else
    services.analyticsDir = save.parent_path().string();  // analytics sit next to the save
#endif
    Services::Instance().Configure(services);
    eng::Engine::Get().System<eng::AnimatorSystem>().SetAssetRoot(LocalAssetMgr::Instance().Root());

    auto& ui = eng::Engine::Get().System<eng::ui::UiSystem>();
    ui.Sprites().SetRoot(LocalAssetMgr::Instance().Root() + "/Atlas");
    // The translations' Korean, Japanese and traditional Chinese characters get baked too.
    eng::ui::UiAtlasOptions atlas;
    atlas.glyphTextFiles = {LocalAssetMgr::Instance().Root() + "/refdata/language.txt"};
    atlas.glyphText = LanguageColumns::AllNames();
    // Only the stored language's characters at start; the rest when a CJK text first shows.
    atlas.glyphsOnDemand = true;
    if (const int slot =
            LanguageColumns::SlotOf(LocalSave::GetInt(LanguageMgr::CUR_LANGUAGE_KEY, -1));
        slot >= 0)
        atlas.glyphTextColumn = LanguageColumns::kAll[static_cast<size_t>(slot)].column;
    ui.SetAtlasOptions(atlas);
    if (!o.script.empty() &&
        !eng::Engine::Get().System<eng::InputSystem>().LoadScriptFile(o.script)) {
        eng::Log::Error("input script {} could not be read", o.script);
        return 2;
    }

    // Before the boot wires the language lookup, so the test texts stay in its place.
    std::unique_ptr<PseudoLanguage> pseudo = PseudoLanguage::Make(o.pseudoLang);
    if (pseudo) Seam<ILanguageSeam>::Set(pseudo.get());

    RegisterDevCommands();
    std::signal(SIGHUP, OnHangUp);
    auto app = std::make_unique<GameApp>();
#ifdef __EMSCRIPTEN__
    // The browser runs the frames after main returns; the run keeps what they use.
    eng::Engine::Get().System<eng::Audio>().SetDevice(std::make_unique<eng::SdlAudioDevice>());
    return RunInBrowser(o, std::move(app), std::move(pseudo));
#endif
    int rc = 0;
    bool ran = false;
    // SDL would fall back to an offscreen window nobody sees and draw it on every core.
    const bool noDisplay = !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY") &&
                           !std::getenv("SDL_VIDEODRIVER") && o.screenshot.empty();
    if (!o.headless && noDisplay)
        eng::Log::Info("no display (DISPLAY is not set); running headless");
    if (!o.headless && !noDisplay) {
        // Only a window plays sound: headless runs leave the audio device alone.
        eng::Engine::Get().System<eng::Audio>().SetDevice(std::make_unique<eng::SdlAudioDevice>());
        ran = RunWindowed(o, *app, rc);
        if (!ran) {
            eng::Log::Warning("no window could be opened; running headless");
            eng::Engine::Get().System<eng::Audio>().SetDevice(nullptr);
        }
    }
    if (!ran) {
        // Windowed, SDL turns these signals into a quit event; headless they end the loop.
        std::signal(SIGINT, OnSignal);
        std::signal(SIGTERM, OnSignal);
        eng::HeadlessHost host;
        // A virtual screen of the window's size, so world taps and scripts aim as they would.
        int w = o.width, h = o.height;
        if (o.portrait != (h > w)) std::swap(w, h);
        eng::Engine::Get().System<eng::InputSystem>().SetScreenSize(
            {static_cast<float>(w), static_cast<float>(h)});
        host.SetApp(app.get());
        rc = RunHeadless(o, host);
    }
    if (!o.statsPath.empty() && !WorldStats::Instance().Write(o.statsPath) && rc == 0) rc = 1;
    eng::Log::Info("bye");
    eng::Log::Flush();
    // Close the store (checkpoint) before the process ends.
    LocalSave::SetStore(std::make_unique<eng::MemoryPrefs>());
    if (pseudo) Seam<ILanguageSeam>::Unset(pseudo.get());
    return rc;
}
