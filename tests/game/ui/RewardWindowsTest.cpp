#include <gtest/gtest.h>

#include <set>

#include <memory>

#include "UiTestAssets.h"
#include "WindowFixture.h"
#include "WindowQuery.h"
#include "boot/SeamWiring.h"
#include "core/GameStateMgr.h"
#include "core/LocalSave.h"
#include "core/Send.h"
#include "core/ToolMgr.h"
#include "engine/host/Host.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/SeamDoubles.h"
#include "game/economy/EconomyFixture.h"
#include "refdata/RefBoost.h"
#include "refdata/RefShop.h"
#include "refdata/RefSpin.h"
#include "rewards/BoostMgr.h"
#include "rewards/DoubleRVMgr.h"
#include "rewards/NoAdsMgr.h"
#include "rewards/OfflineMgr.h"
#include "rewards/OfflineOffer.h"
#include "rewards/ShopMgr.h"
#include "rewards/SpinMgr.h"
#include "services/MyAdManager.h"
#include "services/MyIAPManager.h"
#include "services/Orvane/AdManager.h"
#include "services/Services.h"
#include "ui/BoostHud.h"
#include "ui/DoubleRVWindow.h"
#include "ui/FlyRewardProxy.h"
#include "ui/FlyRewardWindow.h"
#include "ui/FreeRewardWindow.h"
#include "ui/IAPWaitWindow.h"
#include "ui/MainWindow.h"
#include "ui/NotAdsWindow.h"
#include "ui/OfflineWindow.h"
#include "ui/RateWindow.h"
#include "ui/RateWindowRules.h"
#include "ui/RewardAdRequest.h"
#include "ui/RewardWindowRules.h"
#include "ui/ShopWindow.h"
#include "ui/ShopWindowRules.h"
#include "ui/SpinWindow.h"
#include "ui/TipJarWindow.h"

namespace {

using namespace window_query;

// The economy's small balance, the shipped window templates and a test ad network that loads
// at once and plays for a second.
class RewardWindowsTest : public EconomyFixture {
  protected:
    // Subclasses set the outcome flags and then call this, because the flags are copied into the
    // service settings here and those are applied before Boot. The managers are initialised after
    // Boot and the seam wiring, and the two reward messages are watched before a test can send
    // one.
    void SetUp() override {
        EconomyFixture::SetUp();
        assets = std::make_unique<UiTestAssets>();
        StandardTables();
        ServiceSettings s;
        s.ads.loadSeconds = 0.0f;
        s.ads.playSeconds = 1.0f;
        s.ads.neverReady = neverReady;
        s.ads.alwaysFail = alwaysFail;
        s.storeMode = storeMode;
        Services::Instance().Configure(s);
        Boot();
        assets->Use();
        SeamWiring::Instance().Wire();
        GameStateMgr::Instance().curState = GameState::Main;
        NoAdsMgr::Instance().Init();
        MyAdManager::Instance().Init();
        tipSeam = std::make_unique<RecordingTipSeam>(tips, &RecordingTipSeam::KeyOnly);
        bus->Watch(SendType::ShowFlyCoin);
        bus->Watch(SendType::OpenBoost);
        // With a load time of zero, two frames of 50 ms are enough for the ad, so a tap in the
        // first line of a test can already play one.
        Frames(2);  // the ad loads
    }
    // The tip seam goes first, while the rest still stands, and the assets go last, so they
    // outlive the base fixture's teardown.
    void TearDown() override {
        tipSeam.reset();
        EconomyFixture::TearDown();
        assets.reset();
    }
    // Frames as the game runs them: routines and services, then the open windows.
    void Frames(int n) {
        // The clock, the host and the windows advance by the same 50 ms in each pass. If one of
        // them got another step, timers read from the clock would drift from those fed by Update.
        // Frames(20) is one second, so the 40 frames of WatchAd are 2 s against an ad of 1 s.
        for (int i = 0; i < n; ++i) {
            clock->AdvanceMs(50);
            host.RunFrame(0.05);
            WindowMgr::Instance().Update(0.05f);
        }
    }
    // Long enough for the ad to play and its reward to arrive.
    void WatchAd() { Frames(40); }
    // Finds the key at any position, so it tells that the tip was shown at some time in the test,
    // not that it was the latest.
    bool HasTip(const std::string& key) const {
        return std::find(tips.begin(), tips.end(), key) != tips.end();
    }
    static bool Open(const char* name) { return WindowMgr::Instance().IsOpen(name); }

    eng::HeadlessHost host{0.05};
    // These three are read once, in SetUp; changing one in a test body has no effect on the
    // services already configured.
    bool neverReady = false;
    bool alwaysFail = false;
    LocalStoreMode storeMode = LocalStoreMode::Grant;
    std::unique_ptr<UiTestAssets> assets;
    std::vector<std::string> tips;
    // Declared after tips, so it is destroyed before the list it records into.
    std::unique_ptr<RecordingTipSeam> tipSeam;
};

// No ad gets ready here, so a request is turned down before anything plays. The flag has to be set
// before the base SetUp, which hands it to the services.
class RewardWindowsNoAdTest : public RewardWindowsTest {
  protected:
    void SetUp() override {
        neverReady = true;
        RewardWindowsTest::SetUp();
    }
};
// Ads load and can be asked for, but end in failure. This takes a different path from an ad that
// is not ready: the request starts and then has to be undone.
class RewardWindowsFailingAdTest : public RewardWindowsTest {
  protected:
    void SetUp() override {
        alwaysFail = true;
        RewardWindowsTest::SetUp();
    }
};

// The local store refuses each purchase, which replaces the default of granting it.
class PurchaseFailsTest : public RewardWindowsTest {
  protected:
    void SetUp() override {
        storeMode = LocalStoreMode::Fail;
        RewardWindowsTest::SetUp();
    }
};
// The local store leaves a purchase undecided, so neither success nor failure is reported.
class PurchasePendsTest : public RewardWindowsTest {
  protected:
    void SetUp() override {
        storeMode = LocalStoreMode::Pend;
        RewardWindowsTest::SetUp();
    }
};

}  // namespace

