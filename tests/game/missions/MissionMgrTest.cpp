#include <gtest/gtest.h>

#include <limits>

#include "core/LocalSave.h"
#include "game/missions/MissionFixture.h"
#include "refdata/CurrencyType.h"

class MissionMgrTest : public MissionFixture {
  protected:
    MissionMgr& Start() {
        MissionMgr::Instance().Init();
        return MissionMgr::Instance();
    }
    static std::string Progress(const std::string& key) { return LocalSave::GetString(key, "-"); }
};

TEST_F(MissionMgrTest, LevelTypesOnlyRiseRoundingHalvesToEven) {
    Start();
    struct Case {
        double reported;
        const char* stored;
    };
    // The stored 10 ignores 9, then 12.5 rounds to 12 and 13.5 to 14. The reported 14 changes
    // nothing and 2.5 stays below it, so the last three rows read 14.
    for (Case c : {Case{10, "10"}, Case{9, "10"}, Case{12.5, "12"}, Case{13.5, "14"},
                   Case{14, "14"}, Case{2.5, "14"}}) {
        Report(MissionType::FloorAddProfit, c.reported, 2, 1);
        EXPECT_EQ(Progress("FloorAddProfit_2_1"), c.stored) << c.reported;
    }
    EXPECT_DOUBLE_EQ(Find(101)->CurValue, 14);
}

TEST_F(MissionMgrTest, CountsAddUpPerTargetAndShop) {
    Start();
    // Shop is left at 0 here, which books the count to the current shop, so it lands under the key
    // ending in _1.
    for (int i = 0; i < 3; ++i)
        Report(MissionType::FloorCustomer, 1, 2);
    Report(MissionType::FloorCustomer, 1, 1);
    Report(MissionType::FloorCustomer, 1, 2, 2);  // another shop, no group built yet
    EXPECT_EQ(Progress("FloorCustomer_2_1"), "3");
    EXPECT_EQ(Progress("FloorCustomer_1_1"), "1");
    EXPECT_EQ(Progress("FloorCustomer_2_2"), "1");  // recorded, read when shop 2 is built
    EXPECT_DOUBLE_EQ(Find(102)->CurValue, 3);

    LocalSave::SetString("MakeupCustomer_0_1", "lots");  // broken text counts as 0
    Report(MissionType::MakeupCustomer, 1);
    EXPECT_EQ(Progress("MakeupCustomer_0_1"), "1");
}

// "nan" and "inf" parse as numbers but are no progress: a stored one must not stall a level
// goal forever or reach a goal at once, and a reported one is not written.
TEST_F(MissionMgrTest, ProgressThatIsNoFiniteNumberReadsZero) {
    LocalSave::SetString("FloorAddProfit_2_1", "nan");
    LocalSave::SetString("FloorCustomer_2_1", "inf");
    Start();
    EXPECT_DOUBLE_EQ(Find(101)->CurValue, 0);
    EXPECT_FALSE(Find(102)->CanComplete());
    // 5 can replace the stored nan because that reads as 0; a plain comparison with nan would be
    // false for any number.
    Report(MissionType::FloorAddProfit, 5, 2, 1);
    EXPECT_EQ(Progress("FloorAddProfit_2_1"), "5");
    Report(MissionType::FloorCustomer, 1, 2, 1);
    EXPECT_EQ(Progress("FloorCustomer_2_1"), "1");
    Report(MissionType::FloorCustomer, std::numeric_limits<double>::quiet_NaN(), 2, 1);
    EXPECT_EQ(Progress("FloorCustomer_2_1"), "1");
    EXPECT_DOUBLE_EQ(Find(102)->CurValue, 1);
}

TEST_F(MissionMgrTest, SingleMethodTypesAreNotRecorded) {
    // Both rows share one type but differ in method; 301 comes first and is Single, so 302's
    // Global method doesn't get the type recorded.
    AddRow(301, 3, MissionType::DiningCustomer, 0, 1, RewardType::Coin, 1, MissionMethod::Single);
    AddRow(302, 3, MissionType::DiningCustomer, 0, 1);  // the first row of a type decides
    Start();
    Report(MissionType::DiningCustomer, 1);
    EXPECT_FALSE(LocalSave::HasKey("DiningCustomer_0_1"));
    Report(MissionType::VaultRank, 3);  // a type no row uses
    EXPECT_FALSE(LocalSave::HasKey("VaultRank_0_1"));
}

