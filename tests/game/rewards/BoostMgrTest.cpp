/*
 * Runs the boost manager against a fake clock and checks the total multiple, the saved state and
 * the messages it sends. SetUp adds two boost rows, Start initialises the shared manager, and Pass
 * then moves wall time and frame updates in step. A boost's end is kept as an absolute time in
 * LocalSave, so tests can plant one there and call Init to act out a restart. Tests that move only
 * the clock, or only call Update, show which of the two a feature depends on.
 */
#include <gtest/gtest.h>

#include "core/LocalSave.h"
#include "game/SeamDoubles.h"
#include "game/rewards/RewardsFixture.h"
#include "rewards/BoostMgr.h"

class BoostMgrTest : public RewardsFixture {
  protected:
    void SetUp() override {
        RewardsFixture::SetUp();
        AddBoostRow(1, BoostType::Boost_x2, 2.0f, 300);
        AddBoostRow(2, BoostType::Boost_x5, 5.0f, 600);
    }
    BoostMgr& Start() {
        BoostMgr::Instance().Init();
        return BoostMgr::Instance();
    }
    // Advances the wall clock and the frame loop together, one frame a second.
    void Pass(int seconds) {
        // The clock moves before Update, so each update already sees the new second; Pass(300)
        // therefore reaches the very end of a 300 s boost.
        for (int i = 0; i < seconds; ++i) {
            clock->AdvanceSeconds(1);
            BoostMgr::Instance().Update(1.0f);
        }
    }
};

TEST_F(BoostMgrTest, MultiplesOfRunningKindsAddAndDropWhenOneEnds) {
    auto& mgr = Start();
    // With nothing running the total is 1, a neutral factor; it is not part of the sum, as one x2
    // boost gives 2 and not 3.
    EXPECT_FLOAT_EQ(mgr.GetTotalMul(), 1.0f);
    EXPECT_FLOAT_EQ(mgr.TotalMul, 1.0f);
    ASSERT_EQ(mgr.timerList.size(), 9u);  // a timer for every kind, rows or not
    EXPECT_FLOAT_EQ(mgr.GetTimer(BoostType::Boost_x1000)->multiple, 1.0f);

    mgr.AddBoost(1, true, true);
    EXPECT_FLOAT_EQ(mgr.GetTotalMul(), 2.0f);
    mgr.AddBoost(2, true, true);
    EXPECT_FLOAT_EQ(mgr.GetTotalMul(), 7.0f);  // x2 + x5, not x2 * x5
    EXPECT_EQ(LocalSave::GetString("BoostTotalTime_Boost_x2", ""), std::to_string(Now() + 300));

    // Listening starts after both boosts are added, so their own change messages stay out of the
    // counts below.
    msgs.Listen(SendType::TotalBoostMulChange);
    msgs.Listen(SendType::BoostTime);
    Pass(299);
    EXPECT_EQ(msgs.Count(SendType::TotalBoostMulChange), 0);
    const Payload& p = msgs.last[SendType::BoostTime];
    ASSERT_EQ(p.size(), 3u);
    EXPECT_EQ(p[1].AsLong(), 301);  // x5 is counted last: 600 - 299 left
    Pass(1);
    EXPECT_FLOAT_EQ(mgr.GetTotalMul(), 5.0f);
    EXPECT_EQ(msgs.Count(SendType::TotalBoostMulChange), 1);
    EXPECT_FALSE(mgr.GetTimer(BoostType::Boost_x2)->inUse);
    // 700 s have now passed since the start, beyond the 600 s of x5, so the second and last change
    // message is due.
    Pass(400);
    EXPECT_FLOAT_EQ(mgr.GetTotalMul(), 1.0f);
    EXPECT_EQ(msgs.Count(SendType::TotalBoostMulChange), 2);
}

TEST_F(BoostMgrTest, UsingAgainExtendsTheRunningKind) {
    auto& mgr = Start();
    const int64_t start = Now();
    mgr.AddBoost(1, true, true);
    clock->AdvanceSeconds(100);
    mgr.AddBoost(1, true, true);
    // 200 s were left, and the new 300 s go on the old end: start + 300 + 300, not start + 100 +
    // 300.
    EXPECT_EQ(mgr.GetTimer(BoostType::Boost_x2)->TotalTime(), start + 600);
    EXPECT_FLOAT_EQ(mgr.GetTotalMul(), 2.0f);
}