TEST(RewardWindowRules, OffersJarTimeDotsAndFlyingReward) {
    const FreeRewardOffer cash = RewardWindowRules::FreeReward(CurrencyType::Cash, 4000.0);
    // A minute of the rate passed in: 4000 x 60 = 240000. The rule takes the rate as it is; the
    // income share used in the window test below is not applied here.
    EXPECT_DOUBLE_EQ(cash.reward, 240000.0);
    EXPECT_EQ(cash.amountText, ToolMgr::ACNum(240000.0, false, 3));
    EXPECT_EQ(cash.title, "Free Cash");
    EXPECT_EQ(cash.icon, "money17");
    const FreeRewardOffer gems = RewardWindowRules::FreeReward(CurrencyType::Diamond, 4000.0);
    EXPECT_DOUBLE_EQ(gems.reward, 20.0);
    EXPECT_EQ(gems.picture, "diamonds");
    // A negative rate is cut off at zero instead of giving -300.
    EXPECT_DOUBLE_EQ(RewardWindowRules::FreeReward(CurrencyType::Cash, -5.0).reward, 0.0);

    // 29 and 30 sit on both sides of the full jar, where the sprite changes together with the flag
    // passed in.
    EXPECT_EQ(RewardWindowRules::TipJar(29, false).jarSprite, "gemJar2");
    EXPECT_EQ(RewardWindowRules::TipJar(30, true).jarSprite, "gemJar");
    EXPECT_EQ(RewardWindowRules::TipJar(30, true).countText, "30");

    struct TimeCase {
        float p;
        const char* text;
        float fill;
    };
    // The first value is the share of the five hours that is left: 0.5 of 18000 s is 9000 s, shown
    // as 02:30:00. Shares above 1 or below 0 are clamped for the text and the bar alike, so 1.5
    // reads as a full five hours.
    for (const TimeCase& c : {TimeCase{1.0f, "05:00:00", 1.0f}, TimeCase{0.5f, "02:30:00", 0.5f},
                              TimeCase{0.0f, "00:00:00", 0.0f}, TimeCase{1.5f, "05:00:00", 1.0f},
                              TimeCase{-1.0f, "00:00:00", 0.0f}}) {
        const DoubleRVView v = RewardWindowRules::DoubleRVTime(c.p, DoubleRVMgr::maxRvTime);
        EXPECT_EQ(v.timeText, c.text) << c.p;
        EXPECT_FLOAT_EQ(v.fill, c.fill) << c.p;
    }
    EXPECT_EQ(RewardWindowRules::DoubleRVMinutes(DoubleRVMgr::perAddTime), 10);
    // The dot index counts from zero: with two ads watched, dots 0 and 1 are filled and dot 2 is
    // not.
    EXPECT_TRUE(RewardWindowRules::DotFilled(1, 2));
    EXPECT_FALSE(RewardWindowRules::DotFilled(2, 2));

    const FlyRewardOffer coin = RewardWindowRules::FlyReward(FlyRewardType::Coin, 150000.0);
    EXPECT_EQ(coin.amountText, "$" + ToolMgr::ACNum(150000.0, false, 3));
    EXPECT_TRUE(coin.showCollect);
    EXPECT_FALSE(coin.showBoost);
    const FlyRewardOffer boost = RewardWindowRules::FlyReward(FlyRewardType::Boost, 0.0);
    EXPECT_EQ(boost.desc, "SPEED UP RECEPTIONISTS AND CUSTOMERS FOR 5MIN!");
    EXPECT_TRUE(boost.showBoost);
    // Double is an income boost of a table kind; an unknown kind falls back to the speed boost.
    EXPECT_EQ(RewardWindowRules::FlyReward(FlyRewardType::Double, 0.0).type, FlyRewardType::Boost);
}

TEST_F(RewardWindowsTest, FreeCashIsAMinuteOfIncomePaidOnceBeyondTheVaultAndFixedAtTheRequest) {
    Shops().FactorysPerSecondIncome = 4000.0;
    // A minute of what play earns: the income figure's reward share, as the wheel and warps.
    const double minute = 60.0 * 4000.0 * FactoryMgr::kRewardIncomeShare;
    // Balances are compared with these starting values, so the test does not depend on what the
    // fixture puts in the wallet.
    const double cash0 = Wallet().GetGold();
    const double gems0 = Wallet().Diamond();
    FreeRewardWindow::OpenWindow(CurrencyType::Cash);
    FreeRewardWindow* w = FreeRewardWindow::Instance();
    ASSERT_TRUE(w);
    EXPECT_EQ(TextAt(w, "Root/Amount/txtAmount"), ToolMgr::ACNum(minute, false, 3));
    EXPECT_EQ(TextAt(w, "Root/ribbon/txtTitle"), "Free Cash");

    Click(w, "Root/btnAd");
    // 0.1 s into an ad of 1 s: it is certainly still playing when the locked buttons are checked.
    Frames(2);
    EXPECT_TRUE(Orvane::AdManager::Instance().IsPlayingAD);
    EXPECT_FALSE(ButtonAt(w, "Root/btnAd")->IsInteractable());
    EXPECT_FALSE(ButtonAt(w, "Root/btnClose")->IsInteractable());
    Click(w, "Root/btnAd");  // a second tap while it plays asks for nothing
    // The window now shows diamonds; the running ad still pays the cash it was asked for.
    FreeRewardWindow::OpenWindow(CurrencyType::Diamond);
    // Opening the window again while it is open changes its offer in place, so w still points to
    // the window on screen.
    EXPECT_EQ(TextAt(w, "Root/Amount/txtAmount"), "20");
    WatchAd();
    // One flight for two taps: the tap made during the ad did not queue a second request.
    EXPECT_EQ(bus->Count(SendType::ShowFlyCoin), 1);
    EXPECT_DOUBLE_EQ(Wallet().GetGold(), cash0 + minute);  // beyond the vault's capacity
    EXPECT_DOUBLE_EQ(Wallet().Diamond(), gems0);
    EXPECT_FALSE(Open("FreeRewardWindow"));
    // The plain reward sends 10 in this slot of the message, while the doubled offline offer below
    // sends 20.
    EXPECT_EQ(bus->Last(SendType::ShowFlyCoin)[2].AsInt(), 10);

    // Diamonds: 20.
    FreeRewardWindow::OpenWindow(CurrencyType::Diamond);
    Click(FreeRewardWindow::Instance(), "Root/btnAd");
    WatchAd();
    EXPECT_DOUBLE_EQ(Wallet().Diamond(), gems0 + 20.0);
    // The same window object is reused, so the lock set for the ad has to be lifted again even
    // though the reward closed the window.
    EXPECT_TRUE(ButtonAt(w, "Root/btnAd")->IsInteractable());

    // With an ad-free pass it pays at once and closes: a second tap while the window animates
    // out pays nothing more.
    NoAdsMgr::Instance().RemoveADPlus();
    FreeRewardWindow::OpenWindow(CurrencyType::Diamond);
    Click(w, "Root/btnAd");
    Click(w, "Root/btnAd");
    Frames(60);
    // 20 from the ad before and 20 from the pass. A payment for the second tap would make it 60
    // more than at the start. The 3 s of frames before this leave time for a late one to arrive.
    EXPECT_DOUBLE_EQ(Wallet().Diamond(), gems0 + 40.0);
    EXPECT_FALSE(Open("FreeRewardWindow"));
}