TEST_F(MissionMgrTest, TipOncePerRunAndCountersFollowTheCurrentGroup) {
    msgs.Listen(SendType::ShowTopMissionTip);
    msgs.Listen(SendType::MissionTip);
    msgs.Listen(SendType::MissionValueChange);
    auto& mgr = Start();
    EXPECT_EQ(msgs.Count(SendType::MissionTip), 0);  // 0 and 0 as before: nothing to announce
    Report(MissionType::FloorAddProfit, 10, 2);
    EXPECT_EQ(msgs.Count(SendType::ShowTopMissionTip), 1);
    EXPECT_EQ(msgs.last[SendType::ShowTopMissionTip][0].AsString(), "desc101");
    EXPECT_DOUBLE_EQ(msgs.last[SendType::ShowTopMissionTip][1].AsDouble(), 10);
    EXPECT_EQ(mgr.CompleteCount(), 1);
    EXPECT_EQ(mgr.CanCompleteCount(), 1);
    // MissionTip goes out when the counters change: from 0 and 0 to 1 and 1 here, while the 11
    // below leaves both at 1.
    EXPECT_EQ(msgs.Count(SendType::MissionTip), 1);
    Report(MissionType::FloorAddProfit, 11, 2);
    EXPECT_EQ(msgs.Count(SendType::ShowTopMissionTip), 1);  // not again until a restart
    EXPECT_EQ(msgs.Count(SendType::MissionTip), 1);         // counters unchanged
    EXPECT_EQ(msgs.Count(SendType::MissionValueChange), 2);

    // The group of the next run announces it again.
    MissionMgr::Instance().ClearMsg();
    eng::SingletonRegistry::DestroyAll();
    SetUp();  // fresh world, fresh rows; the store went with it, so restore the progress
    LocalSave::SetString("FloorAddProfit_2_1", "11");
    msgs = MsgCounter{};
    msgs.Listen(SendType::ShowTopMissionTip);
    Start();
    // 11 just equals the restored level, so the value doesn't rise, yet the new run still shows
    // its one tip.
    Report(MissionType::FloorAddProfit, 11, 2);
    EXPECT_EQ(msgs.Count(SendType::ShowTopMissionTip), 1);
}

TEST_F(MissionMgrTest, GoalZeroIsNeverReached) {
    auto& mgr = Start();
    Report(MissionType::FloorAddProfit, 10, 2);
    Report(MissionType::FloorCustomer, 3, 2);
    Report(MissionType::ReceptionAddProfit, 2);
    for (int id : {101, 102, 103})
        Find(id)->CompleteMission(glm::vec3(0));
    mgr.GetMissionGroup()->AllComplete();
    // The count starts at 1, so 2 means that group 1 is finished and group 2, which holds mission
    // 203, is current.
    ASSERT_EQ(mgr.GetMissionGroup()->CompleteGroupCount(), 2);
    Report(MissionType::Spend, 1e9);
    MissionInfo* spend = Find(203);
    // The spend is recorded in full, but with a condition of 0 not even 1e9 counts as reaching the
    // goal.
    EXPECT_DOUBLE_EQ(spend->CurValue, 1e9);
    EXPECT_FALSE(spend->CanComplete());
}

