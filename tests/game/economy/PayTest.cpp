// Every cash credit: Pay doubles a service's earning while double income runs and stops at the
// vault's capacity, ForceCredit passes it; both say what they did. Earnings are kept over the
// last minutes.
#include <cmath>

#include "economy/EarnWindow.h"
#include "game/economy/EconomyFixture.h"
#include "rewards/DoubleRVMgr.h"

namespace {

class PayTest : public EconomyFixture {
  protected:
    void SetUp() override {
        EconomyFixture::SetUp();
        StandardTables();
        Boot();
        Wallet().CurInfo()->SetVaultRoomLv(0);  // capacity 10000
    }
};

TEST_F(PayTest, APaymentSaysWhatItOfferedCreditedLostAndWhetherItWasDoubled) {
    enum class How { Earning, Reward, Force };
    struct Case {
        const char* what;
        double cash;
        double gain;
        How how;
        bool doubleIncome;
        Payment want;  // gain, offered, credited, lost, doubled
    } cases[] = {
        {"an earning", 1000, 300, How::Earning, false, {300, 300, 300, 0, false}},
        {"an earning doubled", 1000, 300, How::Earning, true, {300, 600, 600, 0, true}},
        {"a reward is never doubled", 1000, 300, How::Reward, true, {300, 300, 300, 0, false}},
        {"the vault caps", 9900, 300, How::Earning, false, {300, 300, 100, 200, false}},
        {"the doubled gain is capped", 9900, 300, How::Earning, true, {300, 600, 100, 500, true}},
        {"a reward is capped too", 9900, 300, How::Reward, false, {300, 300, 100, 200, false}},
        {"a full vault", 10000, 300, How::Earning, false, {300, 300, 0, 300, false}},
        {"over capacity after a forced credit",
         15000,
         300,
         How::Reward,
         false,
         {300, 300, 0, 300, false}},
        {"a force credit passes the vault", 9900, 300, How::Force, true, {300, 300, 300, 0, false}},
        {"a force credit into a full vault",
         10000,
         5000,
         How::Force,
         false,
         {5000, 5000, 5000, 0, false}},
        // Whole units: a rounded half is not the vault's doing.
        {"rounded half to even", 1000, 12.5, How::Earning, false, {12.5, 12.5, 12, 0, false}},
        {"nothing", 1000, 0, How::Earning, false, {0, 0, 0, 0, false}},
    };
    bus->Watch(SendType::GoldChange);
    bus->Watch(SendType::MissionValueAdd);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetCash(c.cash);
        DoubleRVMgr::Instance().inUse = c.doubleIncome;
        bus->Reset();
        const Payment p = c.how == How::Force    ? Wallet().ForceCredit(c.gain)
                          : c.how == How::Reward ? Wallet().Pay(c.gain, PayRule::Reward)
                                                 : Wallet().Pay(c.gain);
        EXPECT_DOUBLE_EQ(p.gain, c.want.gain);
        EXPECT_DOUBLE_EQ(p.offered, c.want.offered);
        EXPECT_DOUBLE_EQ(p.credited, c.want.credited);
        EXPECT_DOUBLE_EQ(p.lost, c.want.lost);
        EXPECT_EQ(p.doubled, c.want.doubled);
        EXPECT_EQ(p.VaultFull(), c.want.lost > 0);
        EXPECT_DOUBLE_EQ(Wallet().GetGold(), c.cash + c.want.credited);
        // The purse is saved and announced even when nothing fitted; the mission counts what
        // the vault took.
        EXPECT_EQ(bus->Count(SendType::GoldChange), 1);
        ASSERT_EQ(bus->Missions(MissionType::Earn).size(), 1u);
        EXPECT_DOUBLE_EQ(bus->Missions(MissionType::Earn)[0][0], c.want.offered - c.want.lost);
    }
}

TEST_F(PayTest, ACreditThatIsNoAmountPaysNothing) {
    SetCash(1000);
    for (double bad : {-5.0, std::nan(""), HUGE_VAL}) {
        const Payment p = Wallet().Pay(bad);
        EXPECT_EQ(p.credited, 0) << bad;
        EXPECT_FALSE(p.VaultFull()) << bad;
        EXPECT_EQ(Wallet().ForceCredit(bad).credited, 0) << bad;
    }
    EXPECT_EQ(Wallet().GetGold(), 1000);
}

TEST_F(PayTest, ARewardInFlightPaysTheShopItWasSentInPastTheVaultWhenForced) {
    SetCash(9990);
    Wallet().FlyPayer().Pay({CurrencyType::Cash, {}, 0, 500, true});
    EXPECT_EQ(Wallet().GetGold(), 10490);
    Wallet().FlyPayer().Pay({CurrencyType::Cash, {}, 0, 500, false});
    EXPECT_EQ(Wallet().GetGold(), 10490);
    // Rewards are not the studio's takings.
    EXPECT_EQ(Wallet().EarnedPerMinute().offered, 0);
}

