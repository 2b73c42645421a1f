// Service rooms: what a payment credits and shows, the dining meal and its dessert draw, the
// tables, stands, wait places and dressing tables each room offers, and clearing.
#include "RoomsFixture.h"
#include "economy/DiningRoomInfo.h"
#include "economy/DressInfo.h"
#include "economy/MakeUpRoomInfo.h"
#include "economy/VaultRoomInfo.h"
#include "engine/anim/AnimEventRelay.h"
#include "engine/anim/Animator.h"
#include "world/rooms/DiningRoomView.h"
#include "world/rooms/DressRoomView.h"
#include "world/rooms/FxEarnProxy.h"
#include "world/rooms/MakeUpRoomView.h"
#include "world/rooms/VaultRoomView.h"

namespace {

class RoomViewsTest : public RoomsFixture {
  protected:
    DiningRoomView& Dining(int groups = 5) {
        eng::GameObject* area = Make(shopRoot, "DiningRoom");
        AreaBase(area);
        for (int g = 1; g <= groups; ++g)
            for (int t = 1; t <= 2; ++t)
                Make(area,
                     "Root/Table/Group_" + std::to_string(g) + "/Tables/Table_" +
                         std::to_string(t) + "/progressUI/Root/FillBG/BG/fill",
                     {3.0f * g, 0, 2.0f * t});
        auto* v = area->AddComponent<DiningRoomView>();
        v->Init(0);
        return *v;
    }
    MakeUpRoomView& MakeUp(int tables = 4) {
        eng::GameObject* area = Make(shopRoot, "MakeupArea/PowderRoom_1");
        AreaBase(area);
        for (int t = 1; t <= tables; ++t) {
            const std::string at = "Root/DressingTable/Table_" + std::to_string(t);
            Make(area, at + "/chair", {2.0f * t, 0, 0});
            Make(area, at + "/Char_dresser/Dresser", {2.0f * t, 0, 1});
        }
        for (int s = 1; s <= 5; ++s)
            Make(area, "Root/Step/Step_" + std::to_string(s));
        auto* v = area->AddComponent<MakeUpRoomView>();
        v->Init(0);
        return *v;
    }
    DressRoomView& Dress(int stands = 9, int waits = 2) {
        eng::GameObject* area = Make(shopRoot, "ClothingArea/WeddingArea");
        AreaBase(area);
        for (int s = 1; s <= stands; ++s)
            for (int r = 1; r <= 5; ++r)
                Make(area,
                     "Root/Floor/Clothes/Clothes_" + std::to_string(s) + "/step/Step_" +
                         std::to_string(r),
                     {1.5f * s, 0, 0});
        for (int w = 1; w <= waits; ++w)
            Make(area, "Root/WaitPlace/Wait_" + std::to_string(w));
        Make(area, "Root/Floor/UnlockUI");
        auto* v = area->AddComponent<DressRoomView>();
        v->Init(0);
        return *v;
    }
    // A couple between services: the next report moves it out of the shop.
    Couple& ServedCouple() {
        Couple& g = NewCouple();
        g.ChangeState(CustomerState::ToGivenTips, true);
        return g;
    }
    static void Unlock(BaseAreaInfo& area, int rank = 1) {
        area.SetLv(rank);
        area.State = RoomState::Unlock;
    }
};

TEST_F(RoomViewsTest, PaymentCreditsTheWalletAndShowsTheSingleGain) {
    struct Case {
        bool doubled;
        bool tip;
        double gold;  // before the payment, below the vault's capacity (negative: under it)
        double credited;
        const char* label;
    } cases[] = {
        {false, false, 0, 300, "+300"},
        {true, false, 0, 600, "+300<size=30>\nx2</size>"},
        {false, true, 0, 300, "<color=#06D900>+300 tips</color>"},
        {true, true, 0, 600, "<color=#06D900>+300<size=30>\nx2</size> tips</color>"},
        // A full vault: the gain still shows, with the reason it was not all paid.
        {false, false, -100, 100, "+300<size=28>\n<color=#F06A5A>Vault full</color></size>"},
        {false, false, -0.0, 0, "+300<size=28>\n<color=#F06A5A>Vault full</color></size>"},
    };
    VaultRoomView& vault = *Make(shopRoot, "OfficeRoom")->AddComponent<VaultRoomView>();
    AreaBase(vault.gameObject());
    vault.Init(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const double gold =
            std::signbit(c.gold) ? CurrencyMgr::Instance().GetGoldCapacity(-1) + c.gold : c.gold;
        SetCash(gold);
        DoubleRVMgr::Instance().inUse = c.doubled;
        const Payment paid = PayService(AreaType::Vault, 300, c.tip);
        EXPECT_DOUBLE_EQ(paid.credited, c.credited);
        vault.ShowFlyCash(paid, {1, 0, 2}, c.tip);
        EXPECT_DOUBLE_EQ(Gold(), gold + c.credited);
        ASSERT_FALSE(vault.Labels().empty());
        // The label just shown is the one placed at the payment, 2 units up.
        const FxEarnProxy* shown = nullptr;
        for (const FxEarnProxy* l : vault.Labels())
            if (l->shown() && l->text() == c.label) shown = l;
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->gameObject()->position(), glm::vec3(1, 2, 2));
    }
    // Labels hide after 2 s and are reused rather than taken from the pool again.
    const size_t labels = vault.Labels().size();
    Seconds(2.1);
    for (const FxEarnProxy* l : vault.Labels())
        EXPECT_FALSE(l->shown());
    vault.ShowFlyCash(PayService(AreaType::Vault, 1, false), {}, false);
    EXPECT_EQ(vault.Labels().size(), labels);
}

