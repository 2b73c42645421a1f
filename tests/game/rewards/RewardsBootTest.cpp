/*
 * Checks what RegisterRewardsBoot connects: the boost step in the battle update list, the tutorial
 * and offline hooks, analytics for economy events, and the rate prompt's link to the window hook.
 * Hooks are shared through GameHooks, so each test sets up what it needs before sending events.
 */
#include <gtest/gtest.h>

#include "core/GameHooks.h"
#include "core/Send.h"
#include "economy/EconomyEvents.h"
#include "economy/EconomyHooks.h"
#include "game/services/ServicesFixture.h"
#include "missions/TutorialMgr.h"
#include "refdata/FloorType.h"
#include "rewards/RateMgr.h"
#include "rewards/RewardsBoot.h"

class RewardsBootTest : public ServicesFixture {};

TEST_F(RewardsBootTest, HooksPlugInAndTheBoostStepSitsAfterTheShops) {
    auto& hooks = GameHooks::Instance();
    std::vector<std::string> order;
    hooks.battleUpdates.push_back({"FactoryMgr.Update", [&order](float) { order.push_back("F"); }});
    hooks.battleUpdates.push_back(
        {"ResearchMgr.m_Update", [&order](float) { order.push_back("R"); }});
    RegisterRewardsBoot();
    RegisterRewardsBoot();  // twice adds nothing
    // Two steps were there and one is added, placed between the shops and the research step
    // although both were registered earlier.
    ASSERT_EQ(hooks.battleUpdates.size(), 3u);
    EXPECT_EQ(hooks.battleUpdates[1].first, "BoostMgr.Update");
    // Asserted before the call below, as calling an empty hook would throw.
    ASSERT_TRUE(hooks.inBaseTutorial && hooks.offlinePause && hooks.tutorialStartBattle);

    TutorialMgr::Instance().Init();
    EXPECT_TRUE(hooks.inBaseTutorial());
    EXPECT_FLOAT_EQ(EconomyHooks::BoostTotalMul(), 1.0f);
}

TEST_F(RewardsBootTest, EconomyEventsBecomeAnalyticsLinesWithEnumNames) {
    Configure();
    RegisterRewardsBoot();
    EconomyEvents::Log("PhotoStudio",
                       {SendValue(1), SendValue(0), SendValue(FloorType::Speed), SendValue(4)});
    auto lines = Events();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["event"], "PhotoStudio");
    // Plain numbers stay numbers, while the enum value is written by name.
    EXPECT_EQ(lines[0]["values"], nlohmann::json::parse(R"([1, 0, "Speed", 4])"));
}

TEST_F(RewardsBootTest, RatePromptAtFloorOneRankFifteenOnly) {
    std::vector<std::string> opened;
    GameHooks::Instance().openWindow = [&opened](const std::string& w) { opened.push_back(w); };
    RateMgr::Instance().Init();
    // The first two pairs each miss one condition, rank 14 and floor 2, so only the last opens the
    // window. Writing out the first pair lets the compiler deduce the type of the others.
    for (auto [floor, rank] : {std::pair{1, 14}, {2, 15}, {1, 15}})
        Send::SendMsg(SendType::ShowRate, {SendValue(floor), SendValue(rank)});
    EXPECT_EQ(opened, std::vector<std::string>{"RateWindow"});
}
