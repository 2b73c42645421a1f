#include <gtest/gtest.h>

#include "core/LocalSave.h"
#include "core/TimeMgr.h"
#include "game/rewards/RewardsFixture.h"
#include "rewards/DoubleRVMgr.h"
#include "rewards/NoAdsMgr.h"
#include "rewards/RewardPlusBtnRule.h"

class DoubleRVTest : public RewardsFixture {};

TEST_F(DoubleRVTest, EachAdAddsTenMinutesUpToFiveHoursLeft) {
    auto& mgr = DoubleRVMgr::Instance();
    mgr.Init();
    EXPECT_FALSE(mgr.inUse);
    // The clock stands still in this loop, so 31 ads would add up to 18600 s; the last one is cut
    // at 18000.
    for (int i = 0; i < 31; ++i)
        mgr.AddTime();
    EXPECT_EQ(mgr.doubleRvTime(), Now() + 18000);  // exactly 5 h, not 5 h 10 min
    EXPECT_FLOAT_EQ(mgr.GetTimeProgress(), 1.0f);

    clock->AdvanceSeconds(18000 - 120);  // 2 min left
    mgr.AddTime();
    // 120 s left plus 600 s from the ad; the cap limits the time left, so adding works again once
    // some has run out.
    EXPECT_EQ(mgr.SecondsLeft(), 12 * 60);
    EXPECT_EQ(LocalSave::GetString("DoubleRvTime", ""), std::to_string(Now() + 720));

    msgs.Listen(SendType::RefreshDoubleRVTime);
    clock->AdvanceSeconds(720);
    Send::SendMsg(SendType::RefreshSecondTime, {SendValue("")});
    EXPECT_FALSE(mgr.inUse);
    EXPECT_FLOAT_EQ(msgs.last[SendType::RefreshDoubleRVTime][0].AsFloat(), 0.0f);

    // Time left survives a restart through the saved end.
    mgr.AddTime();
    mgr.Init();
    EXPECT_TRUE(mgr.inUse);
    EXPECT_EQ(mgr.SecondsLeft(), 600);
}

TEST_F(DoubleRVTest, EveryFifthAdEarnsTheBonus) {
    auto& mgr = DoubleRVMgr::Instance();
    mgr.Init();
    for (int i = 1; i <= 15; ++i) {
        // GetReward also does the counting, so it must run before the count is read. On the 5th,
        // 10th and 15th call it returns true and the count is back at 0.
        EXPECT_EQ(mgr.GetReward(), i % 5 == 0) << i;
        EXPECT_EQ(mgr.DoubleRvCount(), i % 5);
    }
    // The default of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(LocalSave::GetInt("DoubleRvCount", -1), 0);
}

class NoAdsTest : public RewardsFixture {
  protected:
    NoAdsMgr& Start() {
        NoAdsMgr::Instance().Init();
        return NoAdsMgr::Instance();
    }
};

TEST_F(NoAdsTest, SevenDayPassEndsToTheSecondAndAddsItsDaysWhenBoughtAgain) {
    auto& mgr = Start();
    msgs.Listen(SendType::RemoveAd);
    msgs.Listen(SendType::RemoveADLimitDayStateChange);
    const int64_t day0 = Now();
    mgr.RemoveADLimit(7);
    EXPECT_TRUE(mgr.IsRemoveAllAD());
    EXPECT_EQ(mgr.RemoveADTime(), day0 + 7 * 86400);
    EXPECT_EQ(msgs.Count(SendType::RemoveAd), 1);
    EXPECT_EQ(msgs.Count(SendType::RemoveADLimitDayStateChange), 1);

    clock->AdvanceSeconds(3 * 86400);
    mgr.RemoveADLimit(7);  // day 3: the four days left are kept, it ends on day 14
    // Four days left plus seven new ones is eleven from day 3, hence day 14.
    EXPECT_EQ(mgr.RemoveADTime(), day0 + 14 * 86400);
    EXPECT_EQ(mgr.LastRemoveADTime(), day0 + 3 * 86400);

    // One second before the end the pass still holds; at the end second itself it is over.
    clock->SetSeconds(day0 + 14 * 86400 - 1);
    Send::SendMsg(SendType::RefreshSecondTime, {SendValue("")});
    EXPECT_TRUE(mgr.IsRemoveADLimitDay());
    clock->AdvanceSeconds(1);
    Send::SendMsg(SendType::RefreshSecondTime, {SendValue("")});
    EXPECT_FALSE(mgr.IsRemoveAllAD());
    EXPECT_EQ(LocalSave::GetInt("REMOVE_AD_LIMIT_DAY_KEY", -1), 0);
    // One message for the first purchase and one for the end; buying again while the pass runs
    // changes no state and sends none.
    EXPECT_EQ(msgs.Count(SendType::RemoveADLimitDayStateChange), 2);
    EXPECT_FALSE(msgs.last[SendType::RemoveADLimitDayStateChange][0].AsBool());
}