TEST_F(RoomViewsTest, APaymentWithoutALabelTemplateStillPays) {
    LocalAssetMgr::Instance().SetRoot(BS_TEST_DATA_DIR "/refdata");  // no FlyTxt there
    VaultRoomView& vault = *Make(shopRoot, "OfficeRoom")->AddComponent<VaultRoomView>();
    vault.Init(0);
    SetCash(0);
    const Payment paid = PayService(AreaType::Vault, 250, false);
    vault.ShowFlyCash(paid, {}, false);
    EXPECT_DOUBLE_EQ(paid.credited, 250);
    EXPECT_DOUBLE_EQ(Gold(), 250);
}

TEST_F(RoomViewsTest, MealLengthPaymentsAndOneDessertDrawPerCouple) {
    DiningRoomInfo& info = *Shop(1).diningRoomInfo;
    Unlock(info);
    info.GetData(DiningRoomType::Speed)->SetLv(10);  // value 0.1
    DiningRoomView& room = Dining();
    room.SetData(nullptr, &info);
    ASSERT_FLOAT_EQ(room.EatSpeed, 4.5f);
    bus->Watch(SendType::MissionValueAdd);
    const double gain = info.Gain = 750;

    for (float chance : {1.0f, 0.0f}) {
        SCOPED_TRACE(chance);
        room.tipsValue = chance;
        SetCash(0);
        Couple& g = ServedCouple();
        DiningTableView* table = room.GetCanUseDiningTable();
        ASSERT_NE(table, nullptr);
        table->InUse = true;
        table->SetCustomer(g);
        EXPECT_EQ(g.state(), CustomerState::Dining);
        Seconds(4.4);
        EXPECT_TRUE(table->Eating());
        EXPECT_DOUBLE_EQ(Gold(), 0);
        Seconds(0.2);  // the meal has ended at 4.5 s: both figures paid
        EXPECT_DOUBLE_EQ(Gold(), 2 * gain);
        EXPECT_EQ(g.state(), CustomerState::Dining);
        Seconds(0.35);  // 4.9 s (within a frame): the dessert draw, then off to the tip jar
        EXPECT_EQ(g.state(), CustomerState::ToGivenTips);
        EXPECT_DOUBLE_EQ(Gold(), chance > 0 ? 4 * gain : 2 * gain);
        EXPECT_FALSE(table->InUse);
    }
    EXPECT_EQ(bus->Missions(MissionType::DiningCustomer).size(), 2u);
}

TEST_F(RoomViewsTest, TablesFollowTheEquipmentLevelAndRunOut) {
    DiningRoomInfo& info = *Shop(1).diningRoomInfo;
    Unlock(info);
    info.GetData(DiningRoomType::AddEquipment)->SetLv(1);
    DiningRoomView& room = Dining();
    room.SetData(nullptr, &info);
    // Level 1 shows two groups of two tables, so exactly four couples can sit down.
    EXPECT_EQ(room.ShownGroups(), 2);
    for (int i = 0; i < 4; ++i) {
        DiningTableView* t = room.GetCanUseDiningTable();
        ASSERT_NE(t, nullptr) << i;
        EXPECT_EQ(t->Index, i);
        // Without this mark the next request could return the same table again.
        t->InUse = true;
    }
    // A fifth couple finds no table (and skips dining).
    EXPECT_EQ(room.GetCanUseDiningTable(), nullptr);
}

