// Rewards sent as ShowFlyCoin reach the wallet exactly once: at once with no presenter, per
// landed icon with one, and whatever is still in the air when icons or the game go.
#include <memory>

#include "core/IWindowSeam.h"
#include "core/ObjectPool.h"
#include "core/Seam.h"
#include "economy/CurrencyInfo.h"
#include "economy/FactoryMgr.h"
#include "economy/FlyCoinFlight.h"
#include "economy/FlyCoinPayer.h"
#include "economy/FxCoinProxy.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "game/economy/EconomyFixture.h"

namespace {
// Stands in for the HUD: flies every reward with the wallet's icons.
class IconPresenter : public FlyCoinPresenter {
  public:
    bool Fly(const std::shared_ptr<FlyCoinFlight>& flight) override {
        ++flown;
        CurrencyMgr::Instance().FlyIcons(flight, {0, 6, 0}, 5001, 1.0f);
        return true;
    }
    int flown = 0;
};
}  // namespace

class FlyCoinPayerTest : public EconomyFixture {
  protected:
    void SetUp() override {
        EconomyFixture::SetUp();
        StandardTables();
        Boot();
        SetCash(0);
        Wallet().SetDiamond(0);
    }
    void TearDown() override { Wallet().FlyPayer().SetPresenter(nullptr); }
    static void SendReward(CurrencyType type, int icons, double amount, bool force = false) {
        Send::SendMsg(SendType::ShowFlyCoin,
                      {SendValue(type), SendValue(glm::vec3(0.0f)), SendValue(icons),
                       SendValue(amount), SendValue(force)});
    }
    void Fly(int frames) {
        for (int i = 0; i < frames; ++i)
            eng::Engine::Get().System<eng::TweenManager>().Update(0.1f, 0.1f);
    }
    IconPresenter hud;
};

TEST_F(FlyCoinPayerTest, WithoutAPresenterEveryRewardIsCreditedAtOnce) {
    SendReward(CurrencyType::Cash, 10, 300);
    EXPECT_EQ(Wallet().GetGold(), 300);
    SendReward(CurrencyType::Diamond, 5, 5);
    SendReward(CurrencyType::Diamond, 0, 2);  // no icon: still paid
    EXPECT_EQ(Wallet().Diamond(), 7);
    SendReward(CurrencyType::Star, 2, 0);
    EXPECT_EQ(Wallet().CurInfo()->StarCount(), 2);
    // A payload without an amount pays nothing; the capacity holds unless forced.
    Send::SendMsg(SendType::ShowFlyCoin,
                  {SendValue(CurrencyType::Cash), SendValue(glm::vec3(0.0f)), SendValue(3)});
    EXPECT_EQ(Wallet().GetGold(), 300);
    const double cap = Wallet().GetGoldCapacity(-1);
    SendReward(CurrencyType::Cash, 1, cap);
    EXPECT_EQ(Wallet().GetGold(), cap);
    SendReward(CurrencyType::Cash, 1, 50, true);
    EXPECT_EQ(Wallet().GetGold(), cap + 50);
    Fly(40);  // nothing was left to land
    EXPECT_EQ(Wallet().GetGold(), cap + 50);
    EXPECT_EQ(Wallet().Diamond(), 7);
}

TEST_F(FlyCoinPayerTest, AMissionRewardIsPaidWithNoHud) {
    // The same path every sender takes: the collected mission's cash arrives headless.
    Send::SendMsg(SendType::ShowFlyCoin, {SendValue(CurrencyType::Cash), SendValue(glm::vec3(1.0f)),
                                          SendValue(10), SendValue(1234.0), SendValue(false)});
    EXPECT_EQ(Wallet().GetGold(), 1234);
}

TEST_F(FlyCoinPayerTest, APresenterCreditsPerLandedIconAndExactlyOnce) {
    Wallet().FlyPayer().SetPresenter(&hud);
    SendReward(CurrencyType::Cash, 4, 100);
    EXPECT_EQ(hud.flown, 1);
    EXPECT_EQ(Wallet().GetGold(), 0);  // all in the air
    Fly(40);
    EXPECT_EQ(Wallet().GetGold(), 100);
    Send::SendMsg(SendType::SaveGame);
    Fly(40);
    EXPECT_EQ(Wallet().GetGold(), 100);
}

TEST_F(FlyCoinPayerTest, AShopChangeMidFlightStillPaysTheShopTheRewardWasSentIn) {
    Wallet().FlyPayer().SetPresenter(&hud);
    SendReward(CurrencyType::Cash, 4, 100);
    ASSERT_EQ(Wallet().CurInfo()->worldID, 1);
    FactoryMgr::Instance().SetCurFactoryID(2);
    ASSERT_EQ(Wallet().CurInfo()->worldID, 2);
    const double shop2Before = Wallet().GetGold();
    Fly(40);
    EXPECT_EQ(Wallet().GetGold(), shop2Before);
    ASSERT_NE(Wallet().GetInfo(1), nullptr);
    EXPECT_EQ(Wallet().GetInfo(1)->Gold(), 100);
}

TEST_F(FlyCoinPayerTest, AQuitDuringAFlightCreditsWhatIsInTheAir) {
    Wallet().FlyPayer().SetPresenter(&hud);
    SendReward(CurrencyType::Diamond, 3, 9);
    EXPECT_EQ(Wallet().FlyPayer().FlightsInAir(), 1);
    Send::SendMsg(SendType::SaveGame);  // sent on quit and on focus loss
    EXPECT_EQ(Wallet().Diamond(), 9);
    EXPECT_EQ(Wallet().FlyPayer().FlightsInAir(), 0);
    Fly(40);  // the icons still land, for show only
    EXPECT_EQ(Wallet().Diamond(), 9);
}

TEST_F(FlyCoinPayerTest, AnIconDestroyedInFlightCreditsItsShare) {
    Wallet().FlyPayer().SetPresenter(&hud);
    SendReward(CurrencyType::Cash, 2, 50);
    std::vector<FxCoinProxy*> icons;
    // The icons fly on the normal interface layer once the window manager is wired.
    eng::GameObject* layer = Seam<IWindowSeam>::Get().NormalLayer();
    (layer ? layer : ObjectPool::Instance().GetTrans())
        ->GetComponentsInChildren<FxCoinProxy>(icons);
    std::erase_if(icons, [](FxCoinProxy* p) { return !p->Flying(); });
    ASSERT_EQ(icons.size(), 2u);
    icons[0]->Clear();  // taken off before it lands
    Fly(40);
    EXPECT_EQ(Wallet().GetGold(), 50);
}

TEST(FlyCoinShares, AddUpToTheRoundedAmount) {
    struct Case {
        double amount;
        int shares;
        double total;
    };
    for (const Case& c : {Case{12.7, 3, 13}, Case{0.6, 1, 1}, Case{5, 10, 5}, Case{100, 3, 100},
                          Case{2.5, 4, 2}, Case{1e15 + 0.4, 7, 1e15}}) {
        double sum = 0;
        for (int i = 0; i < c.shares; ++i) {
            const double s = FlyCoinFlight::ShareOf(c.amount, c.shares, i);
            EXPECT_GE(s, 0) << c.amount << " share " << i;
            sum += s;
        }
        EXPECT_EQ(sum, c.total) << c.amount << " over " << c.shares;
    }
}
