// Shops and the shop manager: first launch, income per second, tips, builders, the speed
// boost, world changes and the maintenance operations.
#include "core/GameStateMgr.h"
#include "game/economy/EconomyFixture.h"

// Checks how shops open, earn, build and give way to one another, by driving the real managers
// over the standard tables. SetUp() fills the tables but does not boot, so each test can first
// plant saved keys, set the tutorial flag, watch messages or replace a row. Expected values are
// worked out from those tables and from frames of 0.1 s. Countdowns belong to the current shop and
// are looked at once per second of play, which explains the frame counts used here.
class FactoryShopTest : public EconomyFixture {
  protected:
    void SetUp() override {
        EconomyFixture::SetUp();
        StandardTables();
    }
};

TEST_F(FactoryShopTest, FirstLaunchOpensShopOneWithItsFloorVaultAndDressAreas) {
    // Has to come before Boot(), because the first launch sends its mission reports during the
    // boot.
    bus->Watch(SendType::MissionValueAdd);
    Boot();
    // Playing shop 1 by default writes no key; the id is stored once a shop is set, as the tests
    // further down show.
    EXPECT_FALSE(LocalSave::HasKey("CURRENT_FACTORY_ID_KEY"));
    EXPECT_EQ(Shops().CurFactoryID(), 1);
    EXPECT_EQ(Shops().MAX_FACTORY_COUNT, 3);
    FactoryInfo& one = Shop(1);
    EXPECT_EQ(one.Lv(), 1);
    EXPECT_EQ(one.State, RoomState::Unlock);
    EXPECT_EQ(LocalSave::GetInt("FACTORY_LEVEL_1", 0), 1);
    EXPECT_EQ(Shop(2).State, RoomState::Lock);
    EXPECT_EQ(Shop(3).Lv(), 0);
    EXPECT_EQ(one.GetFirstFloor()->Lv(), 1);
    EXPECT_EQ(LocalSave::GetInt("FLOOR_LEVEL_0_1", 0), 1);
    EXPECT_EQ(one.GetFloorInfoFromID(1)->Lv(), 0);
    EXPECT_EQ(one.vaultRoomInfo->Lv(), 1);
    EXPECT_EQ(LocalSave::GetInt("1_VaultRoom_LV", 0), 1);
    EXPECT_EQ(Wallet().GetGoldCapacity(-1), CurrencyInfo::maxMoneyCapacity[1]);
    EXPECT_EQ(Shop(2).vaultRoomInfo->Lv(), 0);
    // Dress areas have rank 1 even in shops that are still locked, unlike floors and vaults.
    for (int id = 1; id <= 3; ++id)
        for (auto& [k, dress] : Shop(id).DressDic())
            EXPECT_EQ(dress->Lv(), 1) << id;
    EXPECT_EQ(StoredText("1_Gold"), "800");
    EXPECT_EQ(one.makeupRoomInfo->Lv(), 0);
    // Value 1, target 0, shop 1.
    EXPECT_EQ(bus->Missions(MissionType::ReceptionRank),
              (std::vector<std::vector<double>>{{1, 0, 1}}));
    EXPECT_EQ(bus->Missions(MissionType::UnlockFactory),
              (std::vector<std::vector<double>>{{1, 0, 1}}));
    EXPECT_NE(std::find(events.begin(), events.end(), "FactoryUnlock [1]"), events.end());
}

TEST_F(FactoryShopTest, TheTutorialKeepsTheFirstFloorAndDressForItself) {
    inTutorial = true;
    Boot();
    EXPECT_EQ(Shop(1).GetFirstFloor()->Lv(), 0);
    EXPECT_EQ(Shop(1).FactoryPerSecondIncome, 0);  // the reception alone earns nothing
    EXPECT_GT(Shop(1).Gain, 0);
    // The flag is still set and the store is kept, so this shows that a second start does not hand
    // out the dress either.
    Restart([this] { StandardTables(); });
    EXPECT_EQ(Shop(1).dressDic.at(0)->GetData(DressType::AddDress)->Lv(), 0);
}

