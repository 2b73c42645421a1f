// The shop view on the shipped first shop: which floor is offered first, how upgrades are
// routed to the area views, and what a rank-up countdown does to an open floor.
#include "e2e/world/StudioFixture.h"
#include "economy/DiningRoomInfo.h"
#include "economy/MakeUpRoomInfo.h"
#include "engine/render/ParticleSystem.h"
#include "world/FactoryView.h"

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

// The journey asks the shop view for places by kind and index only: every kind resolves to
// the room it names, and a place found free is found again by its index.
TEST_F(ShopViewTest, EveryPlaceKindResolvesInItsOwnRoomAndAgainByItsIndex) {
    BootToMain();
    FactoryInfo& shop = *FactoryMgr::Instance().GetCurrentFactory();
    SampleView::FactoryView& v = *World().CurrentView();
    ReceptionOf().clock.curTime = -1e9f;
    shop.GetFloorInfoFromID(0)->UpgradeSuccess();
    shop.makeupRoomInfo->UpgradeSuccess();
    shop.diningRoomInfo->UpgradeSuccess();
    Send::SendMsg(SendType::RoomUnlock);
    // The furniture comes with the rooms' lines; the first dressing table and dining table
    // are put out by hand, since which places a room offers is not the point here.
    for (eng::GameObject* o :
         {v.GetMakeUpRoom()->GetMakeUp(0)->ItemGO(), v.GetDiningRoom()->GetTable(0)->ItemGO()})
        for (; o; o = o->parent())
            o->SetActive(true);
    DressRoomView* bride = v.GetDressViewWithSex(true);
    DressRoomView* groom = v.GetDressViewWithSex(false);
    ASSERT_TRUE(bride && groom);
    const struct {
        PlaceKind kind;
        ServicePlace* owner;  // the one place of its kind, else null
        BaseRoomView* room;   // the room whose tree holds its spot, else null
    } cases[] = {
        {PlaceKind::Floor, nullptr, nullptr},
        {PlaceKind::MakeUp, nullptr, v.GetMakeUpRoom()},
        {PlaceKind::Table, nullptr, v.GetDiningRoom()},
        {PlaceKind::BrideStand, nullptr, bride},
        {PlaceKind::GroomStand, nullptr, groom},
        {PlaceKind::BrideWait, nullptr, bride},
        {PlaceKind::GroomWait, nullptr, groom},
        {PlaceKind::Reception, v.GetReceptionArea(), nullptr},
        {PlaceKind::TipJar, &v.GetReceptionArea()->TipJar(), nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(PlaceName(c.kind));
        ServicePlace* p = v.FreePlace(c.kind);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(v.Place(c.kind, p->PlaceIndex()), p);
        EXPECT_EQ(v.Place(c.kind, -1), nullptr);
        if (c.owner) {
            EXPECT_EQ(p, c.owner);
        }
        EXPECT_TRUE(p->StandSpot().valid);
        if (!c.room) continue;
        // The place's spot lies in its room's tree, not in the other dress room's.
        const glm::vec3 at = p->StandSpot().position;
        bool inRoom = false;
        std::vector<eng::GameObject*> open{c.room->gameObject()};
        while (!open.empty() && !inRoom) {
            eng::GameObject* o = open.back();
            open.pop_back();
            inRoom = glm::distance(o->position(), at) < 1e-4f;
            for (eng::GameObject* ch : o->children())
                open.push_back(ch);
        }
        EXPECT_TRUE(inRoom);
    }
    // Held, the floor is not offered again; given back, it is.
    ServicePlace* floor = v.FreePlace(PlaceKind::Floor);
    floor->Reserve();
    EXPECT_NE(v.FreePlace(PlaceKind::Floor), floor);
    floor->Release();
    EXPECT_EQ(v.FreePlace(PlaceKind::Floor), floor);
}