TEST_F(NoAdsTest, PassesReadBackFromTheStore) {
    struct Case {
        int plus;
        int64_t endFromNow;
        bool removed;
    };
    // Only a stored 1 means the permanent pass, so 2 does not count. In the last case the limited
    // pass is still flagged as active, but its end lies 60 s back, so Init must not honour it.
    for (Case c : {Case{1, 0, true}, Case{2, 0, false}, Case{0, 60, true}, Case{0, -60, false}}) {
        LocalSave::SetInt("REMOVE_AD_PLUS_KEY", c.plus);
        LocalSave::SetInt("REMOVE_AD_LIMIT_DAY_KEY", c.endFromNow != 0);
        LocalSave::SetLong("REMOVE_AD_TIME_KEY", Now() + c.endFromNow);
        EXPECT_EQ(Start().IsRemoveAllAD(), c.removed) << c.plus << " " << c.endFromNow;
        NoAdsMgr::Instance().ClearMsg();
    }
}

TEST_F(NoAdsTest, DailyCapsCountAndResetAtRollover) {
    auto& mgr = Start();
    EXPECT_EQ(mgr.GetMaxLimitCount(AdType::Spin), 15);
    EXPECT_EQ(mgr.GetMaxLimitCount(AdType::CEO), 10);
    EXPECT_EQ(mgr.GetMaxLimitCount(AdType::FreeUpgrade), 15);
    EXPECT_EQ(mgr.GetMaxLimitCount(AdType::Offline), 0);
    mgr.AddRewardPlusCount(AdType::CEO, 10);
    EXPECT_TRUE(mgr.IsMaxRewardPlusCount(AdType::CEO));
    mgr.AddRewardPlusCount(AdType::Offline, 50);
    EXPECT_FALSE(mgr.IsMaxRewardPlusCount(AdType::Offline));

    Send::SendMsg(SendType::RefreshDaily);
    EXPECT_EQ(mgr.GetRewardPlusCount(AdType::CEO), 0);

    // A start on a later day resets too.
    mgr.AddRewardPlusCount(AdType::Spin, 15);
    mgr.ClearMsg();
    // A start exactly one day later.
    LocalSave::SetString("LAST_DATE_TIME", "3/9/2026 12:00:00 AM");
    TimeMgr::Instance().Init();
    ASSERT_EQ(TimeMgr::Instance().DayInterval(), 1);
    Start();
    EXPECT_EQ(mgr.GetRewardPlusCount(AdType::Spin), 0);
}

