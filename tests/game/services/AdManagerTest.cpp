#include <gtest/gtest.h>

#include <limits>

#include "core/LocalSave.h"
#include "game/services/ServicesFixture.h"
#include "services/Orvane/AdManager.h"
#include "services/Services.h"

using Orvane::AdManager;

class AdManagerTest : public ServicesFixture {
  protected:
    AdManager& Start() {
        Configure();
        Services::Instance().Ads().Init();
        AdManager::Instance().Init();
        return AdManager::Instance();
    }
    static constexpr const char* kQuiet = "【Skip Inter! CutDown Open Time";
    static constexpr const char* kNotYet = "【Skip Inter! IsRemoveAD_False:InterTime_False";
};

TEST_F(AdManagerTest, QuietPeriodDependsOnFirstStartAndCanBeTurnedOff) {
    struct Case {
        int storedFirstOpen;  // -1: key absent
        bool quiet;
        float cutdown, interval;
    };
    for (Case c : {Case{-1, true, 120, 120}, Case{0, true, 60, 60}, Case{-1, false, 0, 90}}) {
        SetUp();
        if (c.storedFirstOpen >= 0) LocalSave::SetInt("AD_IS_FIRST_OPEN", c.storedFirstOpen);
        settings.pacing.quietPeriodEnabled = c.quiet;
        auto& ads = Start();
        EXPECT_FLOAT_EQ(ads.cutdownOpenTime, c.cutdown);
        EXPECT_FLOAT_EQ(ads.interIntervalTime, c.interval);
        EXPECT_FLOAT_EQ(ads.curInterTime, c.interval);
        // The first-start flag is cleared only by a start with the quiet period.
        EXPECT_EQ(LocalSave::GetInt("AD_IS_FIRST_OPEN", 1), c.quiet ? 0 : 1);
        TearDown();
    }
    SetUp();  // the fixture's own TearDown follows
}

TEST_F(AdManagerTest, InterstitialWaitsForQuietPeriodThenTheInterval) {
    LocalSave::SetInt("AD_IS_FIRST_OPEN", 0);  // a later start: 60 s quiet
    auto& ads = Start();
    RunSeconds(30);
    ads.ShowInterstitialAD();
    EXPECT_TRUE(log.Has(kQuiet));
    EXPECT_EQ(ads.InterstitialAdCount(), 0);

    // Counting starts at the quiet length (60), so 30 s after the quiet period it is ready.
    RunSeconds(30 + 29);
    EXPECT_FALSE(ads.isReadyInterTime);
    RunSeconds(1.05);
    EXPECT_TRUE(ads.isReadyInterTime);
    ASSERT_TRUE(ads.IsInterstitialADReady());
    ads.ShowInterstitialAD();
    EXPECT_EQ(ads.InterstitialAdCount(), 1);
    EXPECT_EQ(LocalSave::GetInt("PLAYER_INTERSTITIAL_AD_COUNT", 0), 1);
    EXPECT_TRUE(ads.IsPlayingAD);
    EXPECT_EQ(NamedEvents("ad_Interstitial_Count_1"), 1);

    ads.ShowInterstitialAD();  // a second request in the same interval
    EXPECT_TRUE(log.Has(kNotYet));
    EXPECT_EQ(ads.InterstitialAdCount(), 1);

    RunSeconds(2.05);  // played and closed: the interval restarts at the close
    EXPECT_FALSE(ads.IsPlayingAD);
    RunSeconds(89);
    EXPECT_FALSE(ads.isReadyInterTime);
    RunSeconds(1.05);
    EXPECT_TRUE(ads.isReadyInterTime);
}

TEST_F(AdManagerTest, RewardDoneRunsAfterTheDelayAndPostponesInterstitials) {
    settings.pacing.quietPeriodEnabled = false;
    auto& ads = Start();
    RunSeconds(90.05);
    ASSERT_TRUE(ads.isReadyInterTime);
    ASSERT_TRUE(ads.IsRewardADReady());
    int done = 0, failed = 0;
    ads.ShowRewardAD(
        "Spin", [&] { ++done; }, [&] { ++failed; });
    EXPECT_TRUE(ads.IsPlayingAD);
    EXPECT_EQ(TotalEvents("ad_Spin_Reward_BtnClick"), 1);
    EXPECT_EQ(TotalEvents("ad_Spin_Reward_Showed"), 1);
    int design = 0;
    for (auto& e : Events())
        design += e.value("design", "") == "ad_aa_Reward_Showed:ad_Spin";
    EXPECT_EQ(design, 1);

    // The network reports the reward on the frame its 2 s of play end.
    while (ads.RewardAdCount() == 0)
        host.RunFrames(1);
    EXPECT_EQ(done, 0);  // not during the reward event
    EXPECT_EQ(TotalEvents("ad_Spin_Reward_Done"), 1);
    EXPECT_EQ(NamedEvents("ad_Reward_Count_1"), 1);
    EXPECT_EQ(LocalSave::GetInt("PLAYER_AD_COUNT", 0), 1);
    host.RunFrames(1);  // 0.05 s
    EXPECT_EQ(done, 0);
    host.RunFrames(1);  // 0.1 s
    EXPECT_EQ(done, 1);
    EXPECT_EQ(failed, 0);
    EXPECT_FALSE(ads.IsPlayingAD);
    EXPECT_FALSE(ads.isReadyInterTime);  // a finished rewarded ad restarts the interval
    ads.ShowInterstitialAD();
    EXPECT_TRUE(log.Has(kNotYet));
    RunSeconds(5);
    EXPECT_EQ(done, 1);  // once only
}

