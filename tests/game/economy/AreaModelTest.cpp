// The area and upgrade-line model: states from the store, countdowns, skip prices, caps.
#include "game/economy/EconomyFixture.h"

class AreaModelTest : public EconomyFixture {
  protected:
    void SetUp() override {
        EconomyFixture::SetUp();
        StandardTables();
    }
    FloorInfo& Floor(int shop, int index) { return *Shop(shop).GetFloorInfoFromID(index); }
};

TEST_F(AreaModelTest, StateComesFromStoredRankAndCountdownStart) {
    struct Case {
        int rank;
        int64_t start;
        RoomState state;
    };
    const Case cases[] = {{0, 0, RoomState::Lock},
                          {2, 0, RoomState::Unlock},
                          {0, 1000, RoomState::WaitCutDownUnlock},
                          {3, 1000, RoomState::WaitCutDownUpgrade}};
    for (int i = 0; i < 4; ++i) {
        LocalSave::SetInt("FLOOR_LEVEL_" + std::to_string(10 + i) + "_2", cases[i].rank);
        LocalSave::SetLong("FLOOR_UNLOCK_TIME_" + std::to_string(10 + i) + "_2", cases[i].start);
    }
    LocalSave::SetString("FLOOR_UNLOCK_TIME_14_2", "not a number");
    Boot();
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Floor(2, i).State, cases[i].state);
        EXPECT_EQ(Floor(2, i).Lv(), cases[i].rank);
    }
    EXPECT_EQ(Floor(2, 4).UnlockTime(), 0);  // unparsable text: no countdown
    EXPECT_EQ(Floor(2, 4).State, RoomState::Lock);
}

TEST_F(AreaModelTest, CountdownThatEndedWhileClosedCompletesOnTheFirstCheck) {
    // Floor 1 of shop 1 started its unlock (60 s) an hour before this start.
    LocalSave::SetLong("FLOOR_UNLOCK_TIME_1_1", Now() - 3600);
    Boot();
    FloorInfo& f = Floor(1, 1);
    EXPECT_EQ(f.State, RoomState::WaitCutDownUnlock);  // not at load time
    RunFrames(9);
    EXPECT_EQ(f.Lv(), 0);
    RunFrames(1);  // one second of play
    EXPECT_EQ(f.Lv(), 1);
    EXPECT_EQ(f.State, RoomState::Unlock);
    EXPECT_EQ(StoredText("FLOOR_UNLOCK_TIME_1_1"), "0");
    EXPECT_EQ(LocalSave::GetInt("FLOOR_LEVEL_1_1", 0), 1);
}

TEST_F(AreaModelTest, ProgressStaysInsideZeroToOneAndReportsEachSecond) {
    Boot();
    bus->Watch(SendType::CheckUnlockTimeChange);
    SetCash(5000);
    FloorInfo& f = Floor(1, 1);
    ASSERT_TRUE(f.TryUnlock());
    EXPECT_EQ(Wallet().GetGold(), 4500);
    EXPECT_FALSE(f.TryUnlock());  // already counting down: not paid twice
    AdvanceClock(-600);           // the device clock moved back: the start counts as now
    EXPECT_EQ(f.GetTimeProgress(), 0.0f);
    EXPECT_EQ(f.UnlockTime(), Now());
    AdvanceClock(15);
    EXPECT_FLOAT_EQ(f.GetTimeProgress(), 0.25f);
    RunFrames(10);
    ASSERT_EQ(bus->Count(SendType::CheckUnlockTimeChange), 1);
    const Payload& p = bus->Last(SendType::CheckUnlockTimeChange);
    EXPECT_NEAR(p[0].AsFloat(), 16.0f / 60.0f, 1e-4);
    EXPECT_EQ(p[1].AsFloat(), 60.0f);
    EXPECT_EQ(p[2].AsString(), "PhotoStudio");
    AdvanceClock(5000);
    EXPECT_EQ(f.GetTimeProgress(), 1.0f);
}

TEST_F(AreaModelTest, SkipPriceIsOneDiamondPlusOnePerWholeMinuteLeft) {
    Boot();
    SetCash(100000);
    FloorInfo& f = Floor(1, 4);  // outdoor: 300 s to build
    ASSERT_TRUE(f.TryUnlock());
    const std::pair<int64_t, double> cases[] = {{59, 1}, {60, 2}, {150, 3}, {300, 6}};
    int64_t elapsed = 0;
    for (auto it = std::rbegin(cases); it != std::rend(cases); ++it) {
        AdvanceClock(300 - it->first - elapsed);
        elapsed = 300 - it->first;
        EXPECT_EQ(f.GetSkipUnlockTimeCost(), it->second) << it->first << " s left";
    }
}

TEST_F(AreaModelTest, SkippingChargesDiamondsOnlyForDiamondSkips) {
    Boot();
    bus->Watch(SendType::RoomUpgrade);
    SetCash(100000);
    FloorInfo& f = Floor(1, 0);                   // rank 1, given
    EXPECT_FALSE(f.TrySkipTime(UnLockType::AD));  // nothing to skip
    ASSERT_TRUE(f.TryUpgrade());
    EXPECT_EQ(Wallet().GetGold(), 99000);
    EXPECT_EQ(f.State, RoomState::WaitCutDownUpgrade);
    // 60 s rank-up, 5 diamonds held, the skip costs 2.
    EXPECT_TRUE(f.BaseAreaInfo::TrySkipTime(UnLockType::AD));
    EXPECT_EQ(Wallet().Diamond(), 5);
    Wallet().SetDiamond(1);
    EXPECT_FALSE(f.TrySkipTime(UnLockType::Diamond));
    EXPECT_EQ(f.Lv(), 1);
    Wallet().SetDiamond(5);
    bus->Reset();
    ASSERT_TRUE(f.TrySkipTime(UnLockType::Diamond));
    EXPECT_EQ(Wallet().Diamond(), 3);
    EXPECT_EQ(f.Lv(), 2);
    EXPECT_EQ(f.State, RoomState::Unlock);
    EXPECT_EQ(bus->Count(SendType::RoomUpgrade), 2);  // the completion and the skip
}

