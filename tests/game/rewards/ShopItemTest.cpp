#include <gtest/gtest.h>

#include "core/LocalSave.h"
#include "game/rewards/WalletFixture.h"
#include "refdata/RefShop.h"
#include "rewards/BoostMgr.h"
#include "rewards/ShopMgr.h"
#include "services/MsgTips.h"

class ShopItemTest : public WalletFixture {
  protected:
    void SetUp() override {
        WalletFixture::SetUp();
        // The base SetUp loads the shipped tables; their shop rows have to go, or they would mix
        // with the ones below in the type lists.
        RefShop::cacheMap().clear();
        AddRow(1, UnLockType::Diamond, ItemType::TimeWarp, 20, 3600, "1 Hour");
        AddRow(2, UnLockType::AD, ItemType::TimeWarp, 0, 60, "Ad");
        AddRow(3, UnLockType::Task, ItemType::TimeWarp, 7, 60, "Task");
        AddRow(4, UnLockType::None, ItemType::Boost, 0, 1, "x2 Boost");
        BoostMgr::Instance().Init();
        ShopMgr::Instance().Init();
        SetIncome(250);
        // Tips with their first argument.
        tipSeam = std::make_unique<RecordingTipSeam>(
            tips, [](const std::string& key, const Payload& args) {
                // The space is added even when a tip has no argument, so such a tip is recorded
                // with a trailing space. The refusal test below compares against exactly that.
                return key + " " + (args.empty() ? "" : args[0].AsString());
            });
    }
    static void AddRow(int id, UnLockType how, ItemType type, int param, int value,
                       const std::string& desc) {
        auto r = std::make_unique<RefShop>();
        r->ItemId = id;
        r->UnLockType = how;
        r->ItemType = type;
        r->Param = param;
        r->Value = value;
        r->Desc = desc;
        RefShop::cacheMap().Set(id, std::move(r));
    }
};

TEST_F(ShopItemTest, TimeWarpCreditsIncomeTimesSecondsBeyondTheVault) {
    auto& shop = ShopMgr::Instance();
    ASSERT_EQ(shop.GetTypeList(ItemType::TimeWarp).size(), 3u);
    ShopItemInfo* warp = shop.GetItemInfo(1);
    EXPECT_EQ(warp->AmountText(), "900K");
    EXPECT_EQ(warp->PriceText(), "20");
    CurrencyMgr::Instance().SetDiamond(25);
    const double cash = Cash();
    ASSERT_LT(CurrencyMgr::Instance().GetGoldCapacity(-1), cash + 900000);
    msgs.Listen(SendType::UnLockItemSuccess);
    msgs.Listen(SendType::ShowFlyCoin);
    EXPECT_TRUE(warp->Buy(glm::vec3(0)));
    EXPECT_DOUBLE_EQ(Cash(), cash + 900000);
    EXPECT_DOUBLE_EQ(Diamonds(), 5);
    EXPECT_EQ(tips, std::vector<std::string>{"Get {0} Cash! 900K"});
    EXPECT_EQ(msgs.Count(SendType::UnLockItemSuccess), 1);
    EXPECT_DOUBLE_EQ(msgs.last[SendType::ShowFlyCoin][3].AsDouble(), 0.0);  // icons for show

    // One warp a day, of any size: the same day every warp is sold out, whatever the diamonds.
    CurrencyMgr::Instance().SetDiamond(45);
    AddRow(6, UnLockType::Diamond, ItemType::TimeWarp, 20, 7200, "2 Hours");
    ShopMgr::Instance().Init();
    warp = shop.GetItemInfo(1);
    EXPECT_TRUE(shop.GetItemInfo(6)->SoldOutToday());
    EXPECT_FALSE(warp->Buy(glm::vec3(0)));
    EXPECT_DOUBLE_EQ(Diamonds(), 45);
    EXPECT_EQ(tips.back(), std::string(ShopItemInfo::kSoldOutTip) + " ");
    clock->SetMs(clock->NowMs() + 86400 * 1000);
    EXPECT_TRUE(warp->Buy(glm::vec3(0)));  // the next day
    EXPECT_DOUBLE_EQ(Diamonds(), 25);

    clock->SetMs(clock->NowMs() + 86400 * 1000);
    CurrencyMgr::Instance().SetDiamond(5);
    EXPECT_FALSE(warp->Buy(glm::vec3(0)));  // 5 diamonds left
    EXPECT_DOUBLE_EQ(Diamonds(), 5);
    EXPECT_TRUE(log.Has("Tip: Not much diamonds"));
}

