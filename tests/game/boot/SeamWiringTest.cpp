#include <gtest/gtest.h>

#include "boot/SeamWiring.h"
#include "core/ITutorialSeam.h"
#include "core/IWindowSeam.h"
#include "core/Seam.h"
#include "core/Send.h"
#include "economy/EconomyEvents.h"
#include "economy/IBoostSeam.h"
#include "game/SeamDoubles.h"
#include "game/services/ServicesFixture.h"
#include "missions/TutorialMgr.h"
#include "refdata/FloorType.h"
#include "rewards/BoostMgr.h"
#include "rewards/RateMgr.h"

class SeamWiringTest : public ServicesFixture {};

TEST_F(SeamWiringTest, UnwiredSeamsAnswerNeutrallyAndLogWhatTheySkipOnce) {
    EXPECT_FALSE(Seam<ITutorialSeam>::Get().InBaseTutorial());
    EXPECT_FLOAT_EQ(Seam<IBoostSeam>::Get().TotalMul(), 1.0f);
    EXPECT_EQ(Seam<IWindowSeam>::Get().NormalLayer(), nullptr);
    Seam<IWindowSeam>::Get().OpenWindow("MainWindow");
    Seam<IWindowSeam>::Get().OpenWindow("MainWindow");
    Seam<IWindowSeam>::Get().OpenWindow("RateWindow");
    // Repeats are dropped by their full text: two requests for MainWindow leave one line, while
    // RateWindow gets its own.
    EXPECT_EQ(log.Count("WindowSeam: no implementation, open window MainWindow skipped"), 1);
    EXPECT_TRUE(log.Has("WindowSeam: no implementation, open window RateWindow skipped"));
    EXPECT_TRUE(log.Has("TutorialSeam: no implementation, InBaseTutorial skipped"));
    // Economy events are not dropped silently: each one is written to the log.
    EconomyEvents::Log("Vault", {SendValue(1), SendValue(2)});
    EconomyEvents::Log("Vault", {SendValue(1), SendValue(3)});
    EXPECT_TRUE(log.Has("EconomyEventSeam: no implementation, event Vault [1, 2] skipped"));
    EXPECT_TRUE(log.Has("EconomyEventSeam: no implementation, event Vault [1, 3] skipped"));
}

TEST_F(SeamWiringTest, WireAnswersFromTheSubsystemsAbove) {
    SeamWiring::Instance().Wire();
    // Wiring only connects the seam; the answer comes from TutorialMgr, which is initialized
    // before it is asked.
    TutorialMgr::Instance().Init();
    EXPECT_TRUE(Seam<ITutorialSeam>::Get().InBaseTutorial());  // a first start
    BoostMgr::Instance().Init();
    EXPECT_FLOAT_EQ(Seam<IBoostSeam>::Get().TotalMul(), BoostMgr::Instance().GetTotalMul());
    EXPECT_FALSE(log.Contains("no implementation"));
}

TEST_F(SeamWiringTest, ADoubleReplacesTheWiredAnswerAndLeavesCleanly) {
    SeamWiring::Instance().Wire();
    TutorialMgr::Instance().Init();
    {
        // The constructor remembers the wired implementation, and the end of this block runs the
        // destructor that puts it back.
        TutorialFlagSeam tutorial;
        EXPECT_FALSE(Seam<ITutorialSeam>::Get().InBaseTutorial());
    }
    EXPECT_TRUE(Seam<ITutorialSeam>::Get().InBaseTutorial());  // the wired one again
}

TEST_F(SeamWiringTest, EconomyEventsBecomeAnalyticsLinesWithEnumNames) {
    Configure();
    SeamWiring::Instance().Wire();
    // Only the enum value turns into text, "Speed"; the plain numbers around it stay numbers, in
    // the same order.
    EconomyEvents::Log("PhotoStudio",
                       {SendValue(1), SendValue(0), SendValue(FloorType::Speed), SendValue(4)});
    auto lines = Events();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["event"], "PhotoStudio");
    EXPECT_EQ(lines[0]["values"], nlohmann::json::parse(R"([1, 0, "Speed", 4])"));
}

TEST_F(SeamWiringTest, RatePromptOnceWhenTheFirstFloorReachesItsTopRank) {
    RecordingWindowSeam windows;
    RateMgr::Instance().Init();
    for (auto [floor, rank] : {std::pair{0, 4}, {1, 5}, {0, 5}, {0, 5}})
        Send::SendMsg(SendType::ShowRate, {SendValue(floor), SendValue(rank)});
    EXPECT_EQ(windows.opened, std::vector<std::string>{"RateWindow"});
    RateMgr::Instance().Init();  // a restart does not ask again
    Send::SendMsg(SendType::ShowRate, {SendValue(0), SendValue(5)});
    EXPECT_EQ(windows.opened.size(), 1u);
}
