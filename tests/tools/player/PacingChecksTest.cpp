// The pacing checks judged on made-up measurements: each target's pass, fail and "not
// measured", the gaps counted only while the player looks, and the offline windows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PacingChecks.h"

namespace {
std::string StatusOf(const PacingRecorder& r, const std::string& id) {
    for (const auto& c : PacingChecks::Evaluate(r))
        if (c.id == id) return c.status;
    return "missing";
}

// An hour-by-hour record of one shop: the income figure and what the services paid so far.
PacingRecorder Hours(const std::vector<double>& figure, const std::vector<double>& earned) {
    PacingRecorder r;
    for (size_t i = 0; i < figure.size(); ++i) {
        PacingRecorder::HourMark h{3600.0 * static_cast<double>(i), figure[i], earned[i], 1};
        h.credited = earned[i];  // nothing lost to the vault
        r.hours.push_back(h);
    }
    r.shopOpenedAt[1] = 0.0;
    r.offlineCap = 10800;
    r.offlineShare = 0.2;
    r.lastT = 3600.0 * static_cast<double>(figure.size() - 1);
    return r;
}
}  // namespace

TEST(PacingChecksTest, EachTargetPassesFailsOrIsNotMeasured) {
    struct Case {
        const char* what;
        void (*set)(PacingRecorder&);
        const char* id;
        const char* status;
    };
    const Case cases[] = {
        {"affordable at 12 s", [](PacingRecorder& r) { r.firstAffordable = 12; }, "first_upgrade",
         "pass"},
        {"affordable at 25 s", [](PacingRecorder& r) { r.firstAffordable = 25; }, "first_upgrade",
         "fail"},
        {"room at 2:59", [](PacingRecorder& r) { r.firstRoomBuild = 179; }, "first_room", "pass"},
        {"room at 3:01", [](PacingRecorder& r) { r.firstRoomBuild = 181; }, "first_room", "fail"},
        {"no room in 2 min", [](PacingRecorder& r) { r.lastT = 120; }, "first_room", "n/a"},
        {"no room in 5 min", [](PacingRecorder& r) { r.lastT = 300; }, "first_room", "fail"},
        {"star 10 at 9 h", [](PacingRecorder& r) { r.starLevelAt[1][10] = 9 * 3600.0; }, "star10",
         "pass"},
        {"star 10 at 7 h", [](PacingRecorder& r) { r.starLevelAt[1][10] = 7 * 3600.0; }, "star10",
         "fail"},
        {"star 10 at 16 h", [](PacingRecorder& r) { r.starLevelAt[1][10] = 16 * 3600.0; }, "star10",
         "fail"},
        {"star 9 after 2 h",
         [](PacingRecorder& r) {
             r.starLevelAt[1][9] = 3600.0;
             r.lastT = 7200;
         },
         "star10", "n/a"},
        {"star 9 after 20 h",
         [](PacingRecorder& r) {
             r.starLevelAt[1][9] = 3600.0;
             r.lastT = 20 * 3600.0;
         },
         "star10", "fail"},
        {"48 h, no lock", [](PacingRecorder& r) { r.lastT = 48 * 3600.0; }, "no_softlock", "pass"},
        {"10 h, no lock", [](PacingRecorder& r) { r.lastT = 10 * 3600.0; }, "no_softlock", "n/a"},
        {"a lock",
         [](PacingRecorder& r) {
             r.softLocks.push_back({100, 400, 2, "why"});
         },
         "no_softlock", "fail"},
        {"countdowns 30 s to 4 h",
         [](PacingRecorder& r) {
             r.countdowns = {{"build", "a", 30}, {"rankup", "b", 14400}};
         },
         "countdowns", "pass"},
        {"a 20 s countdown",
         [](PacingRecorder& r) {
             r.countdowns = {{"build", "a", 20}};
         },
         "countdowns", "fail"},
        {"a 5 h countdown",
         [](PacingRecorder& r) {
             r.countdowns = {{"research", "c", 18000}};
         },
         "countdowns", "fail"},
    };
    for (const auto& c : cases) {
        PacingRecorder r;
        r.lastT = 3600;
        c.set(r);
        EXPECT_EQ(StatusOf(r, c.id), c.status) << c.what;
    }
}

// Something new to buy every minute: the gaps between new offers in the first 30 minutes,
// with the time the player was away left out (an idle player sees nothing while away).
TEST(PacingChecksTest, GapsCountTheTimeThePlayerLooks) {
    PacingRecorder r;
    r.lastT = 1800;
    r.newOffers = {0, 50, 130};
    r.awayBefore = {0, 0, 0};
    r.awayTail = 0;
    for (double t = 190; t <= 1800; t += 50) {
        r.newOffers.push_back(t);
        r.awayBefore.push_back(0);
    }
    auto gaps = PacingChecks::EarlyGaps(r);
    ASSERT_EQ(gaps.size(), 1u);
    EXPECT_DOUBLE_EQ(gaps[0].first, 50);
    EXPECT_DOUBLE_EQ(gaps[0].second, 80);
    EXPECT_EQ(StatusOf(r, "buy_every_minute"), "fail");

    r.awayBefore[2] = 30;  // 30 of those 80 s away
    EXPECT_TRUE(PacingChecks::EarlyGaps(r).empty());
    EXPECT_EQ(PacingChecks::EarlyGaps(r, false).size(), 1u);
    EXPECT_EQ(StatusOf(r, "buy_every_minute"), "pass");

    // The end of the 30 minutes closes the last gap.
    r.newOffers.resize(10);
    r.awayBefore.resize(10);
    gaps = PacingChecks::EarlyGaps(r);
    ASSERT_FALSE(gaps.empty());
    EXPECT_DOUBLE_EQ(gaps.back().first + gaps.back().second, 1800);
}

// A 3-hour absence from each whole hour, an hour or more into its shop, against what active
// play earned in those 3 hours; the shop's first hour is left out.
TEST(PacingChecksTest, OfflineWindowsStartAnHourIntoTheShop) {
    // Figure 10/s all along; play earned 10800 in the 3 hours from hour 1 (a tenth of the
    // figure), so 3 h away at 0.2 of the figure pays twice what play did.
    PacingRecorder r = Hours({10, 10, 10, 10, 10}, {0, 1000, 4600, 8200, 11800});
    auto w = PacingChecks::OfflineWindows(r);
    ASSERT_EQ(w.size(), 1u);  // hours 0 (the first hour) and 2+ (no 3 h after) are not judged
    EXPECT_DOUBLE_EQ(w[0].start, 3600);
    EXPECT_DOUBLE_EQ(w[0].offline, 10 * 0.2 * 10800);
    EXPECT_DOUBLE_EQ(w[0].active, 10800);
    EXPECT_DOUBLE_EQ(w[0].ratio, 2.0);
    EXPECT_EQ(StatusOf(r, "offline"), "fail");

    r.offlineShare = 0.04;  // 40 %
    EXPECT_EQ(StatusOf(r, "offline"), "pass");
    r.offlineCap = 1800;  // a cap below 3 h counts only the capped time
    EXPECT_NEAR(PacingChecks::OfflineWindows(r)[0].ratio, 0.4 / 6, 1e-12);

    // A window that crosses into another shop is not judged either.
    r.hours[4].shop = 2;
    EXPECT_TRUE(PacingChecks::OfflineWindows(r).empty());
    EXPECT_EQ(StatusOf(r, "offline"), "n/a");
}