TEST_F(RewardWindowsTest, TipJarPaysOnlyWhenFullAndEmptiesTheJar) {
    FactoryInfo& shop = *Shops().GetCurrentFactory();
    // One short of a full jar, so a single tip later takes it over the limit.
    shop.SetTips(29);
    const double gems0 = Wallet().Diamond();
    TipJarWindow::OpenWindow(&shop);
    TipJarWindow* w = TipJarWindow::Instance();
    ASSERT_TRUE(w);
    EXPECT_EQ(TextAt(w, "Root/txtCount"), "29");
    EXPECT_TRUE(Shown(w, "Root/btnAd/Inactive"));
    EXPECT_TRUE(Shown(w, "Root/txtHint"));
    EXPECT_FALSE(Shown(w, "Root/Full"));
    Click(w, "Root/btnAd");
    WatchAd();
    // The tap on a jar of 29 is refused before an ad is requested, not after one was watched for
    // nothing.
    EXPECT_EQ(Orvane::AdManager::Instance().RewardAdCount(), 0);
    EXPECT_DOUBLE_EQ(Wallet().Diamond(), gems0);

    shop.AddTips(1);  // refreshes the open window
    EXPECT_TRUE(Shown(w, "Root/Full"));
    EXPECT_FALSE(Shown(w, "Root/btnAd/Inactive"));
    Click(w, "Root/btnAd");
    WatchAd();
    // The jar pays one diamond for each of its 30 tips and then starts again from zero.
    EXPECT_DOUBLE_EQ(Wallet().Diamond(), gems0 + 30.0);
    EXPECT_EQ(shop.Tips(), 0);
    EXPECT_FALSE(Open("TipJarWindow"));
}

TEST_F(RewardWindowsTest, DoubleIncomeAddsTenMinutesCapsAtFiveHoursAndPaysEveryFifthAd) {
    auto& mgr = DoubleRVMgr::Instance();
    mgr.Init();
    const double gems0 = Wallet().Diamond();
    WindowMgr::Instance().OpenWindow<DoubleRVWindow>();
    DoubleRVWindow* w = DoubleRVWindow::Instance();
    ASSERT_TRUE(w);
    ASSERT_EQ(w->countViews.size(), 5u);
    EXPECT_EQ(TextAt(w, "Root/txtDesc"), "Get 10min of double income");
    // Each pass is one ad worth ten minutes. The dots are checked after the fourth, the last
    // moment they can be seen filling up, since the fifth pays the bonus and clears them.
    for (int i = 1; i <= 5; ++i) {
        Click(w, "Root/btnAd");
        WatchAd();
        if (i == 4) {
            EXPECT_TRUE(w->countViews[3]->activeSelf());
            EXPECT_FALSE(w->countViews[4]->activeSelf());
        }
    }
    EXPECT_TRUE(Open("DoubleRVWindow"));                                // stays open
    // Five ads of 600 s make 3000 s, while the five waits of 2 s use up to 10 s of it; the margin
    // of 15 covers that.
    EXPECT_NEAR(static_cast<double>(mgr.SecondsLeft()), 3000.0, 15.0);  // the ads took seconds
    EXPECT_DOUBLE_EQ(Wallet().Diamond(), gems0 + 20.0);
    for (eng::GameObject* dot : w->countViews)
        EXPECT_FALSE(dot->activeSelf());  // emptied by the bonus

    // Takes the moment at which the double income ends, not a duration. Here it lies one minute
    // below the cap, so of the ten minutes the ad brings just 60 s can count.
    mgr.SetDoubleRvTime(Now() + DoubleRVMgr::maxRvTime - 60);
    Click(w, "Root/btnAd");
    WatchAd();
    EXPECT_LE(mgr.SecondsLeft(), DoubleRVMgr::maxRvTime);  // a minute was left to add
    // The cap is reached when the reward arrives, and the rest of the 2 s wait then runs off it,
    // hence the 3 s margin.
    EXPECT_GE(mgr.SecondsLeft(), DoubleRVMgr::maxRvTime - 3);
    // Compared as strings, which works because the hours, minutes and seconds are padded to two
    // digits, so text order is time order.
    EXPECT_LE(TextAt(w, "Root/txtTime"), "05:00:00");
}

