#include <gtest/gtest.h>

#include "core/LocalSave.h"
#include "game/SeamDoubles.h"
#include "game/rewards/WalletFixture.h"
#include "refdata/CurrencyType.h"
#include "rewards/NoAdsMgr.h"
#include "rewards/OfflineMgr.h"
#include "rewards/OfflineOffer.h"

class OfflineTest : public WalletFixture {
  protected:
    void SetUp() override {
        WalletFixture::SetUp();
        windows = std::make_unique<RecordingWindowSeam>();
        NoAdsMgr::Instance().Init();
        OfflineMgr::Instance().Init();
        OfflineMgr::Instance().awayShare = 1.0;  // the sums on the whole reward income
        SetIncome(10);
        msgs.Listen(SendType::ShowFlyCoin);
    }
    // Away for seconds: focus lost, the clock moves, focus back.
    void Away(int64_t seconds) {
        OfflineMgr::Instance().OnPause(true);
        clock->AdvanceSeconds(static_cast<double>(seconds));
        OfflineMgr::Instance().OnPause(false);
    }
    std::unique_ptr<RecordingWindowSeam> windows;
    std::vector<std::string>& opened() { return windows->opened; }
};

TEST_F(OfflineTest, AbsenceIsCountedBetweenMinimumAndCap) {
    auto& mgr = OfflineMgr::Instance();
    EXPECT_EQ(mgr.maxOffTime, 10800);
    EXPECT_EQ(mgr.showWindowTime, 300);
    mgr.OnPause(false);  // a new game: never stamped
    EXPECT_TRUE(log.Has("OffTime :0"));
    EXPECT_TRUE(opened().empty());

    Away(3);  // focus lost and back at once
    EXPECT_TRUE(log.Has("OffTime :3"));
    EXPECT_TRUE(opened().empty());
    EXPECT_EQ(LocalSave::GetString("OfflineDate", ""), std::to_string(Now()));  // re-stamped

    Away(299);
    EXPECT_TRUE(opened().empty());
    Away(300);
    EXPECT_EQ(opened(), std::vector<std::string>{"OfflineWindow"});
    EXPECT_DOUBLE_EQ(OfflineOffer::Instance().reward, 3000);

    Away(50000);
    EXPECT_TRUE(log.Has("OffTime :10800"));
    EXPECT_DOUBLE_EQ(OfflineOffer::Instance().reward, 108000);  // exactly the cap

    OfflineMgr::Instance().OnPause(true);
    clock->AdvanceSeconds(-5000);  // the clock was set back
    OfflineMgr::Instance().OnPause(false);
    EXPECT_TRUE(log.Has("OffTime :0"));
}

// Entering the main state again (a shop change) while playing is no absence: only time after a
// focus loss or the end of the previous run is paid.
TEST_F(OfflineTest, PlayTimeBetweenMainEntriesIsNotPaidAsAbsence) {
    auto& mgr = OfflineMgr::Instance();
    mgr.SetOfflineDate(Now());
    mgr.Init();  // a cold start: the stored stamp ended the previous run
    clock->AdvanceSeconds(1000);
    mgr.OnPause(false);  // first entry into the main state
    EXPECT_EQ(opened().size(), 1u);
    OfflineOffer::Instance().Collect(glm::vec3(0.0f));

    clock->AdvanceSeconds(900);  // playing
    mgr.OnPause(false);          // a shop change enters the main state again
    EXPECT_EQ(opened().size(), 1u);
    EXPECT_FALSE(OfflineOffer::Instance().IsOpen());
    EXPECT_EQ(LocalSave::GetString("OfflineDate", ""), std::to_string(Now()));

    Away(400);  // a real absence still pays
    EXPECT_EQ(opened().size(), 2u);
    EXPECT_DOUBLE_EQ(OfflineOffer::Instance().reward, 4000);
}

TEST_F(OfflineTest, NothingBeforeInitOrWithoutIncome) {
    OfflineMgr::Instance().hasInit = false;
    Away(1000);
    EXPECT_EQ(LocalSave::GetString("OfflineDate", "none"), "none");
    OfflineMgr::Instance().hasInit = true;
    SetIncome(0);
    Away(1000);
    Away(1000);
    EXPECT_TRUE(opened().empty());
    EXPECT_FALSE(OfflineOffer::Instance().IsOpen());
}

