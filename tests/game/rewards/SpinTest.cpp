#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <string>

#include "core/GameRandom.h"
#include "engine/host/Host.h"
#include "game/rewards/WalletFixture.h"
#include "refdata/CurrencyType.h"
#include "refdata/RefSpin.h"
#include "rewards/NoAdsMgr.h"
#include "rewards/SpinMgr.h"
#include "rewards/SpinWheel.h"

class SpinTest : public WalletFixture {
  protected:
    void SetUp() override {
        WalletFixture::SetUp();
        RefSpin::cacheMap().clear();
        AddRow(7, RewardType::Coin, 60, 50);
        AddRow(8, RewardType::Item, 0, 30);
        AddRow(9, RewardType::Diamond, 20, 20);
        AddRow(10, RewardType::Coin, 1, 0);  // never drawn
        // Init comes after the rows because the total weight is taken from them: 50 + 30 + 20 + 0
        // = 100.
        SpinMgr::Instance().Init();
        NoAdsMgr::Instance().Init();
    }
    static void AddRow(int index, RewardType type, int value, int weight) {
        auto r = std::make_unique<RefSpin>();
        r->Index = index;
        r->RewardType = type;
        r->Value = value;
        r->Probability = weight;
        RefSpin::cacheMap().Set(index, std::move(r));
    }
    // Frames last 0.1 s, so the frame counts below are tenths of a second.
    eng::HeadlessHost host{0.1};
};

TEST_F(SpinTest, WeightedDrawBoundaries) {
    auto& mgr = SpinMgr::Instance();
    EXPECT_EQ(mgr.totalProbability, 100);
    struct Case {
        int r, index;
    };
    // Both ends of each row's range are tried: 1 to 50 gives row 7, 51 to 80 row 8 and 81 to 100
    // row 9. A comparison off by one would hand 50 or 81 to the neighbour.
    for (Case c : {Case{1, 7}, Case{50, 7}, Case{51, 8}, Case{80, 8}, Case{81, 9}, Case{100, 9}})
        EXPECT_EQ(mgr.GetSpinIndexFor(c.r), c.index) << c.r;
    for (int i = 0; i < 200; ++i)
        EXPECT_NE(mgr.GetSpinIndex(), 10);

    RefSpin::cacheMap().clear();
    mgr.Init();
    EXPECT_EQ(mgr.GetSpinIndex(), 0);  // an empty table draws nothing
}

// The draws of one seed, pinned: a draw from 0 instead of 1 would land on the first segment
// one time in a hundred more than its weight says, and shift every draw after it.
TEST_F(SpinTest, SeededDrawsArePinned) {
    GameRandom::Instance().Seed(2024);
    std::string drawn;
    std::map<int, int> counts;
    for (int i = 0; i < 20000; ++i) {
        const int index = SpinMgr::Instance().GetSpinIndex();
        if (i < 16) drawn += std::to_string(index) + " ";
        ++counts[index];
    }
    EXPECT_EQ(drawn, "8 8 9 7 7 8 7 7 9 9 7 8 8 7 8 8 ");
    // Weights 50, 30, 20 of 100: about 10000, 6000 and 4000.
    EXPECT_EQ(counts[7], 9974);
    EXPECT_EQ(counts[8], 6061);
    EXPECT_EQ(counts[9], 20000 - 9974 - 6061);
}

// Weights whose sum does not fit an int are a table fault: logged, the excess is dropped and
// every draw still lands on a row.
TEST_F(SpinTest, WeightsTooLargeToAddUpAreCutToFit) {
    RefSpin::cacheMap().clear();
    AddRow(1, RewardType::Coin, 1, 2000000000);
    AddRow(2, RewardType::Diamond, 5, 2000000000);
    AddRow(3, RewardType::Item, 0, 10);
    auto& mgr = SpinMgr::Instance();
    mgr.Init();
    EXPECT_EQ(mgr.totalProbability, std::numeric_limits<int>::max());
    EXPECT_TRUE(log.Contains("RefSpin 2: weight 2000000000"));
    EXPECT_EQ(mgr.GetSpinIndexFor(2000000000), 1);
    EXPECT_EQ(mgr.GetSpinIndexFor(2000000001), 2);
    EXPECT_EQ(mgr.GetSpinIndexFor(std::numeric_limits<int>::max()), 2);
    for (int i = 0; i < 50; ++i)
        EXPECT_NE(mgr.GetSpinIndex(), 0);
}

TEST_F(SpinTest, RewardValuesFollowTheIncome) {
    SetIncome(10);
    // A coin row's value is multiplied by the income: 60 * 10 = 600. The item row gives 1 although
    // its value is 0, and the diamond row pays its 20 whatever the income.
    EXPECT_DOUBLE_EQ(SpinMgr::Instance().GetSpinInfo(7)->GetRewardValue(), 600);
    EXPECT_DOUBLE_EQ(SpinMgr::Instance().GetSpinInfo(8)->GetRewardValue(), 1);
    EXPECT_DOUBLE_EQ(SpinMgr::Instance().GetSpinInfo(9)->GetRewardValue(), 20);
    EXPECT_EQ(SpinMgr::Instance().GetSpinInfo(11), nullptr);

    SpinWheel wheel;
    auto layout = wheel.Layout();
    ASSERT_EQ(layout.size(), 4u);
    // Four segments share the circle, 90 degrees each, and the angles run negative.
    EXPECT_FLOAT_EQ(layout[1].angle, -90.0f);
    EXPECT_EQ(layout[0].icon, "money17");
    EXPECT_EQ(layout[0].valueText, "600");
    EXPECT_EQ(layout[2].icon, "diamond_33");
    EXPECT_EQ(layout[2].valueText, "20");
}

