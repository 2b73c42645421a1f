// The research model: start-up states, chains, timers, skip price, completion and effects.
#include "game/economy/EconomyFixture.h"

// Sets up the tables but leaves Boot to each test, because several tests must save finished or
// running research before start-up reads it.
class ResearchTest : public EconomyFixture {
  protected:
    void SetUp() override {
        EconomyFixture::SetUp();
        Tables();
    }
    // Kept apart from SetUp so that a restart can fill the tables again. The numbers after the
    // type are step, seconds and cost; then come the conditions and the reward.
    void Tables() {
        StandardTables();
        // A make-up chain: 1 -> 2 (both UpRank, so 2 is the second of its chain) and a profit
        // research 3 that needs 1; a reception discount without prerequisites.
        AddResearch(1, AreaType::MakeUpRoom, ResearchType::UpRank, 1, 600, 1000, "0", 3);
        AddResearch(2, AreaType::MakeUpRoom, ResearchType::UpRank, 2, 600, 2000, "1", 4);
        AddResearch(3, AreaType::MakeUpRoom, ResearchType::UpProfit, 2, 0, 500, "1", 0.25f);
        AddResearch(4, AreaType::Reception, ResearchType::Discount, 1, 60, 100, "", 0.1f);
    }
    // Dereferences without a null check: call it after Boot, and with an index that the tables
    // contain.
    static ResearchInfo& Info(int shop, int index) {
        return *ResearchMgr::Instance().GetInfo(shop, index);
    }
};

// Conditions "0" and "" both mean no prerequisite, so 1 and 4 start open, while 2 and 3 wait for
// 1.
TEST_F(ResearchTest, StatesAndChainStepsAtStartUp) {
    Boot();
    EXPECT_EQ(Info(1, 1).state, ResearchState::CanResearch);
    EXPECT_EQ(Info(1, 2).state, ResearchState::Lock);
    EXPECT_EQ(Info(1, 3).state, ResearchState::Lock);
    EXPECT_EQ(Info(1, 4).state, ResearchState::CanResearch);  // empty conditions: none
    EXPECT_EQ(Info(1, 1).ConditionStep, 1);
    EXPECT_EQ(Info(1, 2).ConditionStep, 2);
    EXPECT_EQ(Info(1, 3).ConditionStep, 1);  // another type starts its own chain
    // The second research of a chain gets a numeral after its title; research 3, first of its own
    // chain, shows the title alone.
    EXPECT_EQ(Info(1, 2).GetResearchShortDesc(), "T2 II");
    EXPECT_EQ(Info(1, 3).GetResearchShortDesc(), "T3");
    auto* group =
        ResearchMgr::Instance().GetCurFactoryResearchGroupWithAreaType(AreaType::MakeUpRoom, -1);
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->maxStep, 2);
    // This list goes by the step in the table, which is 2 for both 2 and 3, and not by
    // ConditionStep, which is 1 for research 3.
    EXPECT_EQ(group->GetInfoList(2).size(), 2u);
    EXPECT_TRUE(group->GetInfoList(7).empty());
    EXPECT_EQ(group->GetInfoFirst(), &Info(1, 1));
    EXPECT_EQ(group->GetResearchInfoWithConditionStep(ResearchType::UpRank, 2), &Info(1, 2));
    EXPECT_EQ(group->GetLastResearchInfo(AreaType::MakeUpRoom, ResearchType::UpRank, false),
              &Info(1, 1));
    EXPECT_EQ(ResearchMgr::Instance().groupDic.size(), 30u);
}