TEST_F(OfflineTest, ThreeChoicesPayOnceTwiceOrThrice) {
    struct Case {
        int multiple;
        int sprites;
    };
    for (Case c : {Case{1, 10}, Case{2, 20}, Case{3, 30}}) {
        Away(1000);
        ASSERT_TRUE(OfflineOffer::Instance().IsOpen());
        auto& offer = OfflineOffer::Instance();
        const glm::vec3 pos(0, 1, 0);
        const double diamonds = Diamonds();
        if (c.multiple == 1) {
            EXPECT_TRUE(offer.Collect(pos));
        }
        if (c.multiple == 2) {
            NoAdsMgr::Instance().RemoveADPlus();  // the Offline placement pays at once
            offer.CollectWithAd(pos);
        }
        if (c.multiple == 3) {
            CurrencyMgr::Instance().SetDiamond(60);
            EXPECT_TRUE(offer.CollectWithDiamonds(pos));
            EXPECT_DOUBLE_EQ(Diamonds(), 10);
        } else {
            EXPECT_DOUBLE_EQ(Diamonds(), diamonds);
        }
        const Payload& p = msgs.last[SendType::ShowFlyCoin];
        ASSERT_EQ(p.size(), 5u);
        EXPECT_EQ(p[0].AsEnum<CurrencyType>(), CurrencyType::Cash);
        EXPECT_EQ(p[2].AsInt(), c.sprites);
        EXPECT_DOUBLE_EQ(p[3].AsDouble(), 10000.0 * c.multiple);
        EXPECT_FALSE(p[4].AsBool());       // respects the vault
        EXPECT_FALSE(offer.Collect(pos));  // paid once
    }
    EXPECT_EQ(msgs.Count(SendType::ShowFlyCoin), 3);
}

TEST_F(OfflineTest, ExactlyFiftyDiamondsTriple) {
    Away(1000);
    CurrencyMgr::Instance().SetDiamond(OfflineOffer::diamondCost);
    ASSERT_TRUE(OfflineOffer::Instance().CollectWithDiamonds(glm::vec3(0)));
    EXPECT_DOUBLE_EQ(Diamonds(), 0);
    EXPECT_DOUBLE_EQ(msgs.last[SendType::ShowFlyCoin][3].AsDouble(), 30000.0);
}

TEST_F(OfflineTest, TooFewDiamondsShowsTheTipAndKeepsTheOffer) {
    CurrencyMgr::Instance().SetDiamond(49);
    Away(1000);
    EXPECT_FALSE(OfflineOffer::Instance().CollectWithDiamonds(glm::vec3(0)));
    EXPECT_TRUE(log.Has("Tip: Not much diamonds"));
    EXPECT_DOUBLE_EQ(Diamonds(), 49);
    EXPECT_TRUE(OfflineOffer::Instance().IsOpen());
    EXPECT_EQ(msgs.Count(SendType::ShowFlyCoin), 0);
}

TEST_F(OfflineTest, AnUnpaidOfferIsKeptAcrossAQuitAndGrowsWithinTheCap) {
    auto& mgr = OfflineMgr::Instance();
    Away(400);
    EXPECT_DOUBLE_EQ(OfflineOffer::Instance().reward, 4000);
    mgr.OnPause(true);  // quit without collecting
    // The next run reads what it stored.
    OfflineOffer::Instance().reward = 0;
    mgr.Init();
    EXPECT_DOUBLE_EQ(OfflineOffer::Instance().reward, 4000);
    clock->AdvanceSeconds(500);
    mgr.OnPause(false);
    EXPECT_DOUBLE_EQ(OfflineOffer::Instance().reward, 9000);
    EXPECT_EQ(OfflineOffer::Instance().offSeconds, 900);
    Away(20);  // too short to count, but the unpaid offer is offered again
    EXPECT_TRUE(OfflineOffer::Instance().IsOpen());
    EXPECT_DOUBLE_EQ(OfflineOffer::Instance().reward, 9000);
    Away(50000);  // capped with what is unpaid: 10 800 s in all
    EXPECT_DOUBLE_EQ(OfflineOffer::Instance().reward, 108000);
    ASSERT_TRUE(OfflineOffer::Instance().Collect(glm::vec3(0.0f)));
    EXPECT_DOUBLE_EQ(msgs.last[SendType::ShowFlyCoin][3].AsDouble(), 108000);
    OfflineOffer::Instance().Load();
    EXPECT_FALSE(OfflineOffer::Instance().HasPending());  // paid: nothing left stored
}