TEST_F(RewardWindowsTest, OfflineOfferDoubledByAnAdIsPaidOnceAndNothingElseIsTappable) {
    Shops().FactorysPerSecondIncome = 10.0;
    Shops().rewardIncomeShare = 1.0;  // the window's sums on the whole figure
    // Both settings keep the sum plain: an absence of 3600 s is below this limit, and the full
    // share of it counts. At an income of 10 that gives 36000.
    OfflineMgr::Instance().maxOffTime = 7200;
    OfflineMgr::Instance().awayShare = 1.0;
    ASSERT_TRUE(OfflineOffer::Instance().Open(3600));
    OfflineWindow* w = OfflineWindow::Instance();
    ASSERT_TRUE(w);
    ASSERT_TRUE(Open("OfflineWindow"));
    EXPECT_EQ(TextAt(w, "Root/txtAmount"), ToolMgr::ACNum(36000.0, false, 3));
    EXPECT_EQ(TextAt(w, "Root/btnDiamond/face/txtCost"), "50");
    const double cash0 = Wallet().GetGold();
    Click(w, "Root/btnAd");
    Frames(2);
    EXPECT_FALSE(ButtonAt(w, "Root/btnClose")->IsInteractable());
    Click(w, "Root/btnClose");    // ignored while the ad plays
    Click(w, "Root/btnDiamond");  // too
    WatchAd();
    // One payment shows that the taps on close and on the diamond button during the ad did not pay
    // out the offer as well.
    ASSERT_EQ(bus->Count(SendType::ShowFlyCoin), 1);
    EXPECT_EQ(bus->Last(SendType::ShowFlyCoin)[2].AsInt(), 20);
    // The exact doubled sum, 2 x 36000, is read from the message; the wallet is only checked for
    // having grown.
    EXPECT_DOUBLE_EQ(bus->Last(SendType::ShowFlyCoin)[3].AsDouble(), 72000.0);
    EXPECT_GT(Wallet().GetGold(), cash0);
    EXPECT_FALSE(Open("OfflineWindow"));
    // The offer is used up by the payment, so it cannot be collected again by another route.
    EXPECT_FALSE(OfflineOffer::Instance().HasPending());
}

TEST_F(RewardWindowsFailingAdTest, AFailedAdIsTippedPaysNothingAndFreesTheButtons) {
    Shops().FactorysPerSecondIncome = 10.0;
    Shops().rewardIncomeShare = 1.0;  // the window's sums on the whole figure
    OfflineMgr::Instance().maxOffTime = 7200;
    OfflineMgr::Instance().awayShare = 1.0;
    // Ten minutes away at an income of 10 are worth 6000, which the plain collect pays further
    // down.
    ASSERT_TRUE(OfflineOffer::Instance().Open(600));
    OfflineWindow* w = OfflineWindow::Instance();
    Click(w, "Root/btnAd");
    WatchAd();
    EXPECT_TRUE(HasTip(RewardAdRequest::kFailedTip));
    EXPECT_EQ(bus->Count(SendType::ShowFlyCoin), 0);
    EXPECT_TRUE(Open("OfflineWindow"));
    // The failure has to lift the lock that the request put on the buttons, or the player could
    // not collect the offer at all.
    EXPECT_TRUE(ButtonAt(w, "Root/btnClose")->IsInteractable());
    Click(w, "Root/btnClose");  // plain collect still pays x1
    EXPECT_EQ(bus->Count(SendType::ShowFlyCoin), 1);
    EXPECT_DOUBLE_EQ(bus->Last(SendType::ShowFlyCoin)[3].AsDouble(), 6000.0);
    EXPECT_FALSE(Open("OfflineWindow"));
}

TEST_F(RewardWindowsNoAdTest, AnAdNotLoadedIsTippedAndTheButtonsStayOn) {
    FreeRewardWindow::OpenWindow(CurrencyType::Diamond);
    FreeRewardWindow* w = FreeRewardWindow::Instance();
    Click(w, "Root/btnAd");
    Frames(2);
    // This tip comes from the ad manager, not from the request as for a failed ad. Nothing plays,
    // so two frames are enough and the buttons are not left locked.
    EXPECT_TRUE(HasTip(MyAdManager::kNotReadyTip));
    EXPECT_TRUE(ButtonAt(w, "Root/btnAd")->IsInteractable());
    EXPECT_TRUE(ButtonAt(w, "Root/btnClose")->IsInteractable());
    EXPECT_TRUE(Open("FreeRewardWindow"));
}

TEST_F(RewardWindowsTest, FlyingRewardPaysCashWithinTheVaultOrTheBoost) {
    // The sum is handed over by the caller: an income of 500 for 300 seconds, 150000.
    FlyRewardWindow::OpenWindow(FlyRewardType::Coin, 500.0 * 300.0);
    FlyRewardWindow* w = FlyRewardWindow::Instance();
    ASSERT_TRUE(w);
    EXPECT_EQ(TextAt(w, "Root/txtAmount"), "$" + ToolMgr::ACNum(150000.0, false, 3));
    EXPECT_TRUE(Shown(w, "Root/btnCollect"));
    EXPECT_FALSE(Shown(w, "Root/btnBoost"));
    EXPECT_FALSE(Shown(w, "Root/btnAuto"));
    EXPECT_FALSE(Shown(w, "Root/txtDesc"));
    // A full vault takes nothing: the player is told why.
    const double cap = Wallet().GetGoldCapacity(Wallet().GetVaultRoomLv());
    // Filled to the brim, so even one coin more would show. The free cash offer above may go
    // beyond the vault, but this one may not.
    SetCash(cap);
    Click(w, "Root/btnCollect");
    WatchAd();
    EXPECT_DOUBLE_EQ(Wallet().GetGold(), cap);
    EXPECT_TRUE(HasTip(FlyRewardWindow::kVaultFullTip));
    EXPECT_FALSE(Open("FlyRewardWindow"));

    FlyRewardWindow::OpenWindow(FlyRewardType::Boost, 0.0);
    // The window object is the one from the cash offer, so opening it for the boost must also hide
    // what cash had shown.
    EXPECT_TRUE(Shown(w, "Root/btnBoost"));
    EXPECT_FALSE(Shown(w, "Root/txtAmount"));
    Click(w, "Root/btnBoost");
    WatchAd();
    // The boost is started by a message; counting it shows that the one ad gave one boost.
    EXPECT_EQ(bus->Count(SendType::OpenBoost), 1);
}