// A price met exactly buys, and is charged in full; one short is refused.
TEST_F(ShopItemTest, APriceMetExactlyBuysAndIsCharged) {
    AddRow(5, UnLockType::Gold, ItemType::Boost, 700, 1, "Cash boost");
    ShopMgr::Instance().Init();
    struct Case {
        int item;
        double cash, diamonds;
        bool bought;
        double cashAfter, diamondsAfter;
    };
    const Case cases[] = {
        {1, 0, 20, true, 900000, 0},  // the 20-diamond warp, with 20 (the warp passes the vault)
        {1, 0, 19, false, 0, 19},
        {5, 700, 0, true, 0, 0},  // the 700-cash item, with 700
        {5, 699, 0, false, 699, 0},
    };
    for (const Case& c : cases) {
        ShopMgr::Instance().Init();
        CurrencyMgr::Instance().CurInfo()->SetGold(c.cash);
        CurrencyMgr::Instance().SetDiamond(c.diamonds);
        EXPECT_EQ(ShopMgr::Instance().GetItemInfo(c.item)->Buy(glm::vec3(0)), c.bought)
            << c.item << " " << c.cash << " " << c.diamonds;
        EXPECT_DOUBLE_EQ(Cash(), c.cashAfter) << c.item;
        EXPECT_DOUBLE_EQ(Diamonds(), c.diamondsAfter) << c.item;
        LocalSave::DeleteKey(ShopItemInfo::UNLOCK_KEY + std::to_string(c.item));
    }
}

TEST_F(ShopItemTest, AdAndTaskItemsNeverUnlock) {
    auto& shop = ShopMgr::Instance();
    // Two rounds tell a log line repeated on each try from one written only the first time.
    for (int i = 0; i < 2; ++i) {
        EXPECT_FALSE(shop.GetItemInfo(2)->Buy(glm::vec3(0)));
        EXPECT_FALSE(shop.GetItemInfo(3)->Buy(glm::vec3(0)));
    }
    EXPECT_EQ(log.Count("not define type:AD"), 2);  // every time it is tried
    int taskLines = 0;
    for (auto& [l, t] : log.lines)
        taskLines += t.find("Shop item 3 unlocks by a task") == 0;
    EXPECT_EQ(taskLines, 1);  // said once

    // The same refusals by way of the bus: an id without a row and an item whose condition fails
    // leave different log lines.
    Send::SendMsg(SendType::TryUnLockItem, {SendValue(42)});
    EXPECT_TRUE(log.Has("iteminfo is null:42"));
    Send::SendMsg(SendType::TryUnLockItem, {SendValue(2)});
    EXPECT_TRUE(log.Has("Condition is Fail:2"));
}

TEST_F(ShopItemTest, BoostItemStartsItsBoostAndEmptyKindsGiveEmptyLists) {
    auto& shop = ShopMgr::Instance();
    Send::SendMsg(SendType::TryUnLockItem, {SendValue(4)});
    EXPECT_TRUE(BoostMgr::Instance().GetTimer(BoostType::Boost_x2)->inUse);
    EXPECT_EQ(tips, std::vector<std::string>{"Get {0} Boost! x2 Boost"});

    RefShop::cacheMap().clear();
    // The lists are built from the table as it now stands, so the three warps listed earlier must
    // not linger.
    shop.InitList();
    EXPECT_TRUE(shop.GetTypeList(ItemType::TimeWarp).empty());

    shop.SetUseItemId(4);
    EXPECT_EQ(LocalSave::GetInt("UseItemID", 0), 4);
}

TEST_F(ShopItemTest, AWarpWithoutIncomeAndACashItemWithoutCashAreRefusedWithATip) {
    auto& shop = ShopMgr::Instance();
    // 25 diamonds cover the price of 20, which leaves the missing income as the only ground for
    // refusing.
    CurrencyMgr::Instance().SetDiamond(25);
    SetIncome(0);
    EXPECT_FALSE(shop.GetItemInfo(1)->Buy(glm::vec3(0)));
    EXPECT_DOUBLE_EQ(Diamonds(), 25);  // nothing taken for nothing
    EXPECT_EQ(tips, std::vector<std::string>{std::string(ShopItemInfo::kNoIncomeTip) + " "});
    AddRow(5, UnLockType::Gold, ItemType::Boost, 1000000000, 1, "Dear boost");
    // Row 5 was added after the Init in SetUp, so the manager has to read the table again before
    // it can find the item.
    ShopMgr::Instance().Init();
    const double cash = Cash();
    EXPECT_FALSE(ShopMgr::Instance().GetItemInfo(5)->Buy(glm::vec3(0)));
    EXPECT_DOUBLE_EQ(Cash(), cash);
    EXPECT_TRUE(log.Has("Tip: Not much cash"));
}
