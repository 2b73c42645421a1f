// Windows, headless with the shipped templates and tables on a fresh first shop: the first
// creation of each window from its template, closing and opening again (with a frame between,
// as a player's taps have), and one frame of the HUD's draw data with and without the
// reception's upgrade window open.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <string_view>

#include "bench/harness/BenchHarness.h"
#include "boot/GameComponents.h"
#include "core/LocalAssetMgr.h"
#include "core/LocalSave.h"
#include "economy/CurrencyMgr.h"
#include "economy/FactoryMgr.h"
#include "engine/base/Log.h"
#include "engine/base/SingletonRegistry.h"
#include "engine/core/Engine.h"
#include "engine/host/EngineComponents.h"
#include "engine/input/InputSystem.h"
#include "engine/prefs/MemoryPrefs.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Scene.h"
#include "engine/time/WallClock.h"
#include "engine/ui/UiSystem.h"
#include "refdata/RefDataMgr.h"
#include "research/ResearchMgr.h"
#include "ui/BaseWindow.h"
#include "ui/RoomUpgradeWindow.h"
#include "ui/UIRootTwoD.h"
#include "ui/WindowMgr.h"

using namespace eng;

namespace {

// The shipped tables and a fresh first shop, the UI on a portrait phone screen.
void FreshWorld() {
    Log::SetConsoleLevel(LogLevel::Error);
    SingletonRegistry::DestroyAll();
    Engine::Reset();
    Engine::Get().SetClock(std::make_unique<ManualClock>(1773144000000, 0));
    LocalSave::SetStore(std::make_unique<MemoryPrefs>());
    RefDataMgr::Instance().LoadAll();
    CurrencyMgr::Instance().Init(FactoryMgr::StoredFactoryID());
    ResearchMgr::Instance().Init();
    FactoryMgr::Instance().Init();
    Engine::Get().System<InputSystem>().SetScreenSize({1080, 1920});
    auto& ui = Engine::Get().System<ui::UiSystem>();
    ui.Sprites().SetRoot(BS_DEFAULT_ASSET_DIR "/Atlas");
    ui.Atlas();
    LocalAssetMgr::Instance().SetRoot(BS_DEFAULT_ASSET_DIR);
    RegisterEngineComponents();
    RegisterGameComponents();
    UIRootTwoD::Instance();
}

void EndWorld() {
    SingletonRegistry::DestroyAll();
    Engine::Reset();
}

void Frame() {
    Engine::Get().Time().Advance(1.0 / 60.0);
    WindowMgr::Instance().Update(1.0f / 60.0f);
    Engine::Get().UpdateSystems();
    Engine::Get().EndFrame();
}

// Components a window template needs are known only after registration.
bool Registered(benchmark::State& state) {
    return bench::Require(state, ComponentRegistry::Has("RectTransform"),
                          "UI components are not registered");
}

// Template read from disk and parsed, copied, its children bound: what the first opening pays.
void BM_WindowFirstCreation(benchmark::State& state, const char* name) {
    FreshWorld();
    if (!Registered(state)) return EndWorld();
    for (auto _ : state) {
        state.PauseTiming();
        WindowMgr::Instance().Clear();
        for (GameObject* root :
             {UIRootTwoD::Instance().normalCanvas, UIRootTwoD::Instance().systemCanvas})
            for (GameObject* c : root->children())
                Engine::Get().GetScene().Destroy(c);
        Engine::Get().EndFrame();
        LocalAssetMgr::Instance().SetRoot(BS_DEFAULT_ASSET_DIR);  // drops the parsed templates
        state.ResumeTiming();
        if (!bench::Require(state, WindowMgr::Instance().GetWindow(name) != nullptr,
                            std::string(name) + " was not made"))
            break;
    }
    EndWorld();
}
BENCHMARK_CAPTURE(BM_WindowFirstCreation, TopDataWindow, "TopDataWindow")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WindowFirstCreation, MainWindow, "MainWindow")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WindowFirstCreation, WorkingTipWindow, "WorkingTipWindow")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WindowFirstCreation, RoomUpgradeWindow, "RoomUpgradeWindow")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WindowFirstCreation, VaultUpgradeWindow, "VaultUpgradeWindow")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WindowFirstCreation, BuildWindow, "BuildWindow")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WindowFirstCreation, WorldWindow, "WorldWindow")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WindowFirstCreation, LoadingWindow, "LoadingWindow")
    ->Unit(benchmark::kMillisecond);

// Close and open again a made window, one frame between (its mask and scale animation run
// and closed windows are let go at the frame's end, as in the game).
void BM_WindowReopen(benchmark::State& state, const char* name) {
    FreshWorld();
    if (!Registered(state)) return EndWorld();
    auto& mgr = WindowMgr::Instance();
    const bool upgrade = std::string_view(name) == "RoomUpgradeWindow";
    FactoryInfo* shop = FactoryMgr::Instance().GetCurrentFactory();
    const auto open = [&] {
        if (upgrade)
            RoomUpgradeWindow::SetData(shop, AreaType::Reception);
        else
            mgr.OpenWindow(name);
    };
    open();
    Frame();
    BaseWindow* win = mgr.GetWindow(name);
    if (!bench::Require(state, win && win->hasOpen, std::string(name) + " did not open"))
        return EndWorld();
    for (auto _ : state) {
        mgr.CloseWindow(name);
        Frame();
        open();
        Frame();
    }
    state.counters["masks"] = static_cast<double>(mgr.maskItemViewList.size());
    EndWorld();
}
BENCHMARK_CAPTURE(BM_WindowReopen, WorkingTipWindow, "WorkingTipWindow")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_WindowReopen, RoomUpgradeWindow, "RoomUpgradeWindow")
    ->Unit(benchmark::kMicrosecond);

// One frame of the HUD: layout, input and the draw data of its windows; upgrade:1 adds the
// reception's upgrade window with its rows bound to the shipped tables.
void BM_HudFrameDrawData(benchmark::State& state) {
    FreshWorld();
    if (!Registered(state)) return EndWorld();
    WindowMgr::Instance().OpenWindow("MainWindow");
    WindowMgr::Instance().OpenWindow("TopDataWindow");
    if (state.range(0))
        RoomUpgradeWindow::SetData(FactoryMgr::Instance().GetCurrentFactory(), AreaType::Reception);
    else
        WindowMgr::Instance().OpenWindow("WorkingTipWindow");
    for (int i = 0; i < 30; ++i)
        Frame();
    auto& ui = Engine::Get().System<ui::UiSystem>();
    int vertices = 0;
    for (auto _ : state) {
        Frame();
        vertices = ui.BuildDrawData().TotalVtxCount;
        benchmark::DoNotOptimize(vertices);
    }
    bench::Require(state, vertices > 0, "the HUD drew nothing");
    state.counters["vertices"] = vertices;
    EndWorld();
}
BENCHMARK(BM_HudFrameDrawData)->ArgName("upgrade")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
