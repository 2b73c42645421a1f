// The wallet: cash with its vault capacity, stars, diamonds and rewards paid by flying icons.
#include "core/LocalAssetMgr.h"
#include "core/ObjectPool.h"
#include "economy/FxCoinProxy.h"
#include "economy/ShopScale.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "game/economy/EconomyFixture.h"

// Tests change the wallet of the current shop and compare the balance in memory, its stored text
// and the messages that announce it. Rewards paid by icons need a further step: AddFlyCash only
// launches them, and the credit arrives while Fly advances the tweens. Cash and stars belong to a
// shop, while diamonds are shared.
class WalletTest : public EconomyFixture {
  protected:
    void SetUp() override {
        EconomyFixture::SetUp();
        StandardTables();
    }
    // This looks up the current shop's purse on each call. A reference kept from before a shop
    // change still points to the old shop's purse.
    CurrencyInfo& Purse() { return *Wallet().CurInfo(); }
    // Tween frames only (the flight of the icons).
    void Fly(int frames, float dt = 0.1f) {
        // At the default step of 0.1 s, Fly(40) covers 4 s of flight. The clock and the countdowns
        // of rooms are not touched.
        for (int i = 0; i < frames; ++i)
            eng::Engine::Get().System<eng::TweenManager>().Update(dt, dt);
    }
};

TEST_F(WalletTest, TheVaultCapacityFollowsItsLevel) {
    Boot();
    SetCash(15000);
    Purse().SetVaultRoomLv(2);
    const double capacity = CurrencyInfo::maxMoneyCapacity[2];
    EXPECT_EQ(Wallet().GetGoldCapacity(-1), capacity);
    EXPECT_FLOAT_EQ(Wallet().GetGoldProgress(), static_cast<float>(15000.0 / capacity));
}

TEST_F(WalletTest, CashIsRoundedHalfToEvenAndStoredWithoutDecimals) {
    Boot();
    bus->Watch(SendType::GoldChange);
    const std::pair<double, const char*> cases[] = {
        {10.5, "10"}, {11.5, "12"}, {12.4, "12"}, {-2.5, "-2"}, {1e12 + 0.5, "1000000000000"}};
    for (auto& [value, text] : cases) {
        SetCash(value);
        EXPECT_EQ(StoredText("1_Gold"), text) << value;
    }
    SetCash(100);
    ASSERT_TRUE(Wallet().Spend(30.5));
    EXPECT_EQ(Wallet().GetGold(), 70);  // 69.5 goes to the even 70
    const Payload& p = bus->Last(SendType::GoldChange);
    EXPECT_EQ(p[0].AsDouble(), -30.5);  // the change as asked
    EXPECT_EQ(p[1].AsDouble(), 70);
}

TEST_F(WalletTest, AStarRewardGainsAtMostOneLevel) {
    Boot();
    Purse().SetStarCount(2);
    // The count restarts at 0 after the level-up, so stars are not carried over towards the next
    // level.
    Wallet().AddStar(5);
    EXPECT_EQ(Purse().StarLv(), 1);
    EXPECT_EQ(Purse().StarCount(), 0);
    EXPECT_EQ(Wallet().GetStarProgressStr(), "0/6");
    Wallet().AddStar(3);
    // Three of the six stars needed at level 1 make one half.
    EXPECT_FLOAT_EQ(Wallet().GetStarProgress(), 0.5f);
    // Level 10 is the top: further stars leave the level alone, and the progress shows as full.
    Purse().SetStarLv(10);
    Wallet().AddStar(100);
    EXPECT_EQ(Purse().StarLv(), 10);
    EXPECT_EQ(Wallet().GetStarProgress(), 1.0f);
    EXPECT_EQ(Wallet().GetStarProgressStr(), "45/45");
    EXPECT_EQ(LocalSave::GetInt("1_Star_Lv", 0), 10);
}

TEST_F(WalletTest, StoredValuesOutsideTheirRangeAreKeptInside) {
    LocalSave::SetInt("2_VaultRoom_LV", 14);
    LocalSave::SetString("Diamond", "lots");
    LocalSave::SetString("3_Gold", "1.2.3");
    Boot();
    EXPECT_EQ(Wallet().GetInfo(2)->VaultRoomLv(), 10);
    EXPECT_EQ(Wallet().GetInfo(2)->GetGoldCapacity(-1),
              CurrencyInfo::maxMoneyCapacity.back() * ShopScale::Gain(2));
    EXPECT_EQ(Wallet().Diamond(), 0);
    EXPECT_TRUE(log.Contains("lots Error:"));
    EXPECT_EQ(Wallet().GetInfo(3)->Gold(), 0);
    EXPECT_TRUE(log.Contains("cash of shop 3 is not a number"));
}

