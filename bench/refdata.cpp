// Loading all sixteen reference tables, as the boot does (goal: under 20 ms).
#include <benchmark/benchmark.h>

#include "core/LocalAssetMgr.h"
#include "engine/base/Log.h"
#include "engine/base/SingletonRegistry.h"
#include "refdata/RefDataMgr.h"
#include "refdata/RefMission.h"

// Times a full table load from a cold start: outside the timing, each iteration destroys the
// singletons and sets the asset root again, which must come after the teardown and before LoadAll
// reads through it.
static void BM_LoadAllTables(benchmark::State& state) {
    eng::Log::Init("", false);
    for (auto _ : state) {
        state.PauseTiming();
        eng::SingletonRegistry::DestroyAll();
        LocalAssetMgr::Instance().SetRoot(BS_DEFAULT_ASSET_DIR);
        state.ResumeTiming();
        RefDataMgr::Instance().LoadAll();
        benchmark::DoNotOptimize(RefMission::cacheMap().size());
    }
}
BENCHMARK(BM_LoadAllTables)->Unit(benchmark::kMillisecond);