TEST_F(ResearchTest, ProgressAndSkipPriceOfARunningResearch) {
    Boot();
    bus->Watch(SendType::ResearchStart);
    SetCash(5000);
    ResearchInfo& r = Info(1, 1);
    ASSERT_TRUE(r.CanUnlock());
    ASSERT_TRUE(r.StartResearch());
    EXPECT_EQ(Wallet().GetGold(), 4000);
    EXPECT_EQ(r.state, ResearchState::Researching);
    EXPECT_EQ(bus->Count(SendType::ResearchStart), 1);
    EXPECT_EQ(ResearchMgr::Instance().GetGroup(1)->curResearch, &r);
    EXPECT_EQ(LocalSave::GetLong("1_1_ResearchTime", 0), Now());
    AdvanceClock(90);
    EXPECT_FLOAT_EQ(r.GetTimeProgress(), 0.15f);
    EXPECT_EQ(r.GetSkipCost(), 9);  // 1 + 510 / 60
    Wallet().SetDiamond(8);
    EXPECT_FALSE(r.CanSkip());
    EXPECT_FALSE(r.Skip());  // too few: nothing taken, it runs on
    EXPECT_EQ(Wallet().Diamond(), 8);
    EXPECT_EQ(r.state, ResearchState::Researching);
    Wallet().SetDiamond(10);
    ASSERT_TRUE(r.CanSkip());
    ASSERT_TRUE(r.Skip());
    EXPECT_EQ(Wallet().Diamond(), 1);
    EXPECT_EQ(r.state, ResearchState::ResearchComplete);
    EXPECT_TRUE(LocalSave::GetBool("1_1_ResearchUnlock", false));
    EXPECT_EQ(Info(1, 2).state, ResearchState::CanResearch);  // its prerequisite is done
    EXPECT_EQ(ResearchMgr::Instance().GetGroup(1)->curResearch, nullptr);
}

TEST_F(ResearchTest, ExactlyTheCostStartsAndExactlyTheSkipPriceSkips) {
    Boot();
    ResearchInfo& r = Info(1, 1);
    SetCash(999);
    EXPECT_FALSE(r.CanUnlock());
    EXPECT_FALSE(r.StartResearch());
    SetCash(1000);
    EXPECT_TRUE(r.CanUnlock());
    ASSERT_TRUE(r.StartResearch());
    EXPECT_EQ(Wallet().GetGold(), 0);
    AdvanceClock(90);
    ASSERT_EQ(r.GetSkipCost(), 9);
    Wallet().SetDiamond(8);
    EXPECT_FALSE(r.CanSkip());
    Wallet().SetDiamond(9);
    EXPECT_TRUE(r.CanSkip());
    ASSERT_TRUE(r.Skip());
    EXPECT_EQ(Wallet().Diamond(), 0);
    EXPECT_EQ(r.state, ResearchState::ResearchComplete);
}

TEST_F(ResearchTest, TheRunningResearchIsCheckedOnceASecondAndCompletes) {
    Boot();
    bus->Watch(SendType::CheckResearchimeChange);
    bus->Watch(SendType::ResearchComplete);
    bus->Watch(SendType::ResearchUnlock);
    SetCash(5000);
    ASSERT_TRUE(Info(1, 4).StartResearch());  // 60 s
    RunFrames(9);
    EXPECT_EQ(bus->Count(SendType::CheckResearchimeChange), 0);
    RunFrames(1);
    ASSERT_EQ(bus->Count(SendType::CheckResearchimeChange), 1);
    const Payload& p = bus->Last(SendType::CheckResearchimeChange);
    EXPECT_NEAR(p[0].AsFloat(), 1.0f / 60.0f, 1e-4);
    EXPECT_EQ(p[1].AsLong(), 60);
    EXPECT_EQ(p[2].AsString(), "T4");
    RunFrames(590);
    EXPECT_EQ(Info(1, 4).state, ResearchState::ResearchComplete);
    EXPECT_EQ(bus->Last(SendType::ResearchComplete)[0].AsInt(), 4);
    EXPECT_EQ(bus->Last(SendType::ResearchUnlock)[0].AsEnum<AreaType>(), AreaType::Reception);
}

TEST_F(ResearchTest, AResearchOfNoTimeCompletesAtTheFirstCheck) {
    LocalSave::SetBool("1_1_ResearchUnlock", true);
    Boot();
    SetCash(5000);
    ResearchInfo& r = Info(1, 3);
    ASSERT_EQ(r.state, ResearchState::CanResearch);
    bus->Watch(SendType::ResearchUnlock);
    ASSERT_TRUE(r.StartResearch());
    // The start refreshes its group, which already finds it done: never left running.
    EXPECT_EQ(r.state, ResearchState::ResearchComplete);
    EXPECT_EQ(bus->Count(SendType::ResearchUnlock), 1);
    EXPECT_EQ(ResearchMgr::Instance().GetGroup(1)->curResearch, nullptr);
}