TEST_F(FactoryShopTest, IncomePerSecondNeedsAnOpenFloor) {
    inTutorial = true;  // floor 0 stays locked
    Boot();
    FactoryInfo& shop = Shop(1);
    EXPECT_EQ(shop.FactoryPerSecondIncome, 0.0);
    EXPECT_EQ(Shops().FactorysPerSecondIncome, 0.0);
    // Grants the rank directly, with no price and no countdown.
    shop.GetFirstFloor()->UpgradeSuccess();
    // Floor 200/6, two dress areas 150/5 each, the reception 100/5.
    const double expected = 200.0 / 6 + 2 * 150.0 / 5 + 100.0 / 5;
    // 33.33 + 60 + 20 = 113.33 per second. The dress areas and the reception had their rank
    // before, but counted for nothing until a floor was open.
    EXPECT_NEAR(shop.FactoryPerSecondIncome, expected, 1e-9);
    EXPECT_NEAR(Shops().FactorysPerSecondIncome, expected, 1e-9);
    EXPECT_TRUE(Shops().HasIncome());
    EXPECT_NEAR(Seam<IIncomeSeam>::Get().IncomePerSecond(), expected, 1e-9);
    // Make-up room and dining room join once built; lounge and vault never earn.
    shop.makeupRoomInfo->UpgradeSuccess();
    shop.diningRoomInfo->UpgradeSuccess();
    shop.restRoomInfo->UpgradeSuccess();
    // Adds 31 and 125, about 269.33 in all. The lounge was built as well, yet has no term here.
    const double withRooms = expected + 310.0 / 10 + 750.0 / 6;
    EXPECT_NEAR(Shops().FactorysPerSecondIncome, withRooms, 1e-9);
    boostMul = 2.0f;
    // The new multiplier takes effect through this message; setting the field alone leaves the
    // totals as they were.
    Send::SendMsg(SendType::TotalBoostMulChange);
    EXPECT_NEAR(Shops().FactorysPerSecondIncome, 2 * withRooms, 1e-9);
}

TEST_F(FactoryShopTest, ALineLevelRaisesGainAndIncomeAtOnce) {
    Boot();
    SetCash(1e6);
    FactoryInfo& shop = Shop(1);
    const double before = Shops().FactorysPerSecondIncome;
    shop.GetData(ReceptionType::AddProfit)->LvUp(false);
    // One level lifts the gain from 100 to 105. The reception earns once in 5 s, so income grows
    // by 5 / 5 = 1 per second.
    EXPECT_FLOAT_EQ(static_cast<float>(shop.Gain), 105.0f);
    EXPECT_NEAR(Shops().FactorysPerSecondIncome - before, 5.0 / 5, 1e-4);
    EXPECT_EQ(LocalSave::GetInt("Reception_Lv_AddProfit_1", 0), 1);
}

TEST_F(FactoryShopTest, TipsStayWithinTheJar) {
    Boot();
    bus->Watch(SendType::FreeTipsChange);
    FactoryInfo& shop = Shop(1);
    shop.AddTips(50);
    // The jar holds 30, so the other 20 are dropped.
    EXPECT_EQ(shop.Tips(), 30);
    EXPECT_TRUE(shop.IsTipsFull());
    shop.SetTips(3);
    shop.AddTips(-5);
    // 3 - 5 would be -2; the amount stops at 0, and that is also what gets stored.
    EXPECT_EQ(shop.Tips(), 0);
    EXPECT_EQ(LocalSave::GetInt("FACTORY_TIPS_1", -1), 0);
    // One message for each of the three calls, including the two whose amount was cut.
    EXPECT_EQ(bus->Count(SendType::FreeTipsChange), 3);
}

