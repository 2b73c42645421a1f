// The studio's costs on the shipped content: one frame of a busy, fully built first shop
// (10 floors, the queue full, 4 receptionists, 4 photographers, the tables busy) for the
// world's logic alone and for the whole frame with the crowd and the animators, and an hour
// of that shop headless at the fixed 60 Hz step (reported as times faster than real time).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>

#include "bench/harness/BenchHarness.h"
#include "boot/GameApp.h"
#include "boot/HeadlessStudio.h"
#include "core/LocalSave.h"
#include "core/Send.h"
#include "economy/CurrencyMgr.h"
#include "economy/FactoryMgr.h"
#include "economy/RoomState.h"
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

// A second start on the shipped tables and templates, the first shop fully built with
// `floors` photo floors open (the rest locked) and run for `warmUp` seconds so that it is busy.
std::unique_ptr<Studio> BuildStudio(double warmUp, int floors = 10) {
    eng::SingletonRegistry::DestroyAll();
    eng::Engine::Reset();
    eng::Log::SetConsoleLevel(eng::LogLevel::Error);
    eng::Engine::Get().SetClock(std::make_unique<eng::ManualClock>(1773144000000, 0));
    LocalSave::SetStore(std::make_unique<eng::MemoryPrefs>());
    HeadlessStudio::PrepareSecondStart();
    auto s = std::make_unique<Studio>();
    s->host.SetApp(&s->app);
    HeadlessStudio::RunToMain(s->host);
    FactoryInfo& shop = *FactoryMgr::Instance().GetCurrentFactory();
    HeadlessStudio::OpenShop(shop, 99);
    int open = 0;
    for (const auto& [index, floor] : shop.FloorDic())
        if (open++ >= floors) floor->State = RoomState::Lock;
    Send::SendMsg(SendType::WorldChange);
    CurrencyMgr::Instance().CurInfo()->SetVaultRoomLv(CurrencyInfo::kMaxVaultLv);
    Play(*s, static_cast<int>(warmUp * 60.0));
    return s;
}

// The counters, and a failed run when the shop has no one in it to measure.
void Describe(benchmark::State& state) {
    auto* r = SampleView::FactoryViewMgr::Instance().GetReceptionArea();
    if (!bench::Require(state, r && r->logic(), "the shop has no reception")) return;
    bench::Require(state, WorldStats::Instance().couples_spawned > 0, "no couple came in");
    state.counters["couples"] = static_cast<double>(r->logic()->inTaskCustomerList.size());
    state.counters["queued"] = static_cast<double>(r->logic()->inQueueList.size());
    state.counters["receptionists"] = static_cast<double>(r->logic()->aiList.size());
}

// The world's own step (reception, couples, receptionists, photographers), no crowd update.
// The shop runs on in whole frames between the samples; each sample is one more pass of the
// world's step over that frame's state (with no time passing, so the sample changes nothing).
void BM_WorldLogicFrame(benchmark::State& state) {
    auto s = BuildStudio(bench::Quick() ? 20.0 : 240.0);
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
    auto s = BuildStudio(bench::Quick() ? 20.0 : 240.0, static_cast<int>(state.range(0)));
    for (auto _ : state)
        s->host.RunFrames(1);
    Describe(state);
}
BENCHMARK(BM_WorldFrameWithCrowd)
    ->ArgName("floors")
    ->Arg(0)
    ->Arg(5)
    ->Arg(10)
    ->Unit(benchmark::kMillisecond);

// An hour of the busy shop at the fixed 60 Hz step (two minutes in a quick run).
void BM_HeadlessHour(benchmark::State& state) {
    auto s = BuildStudio(60.0);
    const int seconds = bench::Quick() ? 120 : 3600;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        Play(*s, 60 * seconds);
        const double real =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        state.counters["times_real_time"] = seconds / real;
    }
    state.counters["couples_left"] = WorldStats::Instance().couples_left;
}
BENCHMARK(BM_HeadlessHour)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