TEST(FlyRewardProxyPath, StartsHighEndsOnTheTargetAndWobblesInBetween) {
    // The random source is replaced by one that returns the low end of its range, which makes the
    // wobble predictable. The path has five points and starts 0.2 below the given height, at -1.2.
    const auto path =
        FlyRewardProxy::MovePath({4, -1, 102}, {2, 2, 102}, 5, [](float lo, float) { return lo; });
    ASSERT_EQ(path.size(), 5u);
    EXPECT_EQ(path[0], glm::vec3(4, -1.2f, 102));
    // Each step covers a fifth of the way: 2 / 5 = 0.4, so the second point is at 3.6.
    EXPECT_FLOAT_EQ(path[1].x, 4.0f - 2.0f / 5.0f);
    EXPECT_FLOAT_EQ(path[1].y, -1.2f + 0.05f);  // odd points above
    EXPECT_FLOAT_EQ(path[2].y, -1.2f - 0.15f);  // even points below
    // The last point is the target itself; four steps of 0.4 from 4 would stop at 2.4.
    EXPECT_EQ(path[4], glm::vec3(2, 2, 102));
}

TEST_F(RewardWindowsTest, FlyingRewardArrivesLeavesAfterThirtySecondsOrOpensItsOffer) {
    eng::Scene& scene = eng::Engine::Get().GetScene();
    // A small copy of the hierarchy the proxy works on: the button it listens to and the two looks
    // it switches between. It is built before the proxy is given the root.
    eng::GameObject* fly = scene.CreateObject("FlyReward");
    eng::GameObject* btn = scene.CreateObject("Button", fly);
    btn->AddComponent<eng::ui::Button>();
    eng::GameObject* looks = scene.CreateObject("fly", btn);
    eng::GameObject* coinLook = scene.CreateObject("Bonus_3", looks);
    eng::GameObject* boostLook = scene.CreateObject("Bonus_2", looks);
    bus->Watch(SendType::HideFlyReward);
    FlyRewardProxy proxy(fly);
    proxy.OnOpen();
    EXPECT_FALSE(fly->activeSelf());

    Shops().FactorysPerSecondIncome = 500.0;
    // Five minutes of what play earns (the reward share of the income figure).
    const double coins =
        500.0 * FactoryMgr::kRewardIncomeShare * RewardWindowRules::kFlyCoinSeconds;
    Shops().BoostOpen = true;  // the speed boost runs: always cash
    Send::SendMsg(SendType::ShowFlyReward);
    ASSERT_TRUE(fly->activeSelf());
    EXPECT_EQ(proxy.curRewardType, FlyRewardType::Coin);
    EXPECT_DOUBLE_EQ(proxy.reward, coins);
    EXPECT_TRUE(coinLook->activeSelf());
    EXPECT_FALSE(boostLook->activeSelf());
    // 290 steps of 0.1 s are 29 s, and the 15 after them reach 30.5 s. Staying clear of 30 on both
    // sides keeps rounding in the summed steps from deciding the result.
    for (int i = 0; i < 290; ++i)
        proxy.Update(0.1f);
    EXPECT_TRUE(fly->activeSelf());
    EXPECT_FALSE(proxy.isRecycle);
    for (int i = 0; i < 15; ++i)
        proxy.Update(0.1f);
    EXPECT_TRUE(proxy.isRecycle);  // 30 s: flying away
    // Another 2.5 s, enough for it to leave the screen; the hide message goes out then and not
    // when it turns away.
    for (int i = 0; i < 25; ++i)
        proxy.Update(0.1f);
    EXPECT_FALSE(fly->activeSelf());
    EXPECT_EQ(bus->Count(SendType::HideFlyReward), 1);

    Send::SendMsg(SendType::ShowFlyReward);
    proxy.Update(0.1f);
    btn->GetComponent<eng::ui::Button>()->Click();
    EXPECT_FALSE(fly->activeSelf());
    // A tap reports the flight as over just as flying off does, so whoever paces the calls has one
    // signal to listen for.
    EXPECT_EQ(bus->Count(SendType::HideFlyReward), 2);
    EXPECT_TRUE(Open("FlyRewardWindow"));
    EXPECT_EQ(TextAt(FlyRewardWindow::Instance(), "Root/txtAmount"),
              "$" + ToolMgr::ACNum(coins, false, 3));

    // No income: nothing shows, and the pacing starts over.
    Shops().FactorysPerSecondIncome = 0.0;
    Send::SendMsg(SendType::ShowFlyReward);
    EXPECT_FALSE(fly->activeSelf());
    // The call is answered with a hide message at once. Without it the sender would go on waiting
    // for a flight that never started.
    EXPECT_EQ(bus->Count(SendType::HideFlyReward), 3);
    proxy.OnClose();
    Send::SendMsg(SendType::ShowFlyReward);  // no longer listening
    // The income is still zero, so a proxy that was still listening would have sent a fourth hide
    // message.
    EXPECT_EQ(bus->Count(SendType::HideFlyReward), 3);
}