TEST_F(BoostMgrTest, BoostsRunOnWhileTheGameIsClosed) {
    struct Case {
        int64_t leftAtStart;
        bool running;
    };
    // An end equal to the present second already counts as over. The running case comes first, so
    // the later Init calls must also switch a running timer off.
    for (Case c : {Case{50, true}, Case{0, false}, Case{-100, false}}) {
        LocalSave::SetLong("BoostTotalTime_Boost_x5", Now() + c.leftAtStart);
        BoostMgr::Instance().Init();
        auto* t = BoostMgr::Instance().GetTimer(BoostType::Boost_x5);
        EXPECT_EQ(t->inUse, c.running) << c.leftAtStart;
        EXPECT_FLOAT_EQ(BoostMgr::Instance().GetTotalMul(), c.running ? 5.0f : 1.0f);
        EXPECT_EQ(t->OffestTime, c.leftAtStart);
    }
    // Broken stored text counts as no boost.
    LocalSave::SetString("BoostTotalTime_Boost_x5", "soon");
    BoostMgr::Instance().Init();
    EXPECT_FALSE(BoostMgr::Instance().GetTimer(BoostType::Boost_x5)->inUse);
}

TEST_F(BoostMgrTest, BackpackCountsAreSavedAndCannotGoNegative) {
    auto& mgr = Start();
    msgs.Listen(SendType::BoostBackpackChange);
    mgr.AddBoost(2, false, false);
    mgr.AddBoost(2, false, false);
    EXPECT_EQ(mgr.GetInfo(2)->BoostBackpack(), 2);
    EXPECT_EQ(LocalSave::GetInt("BoostBackpack_2", 0), 2);
    EXPECT_EQ(msgs.Count(SendType::BoostBackpackChange), 2);

    // Two are held, so asking for three is refused as a whole: the count stays and no timer
    // starts.
    mgr.GetInfo(2)->Use(3);
    EXPECT_TRUE(log.Has("Not much boost_2"));
    EXPECT_EQ(mgr.GetInfo(2)->BoostBackpack(), 2);
    EXPECT_FALSE(mgr.GetTimer(BoostType::Boost_x5)->inUse);
    mgr.GetInfo(2)->Use(2);
    // Both boosts are spent in one call, giving 2 * 600 s.
    EXPECT_EQ(mgr.GetTimer(BoostType::Boost_x5)->TotalTime(), Now() + 1200);

    mgr.AddBoost(99, true, true);  // no such row: nothing
    EXPECT_EQ(mgr.GetInfo(99), nullptr);
    // Two additions and one successful use make three; the refused use and the unknown row send
    // nothing.
    EXPECT_EQ(msgs.Count(SendType::BoostBackpackChange), 3);
}

TEST_F(BoostMgrTest, FlyingRewardOncePerMinuteAndHeldBackDuringTheTutorial) {
    auto& mgr = Start();
    TutorialFlagSeam tutorialSeam;
    bool& tutorial = tutorialSeam.inTutorial;
    tutorial = true;
    msgs.Listen(SendType::ShowFlyReward);
    // Only Update is called here and the clock stands still, so the flying reward is timed by the
    // frame time passed in.
    for (int i = 0; i < 120; ++i)
        mgr.Update(1.0f);
    EXPECT_EQ(msgs.Count(SendType::ShowFlyReward), 0);
    tutorial = false;
    for (int i = 0; i < 19; ++i)
        mgr.Update(1.0f);
    EXPECT_EQ(msgs.Count(SendType::ShowFlyReward), 0);
    mgr.Update(1.0f);  // at most 20 s after the tutorial ends
    EXPECT_EQ(msgs.Count(SendType::ShowFlyReward), 1);
    EXPECT_TRUE(mgr.IsShowFly());
    for (int i = 0; i < 200; ++i)
        mgr.Update(1.0f);
    EXPECT_EQ(msgs.Count(SendType::ShowFlyReward), 1);  // not while one is shown
    Send::SendMsg(SendType::HideFlyReward);
    // The 200 updates while the reward was shown do not count towards the next one: a full 60 are
    // needed after it is hidden.
    for (int i = 0; i < 59; ++i)
        mgr.Update(1.0f);
    EXPECT_EQ(msgs.Count(SendType::ShowFlyReward), 1);
    mgr.Update(1.0f);
    EXPECT_EQ(msgs.Count(SendType::ShowFlyReward), 2);
}

TEST_F(BoostMgrTest, AClockSetBackDoesNotStretchABoost) {
    auto& mgr = Start();
    mgr.AddBoost(1, true, true);  // x2 for 300 s
    // The stored end is now 86400 + 300 s away and has to be cut down, or the boost would last a
    // day longer.
    clock->AdvanceSeconds(-86400);
    Pass(2);
    EXPECT_LE(mgr.GetTotalMul(), 2.0f);
    Pass(300);  // its length after the clock went back, not a day
    EXPECT_FLOAT_EQ(mgr.GetTotalMul(), 1.0f);
    mgr.AddBoost(1, true, true);
    clock->AdvanceSeconds(365LL * 86400);
    Pass(2);
    EXPECT_FLOAT_EQ(mgr.GetTotalMul(), 1.0f);
}
