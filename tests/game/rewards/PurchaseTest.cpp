/*
 * Follows a purchase from MyIAPManager through the local store to its effect: diamonds in the
 * wallet or a pass in NoAdsMgr, plus a message with the outcome. The store's mode decides whether
 * a purchase succeeds, fails or stays pending, and a pending one grants nothing until it is
 * completed. Pending purchases are kept in the save, so configuring the services again and calling
 * InitData acts out the next run.
 */
#include <gtest/gtest.h>

#include "game/rewards/WalletFixture.h"
#include "rewards/NoAdsMgr.h"
#include "services/LocalPurchaseStore.h"
#include "services/MyIAPManager.h"
#include "services/Services.h"

class PurchaseTest : public WalletFixture {
  protected:
    void SetUp() override {
        WalletFixture::SetUp();
        NoAdsMgr::Instance().Init();
        for (auto t : {SendType::PurchaseSuccess, SendType::PurchaseFail, SendType::PurchasePending,
                       SendType::RefreshPurchView})
            msgs.Listen(t);
        // InitData comes after the listeners because it announces the product list itself; the
        // product list test counts that one RefreshPurchView.
        MyIAPManager::Instance().InitData();
    }
    LocalPurchaseStore& Store() {
        // The cast is not checked at run time, so these tests need the configured store to be a
        // LocalPurchaseStore.
        return static_cast<LocalPurchaseStore&>(Services::Instance().Store());
    }
};

TEST_F(PurchaseTest, ProductListAsSold) {
    auto& list = MyIAPManager::Instance().GetIAPList();
    ASSERT_EQ(list.size(), 8u);
    const char* ids[] = {"iap1", "iap2", "iap3", "iap4", "iap5", "iap6", "noads7", "removeadsplus"};
    // The three arrays run in parallel, one index per product. Texts are compared exactly, so the
    // trailing space in some prices is part of the expected data.
    const char* texts[] = {"$1.99",   "$4.99",   "$9.99 ", "$19.99",
                           "$49.99 ", "$99.99 ", "$4.99",  "$9.99"};
    const int nums[] = {200, 550, 1200, 2500, 6000, 13000, 1, 1};
    for (size_t i = 0; i < 8; ++i) {
        EXPECT_EQ(list[i].id, std::string("mirelune") + ids[i]);
        EXPECT_EQ(list[i].desc, texts[i]);
        EXPECT_EQ(list[i].rewardNum, nums[i]);
        EXPECT_EQ(MyIAPManager::Instance().PriceText(list[i]), texts[i]);
    }
    EXPECT_EQ(list[5].iconStr, "diamond_18");
    EXPECT_EQ(list[6].productType, ProductType::NonConsumable);
    EXPECT_EQ(list[7].rewardType, "NoAdsPlus");
    EXPECT_EQ(msgs.Count(SendType::RefreshPurchView), 1);
}

TEST_F(PurchaseTest, PurchasesGrantAndAnnounce) {
    // Balances are checked against this starting value, so the tests do not rely on what the
    // fixture puts in the wallet.
    const double before = Diamonds();
    MyIAPManager::Instance().Purchase("mireluneiap6");
    EXPECT_DOUBLE_EQ(Diamonds(), before + 13000);
    EXPECT_EQ(msgs.last[SendType::PurchaseSuccess][0].AsString(), "mireluneiap6");

    MyIAPManager::Instance().Purchase("mirelunenoads7");
    EXPECT_TRUE(NoAdsMgr::Instance().IsRemoveADLimitDay());
    EXPECT_EQ(NoAdsMgr::Instance().GetLimitTime(), 7 * 86400);
    MyIAPManager::Instance().Purchase("mireluneremoveadsplus");
    EXPECT_TRUE(NoAdsMgr::Instance().IsRemoveADPlus());

    MyIAPManager::Instance().Purchase("iap6");  // not a product id: nothing at all
    // The three valid purchases are the only successes; an unknown id is dropped without even a
    // failure message.
    EXPECT_EQ(msgs.Count(SendType::PurchaseSuccess), 3);
    EXPECT_EQ(msgs.Count(SendType::PurchaseFail), 0);
}

TEST_F(PurchaseTest, StoreCanFailOrLeaveThePurchasePending) {
    const double before = Diamonds();
    Store().SetMode(LocalStoreMode::Fail);
    MyIAPManager::Instance().Purchase("mireluneiap1");
    EXPECT_EQ(msgs.last[SendType::PurchaseFail][0].AsString(), "mireluneiap1");
    EXPECT_DOUBLE_EQ(Diamonds(), before);

    Store().SetMode(LocalStoreMode::Pend);
    MyIAPManager::Instance().Purchase("mireluneiap1");
    EXPECT_EQ(msgs.Count(SendType::PurchasePending), 1);
    EXPECT_DOUBLE_EQ(Diamonds(), before);
    Store().CompletePending(true);
    EXPECT_DOUBLE_EQ(Diamonds(), before + 200);
    // Success is announced when the purchase completes, not when it goes pending.
    EXPECT_EQ(msgs.Count(SendType::PurchaseSuccess), 1);
    EXPECT_EQ(Store().PendingCount(), 0u);
}

TEST_F(PurchaseTest, APendingPurchaseOutlivesAQuit) {
    const double before = Diamonds();
    Store().SetMode(LocalStoreMode::Pend);
    MyIAPManager::Instance().Purchase("mireluneiap1");
    ASSERT_EQ(Store().PendingCount(), 1u);
    // The next run: a fresh store, the same save.
    Services::Instance().Configure(ServiceSettings{});
    // The mode belongs to the store object, so it is set again on the new one. Store() is called
    // afresh each time because Configure replaces the store.
    Store().SetMode(LocalStoreMode::Pend);
    MyIAPManager::Instance().InitData();
    EXPECT_EQ(Store().PendingCount(), 1u);
    Store().CompletePending(true);
    EXPECT_DOUBLE_EQ(Diamonds(), before + 200);
    // Settled: a third run finds nothing pending.
    Services::Instance().Configure(ServiceSettings{});
    MyIAPManager::Instance().InitData();
    EXPECT_EQ(Store().PendingCount(), 0u);
}