TEST_F(SpinTest, SpinTurnsToTheDrawnSegmentAndPaysWhenItStops) {
    SetIncome(10);
    NoAdsMgr::Instance().RemoveADPlus();  // spins without waiting for an ad
    msgs.Listen(SendType::ShowFlyCoin);
    SpinWheel wheel;
    std::vector<float> turns;
    // With this callback set the turn is in the caller's hands, and the test ends it with
    // FinishTurn.
    wheel.onTurn = [&turns](float add) { turns.push_back(add); };
    wheel.PressSpin();
    ASSERT_TRUE(wheel.IsTurning());
    ASSERT_EQ(turns.size(), 1u);
    EXPECT_TRUE(log.Contains("Get Spin: "));
    // The draw is random, so the expected turn is worked out from the row drawn: three full turns
    // of 360 plus the way to the segment. A segment at -90 needs 90 + 1080 = 1170.
    float expect = 1080.0f;
    for (auto& s : wheel.Layout())
        if (s.index == wheel.drawnIndex) expect = -s.angle + 1080.0f;
    EXPECT_FLOAT_EQ(turns[0], expect);

    wheel.PressSpin();  // ignored while it turns
    EXPECT_FALSE(wheel.CanClose());
    EXPECT_EQ(turns.size(), 1u);
    // Still 1: the press ignored during the turn used up none of the day's spins.
    EXPECT_EQ(NoAdsMgr::Instance().GetRewardPlusCount(AdType::Spin), 1);

    wheel.FinishTurn(glm::vec3(1, 1, 1));
    EXPECT_TRUE(wheel.CanClose());
    const Payload p = msgs.last[SendType::ShowFlyCoin];
    ASSERT_EQ(p.size(), 5u);
    EXPECT_TRUE(p[4].AsBool());  // may exceed the vault
    SpinInfo* info = SpinMgr::Instance().GetSpinInfo(wheel.drawnIndex);
    if (info->refSpin.RewardType == RewardType::Diamond) {
        EXPECT_EQ(p[0].AsEnum<CurrencyType>(), CurrencyType::Diamond);
        EXPECT_EQ(p[2].AsInt(), 20);
    } else {
        EXPECT_EQ(p[0].AsEnum<CurrencyType>(), CurrencyType::Cash);
        EXPECT_EQ(p[2].AsInt(), 20);  // coin sprites
    }
    EXPECT_DOUBLE_EQ(p[3].AsDouble(), info->GetRewardValue());

    // The next turn starts from where the wheel stands: still three turns plus the difference.
    wheel.PressSpin();
    ASSERT_EQ(turns.size(), 2u);
    EXPECT_GT(turns[1], 360.0f);
    // 1440 is the three turns, 1080, plus at most one more full turn to reach the new segment.
    EXPECT_LE(turns[1], 1440.0f);
}

TEST_F(SpinTest, CoinRowPaysSixHundredWithTwentySprites) {
    SetIncome(10);
    // A single row leaves the draw no choice, so the amounts can be checked exactly.
    RefSpin::cacheMap().clear();
    AddRow(1, RewardType::Coin, 60, 1);
    SpinMgr::Instance().Init();
    NoAdsMgr::Instance().RemoveADPlus();
    msgs.Listen(SendType::ShowFlyCoin);
    SpinWheel wheel;  // no window turning it: the turn ends by itself after 3 s
    wheel.PressSpin();
    // 29 frames make 2.9 s, just short of the end. Two more reach 3.1 s, so the check does not
    // hang on rounding at exactly 3 s.
    host.RunFrames(29);
    EXPECT_EQ(msgs.Count(SendType::ShowFlyCoin), 0);
    host.RunFrames(2);
    ASSERT_EQ(msgs.Count(SendType::ShowFlyCoin), 1);
    EXPECT_EQ(msgs.last[SendType::ShowFlyCoin][2].AsInt(), 20);
    EXPECT_DOUBLE_EQ(msgs.last[SendType::ShowFlyCoin][3].AsDouble(), 600);
}

TEST_F(SpinTest, SixteenthSpinOfTheDayIsRefused) {
    NoAdsMgr::Instance().RemoveADPlus();
    msgs.Listen(SendType::ShowFlyCoin);
    SpinWheel wheel;
    // An empty callback is enough to keep the wheel from waiting for its own timer.
    wheel.onTurn = [](float) {};
    for (int i = 0; i < 15; ++i) {
        wheel.PressSpin();
        // Each turn has to end before the next press, which would otherwise be ignored and leave
        // fewer than 15 payouts.
        wheel.FinishTurn(glm::vec3(0));
    }
    EXPECT_EQ(msgs.Count(SendType::ShowFlyCoin), 15);
    wheel.PressSpin();
    EXPECT_FALSE(wheel.IsTurning());
    EXPECT_TRUE(HasTip("Please wait AD count reset!"));
    // The daily refresh clears the count, so the same wheel turns again without a new Init.
    Send::SendMsg(SendType::RefreshDaily);
    wheel.PressSpin();
    EXPECT_TRUE(wheel.IsTurning());
}
