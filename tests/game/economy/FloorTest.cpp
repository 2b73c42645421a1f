// Photo floors: ids and keys, gains, the research that permits building, discounts, unlocks.
#include "game/economy/EconomyFixture.h"

// Tests store levels and add their own research or rooms first, then call Boot, then act on a
// floor and compare its fields with the store, the wallet and the messages on the bus. SetUp has
// already filled the standard tables, so anything a test adds comes on top of them. Levels written
// to LocalSave must be there before Boot, which builds the floors from them.
class FloorTest : public EconomyFixture {
  protected:
    void SetUp() override {
        EconomyFixture::SetUp();
        StandardTables();
    }
    // The index counts within the shop, although the lookup is named for an ID: Floor(2, 4) is the
    // floor whose FloorID is 14. The result is dereferenced unchecked, so call this only after
    // Boot and with an index the shop has.
    FloorInfo& Floor(int shop, int index) { return *Shop(shop).GetFloorInfoFromID(index); }
};

TEST_F(FloorTest, IdsAndKeysCarryTheShop) {
    Boot();
    FloorInfo& f = Floor(2, 4);
    // Ids run on from shop to shop: index 4 of shop 2 becomes 10 + 4 = 14. The stored keys end in
    // this id and then the shop, hence the suffix 14_2.
    EXPECT_EQ(f.FloorID, 14);
    EXPECT_EQ(f.LV_KEY, "FLOOR_LEVEL_14_2");
    EXPECT_EQ(f.UNLOCK_TIME_KEY, "FLOOR_UNLOCK_TIME_14_2");
    EXPECT_EQ(f.GetData(FloorType::Speed)->key, "Floor_Lv_Speed_14_2");
    EXPECT_EQ(f.AreaType, AreaType::OutdoorPhotoStudio);
    EXPECT_EQ(f.productTime, 20.0f);
    EXPECT_EQ(Floor(1, 3).AreaType, AreaType::PhotoStudio);
    EXPECT_EQ(Floor(1, 0).GetData(FloorType::AddProfit)->key, "Floor_Lv_AddProfit_0_1");
}

TEST_F(FloorTest, GainFollowsTheProfitLine) {
    LocalSave::SetInt("Floor_Lv_AddProfit_0_1", 10);
    LocalSave::SetInt("Floor_Lv_AddProfit_4_1", 10);
    LocalSave::SetInt("FLOOR_LEVEL_4_1", 1);
    boostMul = 2.0f;
    Boot();
    // The running boost multiplies what each photo pays, and so the income.
    EXPECT_FLOAT_EQ(static_cast<float>(Floor(1, 0).Gain), 300.0f * 2);
    EXPECT_NEAR(Floor(1, 0).GetPerSecondIncome(), 300.0 / 6 * 2, 1e-4);
    EXPECT_FLOAT_EQ(static_cast<float>(Floor(1, 4).Gain), 2100.0f * 2);
    EXPECT_NEAR(Floor(1, 4).GetPerSecondIncome(), 1400 * 1.5 / 20 * 2, 1e-3);
    EXPECT_FLOAT_EQ(Floor(1, 0).GetData(FloorType::Speed)->GetValue(7), 0.07f);
    EXPECT_EQ(Floor(1, 0).GetData(FloorType::AddEquipment)->GetValue(-1), 0.0f);
}

TEST_F(FloorTest, BuildingFloorsNeedsTheNewBuildResearch) {
    AddResearch(1, AreaType::OutdoorPhotoStudio, ResearchType::NewBuild, 1, 60, 0, "0", 1);
    AddResearch(2, AreaType::PhotoStudio, ResearchType::NewBuild, 1, 60, 0, "0", 1);
    AddResearch(3, AreaType::PhotoStudio, ResearchType::NewBuild, 2, 60, 0, "2", 2);
    AddRoom(kFloor0 + 6, AreaType::OutdoorPhotoStudio, 5000, 300, {1000}, {60});
    AddCosts(kFloor0 + 6);
    Boot();
    auto buildable = [] {
        std::vector<int> out;
        for (auto& [k, f] : Shop(1).FloorDic())
            if (f->CanUnlockNew()) out.push_back(k);
        return out;
    };
    EXPECT_EQ(buildable(), (std::vector<int>{0, 4, 5}));
    ResearchMgr::Instance().GetInfo(1, 1)->Unlock();
    ResearchMgr::Instance().GetInfo(1, 2)->Unlock();
    EXPECT_EQ(buildable(), (std::vector<int>{0, 1, 4, 5, 6}));
    ResearchMgr::Instance().GetInfo(1, 3)->Unlock();
    EXPECT_EQ(buildable(), (std::vector<int>{0, 1, 2, 4, 5, 6}));
    // The build window names the research a floor waits for by its chain step.
    const int steps[] = {1, 1, 2, 2, 1, 1, 1};
    for (auto& [k, f] : Shop(1).FloorDic())
        EXPECT_EQ(f->GetResearchInfoConditionStep(), steps[k]);
}

