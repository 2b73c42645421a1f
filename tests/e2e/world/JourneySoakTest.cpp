// A fully built shop (10 floors, 4 make-up places, 10 tables, 4 receptionists, 6 sofas) for
// game minutes on end: no couple stands idle for long while a place is free, no place is held
// twice, and the couples are reused instead of piling up. BS_SOAK_SECONDS sets the length
// (default 10 game minutes; the long soak runs 7200).
#include <cstdlib>

#include "game/world/JourneyFixture.h"

class JourneySoakTest : public JourneyFixture {};

TEST_F(JourneySoakTest, AFullShopRunsForLongWithoutStallsOrLeaks) {
    double seconds = 600.0;
    if (const char* env = std::getenv("BS_SOAK_SECONDS")) seconds = std::atof(env);
    shop = FakeShop();
    shop.floors.clear();
    for (int i = 0; i < 10; ++i)
        shop.floors.push_back({true, false, Spot::At({-20.0f + 4.0f * i, 0, 14})});
    shop.makeups.clear();
    for (int i = 0; i < 4; ++i)
        shop.makeups.push_back({true, false, Spot::At({10.0f + 2.0f * i, 0, 22})});
    shop.tables.clear();
    for (int i = 0; i < 10; ++i)
        shop.tables.push_back({true, false, Spot::At({22.0f, 0, -8.0f + 2.0f * i})});
    for (int r = 0; r < 2; ++r) {
        shop.waits[r] = {FakePlace(Spot::At({-5.0f + 10.0f * r, 0, 16})),
                         FakePlace(Spot::At({-4.0f + 10.0f * r, 0, 16})),
                         FakePlace(Spot::At({-3.0f + 10.0f * r, 0, 16}))};
    }
    shop.shotSeconds = 4.0f / 2.25f;
    Build(4, 4, 6);
    lines.advertisingLv = 10;
    lines.advertisingValue = 1.0f;  // a couple every 5 s
    reception->Refresh(lines);

    size_t maxGroups = 0;
    const int frames = static_cast<int>(seconds * 30.0);
    for (int i = 0; i < frames; ++i) {
        Frames(1);
        if (HasFatalFailure()) return;
        maxGroups = std::max(maxGroups, reception->groupCount());
    }
    const WorldStats& stats = WorldStats::Instance();
    EXPECT_LT(stats.max_wait_s, 120.0);
    EXPECT_GT(stats.couples_left, static_cast<int>(seconds / 5.0) / 2);
    // Couples are reused: at most the ones a few minutes of arrivals put into the shop.
    EXPECT_EQ(reception->groupCount(), maxGroups);
    EXPECT_LT(maxGroups, 60u);
    EXPECT_FALSE(log.Contains("made no headway"));
}