TEST_F(AdManagerTest, NotLoadedReportsAreThrottledFiveSeconds) {
    settings.ads.neverReady = true;
    settings.pacing.quietPeriodEnabled = false;
    auto& ads = Start();
    RunSeconds(90.05);
    int done = 0;
    for (int i = 0; i < 3; ++i)
        ads.ShowRewardAD(
            "Offline", [&] { ++done; }, nullptr);
    EXPECT_EQ(TotalEvents("ad_Total_Reward_Not_Load"), 1);
    EXPECT_EQ(TotalEvents("ad_Offline_Reward_Not_Load"), 1);
    EXPECT_EQ(TotalEvents("ad_Offline_Reward_BtnClick"), 1);  // the click report waits too
    ads.ShowInterstitialAD();
    ads.ShowInterstitialAD();
    EXPECT_EQ(TotalEvents("ad_Total_Interstitial_Not_Load"), 1);
    RunSeconds(4.9);
    ads.ShowRewardAD("Offline", nullptr, nullptr);
    EXPECT_EQ(TotalEvents("ad_Total_Reward_Not_Load"), 1);
    RunSeconds(0.15);
    ads.ShowRewardAD("Offline", nullptr, nullptr);
    ads.ShowInterstitialAD();
    EXPECT_EQ(TotalEvents("ad_Total_Reward_Not_Load"), 2);
    EXPECT_EQ(TotalEvents("ad_Total_Interstitial_Not_Load"), 2);
    RunSeconds(10);
    EXPECT_EQ(done, 0);
    EXPECT_FALSE(ads.IsPlayingAD);
}

TEST_F(AdManagerTest, FailedRewardRunsTheFailedActionOnly) {
    settings.ads.alwaysFail = true;
    auto& ads = Start();
    RunSeconds(1.05);
    int done = 0, failed = 0;
    ads.ShowRewardAD(
        "DoubleRV", [&] { ++done; }, [&] { ++failed; });
    RunSeconds(3);
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(done, 0);
    EXPECT_EQ(ads.RewardAdCount(), 0);
    EXPECT_EQ(TotalEvents("ad_DoubleRV_Reward_FailedShow"), 1);
    EXPECT_FALSE(ads.IsPlayingAD);
}

TEST_F(AdManagerTest, BundleRemovalKeySkipsInterstitialsOnlyWhenOne) {
    LocalSave::SetInt("REMOVE_NO_KEY", 1);
    settings.pacing.quietPeriodEnabled = false;
    auto& ads = Start();
    EXPECT_TRUE(ads.IsRemoveAD());
    EXPECT_TRUE(ads.IsRewardADReady());  // even before anything loaded
    RunSeconds(200);
    EXPECT_FALSE(ads.isReadyInterTime);  // the interval never counts
    ads.ShowInterstitialAD();
    EXPECT_TRUE(log.Has("【Skip Inter! IsRemoveAD_True:InterTime_False"));
}

TEST_F(AdManagerTest, MilestonesAtOneFiveTenFifteenTwenty) {
    auto& ads = Start();
    for (int i = 1; i <= 21; ++i)
        ads.SetRewardAdCount(i);
    for (int m : {1, 5, 10, 15, 20})
        EXPECT_EQ(NamedEvents("ad_Reward_Count_" + std::to_string(m)), 1) << m;
    EXPECT_EQ(NamedEvents("ad_Reward_Count_2"), 0);
    EXPECT_EQ(NamedEvents("ad_Reward_Count_21"), 0);
}

TEST_F(AdManagerTest, CountsFromTheSaveStopAtTheirLimitsAndNeverGoNegative) {
    settings.pacing.quietPeriodEnabled = false;
    LocalSave::SetInt(AdManager::REMOVE_NO_KEY, 1);  // every placement ready
    LocalSave::SetInt(AdManager::PLAYER_AD_COUNT, std::numeric_limits<int>::max());
    LocalSave::SetInt(AdManager::PLAYER_INTERSTITIAL_AD_COUNT, std::numeric_limits<int>::min());
    auto& ads = Start();
    EXPECT_EQ(ads.InterstitialAdCount(), 0);
    RunSeconds(5);
    ads.ShowRewardAD(
        "Spin", [] {}, nullptr);
    RunSeconds(1);
    EXPECT_EQ(ads.RewardAdCount(), std::numeric_limits<int>::max());
}

TEST_F(AdManagerTest, ARequestDuringTheRewardDelayDoesNotTakeTheFirstReward) {
    settings.pacing.quietPeriodEnabled = false;
    // The bundle's removal key makes every placement "ready", so a second request is taken
    // even while the network has nothing loaded.
    LocalSave::SetInt(AdManager::REMOVE_NO_KEY, 1);
    auto& ads = Start();
    RunSeconds(5);
    int first = 0, second = 0;
    ads.ShowRewardAD(
        "Spin", [&] { ++first; }, nullptr);
    for (int i = 0; i < 1000 && ads.RewardAdCount() == 0; ++i)
        host.RunFrames(1);
    ASSERT_EQ(ads.RewardAdCount(), 1);
    // Within the 0.1 s before the first reward lands, a second placement is asked for.
    ads.ShowRewardAD(
        "Offline", [&] { ++second; }, nullptr);
    RunSeconds(1);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);  // its own ad never played
}