TEST_F(NoAdsTest, RewardButtonShowsTimeIconOrPlainDescription) {
    auto& mgr = Start();
    RewardPlusBtnLayout layout{true, true, {12.0f, 7.0f}, 40.0f, true};
    auto v = RewardPlusBtnRule::Evaluate(AdType::Spin, layout, "05:00:00");
    EXPECT_TRUE(v.iconVisible);
    EXPECT_FALSE(v.timeVisible);
    EXPECT_EQ(v.descPos, glm::vec2(12.0f, 7.0f));
    // The first number is what is left today, not what was used: it reads 0/15 after 15 uses.
    EXPECT_EQ(v.plusText, "Free Ads: 15/15");

    mgr.AddRewardPlusCount(AdType::Spin, 15);
    v = RewardPlusBtnRule::Evaluate(AdType::Spin, layout, "05:00:00");
    EXPECT_TRUE(v.timeVisible);
    EXPECT_EQ(v.timeText, "05:00:00");
    EXPECT_FALSE(v.iconVisible);
    EXPECT_FALSE(v.descVisible);
    EXPECT_EQ(v.plusText, "Free Ads: 0/15");

    mgr.RemoveADPlus();  // capped still wins while the button has a time text
    layout.hasTimeText = false;
    v = RewardPlusBtnRule::Evaluate(AdType::Spin, layout, "");
    EXPECT_FALSE(v.iconVisible);
    EXPECT_TRUE(v.descVisible);
    // Without the icon the description moves to x = 40, and ResetY sets its y to 0; with ResetY
    // off, as below, it keeps its y of 7.
    EXPECT_EQ(v.descPos, glm::vec2(40.0f, 0.0f));
    layout.ResetY = false;
    EXPECT_EQ(RewardPlusBtnRule::Evaluate(AdType::Offline, layout, "").descPos,
              glm::vec2(40.0f, 7.0f));
}

TEST_F(DoubleRVTest, AClockSetBackKeepsOnlyWhatWasLeft) {
    auto& mgr = DoubleRVMgr::Instance();
    mgr.Init();
    mgr.AddTime();
    clock->AdvanceSeconds(100);
    Send::SendMsg(SendType::RefreshSecondTime, {SendValue("")});
    clock->AdvanceSeconds(-14400);  // four hours back: the end is now 4 h 8 min away
    Send::SendMsg(SendType::RefreshSecondTime, {SendValue("")});
    EXPECT_EQ(mgr.SecondsLeft(), 500);
    EXPECT_EQ(LocalSave::GetLong(DoubleRVMgr::DOUBLE_RV_TIME_KEY, 0), Now() + 500);
    // Across a restart, what was left at the last ad.
    mgr.AddTime();
    mgr.Init();
    clock->AdvanceSeconds(-86400);
    mgr.Init();
    EXPECT_EQ(mgr.SecondsLeft(), 1100);
    // An end far ahead (an old save) is still cut to the five hours.
    LocalSave::SetLong(DoubleRVMgr::DOUBLE_RV_TIME_KEY, Now() + 86400);
    LocalSave::SetLong(DoubleRVMgr::DOUBLE_RV_ADD_TIME_KEY, 0);
    mgr.Init();
    EXPECT_EQ(mgr.SecondsLeft(), DoubleRVMgr::maxRvTime);
    clock->AdvanceSeconds(365LL * 86400);  // a year on: long over
    Send::SendMsg(SendType::RefreshSecondTime, {SendValue("")});
    EXPECT_FALSE(mgr.inUse);
}

TEST_F(NoAdsTest, APassNeverEndsLaterThanItsPurchasePlusItsLength) {
    auto& mgr = Start();
    mgr.RemoveADLimit(7);
    clock->AdvanceSeconds(-30 * 86400);  // set back a month
    Send::SendMsg(SendType::RefreshSecondTime, {SendValue("")});
    // The end was 30 + 7 days away after the clock change and is pulled in to the length of the
    // pass, counted from the new present.
    EXPECT_EQ(mgr.GetLimitTime(), 7 * 86400);  // not 37 days
    EXPECT_EQ(mgr.RemoveADTime(), Now() + 7 * 86400);
    clock->AdvanceSeconds(365LL * 86400);
    Send::SendMsg(SendType::RefreshSecondTime, {SendValue("")});
    EXPECT_FALSE(mgr.IsRemoveAllAD());
}