// The main screen hosts the flying reward: the boost manager's pacing calls it in, it arrives in
// 2 s, swings to the other side every 7 s, flies off 30 s after it came and is called again a
// minute later; a tap opens its offer, and a main screen that closes meanwhile shows it again
// when it opens.
TEST_F(RewardWindowsTest, TheMainScreenHostsTheFlyingRewardAndItsTimings) {
    TutorialFlagSeam tutorial;
    BoostMgr::Instance().Init();
    bus->Watch(SendType::HideFlyReward);
    WindowMgr::Instance().OpenWindow<MainWindow>();
    MainWindow* main = MainWindow::Instance();
    ASSERT_TRUE(main && main->flyRewardProxy);
    FlyRewardProxy& fly = *main->flyRewardProxy;
    eng::GameObject* go = Child(main, "Root/FlyReward");
    ASSERT_TRUE(go);
    // Frames of the game: routines and tweens, the boost manager, then the windows.
    const auto run = [&](float seconds) {
        // The half added before the cast rounds to the nearest step; without it a product such as
        // 17.999 would lose a frame. Unlike Frames, this loop also updates the boost manager,
        // whose pacing is what the test is about.
        for (int i = 0; i < static_cast<int>(seconds * 10.0f + 0.5f); ++i) {
            clock->AdvanceMs(100);
            host.RunFrame(0.1);
            BoostMgr::Instance().Update(0.1f);
            WindowMgr::Instance().Update(0.1f);
        }
    };
    Shops().FactorysPerSecondIncome = 500.0;
    run(59.5f);  // the main screen has opened meanwhile
    EXPECT_FALSE(go->activeSelf());
    // Steps one frame at a time and stops on the first one that shows the reward, so the times
    // below count from its arrival.
    for (int i = 0; i < 10 && !go->activeSelf(); ++i)
        run(0.1f);  // a minute: the first call
    ASSERT_TRUE(go->activeSelf());
    EXPECT_TRUE(BoostMgr::Instance().IsShowFly());
    EXPECT_GT(fly.position.x, 3.0f);  // it comes in from the right
    EXPECT_EQ(fly.dir, 1.0f);
    // The runs from here add up to 1.8, 2.2, 8.8, 9.2, 29.8 and 30.2 s. Each pair checks 0.2 s
    // before and after an event at 2, 9 and 30 s, so changing one run shifts the later checks.
    run(1.8f);
    EXPECT_EQ(fly.dir, 1.0f);  // still arriving
    EXPECT_EQ(go->localPosition().x, fly.position.x * FlyRewardProxy::kUnitScale);
    run(0.4f);
    EXPECT_EQ(fly.dir, -1.0f);  // arrived at 2 s: the first swing
    run(6.6f);
    EXPECT_EQ(fly.dir, -1.0f);
    run(0.4f);
    EXPECT_EQ(fly.dir, 1.0f);  // and the next one 7 s later
    run(20.6f);
    EXPECT_TRUE(go->activeSelf());
    EXPECT_FALSE(fly.isRecycle);
    run(0.4f);
    EXPECT_TRUE(fly.isRecycle);  // 30 s after it came: flying off
    run(2.2f);
    EXPECT_FALSE(go->activeSelf());
    EXPECT_EQ(bus->Count(SendType::HideFlyReward), 1);
    EXPECT_FALSE(BoostMgr::Instance().IsShowFly());

    run(60.0f);  // the next call
    ASSERT_TRUE(go->activeSelf());
    // The main screen closes (a full-screen window) and opens again: the reward comes back.
    WindowMgr::Instance().CloseWindow<MainWindow>();
    EXPECT_FALSE(go->activeSelf());
    WindowMgr::Instance().OpenWindow<MainWindow>();
    run(1.0f);
    EXPECT_TRUE(go->activeSelf());
    // A tap: it hides and its offer opens.
    Click(main, "Root/FlyReward/Button");
    EXPECT_FALSE(go->activeSelf());
    // The two are the fly-off and this tap. Closing the main screen sent none, so the flight still
    // counted as running and could be shown again.
    EXPECT_EQ(bus->Count(SendType::HideFlyReward), 2);
    EXPECT_TRUE(Open("FlyRewardWindow"));
    run(5.0f);
    EXPECT_FALSE(go->activeSelf());  // nothing more until the next call
}

TEST_F(RewardWindowsTest, ShopRowsShowTimeWarpsAndNeverSellOneAtZeroIncome) {
    RefShop::cacheMap().clear();
    const auto add = [](int id, UnLockType how, ItemType type, int param, int value) {
        auto r = std::make_unique<RefShop>();
        r->ItemId = id;
        r->UnLockType = how;
        r->ItemType = type;
        r->Param = param;
        r->Value = value;
        r->Desc = "row" + std::to_string(id);
        RefShop::cacheMap().Set(id, std::move(r));
    };
    add(1, UnLockType::Diamond, ItemType::TimeWarp, 20, 3600);
    add(2, UnLockType::Diamond, ItemType::TimeWarp, 10000, 60);
    add(3, UnLockType::None, ItemType::Boost, 0, 1);  // not shown: the window sells warps
    ShopMgr::Instance().Init();
    Wallet().AddDiamond(100);
    const double gems0 = Wallet().Diamond();

    Shops().FactorysPerSecondIncome = 0.0;
    WindowMgr::Instance().OpenWindow<ShopWindow>();
    ShopWindow* w = ShopWindow::Instance();
    ASSERT_TRUE(w);
    ASSERT_EQ(w->viewList.size(), 2u);
    const auto buy = [&](size_t i) {
        w->viewList[i].go->Find("BG/btnBuy")->GetComponent<eng::ui::Button>()->Click();
    };
    buy(0);  // nothing to pay at zero income: no charge
    EXPECT_DOUBLE_EQ(Wallet().Diamond(), gems0);
    EXPECT_TRUE(HasTip(ShopWindowRules::kNoIncomeTip));

    Shops().FactorysPerSecondIncome = 250.0;
    Shops().rewardIncomeShare = 1.0;  // the window's sums on the whole figure
    WindowMgr::Instance().CloseWindow<ShopWindow>();
    Frames(10);
    WindowMgr::Instance().OpenWindow<ShopWindow>();
    EXPECT_EQ(w->viewList[0].count->text(), ToolMgr::ACNum(900000.0, false, 3));
    EXPECT_EQ(w->viewList[0].price->text(), "20");
    const double cash0 = Wallet().GetGold();
    buy(0);
    EXPECT_DOUBLE_EQ(Wallet().GetGold(), cash0 + 900000.0);  // beyond the vault
    EXPECT_DOUBLE_EQ(Wallet().Diamond(), gems0 - 20.0);
    LogCapture log;
    buy(1);  // one warp a day
    EXPECT_DOUBLE_EQ(Wallet().Diamond(), gems0 - 20.0);
    EXPECT_TRUE(HasTip(ShopItemInfo::kSoldOutTip));
    clock->AdvanceSeconds(86400);
    buy(1);  // the next day: too few diamonds
    EXPECT_DOUBLE_EQ(Wallet().Diamond(), gems0 - 20.0);
    EXPECT_TRUE(log.Has("Tip: Not much diamonds"));
}

