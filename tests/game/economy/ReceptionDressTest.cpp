// The reception's lines and the two dress areas.
#include "game/economy/EconomyFixture.h"

// Tests boot the standard shops and then work on the reception lines through Shop(n) or on a dress
// area through Dress, paying from cash set by SetCash. Results are read back from the area, the
// store, the bus and the event log. Restart keeps the store but needs the tables filled again,
// which is why it is handed a call to StandardTables.
class ReceptionDressTest : public EconomyFixture {
  protected:
    void SetUp() override {
        EconomyFixture::SetUp();
        StandardTables();
    }
    // Index 0 is the wedding area and 1 the business suits. The lookup goes through at(), so a
    // missing index fails loudly instead of adding an empty entry.
    DressInfo& Dress(int shop, int index) { return *Shop(shop).dressDic.at(index); }
};

TEST_F(ReceptionDressTest, ReceptionLineValues) {
    Boot();
    FactoryInfo& shop = Shop(1);
    // Hire counts one more than its level, so level 2 gives 3. The other lines give fractions that
    // fit a fixed step per level: 0.02 for Advertising, 0.01 for Speed and 0.05 for AddProfit.
    EXPECT_EQ(shop.GetData(ReceptionType::Hire)->GetValue(2), 3.0f);
    EXPECT_FLOAT_EQ(shop.GetData(ReceptionType::Advertising)->GetValue(10), 0.2f);
    EXPECT_FLOAT_EQ(shop.GetData(ReceptionType::Speed)->GetValue(10), 0.1f);
    EXPECT_FLOAT_EQ(shop.GetData(ReceptionType::AddProfit)->GetValue(4), 0.2f);
    EXPECT_EQ(shop.GetData(ReceptionType::Hire)->key, "Reception_Lv_Hire_1");
    EXPECT_EQ(shop.GetData(ReceptionType::Hire)->GetUpgradeCost(), Price(3, 1, 0));
}

TEST_F(ReceptionDressTest, ReceptionLinesReportTheirMissionsExceptHire) {
    Boot();
    bus->Watch(SendType::MissionValueAdd);
    SetCash(1e5);
    for (auto& [type, line] : Shop(1).dataDic)
        line->LvUp(false);
    EXPECT_EQ(bus->Missions(MissionType::ReceptionAddProfit).size(), 1u);
    EXPECT_EQ(bus->Missions(MissionType::ReceptionSpeed).size(), 1u);
    EXPECT_EQ(bus->Missions(MissionType::ReceptionAdvertising).size(), 1u);
    EXPECT_EQ(bus->Missions(MissionType::Spend).size(), 4u);  // Hire paid but reports nothing
    // The last event belongs to Hire, so this check depends on dataDic being walked with Hire at
    // the end.
    EXPECT_EQ(events.back(), "Reception [1, Hire, 1]");
}

TEST_F(ReceptionDressTest, DressAreasHaveTheirOwnKeysAndStartAtRankOne) {
    Boot();
    EXPECT_EQ(Dress(1, 0).AreaType, AreaType::Wedding);
    EXPECT_EQ(Dress(1, 1).AreaType, AreaType::BusinessSuit);
    EXPECT_EQ(Dress(2, 1).LV_KEY, "Dress_Lv_1_2");
    EXPECT_EQ(Dress(2, 1).UNLOCK_TIME_KEY, "Dress_UNLOCK_TIME_1_2");
    EXPECT_EQ(Dress(2, 1).GetData(DressType::AddDress)->key, "Dress_Lv_AddDress_1_2");
    // Boot writes rank 1 to the store for shop 3 as well. The default of 0 would show a missing
    // key.
    EXPECT_EQ(LocalSave::GetInt("Dress_Lv_0_3", 0), 1);
    EXPECT_FLOAT_EQ(static_cast<float>(Dress(1, 0).Gain), 150.0f);
    // A gain of 150 every 5 s makes 30 per second.
    EXPECT_NEAR(Dress(1, 0).GetPerSecondIncome(), 30.0, 1e-6);
}

TEST_F(ReceptionDressTest, TheFirstDressOfShopOneArrivesAtTheSecondStart) {
    Boot();
    // The area had no rank yet when its line was built.
    EXPECT_EQ(Dress(1, 0).GetData(DressType::AddDress)->Lv(), 0);
    // By now the first start has stored rank 1 for the area, so the line is built with a rank
    // present and shop 1 gets its first dress.
    Restart([this] { StandardTables(); });
    EXPECT_EQ(Dress(1, 0).GetData(DressType::AddDress)->Lv(), 1);
    EXPECT_EQ(Dress(1, 1).GetData(DressType::AddDress)->Lv(), 1);
    EXPECT_EQ(Dress(2, 0).GetData(DressType::AddDress)->Lv(), 0);  // only shop 1
}

