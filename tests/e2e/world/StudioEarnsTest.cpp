// The whole game on the shipped content, headless: a fully built first shop earns by itself,
// and the wallet and the tip jar grow by exactly the gains the models give.
#include "e2e/world/StudioFixture.h"

#include "economy/CurrencyInfo.h"
#include "engine/core/Engine.h"
#include "engine/scene/Scene.h"
#include "world/feedback/MoneyTipsView.h"

class StudioEarnsTest : public StudioFixture {};

TEST_F(StudioEarnsTest, AFullShopEarnsExactlyTheGainsOfTheServicesItGave) {
    BootToMain();
    FactoryInfo& shop = *FactoryMgr::Instance().GetCurrentFactory();
    OpenShop(shop, 3);
    ASSERT_NE(World().CurrentView(), nullptr);
    ASSERT_EQ(World().CurrentView()->State, ItemState::InUse);
    WatchMissions();
    CurrencyInfo& wallet = *CurrencyMgr::Instance().CurInfo();
    wallet.SetVaultRoomLv(CurrencyInfo::kMaxVaultLv);  // the vault never caps this run
    wallet.SetGold(0);
    const int tipsBefore = shop.Tips();
    const WorldStats before = WorldStats::Instance();

    // Five game minutes; the even floors are shot by a tap, the odd ones by photographers.
    for (int i = 0; i < 60 * 300; ++i) {
        host.RunFrames(1);
        TapWaitingFloors([](int index) { return index % 2 == 0; });
    }

    const WorldStats& s = WorldStats::Instance();
    std::printf("five minutes of a full shop: %s\n", s.ToJson().c_str());
    auto count = [&](const char* area) {
        auto it = s.payouts.find(area);
        auto was = before.payouts.find(area);
        return (it == s.payouts.end() ? 0 : it->second.count) -
               (was == before.payouts.end() ? 0 : was->second.count);
    };
    double expected = count("Reception") * shop.Gain;
    expected += count("Wedding") * shop.dressDic.at(0)->Gain;
    expected += count("BusinessSuit") * shop.dressDic.at(1)->Gain;
    int photos = 0;
    for (auto& [index, n] : missions[MissionType::FloorCustomer]) {
        expected += n * shop.GetFloorInfoFromID(index)->Gain;
        photos += n;
    }
    const int makeups = missions[MissionType::MakeupCustomer][0];
    expected += makeups * shop.makeupRoomInfo->Gain;
    expected += count("DiningRoom") * shop.diningRoomInfo->Gain;

    EXPECT_GT(count("Reception"), 10);
    EXPECT_GT(photos, 5);
    EXPECT_EQ(count("PhotoStudio") + count("OutdoorPhotoStudio"), photos);
    EXPECT_EQ(count("MakeUpRoom"), makeups);
    EXPECT_GT(makeups, 0);
    EXPECT_GE(count("DiningRoom"), 2 * missions[MissionType::DiningCustomer][0]);
    EXPECT_GT(s.photos_by_tap - before.photos_by_tap, 0);
    EXPECT_GT(s.photos_by_photographer - before.photos_by_photographer, 0);
    EXPECT_GT(s.couples_left - before.couples_left, 0);
    EXPECT_LT(s.max_wait_s, 120.0);
    // The wallet and its stored value grew by the gains; the wallet holds whole numbers, so
    // each payment may round by half a unit.
    int payments = 0;
    for (auto& [area, p] : s.payouts)
        payments += p.count;
    for (auto& [area, p] : before.payouts)
        payments -= p.count;
    EXPECT_NEAR(wallet.Gold(), expected, 0.5 * payments + 1e-6 * expected);
    EXPECT_EQ(LocalSave::GetMoney(wallet.GoldKey(), "0"), wallet.Gold());
    // One gem per couple that reached the jar, up to the jar's 30; a gem still flying at the
    // last frame lands after it.
    const int gems = s.tips - before.tips;
    EXPECT_GT(gems, 0);
    auto* jar = eng::Engine::Get().GetScene().FindObjectOfType<MoneyTipsView>();
    ASSERT_NE(jar, nullptr);
    const int landed = gems - static_cast<int>(jar->inFlight());
    EXPECT_EQ(shop.Tips(), std::min(FactoryInfo::MAX_TIPS, tipsBefore + landed));
    EXPECT_EQ(LocalSave::GetInt(shop.GetSaveKey(FactoryInfo::FACTORY_TIPS), -1), shop.Tips());
}