TEST_F(AreaModelTest, LineCapsFollowTheAreaRank) {
    struct Case {
        int rank, maxLv, start, span;
    };
    const Case cases[] = {
        {0, 0, 0, 0}, {1, 10, 0, 10}, {2, 25, 10, 15}, {3, 45, 25, 20}, {5, 45, 25, 20}};
    BaseDataInfo line;
    for (auto& c : cases) {
        line.CheckMax({10, 25, 45}, c.rank);
        EXPECT_EQ(line.maxLv, c.maxLv) << "rank " << c.rank;
        EXPECT_EQ(line.preStepStartLv, c.start) << "rank " << c.rank;
        EXPECT_EQ(line.curStepTotalLv, c.span) << "rank " << c.rank;
    }
    line.CheckMax({10, 25, 45}, 0);
    EXPECT_EQ(line.GetProgress(), 0.0f);  // a step of no levels shows 0
    line.CheckMax({}, 3);
    EXPECT_EQ(line.maxLv, 0);
}

TEST_F(AreaModelTest, LinesLevelWithinTheirCapAndPayTheStepPrice) {
    Boot();
    SetCash(100000);
    FloorData& profit = *Floor(1, 0).GetData(FloorType::AddProfit);
    EXPECT_EQ(profit.GetUpgradeCost(), Price(0, 1, 0));
    profit.LvUp(false);
    EXPECT_EQ(profit.Lv(), 1);
    EXPECT_EQ(Wallet().GetGold(), 100000 - Price(0, 1, 0));
    EXPECT_EQ(profit.GetUpgradeCost(), Price(0, 1, 1));
    for (int i = 0; i < 20; ++i)
        profit.LvUp(false);
    EXPECT_EQ(profit.Lv(), 10);  // rank 1 allows 10
    EXPECT_TRUE(profit.IsMax());
    EXPECT_EQ(LocalSave::GetInt("Floor_Lv_AddProfit_0_1", -1), 10);
    EXPECT_FLOAT_EQ(Floor(1, 0).GetRoomLvProgress(), 10.0f / 30.0f);
}

TEST_F(AreaModelTest, ARankOrLevelTheTableDoesNotPriceIsRefused) {
    // Floor 0's row prices the rank-up from rank 1 only, its cost row the lines of rank 1 only.
    AddRoom(kFloor0, AreaType::PhotoStudio, 500, 60, {1000}, {60});
    AddCosts(kFloor0, 1);
    LocalSave::SetInt("FLOOR_LEVEL_0_1", 2);
    Boot();
    SetCash(1e6);
    FloorInfo& f = Floor(1, 0);
    EXPECT_FALSE(f.CanUpgrade());
    EXPECT_FALSE(f.TryUpgrade());
    EXPECT_EQ(f.State, RoomState::Unlock);
    EXPECT_TRUE(log.Contains("has no rank-up cost for rank 2"));
    FloorData& line = *f.GetData(FloorType::Speed);
    EXPECT_EQ(line.maxLv, 25);
    EXPECT_FALSE(line.CanUpgrade());
    line.LvUp(false);
    EXPECT_EQ(line.Lv(), 0);
    EXPECT_EQ(Wallet().GetGold(), 1e6);
    EXPECT_TRUE(log.Contains("has no price list for level 1 at rank 2"));
    line.LvUp(true);  // a gift needs no price
    EXPECT_EQ(line.Lv(), 1);
}

TEST_F(AreaModelTest, AClockMovedAroundACountdownNeitherPaysNorBlocks) {
    // A 60 s rank-up of the given floor; the clock moved while it runs.
    struct Case {
        const char* what;
        int64_t move;       // seconds, before the skip price is asked
        double price;       // diamonds for a skip
        bool doneByItself;  // finishes at the next check without a skip
    };
    const Case cases[] = {
        {"a day back", -86400, 2, false},
        {"a year forward", 365 * 86400, 0, true},
        {"run out, not yet checked", 200, 0, true},
    };
    for (const Case& c : cases) {
        Restart([this] { StandardTables(); });
        SetCash(100000);
        FloorInfo& f = Floor(1, 0);
        const int rank = f.Lv();  // the store is kept across the cases
        ASSERT_TRUE(f.TryUpgrade()) << c.what;
        AdvanceClock(c.move);
        if (c.price > 0) {
            EXPECT_EQ(f.GetSkipUnlockTimeCost(), c.price) << c.what;
        }
        EXPECT_GE(f.GetSkipUnlockTimeCost(), 1) << c.what;
        Wallet().SetDiamond(3);
        if (c.doneByItself) {
            // Skipping what has run out finishes it and takes nothing.
            ASSERT_TRUE(f.TrySkipTime(UnLockType::Diamond)) << c.what;
            EXPECT_EQ(Wallet().Diamond(), 3) << c.what;
            EXPECT_EQ(f.Lv(), rank + 1) << c.what;
            continue;
        }
        RunFrames(11);
        EXPECT_EQ(f.Lv(), rank) << c.what;
        // Counted from when the clock went back: done one length later, not a day later.
        RunFrames(600);
        EXPECT_EQ(f.Lv(), rank + 1) << c.what;
        EXPECT_EQ(Wallet().Diamond(), 3) << c.what;
    }
}