TEST_F(WalletTest, DiamondsAndCountersAreStoredAndAnnounced) {
    Boot();
    bus->Watch(SendType::DiamondChange);
    bus->Watch(SendType::MissionValueAdd);
    Wallet().AddDiamond(20);
    ASSERT_TRUE(Wallet().SpendDiamond(7.5));  // 17.5 -> 18 (to even)
    EXPECT_EQ(Wallet().Diamond(), 18);
    EXPECT_EQ(StoredText("Diamond"), "18");
    EXPECT_EQ(bus->Count(SendType::DiamondChange), 2);
    EXPECT_EQ(bus->Missions(MissionType::EarnDiamond).size(), 1u);  // not for spending
    Wallet().SetBuildCount(2);
    Wallet().SetResearchCount(3);
    EXPECT_EQ(LocalSave::GetInt("BUILD_COUNT", 0), 2);
    EXPECT_EQ(LocalSave::GetInt("RESEARCH_COUNT", 0), 3);
}

TEST_F(WalletTest, ThePurseFollowsTheCurrentShop) {
    Boot();
    SetCash(1234);
    Shops().SetCurFactoryID(2);
    EXPECT_EQ(Wallet().CurInfo()->worldID, 2);
    EXPECT_EQ(Wallet().GetGold(), 800);
    EXPECT_EQ(Wallet().Pay(100).credited, 100);
    EXPECT_EQ(Wallet().GetInfo(1)->Gold(), 1234);
    EXPECT_EQ(Wallet().GetStarLv(1), 0);
}

TEST_F(WalletTest, FlyingCashCreditsItsShareAsEachIconLands) {
    Boot();
    SetCash(0);
    bus->Watch(SendType::GoldChange);
    Wallet().AddFlyCash(false, {0, 0, 0}, {0, 8, 0}, 100, 4, 3, CurrencyType::Cash, 1.5f);
    EXPECT_EQ(Wallet().GetGold(), 0);  // nothing until an icon lands
    // The idle count is taken after the launch, when the four icons have left the pool, so their
    // return adds exactly four. Taken earlier, it could include icons about to be reused.
    const size_t idle = ObjectPool::Instance().IdleCount("FxFly(Clone)");
    // Scatter 1 unit at 1.5/s (0.67 s), then up to 9 units at 8/s: all landed within 2 s.
    Fly(6);
    EXPECT_EQ(Wallet().GetGold(), 0);
    Fly(14);
    EXPECT_EQ(Wallet().GetGold(), 100);
    EXPECT_EQ(bus->Count(SendType::GoldChange), 4);
    // Each of the four icons brings 100 / 4 = 25 and sends its own message.
    EXPECT_EQ(bus->Last(SendType::GoldChange)[0].AsDouble(), 25);
    EXPECT_EQ(ObjectPool::Instance().IdleCount("FxFly(Clone)"), idle + 4);  // back in the pool
}

TEST_F(WalletTest, FlyingRewardsOfEachCurrency) {
    Boot();
    // Three stars stay below the six needed here, so no level-up sets the count back to 0 before
    // it is checked.
    Wallet().CurInfo()->SetStarLv(1);  // 6 stars to the next level
    Wallet().AddFlyCash(false, {0, 0, 0}, {0, 1, 0}, 0, 0, 0, CurrencyType::Cash, 1);
    Wallet().AddFlyCash(false, {0, 0, 0}, {0, 1, 0}, 999, 3, 0, CurrencyType::Star, 1);
    Wallet().AddFlyCash(false, {0, 0, 0}, {0, 1, 0}, 10, 2, 0, CurrencyType::Diamond, 1);
    Fly(40);
    EXPECT_EQ(Wallet().CurInfo()->StarCount(), 3);  // one per icon, whatever the price
    // The price of 10 is added to the 5 diamonds the wallet starts with.
    EXPECT_EQ(Wallet().Diamond(), 15);
    EXPECT_EQ(Wallet().GetGold(), 800);  // a zero-icon payout pays nothing
}