TEST_F(ReceptionDressTest, BuyingADressDuringTheTutorialMovesItOn) {
    inTutorial = true;
    Boot();
    CountingDressTutorialSeam tutorial;
    // A reference, not a copy, so the checks below see the count as the seam raises it.
    const int& advanced = tutorial.bought;
    bus->Watch(SendType::MissionValueAdd);
    SetCash(1e4);
    DressData& dresses = *Dress(1, 1).GetData(DressType::AddDress);
    EXPECT_EQ(dresses.GetUpgradeCost(), Price(2, 1, 0));
    dresses.LvUp(false);
    EXPECT_EQ(advanced, 1);
    EXPECT_EQ(dresses.GetValue(-1), 1.0f);
    EXPECT_EQ(bus->Missions(MissionType::BusinessSuitAddDress),
              (std::vector<std::vector<double>>{{1, 0, 1}}));
    Dress(1, 0).GetData(DressType::Speed)->LvUp(false);
    // A speed level on the wedding area leaves the tutorial where it was.
    EXPECT_EQ(advanced, 1);
    EXPECT_EQ(bus->Missions(MissionType::WeddingSpeed).size(), 1u);
    EXPECT_EQ(events.back(), "Dress [1, Wedding, Speed, 1]");
}

TEST_F(ReceptionDressTest, EachDressAreaKeepsItsOwnCountdownAcrossARestart) {
    Boot();
    SetCash(1e5);
    ASSERT_TRUE(Dress(1, 0).TryUpgrade());
    AdvanceClock(30);
    Restart([this] { StandardTables(); });
    EXPECT_EQ(Dress(1, 0).State, RoomState::WaitCutDownUpgrade);
    EXPECT_EQ(Dress(1, 1).State, RoomState::Unlock);
    // The 30 s that passed before the restart count: 30 + 29 = 59 s keeps rank 1, and the next 10
    // frames of 0.1 s complete the 60 s.
    RunFrames(290);
    EXPECT_EQ(Dress(1, 0).Lv(), 1);
    RunFrames(10);
    EXPECT_EQ(Dress(1, 0).Lv(), 2);
    EXPECT_EQ(Dress(1, 1).Lv(), 1);
    EXPECT_EQ(Dress(1, 0).GetData(DressType::AddProfit)->maxLv, 25);
}

TEST_F(ReceptionDressTest, AWeddingProfitResearchRaisesBothDressAreas) {
    AddResearch(1, AreaType::Wedding, ResearchType::UpProfit, 1, 60, 0, "0", 0.5f);
    AddResearch(2, AreaType::BusinessSuit, ResearchType::UpRank, 1, 60, 0, "0", 4);
    Boot();
    ResearchMgr::Instance().GetInfo(1, 1)->Unlock();
    // The wedding research lifts both areas by half, 150 * 1.5 = 225, because they share one
    // research group for profit.
    EXPECT_FLOAT_EQ(static_cast<float>(Dress(1, 0).Gain), 225.0f);
    EXPECT_FLOAT_EQ(static_cast<float>(Dress(1, 1).Gain), 225.0f);
    // Rank permission reads the area's own kind inside the shared group.
    Dress(1, 0).SetLv(2);
    Dress(1, 1).SetLv(2);
    ResearchMgr::Instance().GetInfo(1, 2)->Unlock();
    EXPECT_FALSE(Dress(1, 0).CanUpgradeRank());
    EXPECT_TRUE(Dress(1, 1).CanUpgradeRank());
    EXPECT_EQ(ResearchMgr::Instance().GetInfo(1, 1)->GetResearchShortDesc(), "T1");
}

TEST_F(ReceptionDressTest, ADressAreaUnlocksAtOnceForItsPrice) {
    Boot();
    bus->Watch(SendType::ShowNewFloor);
    // Dress areas start at rank 1, so the area has to be reset before it can be unlocked.
    Dress(1, 0).Reset();
    EXPECT_EQ(Dress(1, 0).State, RoomState::Lock);
    SetCash(200);
    EXPECT_FALSE(Dress(1, 0).TryUnlock());
    SetCash(300);
    // The price is 300: 200 was refused above, and 300 leaves nothing. No frames run before rank 1
    // is checked, unlike a floor, which counts down first.
    ASSERT_TRUE(Dress(1, 0).TryUnlock());
    EXPECT_EQ(Dress(1, 0).Lv(), 1);
    EXPECT_EQ(Wallet().GetGold(), 0);
    ASSERT_EQ(bus->Count(SendType::ShowNewFloor), 1);
    // The message carries a pointer to the area itself, so the receiver gets the same object and
    // not a copy.
    EXPECT_EQ(bus->Last(SendType::ShowNewFloor)[0].AsObject<DressInfo>(), &Dress(1, 0));
    // Open now: a second unlock is refused and takes nothing.
    SetCash(300);
    EXPECT_FALSE(Dress(1, 0).TryUnlock());
    EXPECT_EQ(Dress(1, 0).Lv(), 1);
    EXPECT_EQ(Wallet().GetGold(), 300);
}