// 601 seconds exceed the 600 of research 1, so it is complete and its successor opens in the same
// start-up. Research 4 has used 30 of its 60 seconds and goes on running.
TEST_F(ResearchTest, AResearchThatRanOutWhileClosedIsCompleteAtStartUp) {
    LocalSave::SetLong("1_1_ResearchTime", Now() - 601);
    LocalSave::SetLong("1_4_ResearchTime", Now() - 30);
    Boot();
    EXPECT_EQ(Info(1, 1).state, ResearchState::ResearchComplete);
    EXPECT_EQ(Info(1, 2).state, ResearchState::CanResearch);
    EXPECT_EQ(Info(1, 4).state, ResearchState::Researching);
    // The group must point at the research still running, not at the one that has just been found
    // complete.
    EXPECT_EQ(ResearchMgr::Instance().GetGroup(1)->curResearch, &Info(1, 4));
}

TEST_F(ResearchTest, AnotherShopsResearchCompletesWhenItsShopBecomesCurrent) {
    Boot();
    bus->Watch(SendType::ResearchUnlock);
    Wallet().GetInfo(1)->SetStarLv(10);
    ASSERT_TRUE(Shop(2).TryUnlock());
    Shops().SetCurFactoryID(2);
    SetCash(5000);
    ASSERT_TRUE(Info(2, 4).StartResearch());
    Shops().SetCurFactoryID(1);
    RunFrames(700);  // 70 s in shop 1: shop 2's research is not checked
    EXPECT_EQ(Info(2, 4).state, ResearchState::Researching);
    EXPECT_EQ(bus->Count(SendType::ResearchUnlock), 0);
    Shops().SetCurFactoryID(2);
    RunFrames(10);
    EXPECT_EQ(Info(2, 4).state, ResearchState::ResearchComplete);
    EXPECT_EQ(bus->Count(SendType::ResearchUnlock), 1);  // shop 2 is current now
    EXPECT_FALSE(LocalSave::GetBool("1_4_ResearchUnlock", false));
}

TEST_F(ResearchTest, SlotsInUseDecideWhetherAnotherMayStart) {
    Boot();
    SetCash(1e6);
    EXPECT_EQ(ResearchMgr::Instance().GetResearchUseCount(), 0);
    EXPECT_TRUE(ResearchMgr::Instance().CanResearch);
    ASSERT_TRUE(Info(1, 1).StartResearch());
    ASSERT_TRUE(Info(1, 4).StartResearch());
    EXPECT_EQ(ResearchMgr::Instance().GetResearchUseCount(), 2);
    EXPECT_FALSE(ResearchMgr::Instance().CanResearch);
    Wallet().SetResearchCount(3);
    ResearchMgr::Instance().GetResearchUseCount();
    EXPECT_TRUE(ResearchMgr::Instance().CanResearch);
    EXPECT_EQ(ResearchMgr::Instance().GetGroup(1)->curResearch, &Info(1, 1));
}

TEST_F(ResearchTest, AClockMovedAroundAResearchNeitherPaysNorBlocks) {
    Boot();
    SetCash(1e6);
    Wallet().SetDiamond(3);
    ResearchInfo& r = Info(1, 4);  // 60 s
    ASSERT_TRUE(r.StartResearch());
    AdvanceClock(-86400);
    EXPECT_EQ(r.GetSkipCost(), 2);  // the full length at most
    RunFrames(620);                 // one length after the clock went back
    EXPECT_EQ(r.state, ResearchState::ResearchComplete);
    // Run out but not checked yet: the skip completes it and takes nothing.
    ResearchInfo& longer = Info(1, 1);  // 600 s
    ASSERT_TRUE(longer.StartResearch());
    AdvanceClock(365 * 86400);
    EXPECT_GE(longer.GetSkipCost(), 1);
    ASSERT_TRUE(longer.Skip());
    EXPECT_EQ(longer.state, ResearchState::ResearchComplete);
    EXPECT_EQ(Wallet().Diamond(), 3);
}

TEST_F(ResearchTest, EveryRunningResearchOfTheCurrentShopIsChecked) {
    Boot();
    SetCash(1e6);
    Wallet().SetResearchCount(2);
    ASSERT_TRUE(Info(1, 1).StartResearch());  // make-up, 600 s: the group's first
    ASSERT_TRUE(Info(1, 4).StartResearch());  // reception, 60 s
    RunFrames(620);
    EXPECT_EQ(Info(1, 4).state, ResearchState::ResearchComplete);
    EXPECT_EQ(Info(1, 1).state, ResearchState::Researching);
    RunFrames(5400);
    EXPECT_EQ(Info(1, 1).state, ResearchState::ResearchComplete);
}

