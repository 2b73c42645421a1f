// The upgrade, vault, build, world and loading windows: first creation from the shipped
// template, a reopening, and one frame of the HUD with the reception's upgrade window open
// (its rows bound to the shipped tables), headless.
#include <benchmark/benchmark.h>

#include <memory>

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
#include "engine/scene/Scene.h"
#include "engine/time/WallClock.h"
#include "engine/ui/UiSystem.h"
#include "refdata/RefDataMgr.h"
#include "research/ResearchMgr.h"
#include "ui/MaskItemView.h"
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
    eng::RegisterEngineComponents();
    RegisterGameComponents();
    UIRootTwoD::Instance();
}

void Frame() {
    Engine::Get().Time().Advance(1.0 / 60.0);
    WindowMgr::Instance().Update(1.0f / 60.0f);
    Engine::Get().UpdateSystems();
    Engine::Get().EndFrame();
}

void BM_UpgradeWindowFirstCreation(benchmark::State& state, const char* name) {
    FreshWorld();
    for (auto _ : state) {
        state.PauseTiming();
        WindowMgr::Instance().Clear();
        for (GameObject* c : UIRootTwoD::Instance().normalCanvas->children())
            Engine::Get().GetScene().Destroy(c);
        for (GameObject* c : UIRootTwoD::Instance().systemCanvas->children())
            Engine::Get().GetScene().Destroy(c);
        Engine::Get().EndFrame();
        LocalAssetMgr::Instance().SetRoot(BS_DEFAULT_ASSET_DIR);  // drops the parsed templates
        state.ResumeTiming();
        benchmark::DoNotOptimize(WindowMgr::Instance().GetWindow(name));
    }
    SingletonRegistry::DestroyAll();
    Engine::Reset();
}
BENCHMARK_CAPTURE(BM_UpgradeWindowFirstCreation, RoomUpgradeWindow, "RoomUpgradeWindow")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_UpgradeWindowFirstCreation, VaultUpgradeWindow, "VaultUpgradeWindow")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_UpgradeWindowFirstCreation, BuildWindow, "BuildWindow")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_UpgradeWindowFirstCreation, WorldWindow, "WorldWindow")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_UpgradeWindowFirstCreation, LoadingWindow, "LoadingWindow")
    ->Unit(benchmark::kMillisecond);

// Close and open again the reception's upgrade window, its rows rebound each time.
void BM_RoomUpgradeReopen(benchmark::State& state) {
    FreshWorld();
    FactoryInfo* shop = FactoryMgr::Instance().GetCurrentFactory();
    RoomUpgradeWindow::SetData(shop, AreaType::Reception);
    for (auto _ : state) {
        WindowMgr::Instance().CloseWindow<RoomUpgradeWindow>();
        RoomUpgradeWindow::SetData(shop, AreaType::Reception);
    }
    SingletonRegistry::DestroyAll();
    Engine::Reset();
}
BENCHMARK(BM_RoomUpgradeReopen)->Unit(benchmark::kMicrosecond);

// One frame of the HUD with the upgrade window open: layout, input and the draw data.
void BM_HudAndUpgradeWindowFrame(benchmark::State& state) {
    FreshWorld();
    WindowMgr::Instance().OpenWindow("MainWindow");
    WindowMgr::Instance().OpenWindow("TopDataWindow");
    RoomUpgradeWindow::SetData(FactoryMgr::Instance().GetCurrentFactory(), AreaType::Reception);
    for (int i = 0; i < 30; ++i)
        Frame();
    auto& ui = Engine::Get().System<ui::UiSystem>();
    int vertices = 0;
    for (auto _ : state) {
        Frame();
        vertices = ui.BuildDrawData().TotalVtxCount;
        benchmark::DoNotOptimize(vertices);
    }
    state.counters["vertices"] = vertices;
    SingletonRegistry::DestroyAll();
    Engine::Reset();
}
BENCHMARK(BM_HudAndUpgradeWindowFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