TEST_F(RewardWindowsTest, SpinLandsExactlyOnTheDrawnSegmentAndHoldsItsButtonsWhileTurning) {
    RefSpin::cacheMap().clear();
    // Seven segments make 360 / 7, about 51.43 degrees each. Equal chances let any of them come
    // up, and odd and even rows differ in reward type.
    for (int i = 1; i <= 7; ++i) {  // seven segments: angles that are not whole numbers
        auto r = std::make_unique<RefSpin>();
        r->Index = i;
        r->RewardType = i % 2 ? RewardType::Coin : RewardType::Diamond;
        r->Value = 10 * i;
        r->Probability = 10;
        RefSpin::cacheMap().Set(i, std::move(r));
    }
    SpinMgr::Instance().Init();
    NoAdsMgr::Instance().RemoveADPlus();  // each spin is paid at once
    Shops().FactorysPerSecondIncome = 10.0;
    WindowMgr::Instance().OpenWindow<SpinWindow>();
    SpinWindow* w = SpinWindow::Instance();
    ASSERT_TRUE(w);
    ASSERT_EQ(w->views.size(), 7u);
    for (int spin = 0; spin < 4; ++spin) {
        // The bus count runs on over the spins, so each one is measured against its own start.
        const int flights = bus->Count(SendType::ShowFlyCoin);
        Click(w, "Root/btnSpin");
        ASSERT_TRUE(w->wheel.IsTurning());
        // Half a second into the turn, then 60 more frames bring it to 3.5 s. The reward must not
        // fly before the wheel has stopped.
        Frames(10);
        EXPECT_FALSE(ButtonAt(w, "Root/btnSpin")->IsInteractable());
        w->CloseWindow();  // ignored while turning
        EXPECT_TRUE(Open("SpinWindow"));
        EXPECT_EQ(bus->Count(SendType::ShowFlyCoin), flights);
        Frames(60);  // past the 3 s
        ASSERT_FALSE(w->wheel.IsTurning());
        EXPECT_EQ(bus->Count(SendType::ShowFlyCoin), flights + 1);
        float segAngle = 0.0f;
        for (auto& v : w->views)
            if (v.index == w->wheel.drawnIndex) segAngle = v.angle;
        // The drawn segment sits under the pointer (angle 0).
        const float under =
            std::fmod(std::fmod(w->WheelAngle() + segAngle, 360.0f) + 360.0f, 360.0f);
        // The two fmod calls bring the angle into 0 to 360 even when it is negative: -30 becomes
        // 330. A value such as 359.995 is just 0.005 away from the pointer, so the shorter way
        // round is compared.
        EXPECT_NEAR(std::min(under, 360.0f - under), 0.0f, 0.01f) << "spin " << spin;
    }
}

TEST_F(RewardWindowsTest, RatePromptLaterAsksAgainNeverAndRatedDoNot) {
    EXPECT_TRUE(RateWindowRules::ShouldAsk());
    WindowMgr::Instance().OpenWindow<RateWindow>();
    RateWindow* w = RateWindow::Instance();
    ASSERT_TRUE(w);
    Click(w, "Root/btnLater");
    Frames(10);
    EXPECT_FALSE(Open("RateWindow"));
    // Later stores no lasting answer, so the question may come back, unlike after Never below.
    EXPECT_TRUE(RateWindowRules::ShouldAsk());

    WindowMgr::Instance().OpenWindow<RateWindow>();
    Click(w, "Root/btnNever");
    Frames(10);
    EXPECT_EQ(RateWindowRules::Stored(), RateChoice::Never);
    // The next prompt point: the window lets go at once.
    WindowMgr::Instance().OpenWindow<RateWindow>();
    Frames(10);
    EXPECT_FALSE(Open("RateWindow"));

    // 42 is not one of the choices. It also undoes the Never stored above, which is what lets the
    // window stay open for the last part.
    LocalSave::SetInt(RateWindowRules::RATE_CHOICE_KEY, 42);  // a broken store asks again
    EXPECT_TRUE(RateWindowRules::ShouldAsk());
    WindowMgr::Instance().OpenWindow<RateWindow>();
    Click(w, "Root/btnRate");
    EXPECT_TRUE(HasTip(RateWindowRules::kThanksTip));
    EXPECT_FALSE(RateWindowRules::ShouldAsk());
}

