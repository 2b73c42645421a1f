// The studio's costs on the shipped content: one frame of a busy, fully built first shop
// (10 floors, the queue full, 4 receptionists, 4 photographers, the tables busy) for the
// world's logic alone and for the whole frame with the crowd and the animators, and an hour
// of that shop headless at the fixed 60 Hz step (reported as times faster than real time).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>

#include "boot/GameApp.h"
#include "boot/HeadlessStudio.h"
#include "core/LocalSave.h"
#include "core/Send.h"
#include "economy/CurrencyMgr.h"
#include "economy/FactoryMgr.h"
#include "engine/base/Log.h"
#include "engine/base/SingletonRegistry.h"
#include "engine/core/Engine.h"
#include "engine/host/Host.h"
#include "engine/prefs/MemoryPrefs.h"
#include "engine/time/WallClock.h"
#include "world/FactoryViewMgr.h"
#include "world/ReceptionArea.h"
#include "world/WorldStats.h"

namespace {

struct Studio {
    GameApp app;
    eng::HeadlessHost host{1.0 / 60.0};
};

// Taps a waiting floor now and then, as a player would; photographers take the rest.
void Play(Studio& s, int frames) {
    for (int i = 0; i < frames; ++i) {
        s.host.RunFrames(1);
        if (i % 120 != 0) continue;
        HeadlessStudio::TapWaitingFloors([](int index) { return index % 3 == 0; });
    }
}

// A second start on the shipped tables and templates, the first shop fully built and run
// for `warmUp` seconds so that it is busy.
std::unique_ptr<Studio> BuildStudio(double warmUp) {
    eng::SingletonRegistry::DestroyAll();
    eng::Engine::Reset();
    eng::Log::SetConsoleLevel(eng::LogLevel::Error);
    eng::Engine::Get().SetClock(std::make_unique<eng::ManualClock>(1773144000000, 0));
    LocalSave::SetStore(std::make_unique<eng::MemoryPrefs>());
    HeadlessStudio::PrepareSecondStart();
    auto s = std::make_unique<Studio>();
    s->host.SetApp(&s->app);
    HeadlessStudio::RunToMain(s->host);
    HeadlessStudio::OpenShop(*FactoryMgr::Instance().GetCurrentFactory(), 99);
    CurrencyMgr::Instance().CurInfo()->SetVaultRoomLv(CurrencyInfo::kMaxVaultLv);
    Play(*s, static_cast<int>(warmUp * 60.0));
    return s;
}

void Describe(benchmark::State& state) {
    auto* r = SampleView::FactoryViewMgr::Instance().GetReceptionArea();
    if (!r || !r->logic()) return;
    state.counters["couples"] = static_cast<double>(r->logic()->inTaskCustomerList.size());
    state.counters["queued"] = static_cast<double>(r->logic()->inQueueList.size());
    state.counters["receptionists"] = static_cast<double>(r->logic()->aiList.size());
}

// The world's own step (reception, couples, receptionists, photographers), no crowd update.
// The shop runs on in whole frames between the samples; each sample is one more pass of the
// world's step over that frame's state (with no time passing, so the sample changes nothing).
void BM_WorldLogicFrame(benchmark::State& state) {
    auto s = BuildStudio(240.0);
    auto& world = SampleView::FactoryViewMgr::Instance();
    for (auto _ : state) {
        s->host.RunFrames(1);
        const auto t0 = std::chrono::steady_clock::now();
        world.Update(0.0f);
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
    }
    Describe(state);
}
BENCHMARK(BM_WorldLogicFrame)->UseManualTime()->Unit(benchmark::kMillisecond);

// One whole headless frame: the game's steps, the crowd, the animators and the tweens.
void BM_WorldFrameWithCrowd(benchmark::State& state) {
    auto s = BuildStudio(240.0);
    for (auto _ : state)
        s->host.RunFrames(1);
    Describe(state);
}
BENCHMARK(BM_WorldFrameWithCrowd)->Unit(benchmark::kMillisecond);

// An hour of the busy shop at the fixed 60 Hz step.
void BM_HeadlessHour(benchmark::State& state) {
    auto s = BuildStudio(60.0);
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        Play(*s, 60 * 3600);
        const double real =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        state.counters["times_real_time"] = 3600.0 / real;
    }
    state.counters["couples_left"] = WorldStats::Instance().couples_left;
}
BENCHMARK(BM_HeadlessHour)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