TEST_F(RoomViewsTest, ALockedRoomOffersNoPlace) {
    MakeUpRoomInfo& makeup = *Shop(1).makeupRoomInfo;
    DiningRoomInfo& dining = *Shop(1).diningRoomInfo;
    makeup.SetLv(0);
    dining.SetLv(0);
    MakeUpRoomView& m = MakeUp();
    DiningRoomView& d = Dining();
    m.SetData(nullptr, &makeup);
    d.SetData(nullptr, &dining);
    // The dressing table itself is active, so the missing place below is due to the locked room
    // and not to a lack of tables.
    ASSERT_TRUE(m.GetMakeUp(0)->Active());  // AddDressingTable starts at level 1
    EXPECT_EQ(m.GetCanUseMakeUp(), nullptr);
    EXPECT_EQ(d.GetCanUseDiningTable(), nullptr);
    // Rank 1 during its rank-up countdown is open: it keeps serving.
    Unlock(makeup);
    makeup.State = RoomState::WaitCutDownUpgrade;
    // The model was changed after binding, and the view takes up the new rank and state through
    // this call.
    m.RefreshUnlock(false);
    EXPECT_NE(m.GetCanUseMakeUp(), nullptr);
}

TEST_F(RoomViewsTest, MakeUpEndsAtTheArtistsEventOrItsTimer) {
    MakeUpRoomInfo& info = *Shop(1).makeupRoomInfo;
    Unlock(info);
    info.Gain = 310;
    MakeUpRoomView& room = MakeUp();
    room.SetData(nullptr, &info);
    bus->Watch(SendType::MissionValueAdd);
    auto* relay = room.gameObject()
                      ->Find("Root/DressingTable/Table_1/Char_dresser/Dresser")
                      ->GetComponent<eng::AnimEventRelay>();
    ASSERT_NE(relay, nullptr);

    // An event with no couple pays nothing and touches nothing.
    SetCash(0);
    relay->Event();
    EXPECT_DOUBLE_EQ(Gold(), 0);

    MakeUpView* place = room.GetCanUseMakeUp();
    ASSERT_EQ(place, room.GetMakeUp(0));
    Couple& g = ServedCouple();
    place->InUse = true;
    place->SetCustomer(g);
    EXPECT_EQ(room.GetCanUseMakeUp(), nullptr);  // one dressing table at level 1
    relay->Event();
    EXPECT_DOUBLE_EQ(Gold(), 310);
    EXPECT_EQ(g.state(), CustomerState::Out);
    EXPECT_FALSE(place->InUse);
    relay->Event();  // a second event finds no couple
    EXPECT_DOUBLE_EQ(Gold(), 310);
    EXPECT_EQ(bus->Missions(MissionType::MakeupCustomer),
              (std::vector<std::vector<double>>{{1.0, 0.0, 1.0}}));

    // No event at all: the couple moves on once the clip's time and its margin are over.
    Couple& h = ServedCouple();
    place->InUse = true;
    place->SetCustomer(h);
    Seconds(place->ClipSeconds() + MakeUpView::kEventMargin - 0.1);
    EXPECT_EQ(h.state(), CustomerState::ToGivenTips);
    Seconds(0.2);
    EXPECT_EQ(h.state(), CustomerState::Out);
    EXPECT_DOUBLE_EQ(Gold(), 620);
    EXPECT_TRUE(log.Contains("the artist's clip event did not come"));
}

TEST_F(RoomViewsTest, ClearingFreesEveryPlaceForTheNextBinding) {
    MakeUpRoomInfo& makeup = *Shop(1).makeupRoomInfo;
    DiningRoomInfo& dining = *Shop(1).diningRoomInfo;
    Unlock(makeup);
    Unlock(dining);
    MakeUpRoomView& m = MakeUp();
    DiningRoomView& d = Dining();
    m.SetData(nullptr, &makeup);
    d.SetData(nullptr, &dining);
    Couple& a = ServedCouple();
    Couple& b = ServedCouple();
    MakeUpView* place = m.GetCanUseMakeUp();
    place->InUse = true;
    place->SetCustomer(a);
    DiningTableView* table = d.GetCanUseDiningTable();
    table->InUse = true;
    table->SetCustomer(b);
    m.ClearData();
    d.ClearData();
    SetCash(0);
    Seconds(8);  // the meal and the make-up timers of the old binding do nothing now
    EXPECT_DOUBLE_EQ(Gold(), 0);
    m.SetData(nullptr, &makeup);
    d.SetData(nullptr, &dining);
    EXPECT_EQ(m.GetCanUseMakeUp(), place);
    EXPECT_EQ(d.GetCanUseDiningTable(), table);
}

