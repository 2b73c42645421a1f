/*
 * Drives the simulated ad network by hand, with no game or services around it. Loading and playing
 * move on only in Update, so the tests step past a load or play time and then look at readiness
 * and at the order of the recorded events.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "services/TestAdNetwork.h"

namespace {
struct Recorder {
    std::vector<std::string> events;
    AdNetworkEvents Hooks() {
        // The order follows the fields of AdNetworkEvents. The lambdas hold this, so the recorder
        // must stay in place while events can still be raised.
        return {[this] { events.push_back("interClose"); }, [this] { events.push_back("reward"); },
                [this] { events.push_back("failed"); },
                [this] { events.push_back("rewardClose"); }};
    }
};
void Tick(TestAdNetwork& n, float seconds, float step = 0.1f) {
    // The small tolerance absorbs rounding in the summed steps, which could otherwise add one more
    // Update.
    for (float t = 0; t < seconds - 1e-4f; t += step)
        n.Update(step);
}
}  // namespace

TEST(TestAdNetwork, LoadsPlaysAndReportsOnLaterFrames) {
    // In order: 1 s to load, 2 s to play, never ready off, always fail off.
    TestAdNetwork net({1.0f, 2.0f, false, false});
    Recorder r;
    net.SetEvents(r.Hooks());
    EXPECT_FALSE(net.IsInitialized());
    net.Init();
    EXPECT_FALSE(net.IsRewardedReady());
    Tick(net, 0.9f);
    EXPECT_FALSE(net.IsRewardedReady());
    Tick(net, 0.2f);
    EXPECT_TRUE(net.IsRewardedReady());
    EXPECT_TRUE(net.IsInterstitialReady());

    net.ShowRewarded("Spin");
    EXPECT_TRUE(r.events.empty());  // nothing is raised inside the call
    EXPECT_FALSE(net.IsRewardedReady());
    Tick(net, 1.9f);
    EXPECT_TRUE(r.events.empty());
    Tick(net, 0.1f);
    // The reward comes before the close, both on the frame that completes the 2 s.
    EXPECT_EQ(r.events, (std::vector<std::string>{"reward", "rewardClose"}));
    EXPECT_EQ(net.LastPlacement(), "Spin");
    Tick(net, 1.0f);
    EXPECT_TRUE(net.IsRewardedReady());  // the next one loaded

    r.events.clear();
    net.ShowInterstitial();
    Tick(net, 2.0f);
    EXPECT_EQ(r.events, std::vector<std::string>{"interClose"});
}

TEST(TestAdNetwork, SettingsMakeItNeverReadyOrAlwaysFail) {
    TestAdNetwork never({0.5f, 1.0f, true, false});
    Recorder a;
    never.SetEvents(a.Hooks());
    never.Init();
    Tick(never, 30.0f, 1.0f);
    EXPECT_FALSE(never.IsRewardedReady());
    EXPECT_FALSE(never.IsInterstitialReady());
    never.ShowRewarded("Offline");  // showing what is not loaded fails
    never.Update(0.1f);
    EXPECT_EQ(a.events, std::vector<std::string>{"failed"});

    TestAdNetwork fail({0.5f, 1.0f, false, true});
    Recorder b;
    fail.SetEvents(b.Hooks());
    fail.Init();
    Tick(fail, 0.6f);
    ASSERT_TRUE(fail.IsRewardedReady());
    fail.ShowRewarded("Offline");
    Tick(fail, 1.0f);
    // Here the ad does load and it is the showing that fails, so a close follows. The show with
    // nothing loaded above reported the failure alone.
    EXPECT_EQ(b.events, (std::vector<std::string>{"failed", "rewardClose"}));
    b.events.clear();
    Tick(fail, 0.6f);
    fail.ShowInterstitial();
    fail.Update(0.1f);
    // A failing interstitial reports just its close, so whoever waits for that is still called.
    EXPECT_EQ(b.events, std::vector<std::string>{"interClose"});
}
