/*
 * Completes a mission in shop 1, switches to shop 2 and back, and checks that each shop keeps its
 * own group and progress. The test switches through FactoryMgr and the mission manager follows,
 * building a group on the first visit to shop 2 and reusing the one it has for shop 1.
 */
#include <gtest/gtest.h>

#include "economy/FactoryMgr.h"
#include "game/rewards/WalletFixture.h"
#include "missions/MissionMgr.h"

// With the shipped tables: the missions follow the shop being played.
class MissionShopSwitchTest : public WalletFixture {};

TEST_F(MissionShopSwitchTest, SwitchingShopsAndBackKeepsEachGroup) {
    FactoryMgr::Instance().Init();
    auto& mgr = MissionMgr::Instance();
    mgr.Init();
    MissionGroup* first = mgr.GetMissionGroup();
    ASSERT_NE(first, nullptr);
    ASSERT_FALSE(mgr.GetInfoList().empty());
    MissionInfo* m = mgr.GetInfoList().front();
    // Reporting the full target value in one message reaches the goal whether the type adds up or
    // keeps the highest level.
    Send::SendMsg(SendType::MissionValueAdd, {SendValue(m->MissionType), SendValue(m->TargetValue),
                                              SendValue(m->missionData->TargetID), SendValue(0)});
    ASSERT_TRUE(m->CanComplete());
    const int complete = mgr.CompleteCount();
    EXPECT_GE(complete, 1);

    FactoryMgr::Instance().SetCurFactoryID(2);
    EXPECT_EQ(mgr.curFactoryID, 2);
    ASSERT_NE(mgr.GetMissionGroup(), first);
    EXPECT_EQ(mgr.GetInfoList().front()->FactoryID, 2);
    EXPECT_FALSE(mgr.GetInfoList().front()->CanComplete());  // shop 2 has its own progress

    FactoryMgr::Instance().SetCurFactoryID(1);
    EXPECT_EQ(mgr.GetMissionGroup(), first);  // not rebuilt
    EXPECT_TRUE(m->CanComplete());
    EXPECT_EQ(mgr.CompleteCount(), complete);
    EXPECT_EQ(mgr.groupDic.size(), 2u);
}
