// The scene's draw data for the busy first shop as the player sees it at 1280 x 720: every
// area open, couples everywhere, the floating labels, markers and bars, through the world
// camera. One build is what the window does per frame before it calls GL.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/harness/BenchHarness.h"
#include "boot/GameApp.h"
#include "core/GameStateMgr.h"
#include "core/LocalSave.h"
#include "economy/CurrencyMgr.h"
#include "engine/anim/AnimatorSystem.h"
#include "engine/base/Log.h"
#include "engine/base/SingletonRegistry.h"
#include "engine/core/Engine.h"
#include "engine/host/Host.h"
#include "engine/input/InputSystem.h"
#include "engine/prefs/MemoryPrefs.h"
#include "engine/render/FrameBuilder.h"
#include "engine/render/FrameData.h"
#include "engine/render/RenderSettings.h"
#include "engine/time/WallClock.h"
#include "missions/TutorialMgr.h"
#include "world/WorldCheats.h"
#include "world/camera/CameraViewMgr.h"

namespace {

struct Studio {
    GameApp app;
    eng::HeadlessHost host{1.0 / 60.0};
};

// A second start (no tutorial) on the shipped content, every area open, run until busy.
std::unique_ptr<Studio> BusyStudio(double seconds) {
    eng::SingletonRegistry::DestroyAll();
    eng::Engine::Reset();
    eng::Log::SetConsoleLevel(eng::LogLevel::Error);
    eng::Engine::Get().SetClock(std::make_unique<eng::ManualClock>(1773144000000, 0));
    LocalSave::SetStore(std::make_unique<eng::MemoryPrefs>());
    LocalSave::SetInt(TutorialMgr::GAME_COUNT_KEY, 1);
    eng::Engine::Get().System<eng::InputSystem>().SetScreenSize({1280.0f, 720.0f});
    eng::Engine::Get().System<eng::AnimatorSystem>().SetAssetRoot(BS_DEFAULT_ASSET_DIR);
    auto s = std::make_unique<Studio>();
    s->host.SetApp(&s->app);
    for (int i = 0; i < 600 && GameStateMgr::Instance().curState != GameState::Main; ++i)
        s->host.RunFrames(1);
    CurrencyMgr::Instance().CurInfo()->SetVaultRoomLv(CurrencyInfo::kMaxVaultLv);
    WorldCheats::Instance().UnlockEveryArea();
    WorldCheats::Instance().FinishAllCountdowns();
    s->host.RunFrames(static_cast<uint64_t>(seconds * 60.0));
    return s;
}

void BM_StudioDrawData(benchmark::State& state) {
    auto s = BusyStudio(120.0);
    // Zoomed as far out as the camera goes: the most of the studio in view.
    SampleView::CameraViewMgr::Instance().ZoomTo(0.0f);
    s->host.RunFrames(30);
    eng::FrameBuilder builder;
    eng::FrameData frame;
    eng::FrameInput in;
    in.screenSize = {1280, 720};
    auto& scene = eng::Engine::Get().GetScene();
    auto& settings = eng::Engine::Get().System<eng::RenderSettings>();
    for (auto _ : state) {
        builder.Build(scene, settings, in, frame);
        benchmark::DoNotOptimize(frame);
    }
    const eng::CameraPass* pass = frame.FirstScreenPass();
    if (bench::Require(state, pass && pass->MeshCount() > 0, "the studio shows nothing")) {
        state.counters["meshes"] = static_cast<double>(pass->MeshCount());
        state.counters["worldUi"] = static_cast<double>(pass->worldUi.size());
        double tris = 0, coarse = 0;
        for (eng::PrimitiveType t : eng::PrimitiveMesh::All()) {
            const auto i = static_cast<size_t>(t);
            const double full =
                static_cast<double>(eng::PrimitiveMesh::Build(t).indices.size() / 3);
            const double few = static_cast<double>(
                eng::PrimitiveMesh::Build(t, eng::MeshDetail::Coarse).indices.size() / 3);
            tris += full * static_cast<double>(pass->opaque[i].size()) +
                    few * static_cast<double>(pass->opaqueCoarse[i].size());
            coarse += static_cast<double>(pass->opaqueCoarse[i].size());
        }
        state.counters["triangles"] = tris;
        state.counters["coarse"] = coarse;  // instances drawn with the coarse meshes
    }
}
BENCHMARK(BM_StudioDrawData)->Unit(benchmark::kMillisecond);

}  // namespace