TEST_F(RoomViewsTest, StandsOnShowAndTheUnlockButton) {
    DressInfo& info = *Shop(1).dressDic.at(0);
    DressRoomView& room = Dress();
    struct Case {
        int level;
        int shown;
        bool button;
    } cases[] = {{3, 3, true}, {9, 9, false}, {12, 9, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        // At level 3 of 9 there are more stands to unlock, so the button shows. At 9 nothing is
        // left to unlock, and level 12 is cut to the 9 stands of the scene.
        info.GetData(DressType::AddDress)->SetLv(c.level);
        room.SetData(nullptr, &info);
        int shown = 0;
        for (int i = 0; i < room.DressCount(); ++i)
            shown += room.GetDress(i)->ItemGO()->activeSelf() ? 1 : 0;
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(room.UnlockButtonShown(), c.button);
        if (c.button) {
            // Stands count from 0, so the index equal to the level is the first one not yet on
            // show: with 3 shown it is stand 3. At level 9 that index would be past the end, hence
            // the condition.
            EXPECT_EQ(room.gameObject()->Find("Root/Floor/UnlockUI")->position(),
                      room.GetDress(c.level)->Position());
        }
        // A random dress comes from those on show.
        for (int k = 0; k < 20; ++k)
            EXPECT_LT(room.GetDress(-1)->Index, c.shown);
        // Clearing before the next level makes each case a fresh binding.
        room.ClearData();
    }
    EXPECT_TRUE(log.Contains("the tables ask for 12 dress stands, the scene has 9"));
}

TEST_F(RoomViewsTest, WaitPlacesAreTakenThenShared) {
    DressRoomView& room = Dress(9, 2);
    room.SetData(nullptr, Shop(1).dressDic.at(0).get());
    auto take = [&room] {
        DressWaitPlace* w = room.FreeWaitPlace();
        w->Reserve();
        return w->PlaceIndex();
    };
    const int a = take();
    const int b = take();
    EXPECT_NE(a, b);
    EXPECT_FALSE(room.WaitPlaceAt(a)->Marker()->activeSelf());
    const int c = take();  // all taken: a shared one
    EXPECT_TRUE(c == a || c == b);
    room.WaitPlaceAt(a)->Release();
    EXPECT_TRUE(room.WaitPlaceAt(a)->Marker()->activeSelf());
    EXPECT_EQ(take(), a);
}

TEST_F(RoomViewsTest, TheRoomAnimationPlaysForThreeSecondsWhenTheRankChanges) {
    eng::GameObject* area = Make(shopRoot, "OfficeRoom");
    AreaBase(area);
    // The animator is put on Root before Init, and Root is also the object that a locked room
    // hides.
    auto* anim = area->Find("Root")->AddComponent<eng::Animator>();
    VaultRoomView& vault = *area->AddComponent<VaultRoomView>();
    vault.Init(0);
    VaultRoomInfo& info = *Shop(1).vaultRoomInfo;
    info.SetLv(0);
    vault.SetData(nullptr, &info);
    EXPECT_FALSE(anim->enabled());  // rank 0 as first seen: nothing to show
    EXPECT_FALSE(area->Find("Root")->activeSelf());
    // The rank jumps from 0 to 2 on the model, and the refresh after it has to show Root as well
    // as start the animation.
    Unlock(info, 2);
    vault.RefreshUnlock(false);
    EXPECT_TRUE(area->Find("Root")->activeSelf());
    EXPECT_TRUE(anim->enabled());
    // The checks at 2.9 s and 3.1 s enclose the three seconds of play, after which the animator is
    // switched off.
    Seconds(2.9);
    EXPECT_TRUE(anim->enabled());
    Seconds(0.2);
    EXPECT_FALSE(anim->enabled());
    vault.RefreshUnlock(false);  // the same rank again plays nothing
    EXPECT_FALSE(anim->enabled());
}

}  // namespace