TEST_F(OfflineTest, TogglingTheClockDoesNotRepeatTheReward) {
    auto& mgr = OfflineMgr::Instance();
    Away(10800);  // the clock moved three hours on
    ASSERT_TRUE(OfflineOffer::Instance().Collect(glm::vec3(0.0f)));
    const int64_t stamp = mgr.OfflineDate();
    mgr.OnPause(true);
    clock->AdvanceSeconds(-10800);  // set back to the real time...
    mgr.OnPause(false);
    mgr.OnPause(true);
    EXPECT_EQ(mgr.ClockHigh(), stamp);  // ...the latest clock seen stays
    clock->AdvanceSeconds(10800);       // ...and forward again
    mgr.OnPause(false);
    EXPECT_FALSE(OfflineOffer::Instance().IsOpen());
    EXPECT_EQ(msgs.Count(SendType::ShowFlyCoin), 1);
    // A year on is an absence like any other, paid up to the cap.
    Away(365LL * 86400);
    EXPECT_DOUBLE_EQ(OfflineOffer::Instance().reward, 108000);
}

TEST_F(OfflineTest, ARunFarAheadOfTimeDoesNotSwallowLaterAbsences) {
    auto& mgr = OfflineMgr::Instance();
    Away(365LL * 86400);  // one run with the clock a year ahead
    ASSERT_TRUE(OfflineOffer::Instance().Collect(glm::vec3(0.0f)));
    mgr.OnPause(true);
    clock->AdvanceSeconds(-365.0 * 86400);  // the clock put right
    mgr.OnPause(false);
    EXPECT_FALSE(OfflineOffer::Instance().IsOpen());
    for (const int64_t away : {7200, 18000, 86400}) {
        Away(away);
        EXPECT_DOUBLE_EQ(OfflineOffer::Instance().reward, 10.0 * std::min<int64_t>(away, 10800))
            << away;
        ASSERT_TRUE(OfflineOffer::Instance().Collect(glm::vec3(0.0f)));
    }
}

TEST_F(OfflineTest, AKilledRunCountsOnlyTheSecondsAfterItsLastStamp) {
    auto& mgr = OfflineMgr::Instance();
    mgr.OnPause(false);              // the main state at start
    for (int i = 0; i < 600; ++i) {  // ten minutes of play
        clock->AdvanceSeconds(1);
        Send::SendMsg(SendType::RefreshSecondTime, {SendValue("")});
    }
    // Killed: no pause. The next start, 5 s later, finds the stamp of the last heartbeats.
    clock->AdvanceSeconds(5);
    mgr.Init();
    EXPECT_LE(mgr.CountOffTime(), OfflineMgr::kStampEvery + 5);
    mgr.OnPause(false);
    EXPECT_FALSE(OfflineOffer::Instance().IsOpen());
}

TEST_F(OfflineTest, MinimumAndCapComeFromTheSettings) {
    OfflineMgr::Instance().Configure(OfflineSettings{60, 120, 1.0});
    Away(59);
    EXPECT_FALSE(OfflineOffer::Instance().IsOpen());
    Away(100);
    EXPECT_DOUBLE_EQ(OfflineOffer::Instance().reward, 1000);
    Away(500);
    EXPECT_DOUBLE_EQ(OfflineOffer::Instance().reward, 1200);
    OfflineMgr::Instance().Configure(OfflineSettings{});
}

// Rewards reckoned in seconds of income pay the shipped share of the income per second (what
// active play earns of that figure, measured by the headless player), and an absence the
// shipped share of that: less than playing would have earned.
TEST_F(OfflineTest, AbsencesPayAShareOfWhatPlayEarns) {
    auto& shops = FactoryMgr::Instance();
    shops.rewardIncomeShare = FactoryMgr::kRewardIncomeShare;
    auto& mgr = OfflineMgr::Instance();
    mgr.Configure(OfflineSettings{});
    for (double share : {FactoryMgr::kRewardIncomeShare, mgr.awayShare}) {
        EXPECT_GT(share, 0.0);
        EXPECT_LT(share, 1.0);
    }
    EXPECT_DOUBLE_EQ(shops.RewardPerSecondIncome(), 10 * FactoryMgr::kRewardIncomeShare);
    mgr.OnPause(false);
    Away(1000);
    EXPECT_DOUBLE_EQ(OfflineOffer::Instance().reward,
                     10 * FactoryMgr::kRewardIncomeShare * mgr.awayShare * 1000);
    mgr.Configure(OfflineSettings{300, 10800, 7.0});  // never more than play would earn
    EXPECT_DOUBLE_EQ(mgr.awayShare, 1.0);
    mgr.Configure(OfflineSettings{});
}
