// A fully built first shop (every floor, room and line at its cap) on the shipped content for
// a long stretch of game time: no couple waits long where a free place exists, every floor
// is held by at most the one couple it serves, and the pooled objects stay bounded.
// BS_SOAK_SECONDS sets the length (default 10 game minutes; the long soak runs 7200).
#include <cstdlib>

#include "core/ObjectPool.h"
#include "e2e/world/StudioFixture.h"
#include "engine/scene/Scene.h"

class StudioSoakTest : public StudioFixture {
  protected:
    // Floors marked in use are exactly the floors the couples hold, one couple each.
    void CheckFloors() {
        SampleView::FactoryView* v = World().CurrentView();
        ReceptionArea* r = v ? v->GetReceptionArea() : nullptr;
        if (!r || !r->logic()) return;
        std::map<int, int> held;
        for (Couple* g : r->logic()->inTaskCustomerList)
            if (g->targetFloor >= 0) ++held[g->targetFloor];
        for (FloorView* f : v->BoundFloors()) {
            const int n = held.count(f->Index) ? held[f->Index] : 0;
            ASSERT_LE(n, 1) << "floor " << f->Index << " held by " << n << " couples";
            // A floor whose shot is running has let its couple go already.
            if (!f->ShotRunning()) {
                ASSERT_EQ(f->InUse, n == 1) << "floor " << f->Index;
            }
        }
    }
};

TEST_F(StudioSoakTest, AFullShopRunsLongWithoutStallsOrLeaks) {
    double seconds = 600.0;
    if (const char* env = std::getenv("BS_SOAK_SECONDS")) seconds = std::atof(env);
    BootToMain();
    FactoryInfo& shop = *FactoryMgr::Instance().GetCurrentFactory();
    OpenShop(shop, 99);
    CurrencyMgr::Instance().CurInfo()->SetVaultRoomLv(CurrencyInfo::kMaxVaultLv);
    ASSERT_NE(World().CurrentView(), nullptr);

    size_t objectsAfterWarmUp = 0;
    const int frames = static_cast<int>(seconds * 60.0);
    for (int i = 0; i < frames; ++i) {
        host.RunFrames(1);
        if (i % 30 == 0) TapWaitingFloors([](int index) { return index % 3 == 0; });
        if (i % 60 == 0) {
            CheckFloors();
            if (HasFatalFailure()) return;
        }
        if (i == frames / 2) objectsAfterWarmUp = eng::Engine::Get().GetScene().ObjectCount();
        if (i % (60 * 60) == 0)
            std::printf("%d s: %zu objects, %zu couples\n", i / 60,
                        eng::Engine::Get().GetScene().ObjectCount(), ReceptionOf().groupCount());
    }
    const WorldStats& s = WorldStats::Instance();
    std::printf("soak of %.0f s: %s\n", seconds, s.ToJson().c_str());
    EXPECT_LT(s.max_wait_s, 120.0);
    EXPECT_GT(s.couples_left, 0);
    // Couples, labels and staff come from the pool and go back to it: the second half of the
    // run adds (almost) nothing.
    if (objectsAfterWarmUp > 0) {
        EXPECT_LE(eng::Engine::Get().GetScene().ObjectCount(), objectsAfterWarmUp * 11 / 10);
    }
    EXPECT_LT(ReceptionOf().groupCount(), 80u);
}
