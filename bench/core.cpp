// Runtime core costs: one bus dispatch and one headless frame of the booted game.
#include <benchmark/benchmark.h>

#include "boot/GameApp.h"
#include "core/Send.h"
#include "engine/base/Log.h"
#include "engine/base/SingletonRegistry.h"
#include "engine/core/Engine.h"
#include "engine/host/Host.h"

namespace {

// Measures two costs: sending one bus message to ten listeners, and one frame of the booted game
// on a headless host. Each benchmark tears down the shared singletons before its setup and again
// after its timed loop, so neither inherits the other's state. The main function silences the log
// before the benchmark library runs anything.
struct Listener {
    double sum = 0;
    void OnGold(const Payload& p) {
        // The size check comes before p[1] is read; the payload (5, 805) adds 805 to each
        // listener's sum per send.
        if (p.size() == 2) sum += p[1].AsDouble();
    }
};

void BM_BusDispatchTenListeners(benchmark::State& state) {
    eng::SingletonRegistry::DestroyAll();
    Listener ls[10];
    for (auto& l : ls)
        Send::RegisterMsg<&Listener::OnGold>(SendType::GoldChange, &l);
    const Payload payload{SendValue(5.0), SendValue(805.0)};
    for (auto _ : state)
        Send::SendMsg(SendType::GoldChange, payload);
    benchmark::DoNotOptimize(ls[0].sum);
    eng::SingletonRegistry::DestroyAll();
}
BENCHMARK(BM_BusDispatchTenListeners);

void BM_HeadlessFrameWithRuntimeCore(benchmark::State& state) {
    eng::SingletonRegistry::DestroyAll();
    // GameApp is constructed only after this reset, so it starts on a fresh engine.
    eng::Engine::Reset();
    GameApp app;
    eng::HeadlessHost host;
    host.SetApp(&app);
    host.RunFrames(400);  // boot and pass the loading gate
    for (auto _ : state)
        host.RunFrames(1);
    host.Shutdown();
    eng::SingletonRegistry::DestroyAll();
    eng::Engine::Reset();
}
BENCHMARK(BM_HeadlessFrameWithRuntimeCore);

}  // namespace
