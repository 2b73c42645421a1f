// The world window's rules: which shops are listed, what each row offers, go and unlock.
#include "core/GameStateMgr.h"
#include "game/ui/UiRulesFixture.h"
#include "ui/WorldWindowRules.h"

// Each test starts from a booted game with one shop added to the fixture's own. AddShop comes
// before Boot so the fourth shop is there when the game starts, and the bus watches FactoryChange
// from then on, which lets a test count the messages a press sends.
class WorldWindowRulesTest : public UiRulesFixture {
  protected:
    void SetUp() override {
        UiRulesFixture::SetUp();
        AddShop(4);
        Boot();
        bus->Watch(SendType::FactoryChange);
    }
    // Keeps the order of List(), so comparing with a vector checks order, membership and
    // duplicates in one go.
    static std::vector<int> Ids() {
        std::vector<int> ids;
        for (auto* s : WorldWindowRules::List())
            ids.push_back(s->FactoryID);
        return ids;
    }
    // Writes the level straight into the shop's wallet entry, so a test reaches an unlock
    // condition without playing for it. Unlocking shop N is judged by the level of shop N - 1:
    // level 10 in shop 1 opens shop 2.
    static void StarLevel(int shop, int level) { Wallet().GetInfo(shop)->SetStarLv(level); }
};

TEST_F(WorldWindowRulesTest, ListsTheUnlockedShopsAndTheNextLockedOne) {
    EXPECT_EQ(Ids(), (std::vector<int>{1, 2}));
    StarLevel(1, 10);
    ASSERT_EQ(WorldWindowRules::Unlock(Shop(2)), PressResult::Done);
    EXPECT_EQ(Ids(), (std::vector<int>{1, 2, 3}));

    const auto one = WorldWindowRules::Describe(Shop(1));
    EXPECT_TRUE(one.currentMark);
    EXPECT_FALSE(one.goButton || one.unlockButton);
    EXPECT_EQ(one.title.key, "Shop1");
    const auto two = WorldWindowRules::Describe(Shop(2));
    EXPECT_TRUE(two.goButton);
    EXPECT_FALSE(two.currentMark || two.unlockButton);
    const auto three = WorldWindowRules::Describe(Shop(3));
    EXPECT_TRUE(three.unlockButton);
    EXPECT_TRUE(three.lockOverlay);  // shop 2 is below star level 10
    EXPECT_FALSE(three.goButton || three.currentMark);

    // A refused press must change nothing, hence the check that the shop is still locked.
    EXPECT_EQ(WorldWindowRules::Unlock(Shop(3)), PressResult::NeedStarLevel);
    EXPECT_FALSE(Shop(3).IsUnlock());
    StarLevel(2, 10);
    EXPECT_FALSE(WorldWindowRules::Describe(Shop(3)).lockOverlay);
    EXPECT_EQ(WorldWindowRules::Unlock(Shop(3)), PressResult::Done);
    // A second press on an open shop is not an error; it does nothing and reports None.
    EXPECT_EQ(WorldWindowRules::Unlock(Shop(3)), PressResult::None);
    StarLevel(3, 10);
    ASSERT_EQ(WorldWindowRules::Unlock(Shop(4)), PressResult::Done);
    // Every shop open: all listed, no unlock button.
    EXPECT_EQ(Ids(), (std::vector<int>{1, 2, 3, 4}));
    for (auto* s : WorldWindowRules::List())
        EXPECT_FALSE(WorldWindowRules::Describe(*s).unlockButton);
}

TEST_F(WorldWindowRulesTest, GoChangesTheShopThroughLoadingOnce) {
    StarLevel(1, 10);
    ASSERT_EQ(WorldWindowRules::Unlock(Shop(2)), PressResult::Done);
    GameStateMgr::Instance().curState = GameState::Main;
    EXPECT_EQ(WorldWindowRules::Go(Shop(1)), PressResult::None);  // the current shop
    EXPECT_EQ(WorldWindowRules::Go(Shop(3)), PressResult::None);  // locked
    EXPECT_EQ(bus->Count(SendType::FactoryChange), 0);

    EXPECT_EQ(WorldWindowRules::Go(Shop(2)), PressResult::Done);
    EXPECT_EQ(Shops().CurFactoryID(), 2);
    EXPECT_EQ(LocalSave::GetInt(FactoryMgr::CURRENT_FACTORY_ID_KEY, 0), 2);
    ASSERT_EQ(bus->Count(SendType::FactoryChange), 1);
    // The message carries the new shop's id as its first value.
    EXPECT_EQ(bus->Last(SendType::FactoryChange)[0].AsInt(), 2);
    EXPECT_EQ(GameStateMgr::Instance().curState, GameState::Loading);
    EXPECT_EQ(log.Count("open window LoadingWindow"), 1);
    EXPECT_FALSE(log.Contains("The Same State"));
}

TEST_F(WorldWindowRulesTest, GoWhenTheWorldViewChangesTheShopItselfStillLoadsOnce) {
    StarLevel(1, 10);
    ASSERT_EQ(WorldWindowRules::Unlock(Shop(2)), PressResult::Done);
    // This listener changes the shop from inside the message, so the change may be asked for twice
    // during one Go. Loading must still open once.
    struct WorldView {
        void OnChange(const Payload& p) { FactoryMgr::Instance().ChangeFactory(p[0].AsInt()); }
    } view;
    Send::RegisterMsg<&WorldView::OnChange>(SendType::FactoryChange, &view);
    GameStateMgr::Instance().curState = GameState::Main;
    EXPECT_EQ(WorldWindowRules::Go(Shop(2)), PressResult::Done);
    // The listener is a local registered by address, so it has to be removed before the test
    // returns.
    Send::UnregisterMsg<&WorldView::OnChange>(SendType::FactoryChange, &view);
    EXPECT_EQ(Shops().CurFactoryID(), 2);
    EXPECT_EQ(log.Count("open window LoadingWindow"), 1);
    EXPECT_FALSE(log.Contains("The Same State"));
}