TEST_F(FactoryShopTest, BuildersInUseCountEveryCountdownOfTheCurrentShop) {
    Boot();
    SetCash(1e6);
    FactoryInfo& shop = Shop(1);
    EXPECT_EQ(Shops().GetWorkerUseCount(), 0);
    EXPECT_TRUE(Shops().CanBuild);
    ASSERT_TRUE(shop.makeupRoomInfo->TryUnlock());
    ASSERT_TRUE(shop.dressDic.at(1)->TryUpgrade());
    EXPECT_EQ(Shops().GetWorkerUseCount(), 2);
    // Two areas are being built and no builder is left.
    EXPECT_FALSE(Shops().CanBuild);
    // Dress areas are counted before the make-up room, so the room is the one found last.
    EXPECT_EQ(shop.InBuildArea, shop.makeupRoomInfo.get());
    Wallet().SetBuildCount(3);
    // Called for its side effect: counting refreshes CanBuild against the new number of builders,
    // so the result is not needed.
    Shops().GetWorkerUseCount();
    EXPECT_TRUE(Shops().CanBuild);
    ASSERT_TRUE(shop.TryUpgrade());
    // The shop's own rank-up takes a builder too, next to the room and the dress area.
    EXPECT_EQ(Shops().GetWorkerUseCount(), 3);
    // Finishing clears the mark of the area that finished.
    ASSERT_TRUE(shop.makeupRoomInfo->TrySkipTime(UnLockType::AD));
    // Null does not mean that nothing is being built: the dress area and the shop are still
    // counting down. Use GetWorkerUseCount() for that question.
    EXPECT_EQ(shop.InBuildArea, nullptr);
    EXPECT_EQ(shop.makeupRoomInfo->Lv(), 1);
}

TEST_F(FactoryShopTest, ARankUpPaysCountsDownAndRaisesTheReceptionCaps) {
    Boot();
    bus->Watch(SendType::RefreshRoomArea);
    bus->Watch(SendType::RoomUpgrade);
    SetCash(1500);
    FactoryInfo& shop = Shop(1);
    EXPECT_EQ(shop.GetData(ReceptionType::Hire)->maxLv, 10);
    ASSERT_TRUE(shop.TryUpgrade());
    // Refused while the first rank-up runs. The purse then shows 1500 - 1000 = 500, so the price
    // was taken once.
    EXPECT_FALSE(shop.TryUpgrade());
    EXPECT_EQ(Wallet().GetGold(), 500);
    EXPECT_EQ(shop.State, RoomState::WaitCutDownUpgrade);
    EXPECT_EQ(bus->Count(SendType::RefreshRoomArea), 1);
    EXPECT_EQ(LocalSave::GetLong("FACTORY_UNLOCK_TIME_1", 0), Now());
    // 590 frames of 100 ms stop one second short of the 60 s rank-up; the next ten frames complete
    // it.
    RunFrames(590);  // 59 s
    EXPECT_EQ(shop.Lv(), 1);
    RunFrames(10);
    EXPECT_EQ(shop.Lv(), 2);
    // The caps are worked out again when the rank rises: the second entry, 25, replaces 10.
    EXPECT_EQ(shop.GetData(ReceptionType::Hire)->maxLv, 25);
    EXPECT_EQ(bus->Last(SendType::RoomUpgrade)[0].AsEnum<AreaType>(), AreaType::Reception);
}

TEST_F(FactoryShopTest, TheRankUpNeedsResearchBeyondRankTwo) {
    // The reward of 4 is the highest rank this research leads to: once unlocked, it permits the
    // rank-up from rank 2, while at rank 4 the shop is refused again.
    AddResearch(1, AreaType::Reception, ResearchType::UpRank, 1, 60, 0, "0", 4);
    Boot();
    FactoryInfo& shop = Shop(1);
    EXPECT_TRUE(shop.CanUpgradeRank());
    shop.SetLv(2);
    EXPECT_FALSE(shop.CanUpgradeRank());
    ResearchMgr::Instance().GetInfo(1, 1)->Unlock();
    EXPECT_TRUE(shop.CanUpgradeRank());
    shop.SetLv(4);
    EXPECT_FALSE(shop.CanUpgradeRank());
}

