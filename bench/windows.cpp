// Windows: the first creation of a window from its template, a reopening, and one frame of
// the HUD's draw data (top bar and main screen open), headless with the shipped templates.
#include <benchmark/benchmark.h>

#include "boot/GameComponents.h"
#include "core/LocalAssetMgr.h"
#include "engine/base/Log.h"
#include "engine/base/SingletonRegistry.h"
#include "engine/core/Engine.h"
#include "engine/host/EngineComponents.h"
#include "engine/input/InputSystem.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UiSystem.h"
#include "ui/BaseWindow.h"
#include "ui/UIRootTwoD.h"
#include "ui/WindowMgr.h"

using namespace eng;

namespace {

void FreshWorld() {
    Log::SetConsoleLevel(LogLevel::Error);
    SingletonRegistry::DestroyAll();
    Engine::Reset();
    Engine::Get().System<InputSystem>().SetScreenSize({1080, 1920});
    auto& ui = Engine::Get().System<ui::UiSystem>();
    ui.Sprites().SetRoot(BS_DEFAULT_ASSET_DIR "/Atlas");
    ui.Atlas();
    LocalAssetMgr::Instance().SetRoot(BS_DEFAULT_ASSET_DIR);
    RegisterEngineComponents();
    RegisterGameComponents();
    UIRootTwoD::Instance();
}

void Frame() {
    Engine::Get().Time().Advance(1.0 / 60.0);
    WindowMgr::Instance().Update(1.0f / 60.0f);
    Engine::Get().UpdateSystems();
    Engine::Get().EndFrame();
}

// Template read from disk and parsed, copied, its children bound: what the first opening pays.
void BM_WindowFirstCreation(benchmark::State& state, const char* name) {
    FreshWorld();
    for (auto _ : state) {
        state.PauseTiming();
        WindowMgr::Instance().Clear();
        for (GameObject* c : UIRootTwoD::Instance().normalCanvas->children())
            Engine::Get().GetScene().Destroy(c);
        Engine::Get().EndFrame();
        LocalAssetMgr::Instance().SetRoot(BS_DEFAULT_ASSET_DIR);  // drops the parsed templates
        state.ResumeTiming();
        benchmark::DoNotOptimize(WindowMgr::Instance().GetWindow(name));
    }
    SingletonRegistry::DestroyAll();
    Engine::Reset();
}
BENCHMARK_CAPTURE(BM_WindowFirstCreation, TopDataWindow, "TopDataWindow")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WindowFirstCreation, MainWindow, "MainWindow")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WindowFirstCreation, WorkingTipWindow, "WorkingTipWindow")
    ->Unit(benchmark::kMillisecond);

// Close and open again a made window (with its mask and scale animation).
void BM_WindowReopen(benchmark::State& state) {
    FreshWorld();
    auto& mgr = WindowMgr::Instance();
    mgr.OpenWindow("WorkingTipWindow");
    for (auto _ : state) {
        mgr.CloseWindow("WorkingTipWindow");
        mgr.OpenWindow("WorkingTipWindow");
    }
    state.counters["masks"] = static_cast<double>(mgr.maskItemViewList.size());
    SingletonRegistry::DestroyAll();
    Engine::Reset();
}
BENCHMARK(BM_WindowReopen)->Unit(benchmark::kMicrosecond);

// One frame of the HUD: layout, input and the draw data of both windows.
void BM_HudFrameDrawData(benchmark::State& state) {
    FreshWorld();
    WindowMgr::Instance().OpenWindow("MainWindow");
    WindowMgr::Instance().OpenWindow("TopDataWindow");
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
    state.counters["vertices"] = vertices;
    SingletonRegistry::DestroyAll();
    Engine::Reset();
}
BENCHMARK(BM_HudFrameDrawData)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
