// Economy costs: one frame of the model (current shop update, research check) with every shop
// built, and the recomputation of every shop's profit and income after one RoomUpgrade.
#include <benchmark/benchmark.h>

#include <memory>

#include "core/LocalSave.h"
#include "core/Send.h"
#include "economy/CurrencyMgr.h"
#include "economy/FactoryMgr.h"
#include "engine/base/Log.h"
#include "engine/base/SingletonRegistry.h"
#include "engine/core/Engine.h"
#include "engine/prefs/MemoryPrefs.h"
#include "engine/time/WallClock.h"
#include "refdata/RefDataMgr.h"
#include "refdata/RefFactory.h"
#include "research/ResearchMgr.h"

namespace {

// Shipped tables (extended by copies of the last shop up to `shops`), every shop open with
// every area built, a rank-up and a research running in the current shop.
void BuildWorld(int shops) {
    eng::SingletonRegistry::DestroyAll();
    eng::Engine::Reset();
    eng::Engine::Get().SetClock(std::make_unique<eng::ManualClock>(1773144000000, 0));
    LocalSave::SetStore(std::make_unique<eng::MemoryPrefs>());
    RefDataMgr::Instance().LoadAll();
    auto& table = RefFactory::cacheMap();
    for (int id = table.Back()->Index + 1; id <= shops; ++id) {
        auto row = std::make_unique<RefFactory>(*table.Back());
        row->Index = id;
        table.Set(id, std::move(row));
    }
    CurrencyMgr::Instance().Init(FactoryMgr::StoredFactoryID());
    ResearchMgr::Instance().Init();
    FactoryMgr::Instance().Init();
    for (auto& shop : FactoryMgr::Instance().FactoryDic()) {
        if (shop->Lv() == 0) shop->UpgradeSuccess();
        shop->UnlockAll();
        shop->ForEachArea([](BaseAreaInfo& area) {
            if (area.Lv() == 0) area.UpgradeSuccess();
        });
    }
    FactoryInfo& cur = *FactoryMgr::Instance().GetCurrentFactory();
    (void)CurrencyMgr::Instance().ForceCredit(1e12);
    if (!cur.GetFirstFloor()->TryUpgrade())
        eng::Log::Error("bench economy: the first floor could not rank up");
    ResearchGroup* group = ResearchMgr::Instance().GetGroup(cur.FactoryID);
    if (!group->GetAreaGroup(AreaType::Reception)->GetInfoFirst()->StartResearch())
        eng::Log::Error("bench economy: the first research could not be paid");
}

void BM_EconomyFrameAllShopsBuilt(benchmark::State& state) {
    BuildWorld(static_cast<int>(state.range(0)));
    // A fixed step: 60 iterations advance the model by one second, however fast they run.
    const float dt = 1.0f / 60.0f;
    for (auto _ : state) {
        FactoryMgr::Instance().Update(dt);
        ResearchMgr::Instance().m_Update(dt);
    }
    benchmark::DoNotOptimize(FactoryMgr::Instance().FactorysPerSecondIncome);
    eng::SingletonRegistry::DestroyAll();
    eng::Engine::Reset();
}
BENCHMARK(BM_EconomyFrameAllShopsBuilt)->Arg(5)->Arg(30);

void BM_RoomUpgradeRecomputesEveryShop(benchmark::State& state) {
    BuildWorld(static_cast<int>(state.range(0)));
    // One payload serves every send. The loop only announces an upgrade and sets no level itself.
    const Payload payload{SendValue(AreaType::PhotoStudio), SendValue(0)};
    for (auto _ : state)
        Send::SendMsg(SendType::RoomUpgrade, payload);
    benchmark::DoNotOptimize(FactoryMgr::Instance().FactorysPerSecondIncome);
    // Counted from the live dictionary, before the teardown below. It can exceed the argument when
    // the tables already hold more shops, since BuildWorld never removes rows.
    state.counters["shops"] = static_cast<double>(FactoryMgr::Instance().FactoryDic().size());
    eng::SingletonRegistry::DestroyAll();
    eng::Engine::Reset();
}
BENCHMARK(BM_RoomUpgradeRecomputesEveryShop)->Arg(5)->Arg(30)->Unit(benchmark::kMicrosecond);

}  // namespace
