// The vault window's rules: capacities, the research prompt, the cap, upgrade and skip.
#include "game/ui/UiRulesFixture.h"
#include "ui/VaultUpgradeRules.h"

// Tests the rules object alone: no window is opened, and results are read from State, Countdown
// and the PressResult values.
class VaultUpgradeRulesTest : public UiRulesFixture {
  protected:
    void SetUp() override {
        UiRulesFixture::SetUp();
        Boot();
        VaultRoomInfo& v = Vault();
        ASSERT_EQ(v.Lv(), 1);  // the first shop's vault is given
        ASSERT_TRUE(rules.SetData(&v));
    }
    // Looked up on each call, so it is valid only once Boot has created the shop.
    static VaultRoomInfo& Vault() { return *Shop(1).vaultRoomInfo; }
    VaultUpgradeRules rules;
};

TEST_F(VaultUpgradeRulesTest, ShowsCapacityNowAndAfterTheNextRank) {
    const auto v = rules.State();
    EXPECT_EQ(v.curRank, "I");
    EXPECT_EQ(v.nextRank, "II");
    // The capacity table is indexed by rank: entry 1 is the present capacity and entry 2 the one
    // after the upgrade.
    EXPECT_EQ(v.curCapacity, AreaRules::Amount(CurrencyInfo::maxMoneyCapacity[1]));
    EXPECT_EQ(v.nextCapacity, AreaRules::Amount(CurrencyInfo::maxMoneyCapacity[2]));
    EXPECT_TRUE(v.can);
    EXPECT_TRUE(v.upgradeButton);
    EXPECT_TRUE(v.stateText);
    EXPECT_TRUE(v.arrow && v.nextCapacityPanel);
    EXPECT_FALSE(v.tipPanel || v.researchGo || v.maxed || v.countdown);
    EXPECT_EQ(v.state.key, "Upgrade to increase vault capacity");
    EXPECT_EQ(v.cost, "100");
    // A null vault is refused, and an upgrade on unbound rules does nothing.
    VaultUpgradeRules none;
    EXPECT_FALSE(none.SetData(nullptr));
    EXPECT_EQ(none.Upgrade(), PressResult::None);
}

TEST_F(VaultUpgradeRulesTest, UpgradeNeedsBuilderCashAndThenCountsDownToASkip) {
    OccupyBuilder();
    // Exactly the price, so the refusal can only be about the builder, and the gold must stay
    // untouched.
    SetCash(100);
    EXPECT_EQ(rules.Upgrade(), PressResult::NoBuilder);
    EXPECT_EQ(Wallet().GetGold(), 100);
    ASSERT_TRUE(Shop(1).makeupRoomInfo->TrySkipTime(UnLockType::AD));
    // One short of the price of 100, now that the builder is free.
    SetCash(99);
    EXPECT_EQ(rules.Upgrade(), PressResult::NoCash);
    SetCash(100);
    EXPECT_EQ(rules.Upgrade(), PressResult::Done);
    EXPECT_EQ(Wallet().GetGold(), 0);
    auto v = rules.State();
    EXPECT_TRUE(v.countdown);
    EXPECT_FALSE(v.upgradeButton);
    EXPECT_FALSE(v.stateText);
    const auto cd = rules.Countdown();
    EXPECT_TRUE(cd.running);
    EXPECT_EQ(cd.time, "00:00:10");
    EXPECT_EQ(cd.skipPrice, 1);
    Wallet().SetDiamond(1);
    EXPECT_EQ(rules.Skip(), PressResult::Done);
    EXPECT_EQ(Vault().Lv(), 2);
    // The new rank must also reach the save, not just the object in memory.
    EXPECT_EQ(LocalSave::GetInt(Vault().LV_KEY, 0), 2);
    EXPECT_EQ(rules.State().curCapacity, AreaRules::Amount(CurrencyInfo::maxMoneyCapacity[2]));
}

TEST_F(VaultUpgradeRulesTest, ResearchPromptBelowTheCapAndTheMaxedMarkAtIt) {
    // Sets the rank directly, without builder, cash or countdown.
    Vault().SetLv(2);  // rank 2 needs the vault research
    auto v = rules.State();
    EXPECT_FALSE(v.can);
    EXPECT_TRUE(v.tipPanel);
    EXPECT_TRUE(v.researchGo);
    EXPECT_FALSE(v.upgradeButton);
    EXPECT_EQ(v.tip.key, "  !  Research needs to be completed:Vault {0}");
    EXPECT_EQ(v.tip.args[0].AsString(), "I");
    EXPECT_EQ(rules.RankResearch(), &Research(4));
    // Far more than any price checked here, so the refusal is due to the research, and no gold may
    // be taken.
    SetCash(1e6);
    EXPECT_EQ(rules.Upgrade(), PressResult::None);
    EXPECT_EQ(Wallet().GetGold(), 1e6);

    // At the cap there is no next rank, so the arrow, next capacity, prompt and button all go and
    // the next capacity text is empty.
    Vault().SetLv(VaultRoomInfo::kMaxRank);
    v = rules.State();
    EXPECT_TRUE(v.max && v.maxed);
    EXPECT_FALSE(v.arrow || v.nextCapacityPanel || v.tipPanel || v.upgradeButton);
    EXPECT_EQ(v.state.key, "Level reached the cap");
    EXPECT_TRUE(v.nextCapacity.empty());
}
