#include <gtest/gtest.h>

#include <tuple>

#include "core/LocalSave.h"
#include "game/SeamDoubles.h"
#include "game/missions/MissionFixture.h"
#include "missions/IMissionTargetSeam.h"
#include "missions/MissionWindowRules.h"
#include "missions/TutorialMgr.h"
#include "refdata/CurrencyType.h"
#include "rewards/NoAdsMgr.h"
#include "services/MyAdManager.h"

namespace {
// Stands in for the world and keeps each ShowArea call in order, so a test can see where Go led,
// or that it led nowhere.
class RecordingTargetSeam : public SeamDouble<IMissionTargetSeam> {
  public:
    void ShowArea(AreaType area, int index, bool click) override {
        shown.emplace_back(area, index, click);
    }
    std::vector<std::tuple<AreaType, int, bool>> shown;
};
}  // namespace

class MissionWindowRulesTest : public MissionFixture {
  protected:
    void SetUp() override {
        MissionFixture::SetUp();
        LocalSave::SetInt("TutorialID", 2);  // no tutorial unless a test starts one
        TutorialMgr::Instance().Init();
        TutorialMgr::Instance().StartBattle();
        MissionMgr::Instance().Init();
    }
};

TEST_F(MissionWindowRulesTest, RowsSortReachedThenInProgressThenCollected) {
    // 101 and 103 reach their goals and 102 stays at 0 of 3. Once 101 is collected, the expected
    // order is the table order reversed, so a list left in table order would fail.
    Report(MissionType::FloorAddProfit, 10, 2);
    Report(MissionType::ReceptionAddProfit, 2);
    MissionWindowRules::Collect(Find(101), glm::vec3(0));
    auto& list = MissionWindowRules::SortedList();
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0]->MissionIndex, 103);                    // reached
    EXPECT_EQ(list[1]->MissionIndex, 102);                    // in progress
    EXPECT_EQ(list[2]->MissionIndex, 101);                    // collected
    EXPECT_EQ(&list, &MissionMgr::Instance().GetInfoList());  // sorted in place
}

TEST_F(MissionWindowRulesTest, CollectPaysOnceAndMovesTheTutorialOn) {
    msgs.Listen(SendType::ShowFlyCoin);
    EXPECT_FALSE(MissionWindowRules::Collect(Find(101), glm::vec3(0)));
    Report(MissionType::FloorAddProfit, 10, 2);
    auto& t = TutorialMgr::Instance();
    // CheckTutorial starts the tutorial at its first step; the step is then set by hand, as
    // collecting moves on from CompleteTask.
    t.SetTutorialID(1);
    t.CheckTutorial();
    t.baseTutorialState = BaseTutorialState::CompleteTask;
    EXPECT_TRUE(MissionWindowRules::Collect(Find(101), glm::vec3(0)));
    EXPECT_EQ(t.baseTutorialState, BaseTutorialState::FastToTask);
    EXPECT_FALSE(MissionWindowRules::Collect(Find(101), glm::vec3(0)));
    EXPECT_EQ(msgs.Count(SendType::ShowFlyCoin), 1);
}