TEST_F(RewardWindowsTest, AdFreePassIsBoughtThroughTheWaitingWindowAndClosesTheOffer) {
    // The product list has to be set up before the offer is opened or a purchase is made.
    MyIAPManager::Instance().InitData();
    // The offer is found in the store.
    WindowMgr::Instance().OpenWindow<ShopWindow>();
    ShopWindow* shop = ShopWindow::Instance();
    ASSERT_TRUE(shop && Shown(shop, "Root/btnNoAds"));
    Click(shop, "Root/btnNoAds");
    NotAdsWindow* w = NotAdsWindow::Instance();
    ASSERT_TRUE(w);
    EXPECT_EQ(TextAt(w, "Root/Week/btnBuy/txtPrice"), "$4.99");
    EXPECT_EQ(TextAt(w, "Root/Plus/btnBuy/txtPrice"), "$9.99");
    Click(w, "Root/Week/btnBuy");
    Frames(10);
    IAPWaitWindow* wait = IAPWaitWindow::Instance();
    ASSERT_TRUE(wait && Open("IAPWaitWindow"));
    EXPECT_TRUE(wait->outcome);
    EXPECT_EQ(TextAt(wait, "Root/txtState"), "Purchase successful");
    EXPECT_EQ(TextAt(wait, "Root/btnClose/txt"), "Confirm");
    // The weekly pass already turns the ads off, which is also what makes the offer close itself
    // behind the waiting window.
    EXPECT_TRUE(NoAdsMgr::Instance().IsRemoveAllAD());
    EXPECT_FALSE(Open("NotAdsWindow"));  // the pass closed the offer
    Click(wait, "Root/btnClose");
    Frames(10);
    EXPECT_FALSE(Open("IAPWaitWindow"));
    EXPECT_FALSE(wait->gameObject()->activeSelf());  // hidden once its close has played
    // A week without ads can be followed by the permanent pass; once that is owned the store
    // offers nothing more.
    EXPECT_TRUE(Shown(shop, "Root/btnNoAds"));
    NoAdsMgr::Instance().RemoveADPlus();
    // No frame runs and the store is not reopened in between: the open window takes the button
    // away as soon as the permanent pass is owned.
    EXPECT_FALSE(Shown(shop, "Root/btnNoAds"));
}

TEST_F(PurchaseFailsTest, AFailedPurchaseIsShownAndGrantsNothing) {
    MyIAPManager::Instance().InitData();
    int outcomes = 0;
    // Starts as true, so the false checked below must have come from the callback.
    bool last = true;
    IAPWaitWindow::OpenWindow([&](bool ok) {
        ++outcomes;
        last = ok;
    });
    MyIAPManager::Instance().Purchase(MyIAPManager::Instance().GetIAPList()[0].id);
    IAPWaitWindow* wait = IAPWaitWindow::Instance();
    // The text is already there without a frame in between, since the local store answers within
    // the call.
    EXPECT_EQ(TextAt(wait, "Root/txtState"), "Purchase failed");
    Frames(10);
    // After a decided purchase the button is there within half a second; it does not wait for the
    // five seconds of a pending one.
    EXPECT_TRUE(Shown(wait, "Root/btnClose"));
    const double gems = Wallet().Diamond();
    Click(wait, "Root/btnClose");
    // Taps again while the first close is still under way; it must not report the outcome a second
    // time.
    Click(wait, "Root/btnClose");
    EXPECT_EQ(outcomes, 1);  // the buyer hears once
    EXPECT_FALSE(last);
    EXPECT_DOUBLE_EQ(Wallet().Diamond(), gems);
}

TEST_F(PurchasePendsTest, APendingPurchaseSaysSoAndOffersCloseAfterFiveSeconds) {
    MyIAPManager::Instance().InitData();
    // No callback is given, so the window has to work with nobody waiting for the result.
    IAPWaitWindow::OpenWindow(nullptr);
    Frames(10);
    IAPWaitWindow* wait = IAPWaitWindow::Instance();
    EXPECT_FALSE(Shown(wait, "Root/btnClose"));
    MyIAPManager::Instance().Purchase(MyIAPManager::Instance().GetIAPList()[0].id);
    // Compares just the first 21 characters, the length of the expected words; what follows them
    // is left open.
    EXPECT_EQ(TextAt(wait, "Root/txtState").substr(0, 21), "Transaction submitted");
    // Together with the ten frames above this is 3.5 s, still inside the five; the next 50 bring
    // it to 6 s.
    Frames(60);  // 3 s
    EXPECT_FALSE(Shown(wait, "Root/btnClose"));
    Frames(50);  // past 5 s
    EXPECT_TRUE(Shown(wait, "Root/btnClose"));
    EXPECT_EQ(TextAt(wait, "Root/btnClose/txt"), "Close");
    // Being allowed to close is not a success: the outcome stays false while the store has not
    // decided.
    EXPECT_FALSE(wait->outcome);
}

TEST_F(RewardWindowsTest, TheHudListsRunningBoostsLongestFirstAndEveryKindCanFly) {
    using Running = std::vector<std::pair<float, int64_t>>;
    EXPECT_TRUE(BoostHud::Texts({}).empty());
    EXPECT_TRUE(BoostHud::Texts(Running{{2.0f, 0}}).empty());  // ended
    EXPECT_EQ(BoostHud::Texts(Running{{2.0f, 59}, {10.0f, 899}, {5.0f, 3700}, {4.0f, 30}}),
              (std::vector<std::string>{"x5 01:01:40", "x10 14:59", "x2 00:59"}));

    // The flying reward's income boost: every kind of the table comes up, and the offer
    // names its multiple and length.
    RefBoost::cacheMap().clear();
    const std::pair<BoostType, float> kinds[] = {{BoostType::Boost_x2, 2},
                                                 {BoostType::Boost_x5, 5},
                                                 {BoostType::Boost_x10, 10},
                                                 {BoostType::Boost_x100, 100},
                                                 {BoostType::Boost_x1000, 1000}};
    int index = 0;
    for (auto [type, multiple] : kinds) {
        auto r = std::make_unique<RefBoost>();
        r->Index = ++index;
        r->BoostType = type;
        r->Multiple = multiple;
        r->Time = 900;
        RefBoost::cacheMap().Set(index, std::move(r));
    }
    BoostMgr::Instance().Init();
    std::set<int> seen;
    for (int i = 0; i < 4000; ++i)
        seen.insert(BoostMgr::Instance().PickFlyBoost());
    EXPECT_EQ(seen.size(), BoostMgr::Instance().infoList.size());
    const FlyRewardOffer o = RewardWindowRules::FlyReward(FlyRewardType::Double, 3.0);
    EXPECT_EQ(o.type, FlyRewardType::Double);
    EXPECT_EQ(o.amountText, "x10  15:00");  // the third kind
}