TEST_F(FactoryShopTest, ALaterShopOpensWhenThePreviousHasTenStarLevels) {
    Boot();
    bus->Watch(SendType::RoomUnlock);
    FactoryInfo& two = Shop(2);
    EXPECT_FALSE(two.TryUnlock());
    Wallet().GetInfo(1)->SetStarLv(9);
    EXPECT_FALSE(two.TryUnlock());  // one short
    Wallet().GetInfo(1)->SetStarLv(10);
    ASSERT_TRUE(two.TryUnlock());
    EXPECT_EQ(two.Lv(), 1);
    EXPECT_EQ(two.GetFirstFloor()->Lv(), 1);
    for (auto& [k, dress] : two.DressDic())
        EXPECT_EQ(dress->GetData(DressType::AddDress)->Lv(), 1);
    EXPECT_EQ(bus->Count(SendType::RoomUnlock), 0);  // not the current shop
    EXPECT_FALSE(two.TryUnlock());
    // Nor during its rank-up: that would hand out the rank and drop the paid countdown.
    SetCash(1e6);
    ASSERT_TRUE(two.TryUpgrade());
    EXPECT_FALSE(two.TryUnlock());
    EXPECT_EQ(two.Lv(), 1);
    EXPECT_EQ(two.State, RoomState::WaitCutDownUpgrade);
}

TEST_F(FactoryShopTest, OnlyTheCurrentShopCountsDown) {
    Boot();
    SetCash(1e6);
    ASSERT_TRUE(Shop(1).GetFloorInfoFromID(1)->TryUnlock());  // 60 s
    Wallet().GetInfo(1)->SetStarLv(10);
    ASSERT_TRUE(Shop(2).TryUnlock());
    Shops().ChangeFactory(2);
    EXPECT_EQ(GameStateMgr::Instance().curState, GameState::Loading);
    EXPECT_EQ(LocalSave::GetInt("CURRENT_FACTORY_ID_KEY", 0), 2);
    (void)Wallet().ForceCredit(1e6);
    ASSERT_TRUE(Shop(2).GetFloorInfoFromID(1)->TryUnlock());
    RunFrames(700);  // 70 s in shop 2
    EXPECT_EQ(Shop(2).GetFloorInfoFromID(1)->Lv(), 1);
    EXPECT_EQ(Shop(1).GetFloorInfoFromID(1)->State, RoomState::WaitCutDownUnlock);
    Shops().SetCurFactoryID(1);
    RunFrames(10);
    EXPECT_EQ(Shop(1).GetFloorInfoFromID(1)->Lv(), 1);
}

TEST_F(FactoryShopTest, TheSpeedBoostLastsFiveMinutesAndRestartsWhenOpenedAgain) {
    Boot();
    bus->Watch(SendType::SpeedBoostOpen);
    EXPECT_EQ(Shops().GetBoostSpeedMul(), 1.0f);
    Send::SendMsg(SendType::OpenBoost);
    EXPECT_TRUE(bus->Last(SendType::SpeedBoostOpen)[0].AsBool());
    EXPECT_EQ(Shops().GetBoostSpeedMul(), 3.0f);
    RunFrames(2000);                              // 200 s
    // 300 - 200 = 100, with a tolerance of one because the time is counted in whole seconds.
    EXPECT_NEAR(Shops().GetBoostTime(), 100, 1);  // whole seconds left
    // Opening again sets the time back to 300 s and does not add to the 100 s left. The boost is
    // therefore still on after 299 s and off after 301 s.
    Send::SendMsg(SendType::OpenBoost);
    RunFrames(2990);
    EXPECT_TRUE(Shops().BoostOpen);
    RunFrames(20);
    EXPECT_FALSE(Shops().BoostOpen);
    EXPECT_FALSE(bus->Last(SendType::SpeedBoostOpen)[0].AsBool());
    // Two openings and one end; opening during a running boost sends its own message.
    EXPECT_EQ(bus->Count(SendType::SpeedBoostOpen), 3);
}