TEST_F(FloorTest, ADiscountResearchCutsEveryLinePrice) {
    AddResearch(1, AreaType::PhotoStudio, ResearchType::Discount, 1, 60, 0, "0", 0.2f);
    AddResearch(2, AreaType::OutdoorPhotoStudio, ResearchType::Discount, 1, 60, 0, "0", 1.5f);
    Boot();
    FloorData& line = *Floor(1, 0).GetData(FloorType::Speed);
    EXPECT_EQ(line.GetUpgradeCost(), Price(1, 1, 0));
    ResearchMgr::Instance().GetInfo(1, 1)->Unlock();
    // The same line object shows the new price without a reboot: a reward of 0.2 leaves 1 - 0.2 =
    // 0.8 of the table price.
    EXPECT_NEAR(line.GetUpgradeCost(), 0.8 * Price(1, 1, 0), 1e-3);
    // A reward beyond 1 would make prices negative: it makes them free.
    ResearchMgr::Instance().GetInfo(1, 2)->Unlock();
    Floor(1, 4).SetLv(1);
    Floor(1, 4).GetData(FloorType::Speed)->CheckMax({}, 0);
    EXPECT_EQ(Floor(1, 4).GetData(FloorType::Speed)->GetUpgradeCost(), 0.0);
}

TEST_F(FloorTest, UnlockingAFloorPaysCountsDownAndReports) {
    bus->Watch(SendType::UnlockFloorSuccess);
    bus->Watch(SendType::MissionValueAdd);
    bus->Watch(SendType::RoomUnlock);
    bus->Watch(SendType::ShowRate);
    Boot();
    SetCash(400);
    FloorInfo& f = Floor(1, 1);
    EXPECT_FALSE(f.TryUnlock());  // 500 needed
    SetCash(600);
    ASSERT_TRUE(f.TryUnlock());
    EXPECT_EQ(Wallet().GetGold(), 100);
    EXPECT_EQ(f.TotalUnlockTime, 60.0f);
    // Dropping the messages sent by the purchase makes the counts below cover only the end of the
    // countdown.
    bus->Reset();
    // A frame lasts 0.1 s, so 600 frames are just the 60 s the floor needs.
    RunFrames(600);
    EXPECT_EQ(f.Lv(), 1);
    ASSERT_EQ(bus->Count(SendType::UnlockFloorSuccess), 1);
    EXPECT_EQ(bus->Last(SendType::UnlockFloorSuccess)[0].AsInt(), 1);
    EXPECT_EQ(bus->Count(SendType::RoomUnlock), 1);
    EXPECT_EQ(bus->Missions(MissionType::FloorRank), (std::vector<std::vector<double>>{{1, 1, 1}}));
    EXPECT_TRUE(bus->Missions(MissionType::UnlockFactory).empty());  // floor 0 only
    EXPECT_EQ(bus->Count(SendType::ShowRate), 1);  // floor 2 of shop 1 is still locked
    EXPECT_EQ(events.back(), "PhotoStudioUnlock [1, 1]");
    EXPECT_EQ(f.TotalUnlockTime, 60.0f);  // the rank-up from rank 1 lasts 60 s
}

TEST_F(FloorTest, ALineLevelReportsAndRefreshesTheShop) {
    Boot();
    bus->Watch(SendType::MissionValueAdd);
    bus->Watch(SendType::RoomUpgrade);
    SetCash(1e5);
    FloorInfo& f = Floor(1, 0);
    f.GetData(FloorType::Speed)->LvUp(false);
    f.GetData(FloorType::AddEquipment)->LvUp(false);
    // AddProfit goes last because the check on events.back() below expects its entry. It is also
    // the line that moves Gain, from 200 to 200 * 1.05 = 210.
    f.GetData(FloorType::AddProfit)->LvUp(false);
    EXPECT_EQ(bus->Missions(MissionType::FloorSpeed),
              (std::vector<std::vector<double>>{{1, 0, 1}}));
    EXPECT_EQ(bus->Missions(MissionType::FloorAddProfit).size(), 1u);
    EXPECT_EQ(bus->Count(SendType::RoomUpgrade), 3);
    EXPECT_EQ(events.back(), "PhotoStudio [1, 0, AddProfit, 1]");
    EXPECT_FLOAT_EQ(static_cast<float>(f.Gain), 210.0f);
}

TEST_F(FloorTest, AResetFloorIsLockedButKeepsItsLines) {
    LocalSave::SetInt("Floor_Lv_AddProfit_0_1", 4);
    Boot();
    FloorInfo& f = Floor(1, 0);
    f.Reset();
    EXPECT_EQ(f.Lv(), 0);
    EXPECT_EQ(f.State, RoomState::Lock);
    // The default of -1 tells a rank written as 0 from a key that is missing.
    EXPECT_EQ(LocalSave::GetInt("FLOOR_LEVEL_0_1", -1), 0);
    EXPECT_EQ(f.GetData(FloorType::AddProfit)->Lv(), 4);
}