TEST_F(WalletTest, AnIconWithoutSpreadGoesStraightToItsTarget) {
    Boot();
    int arrived = 0;
    auto icons = Wallet().ShowFlyEffect(
        {0, 0, 0}, {8, 0, 0}, 1, 1, 0, "money17", 7, [&arrived] { ++arrived; }, true);
    ASSERT_EQ(icons.size(), 1u);
    EXPECT_EQ(icons[0]->IconName(), "money17");
    EXPECT_EQ(icons[0]->SortLayer(), 7);
    EXPECT_TRUE(icons[0]->Flying());
    Fly(5);
    EXPECT_NEAR(icons[0]->gameObject()->position().x, 4.0f, 1e-3);  // 8 units at 8/s, linear
    // The flight takes 8 / 8 = 1 s. Eleven frames in total pass that point, and the callback must
    // have run just once.
    Fly(6);
    EXPECT_EQ(arrived, 1);
}

TEST_F(WalletTest, APayoutWithoutItsIconStillLands) {
    Boot();
    // The root is changed after Boot, so only the payout meets the folder without the icon.
    LocalAssetMgr::Instance().SetRoot(BS_TEST_DATA_DIR "/assets");  // has no flying icon
    SetCash(0);
    Wallet().AddFlyCash(true, {0, 0, 0}, {0, 1, 0}, 90, 3, 0, CurrencyType::Cash, 1);
    // The balance is read without a call to Fly, which shows that the payout does not wait for an
    // icon.
    EXPECT_EQ(Wallet().GetGold(), 90);
    EXPECT_TRUE(log.Contains("no flying icon, paying at once"));
}

TEST_F(WalletTest, FlyingSharesAddUpToThePrice) {
    // The purse keeps whole numbers: equal fractional shares would each be rounded away.
    struct Case {
        CurrencyType type;
        double price;
        int count;
    };
    // Equal shares would lose money in each case: 0.5 rounds to 0 ten times over, 100 / 3 ends at
    // 99, and 2.5 added four times runs 2, 4, 6, 8 instead of reaching 10.
    for (const Case& c : {Case{CurrencyType::Cash, 5, 10}, Case{CurrencyType::Cash, 100, 3},
                          Case{CurrencyType::Diamond, 10, 4}}) {
        // A fresh start per case keeps icons and balances of one case out of the next.
        Restart([this] { StandardTables(); });
        SetCash(0);
        Wallet().SetDiamond(0);
        Wallet().AddFlyCash(false, {0, 0, 0}, {0, 1, 0}, c.price, c.count, 0, c.type, 1);
        Fly(40);
        const double paid = c.type == CurrencyType::Cash ? Wallet().GetGold() : Wallet().Diamond();
        EXPECT_EQ(paid, c.price) << c.price << " over " << c.count;
    }
}

TEST_F(WalletTest, ExactlyTheStarThresholdLevelsUp) {
    Boot();
    CurrencyInfo& purse = Purse();
    // One star short of the threshold must leave the level at 0, so that the single star below is
    // what tips it.
    purse.AddStar(static_cast<int>(CurrencyInfo::maxStarLv[0]) - 1);
    EXPECT_EQ(purse.StarLv(), 0);
    purse.AddStar(1);  // exactly the threshold
    EXPECT_EQ(purse.StarLv(), 1);
    EXPECT_EQ(purse.StarCount(), 0);
}

TEST_F(WalletTest, AllBuildersOrResearchSlotsBusyLeaveNoneFree) {
    Boot();
    SetCash(1e7);
    Wallet().SetBuildCount(2);
    ASSERT_TRUE(Shop(1).GetFloorInfoFromID(1)->TryUnlock());
    EXPECT_EQ(Shops().GetWorkerUseCount(), 1);
    EXPECT_TRUE(Shops().CanBuild);
    // No frames run between the two unlocks, so the first floor still holds its builder when the
    // second takes the other.
    ASSERT_TRUE(Shop(1).GetFloorInfoFromID(2)->TryUnlock());
    EXPECT_EQ(Shops().GetWorkerUseCount(), 2);
    EXPECT_FALSE(Shops().CanBuild);  // two of two busy
}

TEST_F(WalletTest, CashOfAnotherKindIsReadAndSaidNotReset) {
    LocalSave::SetInt("1_Gold", 4321);
    Boot();
    EXPECT_EQ(Wallet().GetInfo(1)->Gold(), 4321);
    EXPECT_TRUE(log.Contains("cash of shop 1 is stored as the integer 4321"));
    // The kind is checked as well as the value, because loading converts the integer to the text
    // form in which cash is stored.
    EXPECT_EQ(LocalSave::Store().KindOf("1_Gold"), eng::PrefsKind::String);  // written back as text
}