TEST_F(ResearchTest, AShopsResearchRaisesOnlyThatShopTheSameAfterARestart) {
    LocalSave::SetBool("1_1_ResearchUnlock", true);
    LocalSave::SetBool("1_3_ResearchUnlock", true);  // make-up profit +25 % in shop 1
    LocalSave::SetBool("1_4_ResearchUnlock", true);  // reception discount 10 % in shop 1
    Boot();
    auto expectShops = [](const char* when) {
        EXPECT_FLOAT_EQ(Shop(1).makeupRoomInfo->researchProfit, 1.25f) << when;
        EXPECT_FLOAT_EQ(Shop(2).makeupRoomInfo->researchProfit, 1.0f) << when;
        EXPECT_FLOAT_EQ(static_cast<float>(Shop(2).makeupRoomInfo->Gain), 310.0f) << when;
        EXPECT_FLOAT_EQ(Shop(1).GetData(ReceptionType::Speed)->researchDiscount, 0.1f) << when;
        EXPECT_FLOAT_EQ(Shop(2).GetData(ReceptionType::Speed)->researchDiscount, 0.0f) << when;
    };
    expectShops("first start in shop 1");
    // Switching to shop 2 and back recomputes from each shop's own tree.
    Wallet().GetInfo(1)->SetStarLv(10);
    ASSERT_TRUE(Shop(2).TryUnlock());
    Shops().SetCurFactoryID(2);
    Shop(1).RefreshProfit();
    Shop(2).RefreshProfit();
    expectShops("in shop 2");
    Restart([this] { Tables(); });
    expectShops("after a restart in shop 2");
}

TEST_F(ResearchTest, AProfitResearchRaisesTheCurrentShopsRoomProfit) {
    LocalSave::SetBool("1_1_ResearchUnlock", true);
    Boot();
    MakeUpRoomInfo& room = *Shop(1).makeupRoomInfo;
    EXPECT_FLOAT_EQ(static_cast<float>(room.Gain), 310.0f);
    // Completes the research directly, without cost or time. The room's gain follows at once, from
    // 310 to 387.5, with no explicit refresh.
    Info(1, 3).Unlock();
    EXPECT_FLOAT_EQ(static_cast<float>(room.Gain), 310.0f * 1.25f);
    EXPECT_FLOAT_EQ(room.researchProfit, 1.25f);
}

TEST_F(ResearchTest, TheBestCompletedDiscountCountsNotTheirSum) {
    AddResearch(5, AreaType::Reception, ResearchType::Discount, 1, 60, 100, "0", 0.2f);
    // A negative reward shows that the largest value counts: of 0.1, 0.2 and -0.5 the result is
    // 0.2, whereas a sum would give -0.2. The upgrade then costs 0.8 of its price.
    AddResearch(6, AreaType::Reception, ResearchType::Discount, 1, 60, 100, "0", -0.5f);
    LocalSave::SetBool("1_4_ResearchUnlock", true);
    LocalSave::SetBool("1_5_ResearchUnlock", true);
    LocalSave::SetBool("1_6_ResearchUnlock", true);
    Boot();
    auto* group =
        ResearchMgr::Instance().GetCurFactoryResearchGroupWithAreaType(AreaType::Reception, -1);
    EXPECT_FLOAT_EQ(group->GetResearchRewardWithResearchType(ResearchType::Discount), 0.2f);
    ReceptionData& line = *Shop(1).GetData(ReceptionType::Speed);
    EXPECT_FLOAT_EQ(line.researchDiscount, 0.2f);
    EXPECT_NEAR(line.GetUpgradeCost(), 0.8 * Price(1, 1, 0), 1e-4);
}

// Each bad condition is logged once, although every shop has its own copy of the research.
// Condition 1 survives and is not yet done, so the research stays locked instead of opening by
// mistake.
TEST_F(ResearchTest, BadConditionsAreReportedOnceAndIgnored) {
    AddResearch(7, AreaType::Vault, ResearchType::UpRank, 1, 60, 100, "1, x, 99", 3);
    Boot();
    EXPECT_EQ(log.Count("research 7: condition \"x\" is not a number, ignored"), 1);
    EXPECT_EQ(log.Count("research 7: condition 99 has no row, ignored"), 1);
    EXPECT_EQ(Info(1, 7).conditionsList.size(), 1u);
    EXPECT_EQ(Info(1, 7).state, ResearchState::Lock);
}
