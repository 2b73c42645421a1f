// The shop view on the shipped first shop: which floor is offered first, how upgrades are
// routed to the area views, and what a rank-up countdown does to an open floor.
#include "e2e/world/StudioFixture.h"
#include "engine/render/ParticleSystem.h"

class ShopViewTest : public StudioFixture {
  protected:
    static bool Fx(BaseRoomView* v) {
        eng::GameObject* fx = v ? v->gameObject()->Find("FX_up2") : nullptr;
        auto* ps = fx ? fx->GetComponent<eng::ParticleSystem>() : nullptr;
        return ps && ps->isPlaying();
    }
    static void StopFx(BaseRoomView* v) {
        eng::GameObject* fx = v ? v->gameObject()->Find("FX_up2") : nullptr;
        if (auto* ps = fx ? fx->GetComponent<eng::ParticleSystem>() : nullptr) ps->Clear();
    }
};

TEST_F(ShopViewTest, TheHighestFreeOpenFloorIsOfferedFirstAndUpgradesReachTheirViews) {
    BootToMain();
    FactoryInfo& shop = *FactoryMgr::Instance().GetCurrentFactory();
    SampleView::FactoryView& v = *World().CurrentView();
    // Stop the couples: the offer order is the point here.
    ReceptionOf().clock.curTime = -1e9f;
    for (int i = 0; i < 3; ++i)
        shop.GetFloorInfoFromID(i)->UpgradeSuccess();
    Send::SendMsg(SendType::RoomUnlock);
    auto offered = [&] { return v.GetCanUseFloorView() ? v.GetCanUseFloorView()->Index : -1; };
    EXPECT_EQ(offered(), 2);
    v.GetFloorViewWithIndex(2)->InUse = true;
    EXPECT_EQ(offered(), 1);

    // A floor in its rank-up countdown is still open: offered, and refreshed on upgrades.
    FloorInfo& f1 = *shop.GetFloorInfoFromID(1);
    f1.State = RoomState::WaitCutDownUpgrade;
    EXPECT_EQ(offered(), 1);

    // The unlocks played their own effects; from here only the upgrades count.
    for (FloorView* f : v.BoundFloors())
        StopFx(f);
    StopFx(v.GetMakeUpRoom());
    StopFx(v.GetDressViewWithSex(true));
    Send::SendMsg(SendType::RoomUpgrade, {AreaType::PhotoStudio, 1});
    EXPECT_TRUE(Fx(v.GetFloorViewWithIndex(1)));
    EXPECT_FALSE(Fx(v.GetFloorViewWithIndex(0)));
    Send::SendMsg(SendType::RoomUpgrade, {AreaType::MakeUpRoom});
    EXPECT_TRUE(Fx(v.GetMakeUpRoom()));
    // Dress: nothing at all.
    Send::SendMsg(SendType::RoomUpgrade, {AreaType::Dress});
    EXPECT_FALSE(Fx(v.GetDressViewWithSex(true)));
}