TEST_F(MissionWindowRulesTest, GoShowsTheTargetThroughTheWorldSeam) {
    RecordingTargetSeam world;
    auto& shown = world.shown;
    struct Case {
        MissionType type;
        int target;
        bool moves;
        AreaType area;
        int index;
        bool click;
    };
    // The two rows that don't move have filler area, index and click values, which the loop
    // doesn't compare.
    const Case cases[] = {
        {MissionType::ReceptionRank, 0, true, AreaType::Reception, 0, true},
        {MissionType::FloorSpeed, 3, true, AreaType::PhotoStudio, 3, true},
        {MissionType::FloorCustomer, 2, true, AreaType::PhotoStudio, 2, false},
        {MissionType::RestRank, 0, true, AreaType::RestRoom, 0, true},
        {MissionType::MakeupCustomer, 0, true, AreaType::MakeUpRoom, 0, false},
        {MissionType::DiningDessert, 0, true, AreaType::DiningRoom, 0, true},
        {MissionType::DiningCustomer, 0, true, AreaType::DiningRoom, 0, false},
        {MissionType::VaultRank, 0, true, AreaType::Vault, 0, true},
        {MissionType::WeddingAddDress, 0, false, AreaType::Reception, 0, false},
        {MissionType::Earn, 0, false, AreaType::Reception, 0, false},
    };
    int id = 900;
    for (const Case& c : cases) {
        // The row joins group 1, which was already built in SetUp, so the groups are dropped and
        // rebuilt before Find can see it.
        AddRow(++id, 1, c.type, c.target, 5);
        MissionMgr::Instance().ClearMsg();
        MissionMgr::Instance().groupDic.clear();
        MissionMgr::Instance().InitCurWorldList();
        // One recorder serves all cases; without this the size check of 1 would fail from the
        // second case on.
        shown.clear();
        EXPECT_TRUE(MissionWindowRules::Go(Find(id))) << id;  // the window closes either way
        if (c.moves) {
            ASSERT_EQ(shown.size(), 1u) << id;
            EXPECT_EQ(shown[0], std::make_tuple(c.area, c.index, c.click)) << id;
        } else {
            EXPECT_TRUE(shown.empty()) << id;
        }
    }
}

TEST_F(MissionWindowRulesTest, GoInTheTutorialOnlyForReceptionProfitAtFastToTask) {
    RecordingTargetSeam world;
    auto& t = TutorialMgr::Instance();
    t.SetTutorialID(1);
    t.CheckTutorial();
    EXPECT_FALSE(MissionWindowRules::Go(Find(103)));  // Welcome
    t.baseTutorialState = BaseTutorialState::FastToTask;
    EXPECT_FALSE(MissionWindowRules::Go(Find(101)));  // not a reception profit mission
    EXPECT_TRUE(MissionWindowRules::Go(Find(103)));
    // The two refused calls showed nothing, so the single entry comes from the last Go.
    EXPECT_EQ(world.shown.size(), 1u);
}

TEST_F(MissionWindowRulesTest, GroupRewardOnceOrFiveTimesAfterTheAd) {
    msgs.Listen(SendType::ShowFlyCoin);
    const glm::vec3 pos(4, 5, 6);
    EXPECT_FALSE(MissionWindowRules::ClaimGroupReward(1, pos));  // missions left: nothing
    Report(MissionType::FloorAddProfit, 10, 2);
    Report(MissionType::FloorCustomer, 3, 2);
    Report(MissionType::ReceptionAddProfit, 2);
    for (int id : {101, 102, 103})
        MissionWindowRules::Collect(Find(id), pos);
    ASSERT_TRUE(MissionWindowRules::CanClaimGroupReward());

    NoAdsMgr::Instance().Init();
    NoAdsMgr::Instance().RemoveADPlus();  // the placement pays at once
    // The whole claim runs inside this call: it pays and moves on to group 2, so the checks can
    // follow directly.
    MissionWindowRules::ClaimGroupRewardWithAd(pos);
    const Payload p = msgs.last[SendType::ShowFlyCoin];
    ASSERT_EQ(p.size(), 4u);
    EXPECT_EQ(p[0].AsEnum<CurrencyType>(), CurrencyType::Diamond);
    EXPECT_EQ(p[1].AsVec3(), pos);
    EXPECT_EQ(p[2].AsInt(), 25);  // five times 5 in one flight
    EXPECT_DOUBLE_EQ(p[3].AsDouble(), 25.0);
    EXPECT_EQ(NoAdsMgr::Instance().GetRewardPlusCount(AdType::MissionAllComplete), 0);
    EXPECT_EQ(MissionMgr::Instance().GetMissionGroup()->CompleteGroupCount(), 2);
    // A second claim meets group 2, where 201 is reached by the same profit but not collected, so
    // it is refused.
    EXPECT_FALSE(MissionWindowRules::ClaimGroupReward(1, pos));  // group 2 is not done
}