TEST_F(FactoryShopTest, LookupsAndUnknownShops) {
    Boot();
    FactoryInfo& shop = Shop(1);
    // The shop itself acts as its reception area, so no separate object exists for it.
    EXPECT_EQ(shop.GetAreaInfo(AreaType::Reception), &shop);
    EXPECT_EQ(shop.GetAreaInfo(AreaType::BusinessSuit), shop.dressDic.at(1).get());
    // Several floors share one area type; the lookup gives the first of them, and outdoor floors
    // begin at 4.
    EXPECT_EQ(shop.GetAreaInfo(AreaType::OutdoorPhotoStudio), shop.GetFloorInfoFromID(4));
    EXPECT_EQ(shop.GetAreaInfo(AreaType::Dress), nullptr);
    // With true it gives the last open floor, with false the next one still locked.
    EXPECT_EQ(shop.GetLastFloor(true), shop.GetFirstFloor());
    EXPECT_EQ(shop.GetLastFloor(false), shop.GetFloorInfoFromID(1));
    // Floors are numbered 0 to 5, so 6 is the first id past the end.
    EXPECT_EQ(shop.GetFloorInfoFromID(6), nullptr);
    EXPECT_FALSE(shop.IsFinished());
    EXPECT_EQ(Shops().GetUnlcokFloorCount(), 1);
    EXPECT_EQ(Shops().GetFacotryInfoFromID(9), nullptr);
    Shops().SetCurFactoryID(9);
    EXPECT_EQ(Shops().CurFactoryID(), 1);
    EXPECT_TRUE(log.Contains("there is no shop 9"));
}

TEST_F(FactoryShopTest, AStoredShopIdMissingFromTheTableFallsBackToTheFirstShop) {
    // Planted before Boot(), which reads the key; the tables hold shops 1 to 3.
    LocalSave::SetInt("CURRENT_FACTORY_ID_KEY", 7);
    Boot();
    EXPECT_EQ(Shops().CurFactoryID(), 1);
    EXPECT_EQ(Wallet().CurInfo()->worldID, 1);
    EXPECT_TRUE(log.Contains("stored shop 7 is not in the shop table"));
    // The shop played instead earns from the start (offline earnings read it at boot).
    EXPECT_GT(Shop(1).FactoryPerSecondIncome, 0.0);
    // The total has to describe the shop that replaced the stored one, not stay at 0 until some
    // later change.
    EXPECT_EQ(Shops().FactorysPerSecondIncome, Shop(1).FactoryPerSecondIncome);
}

TEST_F(FactoryShopTest, MaintenanceOperations) {
    Boot();
    bus->Watch(SendType::RefreshNewWorld);
    Shops().UnlockAll();
    for (auto& [k, f] : Shop(2).FloorDic())
        EXPECT_EQ(f->Lv(), 1);
    Shops().UnlockAllAndMax();
    EXPECT_EQ(Shop(3).GetFloorInfoFromID(5)->Lv(), 25);
    EXPECT_TRUE(Shop(3).IsFinished());
    // One message from each of the two unlock operations.
    EXPECT_EQ(bus->Count(SendType::RefreshNewWorld), 2);
    Shops().SetCurFactoryID(2);
    // Called from shop 2 to show that the reset also returns to shop 1. It leaves even the first
    // floor and the vault locked, so the state differs from a first launch, and with no open floor
    // the income is 0.
    Shops().Reset();
    EXPECT_EQ(Shops().CurFactoryID(), 1);
    EXPECT_EQ(LocalSave::GetInt("CURRENT_FACTORY_ID_KEY", 0), 1);
    EXPECT_EQ(Wallet().CurInfo()->worldID, 1);  // the purse follows the shop back
    EXPECT_EQ(Shop(1).GetFirstFloor()->Lv(), 0);
    EXPECT_EQ(Shop(1).vaultRoomInfo->State, RoomState::Lock);
    EXPECT_EQ(Shops().FactorysPerSecondIncome, 0.0);
}

TEST_F(FactoryShopTest, TheShopIsKnownByItsIdAlsoAsAnArea) {
    // The reception's row prices the rank-up from rank 1 only.
    AddRoom(kReception, AreaType::Reception, 0, 0, {1000}, {60});
    // Loads shop 2 as already open at rank 2, for which the one-entry price list has nothing.
    LocalSave::SetInt("FACTORY_LEVEL_2", 2);
    Boot();
    // Read through the base type on purpose: area code sees the shop this way, and the log text
    // below takes its shop number from there.
    const BaseAreaInfo& asArea = Shop(2);
    EXPECT_EQ(asArea.FactoryID, 2);
    EXPECT_FALSE(Shop(2).CanUpgrade());
    EXPECT_TRUE(log.Contains("Reception 0 of shop 2: room row 100 has no rank-up cost for rank 2"));
}