TEST_F(PayTest, SpendingTakesThePriceOnlyWhenItIsThere) {
    struct Case {
        double cash, cost;
        bool paid;
    } cases[] = {
        {1000, 400, true}, {1000, 1000, true}, {1000, 1000.5, false},
        {1000, -1, false}, {1000, NAN, false}, {0, 0, true},
    };
    for (const Case& c : cases) {
        SetCash(c.cash);
        EXPECT_EQ(Wallet().Spend(c.cost), c.paid) << c.cash << " " << c.cost;
        EXPECT_DOUBLE_EQ(Wallet().GetGold(), c.paid ? std::nearbyint(c.cash - c.cost) : c.cash);
        Wallet().SetDiamond(c.cash);
        EXPECT_EQ(Wallet().SpendDiamond(c.cost), c.paid) << c.cash << " " << c.cost;
        EXPECT_DOUBLE_EQ(Wallet().Diamond(), c.paid ? std::nearbyint(c.cash - c.cost) : c.cash);
    }
}

TEST_F(PayTest, TheWalletKeepsWhatTheServicesEarnedOnTheTimeItIsGiven) {
    SetCash(0);
    Wallet().CurInfo()->SetVaultRoomLv(10);
    DoubleRVMgr::Instance().inUse = true;
    (void)Wallet().Pay(100);  // at 0 s: 200 offered and credited
    DoubleRVMgr::Instance().inUse = false;
    Wallet().Update(30.0f);
    (void)Wallet().Pay(50);
    (void)Wallet().Pay(50, PayRule::Reward);  // not an earning
    (void)Wallet().ForceCredit(1000);         // nor is this
    EXPECT_DOUBLE_EQ(Wallet().EarnedPerMinute().credited, 250);
    EXPECT_DOUBLE_EQ(Wallet().EarnedPerMinute().offered, 250);
    // A minute on, the first payment has left the minute but not the window.
    Wallet().Update(30.5f);
    EXPECT_DOUBLE_EQ(Wallet().EarnedPerMinute().credited, 50);
    EXPECT_DOUBLE_EQ(Wallet().Earned().Sum(Wallet().Now(), EarnWindow::kSeconds).credited, 250);
    // A full vault: offered counts on, credited does not.
    SetCash(Wallet().GetGoldCapacity(-1));
    (void)Wallet().Pay(70);
    EXPECT_DOUBLE_EQ(Wallet().EarnedPerMinute().credited, 50);
    EXPECT_DOUBLE_EQ(Wallet().EarnedPerMinute().offered, 120);
    // A bad step does not move the time.
    Wallet().Update(-5.0f);
    Wallet().Update(NAN);
    EXPECT_DOUBLE_EQ(Wallet().Now(), 60.5);
}

// The window alone, on a manual time: seconds are buckets, sums run over the last N of them.
TEST(EarnWindow, SumsTheLastSecondsAndForgetsOlderOnes) {
    EarnWindow w(10);
    w.Add(0.2, 1, 2);
    w.Add(0.9, 1, 2);  // same second
    w.Add(3.0, 10, 10);
    w.Add(9.99, 100, 100);
    struct Case {
        double now;
        int seconds;
        double credited, offered;
    } cases[] = {
        {9.99, 10, 112, 114},  // the whole window
        {9.99, 7, 110, 110},   // seconds 3..9
        {9.99, 6, 100, 100},   // seconds 4..9
        {9.99, 1, 100, 100},   // the current second only
        {9.99, 0, 0, 0},
        {9.99, 500, 112, 114},  // at most the window
        {10.0, 10, 110, 110},   // second 0 has gone
        {13.5, 10, 100, 100},   // second 3 too
        {20.0, 10, 0, 0},
        {2.0, 10, 2, 4},  // a reading in the past sees only what was before it
    };
    for (const Case& c : cases) {
        const EarnWindow::Totals t = w.Sum(c.now, c.seconds);
        EXPECT_DOUBLE_EQ(t.credited, c.credited) << c.now << " " << c.seconds;
        EXPECT_DOUBLE_EQ(t.offered, c.offered) << c.now << " " << c.seconds;
    }
    // A bucket reused a window later starts afresh; a time stepped back counts at the last.
    w.Add(13.0, 5, 5);
    w.Add(1.0, 1, 1);
    EXPECT_DOUBLE_EQ(w.Sum(13.0, 1).credited, 6);
    EXPECT_DOUBLE_EQ(w.Sum(13.0, 10).credited, 106);
    w.Add(14.0, NAN, 1);  // not counted
    EXPECT_DOUBLE_EQ(w.Sum(14.0, 10).offered, 106);
    w.Clear();
    EXPECT_DOUBLE_EQ(w.Sum(14.0, 10).offered, 0);
}

}  // namespace