TEST_F(MissionMgrTest, CollectingPaysAndTheGroupAdvancesWithTips) {
    msgs.Listen(SendType::ShowFlyCoin);
    msgs.Listen(SendType::MissionComplete);
    msgs.Listen(SendType::MissionChange);
    msgs.Listen(SendType::ShowTopMissionTip);
    auto& mgr = Start();
    const glm::vec3 pos(1, 2, 3);
    Find(101)->CompleteMission(pos);  // not reached: nothing
    EXPECT_EQ(msgs.Count(SendType::ShowFlyCoin), 0);

    Report(MissionType::FloorAddProfit, 10, 2);
    Find(101)->CompleteMission(pos);
    EXPECT_TRUE(Find(101)->IsComplete());
    // 2 is the stored state of a collected mission; a later start reads it back as IsComplete.
    EXPECT_EQ(LocalSave::GetInt("MissionState_12101", 0), 2);
    const Payload cash = msgs.last[SendType::ShowFlyCoin];
    // A cash flight has five values and carries the 300 in the fourth, after a 10 in the third.
    // The diamond flight below has four and puts its amount, 7, in the third.
    ASSERT_EQ(cash.size(), 5u);
    EXPECT_EQ(cash[0].AsEnum<CurrencyType>(), CurrencyType::Cash);
    EXPECT_EQ(cash[1].AsVec3(), pos);
    EXPECT_EQ(cash[2].AsInt(), 10);
    EXPECT_DOUBLE_EQ(cash[3].AsDouble(), 300);
    EXPECT_FALSE(cash[4].AsBool());
    EXPECT_EQ(msgs.last[SendType::MissionComplete][0].AsInt(), 101);

    Report(MissionType::FloorCustomer, 3, 2);
    Find(102)->CompleteMission(pos);
    const Payload gems = msgs.last[SendType::ShowFlyCoin];
    ASSERT_EQ(gems.size(), 4u);
    EXPECT_EQ(gems[0].AsEnum<CurrencyType>(), CurrencyType::Diamond);
    EXPECT_EQ(gems[2].AsInt(), 7);

    mgr.GetMissionGroup()->AllComplete();  // 103 not collected yet
    EXPECT_EQ(mgr.GetMissionGroup()->CompleteGroupCount(), 1);
    Report(MissionType::ReceptionAddProfit, 2);
    Find(103)->CompleteMission(pos);  // an item reward pays nothing
    EXPECT_EQ(msgs.Count(SendType::ShowFlyCoin), 2);
    EXPECT_EQ(mgr.CompleteCount(), 3);
    EXPECT_EQ(mgr.GetMissionGroup()->GetCurMissionAllCompleteReward(), 5);

    const int tips = msgs.Count(SendType::ShowTopMissionTip);
    mgr.GetMissionGroup()->AllComplete();
    EXPECT_EQ(LocalSave::GetInt("CompleteMissionGroupCount_1", 0), 2);
    EXPECT_EQ(msgs.Count(SendType::MissionChange), 1);
    ASSERT_EQ(mgr.GetInfoList().size(), 3u);
    EXPECT_EQ(mgr.GetInfoList()[0]->MissionIndex, 201);
    // 201 was reached by progress made in group 1: announced as the group becomes current.
    EXPECT_EQ(msgs.Count(SendType::ShowTopMissionTip), tips + 1);
    EXPECT_EQ(msgs.last[SendType::ShowTopMissionTip][0].AsString(), "desc201");
    // In the new group just 201 is reached: floor 2 holds 10 against its goal of 5, while 202 has
    // no customers yet and 203 has a goal of 0.
    EXPECT_EQ(mgr.CompleteCount(), 1);
    EXPECT_EQ(mgr.CanCompleteCount(), 1);
}

TEST_F(MissionMgrTest, ACollectedMissionNoLongerCountsAsReady) {
    auto& mgr = Start();
    Report(MissionType::FloorAddProfit, 10, 2);
    EXPECT_EQ(mgr.CanCompleteCount(), 1);
    Find(101)->CompleteMission(glm::vec3(0));
    Report(MissionType::FloorAddProfit, 1, 2);  // the count is taken again
    EXPECT_EQ(mgr.CanCompleteCount(), 0);       // the badge drops
    EXPECT_EQ(mgr.CompleteCount(), 1);
}

TEST_F(MissionMgrTest, StoredStateAndGroupAreReadBackAndMissingGroupsAreEmpty) {
    LocalSave::SetInt("CompleteMissionGroupCount_1", 2);
    LocalSave::SetInt("MissionState_12201", 2);
    auto& mgr = Start();
    ASSERT_EQ(mgr.GetInfoList().size(), 3u);
    EXPECT_TRUE(Find(201)->IsComplete());
    EXPECT_FALSE(Find(202)->IsComplete());

    LocalSave::SetInt("CompleteMissionGroupCount_1", 9);  // past the last group
    MissionMgr::Instance().ClearMsg();
    // A group kept in groupDic is reused, so it must be emptied before InitCurWorldList reads the
    // changed count from the store.
    mgr.groupDic.clear();
    mgr.InitCurWorldList();
    EXPECT_TRUE(mgr.GetInfoList().empty());
    mgr.GetMissionGroup()->AllComplete();  // nothing to finish: stays
    EXPECT_EQ(mgr.GetMissionGroup()->CompleteGroupCount(), 9);
}

TEST_F(MissionMgrTest, DiningCustomersAddUp) {
    // Group 7's dining goal counts every customer: a stored count that stopped adding would
    // block the group for good.
    AddRow(701, 3, MissionType::DiningCustomer, 0, 3);
    Start();
    for (int i = 0; i < 3; ++i)
        Report(MissionType::DiningCustomer, 1);
    EXPECT_EQ(Progress("DiningCustomer_0_1"), "3");
    // One report of 2 adds 2, and adding goes on past the goal of 3: 3 + 2 = 5.
    Report(MissionType::DiningCustomer, 2);
    EXPECT_EQ(Progress("DiningCustomer_0_1"), "5");
}
