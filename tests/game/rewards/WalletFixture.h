#pragma once
// The shipped tables loaded and the wallet ready; the income per second is set by hand.
#include "boot/SeamWiring.h"
#include "core/LocalAssetMgr.h"
#include "economy/CurrencyMgr.h"
#include "economy/FactoryMgr.h"
#include "game/rewards/RewardsFixture.h"
#include "refdata/RefDataMgr.h"

class WalletFixture : public RewardsFixture {
  protected:
    void SetUp() override {
        RewardsFixture::SetUp();
        SeamWiring::Instance().Wire();  // the units table behind amount texts, as in the game
        LocalAssetMgr::Instance().SetRoot(BS_DEFAULT_ASSET_DIR);
        RefDataMgr::Instance().LoadAll();
        CurrencyMgr::Instance().Init(FactoryMgr::StoredFactoryID());
    }
    // The reward sums are checked on the whole figure; the shipped share has a test of its own.
    static void SetIncome(double perSecond) {
        FactoryMgr::Instance().FactorysPerSecondIncome = perSecond;
        FactoryMgr::Instance().rewardIncomeShare = 1.0;
    }
    static double Diamonds() { return CurrencyMgr::Instance().Diamond(); }
    static double Cash() { return CurrencyMgr::Instance().GetGold(); }
};
