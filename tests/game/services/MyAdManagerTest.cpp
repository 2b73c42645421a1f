#include <gtest/gtest.h>

#include "boot/SeamWiring.h"
#include "core/LocalSave.h"
#include "game/services/ServicesFixture.h"
#include "rewards/NoAdsMgr.h"
#include "services/MyAdManager.h"
#include "services/Orvane/AdManager.h"

class MyAdManagerTest : public ServicesFixture {
  protected:
    void Start() {
        Configure();
        SeamWiring::Instance().Wire();  // the passes and caps are NoAdsMgr's, as in the game
        NoAdsMgr::Instance().Init();
        MyAdManager::Instance().Init();
    }
    void WatchOne(AdType type, int& done) {
        MyAdManager::Instance().ShowRewardAD(type, [&done] { ++done; });
        RunSeconds(3.5);  // loads in 1 s, plays 2 s, pays 0.1 s later
    }
};

TEST_F(MyAdManagerTest, RewardedPlacementPaysAfterTheAdAndCountsTowardTheDailyCap) {
    // Without a load time the first ad is ready after the 0.1 s below.
    settings.ads.loadSeconds = 0.0f;
    Start();
    RunSeconds(0.1);
    int done = 0;
    for (int i = 0; i < 15; ++i)
        WatchOne(AdType::Spin, done);
    EXPECT_EQ(done, 15);
    EXPECT_EQ(LocalSave::GetInt("Reward_Plus_Spin", 0), 15);
    EXPECT_TRUE(NoAdsMgr::Instance().IsMaxRewardPlusCount(AdType::Spin));

    WatchOne(AdType::Spin, done);  // the sixteenth spin of the day
    EXPECT_EQ(done, 15);
    EXPECT_TRUE(HasTip("Please wait AD count reset!"));
    EXPECT_EQ(Orvane::AdManager::Instance().RewardAdCount(), 15);  // no ad was shown

    // An unlimited placement is never capped and its count is not kept.
    WatchOne(AdType::DoubleRV, done);
    EXPECT_EQ(done, 16);
    EXPECT_FALSE(LocalSave::HasKey("Reward_Plus_DoubleRV"));
}

TEST_F(MyAdManagerTest, PassPaysAtOnceAndStillCounts) {
    Start();
    NoAdsMgr::Instance().RemoveADPlus();
    int done = 0;
    MyAdManager::Instance().ShowRewardAD(AdType::CEO, [&done] { ++done; });
    EXPECT_EQ(done, 1);  // no ad, no wait
    EXPECT_EQ(NoAdsMgr::Instance().GetRewardPlusCount(AdType::CEO), 1);
    // One counted above and nine here reach this placement's limit of 10. A request without an
    // action counts like the others.
    for (int i = 0; i < 9; ++i)
        MyAdManager::Instance().ShowRewardAD(AdType::CEO, nullptr);
    MyAdManager::Instance().ShowRewardAD(AdType::CEO, [&done] { ++done; });
    EXPECT_EQ(done, 1);  // the cap holds with a pass too
    EXPECT_TRUE(HasTip("Please wait AD count reset!"));
}

TEST_F(MyAdManagerTest, NotReadyIsTippedButStillRequested) {
    settings.ads.neverReady = true;
    Start();
    int done = 0;
    MyAdManager::Instance().ShowRewardAD(AdType::Offline, [&done] { ++done; });
    EXPECT_TRUE(HasTip("Not AD Ready,Please Wait!"));
    // The ad manager's own report shows that the request was passed on after the tip.
    EXPECT_EQ(TotalEvents("ad_Offline_Reward_Not_Load"), 1);
    RunSeconds(5);
    EXPECT_EQ(done, 0);
}

TEST_F(MyAdManagerTest, InterstitialActionRunsOnCloseAndNothingShowsWithAPass) {
    settings.pacing.quietPeriodEnabled = false;
    Start();
    // With the quiet period off, the first interstitial is due after 90 s; the extra 0.05 s is one
    // frame of margin.
    RunSeconds(90.05);
    int done = 0;
    MyAdManager::Instance().ShowInterstitialAD([&done] { ++done; });
    EXPECT_EQ(Orvane::AdManager::Instance().InterstitialAdCount(), 1);
    EXPECT_EQ(done, 0);
    // The ad plays for 2 s, so its close falls inside these 2.1 s.
    RunSeconds(2.1);
    EXPECT_EQ(done, 1);
    RunSeconds(5);
    EXPECT_EQ(done, 1);  // forgotten after it ran

    // Lets the interval run out again, so that the pass is the only thing left to hold the ad
    // back.
    RunSeconds(90);
    NoAdsMgr::Instance().RemoveADLimit(7);
    MyAdManager::Instance().ShowInterstitialAD([&done] { ++done; });
    RunSeconds(3);
    EXPECT_EQ(Orvane::AdManager::Instance().InterstitialAdCount(), 1);
    EXPECT_EQ(done, 1);
}
