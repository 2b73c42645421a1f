// The tip jar and its gems, the build markers, the dress rooms' unlock button and the small
// relays, over scenes built in code and bound to the real models of the standard tables.
#include <gtest/gtest.h>

#include "../../economy/EconomyFixture.h"
#include "core/ObjectPool.h"
#include "core/ToolMgr.h"
#include "economy/CurrencyMgr.h"
#include "economy/DressData.h"
#include "economy/DressInfo.h"
#include "engine/host/EngineComponents.h"
#include "engine/host/Host.h"
#include "engine/input/BoxCollider.h"
#include "engine/input/ColliderPointer.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/WorldBar.h"
#include "engine/render/WorldLabel.h"
#include "engine/render/WorldMarker.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/SeamDoubles.h"
#include "game/world/JourneyFixture.h"
#include "missions/TutorialMgr.h"
#include "world/ReceptionArea.h"
#include "world/camera/NullAreaWindowSeam.h"
#include "world/feedback/AnimationEventProxy.h"
#include "world/feedback/ArrowProxy.h"
#include "world/feedback/BuildUI.h"
#include "world/feedback/ClickEventProxy.h"
#include "world/feedback/MoneyTipsView.h"
#include "world/feedback/RotateProxy.h"
#include "world/feedback/UnlockUI.h"

namespace {

// Keeps the shops whose tip jar window was asked for; the other window calls fall through to the
// null seam.
class TipJarWindows : public SeamDouble<IAreaWindowSeam, NullAreaWindowSeam> {
  public:
    void OpenTipJarWindow(FactoryInfo* shop) override { opened.push_back(shop); }
    std::vector<FactoryInfo*> opened;
};

// An area whose countdown is two hours long, whatever the tables say.
class TwoHourArea : public BaseAreaInfo {
  public:
    TwoHourArea() {
        // The leading :: is needed because the member AreaType hides the enum of the same name
        // inside the class.
        AreaType = ::AreaType::PhotoStudio;
        TotalUnlockTime = 7200.0f;
    }
    // Must agree with TotalUnlockTime above, as the remaining time and the bar's progress are both
    // checked against 7200 seconds.
    int64_t GetUnlockTime() const override { return 7200; }
};

// A room view that counts its taps (the unlock button's room button opens it).
class CountingRoom : public BaseRoomView {
  public:
    // Adds 1 for a forced tap and 0 for an ordinary one, so the count also shows that the caller
    // passed true.
    void ClickTarget(bool isForce) override { forced += isForce; }
    int forced = 0;
};

}  // namespace

class FeedbackTest : public EconomyFixture {
  protected:
    // The tables are filled before Boot so that the models start from them, and the component
    // types are registered before a test adds components.
    void SetUp() override {
        EconomyFixture::SetUp();
        eng::RegisterEngineComponents();
        StandardTables();
        Boot();
        windows = std::make_unique<TipJarWindows>();
    }
    void TearDown() override {
        // The window double goes first, while what the base fixture set up is still there.
        windows.reset();
        EconomyFixture::TearDown();
    }
    static eng::Scene& Scene() { return eng::Engine::Get().GetScene(); }
    // Walks the path one name at a time, reusing a child that exists and creating one that does
    // not, so paths with a common beginning share their objects. "Jar/gemJar" gives the ranges 0-3
    // and 4-10, then start becomes 11 and the loop ends. With a null parent the first name always
    // makes a new root object, even if one of that name exists.
    static eng::GameObject* Make(eng::GameObject* parent, const std::string& path) {
        eng::GameObject* at = parent;
        size_t start = 0;
        while (start <= path.size()) {
            // find returns npos for the last name, and min turns that into the end of the path.
            const size_t end = std::min(path.find('/', start), path.size());
            const std::string name = path.substr(start, end - start);
            eng::GameObject* next = at ? at->Find(name) : nullptr;
            if (!next) next = Scene().CreateObject(name, at);
            at = next;
            start = end + 1;
        }
        return at;
    }
    template <typename C>
    static C* With(eng::GameObject* parent, const std::string& path) {
        eng::GameObject* o = Make(parent, path);
        C* c = o->GetComponent<C>();
        // Asking twice for the same path hands back the first component instead of stacking a
        // second one on the object.
        return c ? c : o->AddComponent<C>();
    }
    // The tip jar as the shop templates lay it out, with its 30 gems.
    MoneyTipsView* Jar(eng::GameObject* parent = nullptr) {
        // Builds the child objects first and adds the view last, because Init has to find them by
        // their paths.
        eng::GameObject* tip = Make(parent, "MoneyTip");
        tip->SetPosition({10.0f, 0.0f, -5.0f});
        With<eng::WorldMarker>(tip, "progressUI/Root/btnTake/Image");
        With<eng::WorldBar>(tip, "progressUI/Root/btnTake/fill");
        With<eng::WorldLabel>(tip, "progressUI/Root/btnTake/Text");
        Make(tip, "Jar/gemJar")->SetLocalPosition({0.0f, 0.93f, 0.0f});
        // The gems are numbered from 1, so the last is Gem_30, matching the thirty tips at which
        // the jar is full.
        for (int i = 1; i <= 30; ++i)
            Make(tip, "Jar/gemJar/gem/Gem_" + std::to_string(i));
        With<eng::BoxCollider>(tip, "ClickArea");
        auto* v = tip->AddComponent<MoneyTipsView>();
        v->Init();
        return v;
    }
    // Each frame is 0.02 s of game time, so 50 frames make one second.
    void Frames(int n) { host.RunFrames(static_cast<uint64_t>(n)); }
    static double Gold() { return CurrencyMgr::Instance().CurInfo()->Gold(); }
    // Sets the state without sending a message. A test whose objects listen for the change must
    // send it afterwards.
    static void Tutorial(BaseTutorialState step) {
        TutorialMgr::Instance().CurTutorial = TutorialType::BaseTutorial;
        TutorialMgr::Instance().baseTutorialState = step;
    }

    eng::HeadlessHost host{0.02};
    std::unique_ptr<TipJarWindows> windows;
};

TEST_F(FeedbackTest, TheJarShowsOneGemPerTipAndEmptiesWhenCollected) {
    MoneyTipsView* jar = Jar();
    EXPECT_EQ(jar->shownGems(), 0);  // hidden at start
    FactoryInfo& shop = Shop(1);
    shop.SetTips(12);
    jar->SetData(&shop);
    EXPECT_EQ(jar->shownGems(), 12);
    // 12 of 30 gems is a fill of 0.4.
    EXPECT_FLOAT_EQ(jar->fill(), 0.4f);
    EXPECT_EQ(jar->countText(), "12");
    auto* label =
        jar->gameObject()->Find("progressUI/Root/btnTake/Text")->GetComponent<eng::WorldLabel>();
    EXPECT_EQ(label->text(), "12");
    // The tip jar window collects: the jar empties at once through the shop's message.
    shop.SetTips(0);
    // The jar is not touched between the two lines: setting the shop's tips is enough to update
    // it, because SetData bound it to that shop.
    EXPECT_EQ(jar->shownGems(), 0);
    EXPECT_EQ(jar->countText(), "0");
    shop.SetTips(30);
    EXPECT_EQ(jar->shownGems(), 30);
    EXPECT_FLOAT_EQ(jar->fill(), 1.0f);
}

TEST_F(FeedbackTest, ALandingGemAddsExactlyOneTipAndNeverPastThirty) {
    MoneyTipsView* jar = Jar();
    FactoryInfo& shop = Shop(1);
    shop.SetTips(28);
    jar->SetData(&shop);
    // The gem starts 4 units away from the jar on x and on z, so it has a real flight to make.
    jar->AddTips(glm::vec3(14.0f, 0.0f, -9.0f));
    ASSERT_EQ(jar->inFlight(), 1u);
    Frames(25);  // half a second: still flying
    // The tip is counted at the landing, not at the throw, so the shop still has its 28.
    EXPECT_EQ(shop.Tips(), 28);
    // Together with the first 25 frames this makes 1.1 s, enough for the gem to land.
    Frames(30);
    EXPECT_EQ(shop.Tips(), 29);
    EXPECT_EQ(jar->inFlight(), 0u);
    // A landed gem is kept for the next throw instead of being given up.
    EXPECT_EQ(jar->waiting(), 1u);
    // Three more: the landed gem is reused, and the jar stops at thirty.
    for (int i = 0; i < 3; ++i)
        jar->AddTips(glm::vec3(14.0f, 0.0f, -9.0f));
    // The first of the three throws takes the waiting gem and the other two need new ones, so none
    // is left waiting.
    EXPECT_EQ(jar->waiting(), 0u);
    Frames(60);
    // 29 plus three landings would be 32; the count stops at 30, yet all three gems still come
    // back to wait.
    EXPECT_EQ(shop.Tips(), 30);
    EXPECT_EQ(jar->shownGems(), 30);
    EXPECT_EQ(jar->waiting(), 3u);
    // The jar is back at its own size after the shake.
    const glm::vec3 scale = jar->gameObject()->Find("Jar/gemJar")->localScale();
    EXPECT_NEAR(scale.x, 1.0f, 1e-4f);
    EXPECT_NEAR(scale.y, 1.0f, 1e-4f);
}

TEST_F(FeedbackTest, TheReceptionFillsItsJarWithFlyingGemsAndDrivesItsArrow) {
    eng::GameObject* area = Make(nullptr, "ReceptionArea");
    // These paths must exist before Init, which looks them up below the area. The jar is added
    // under the same object for the same reason, so that the reception finds it.
    for (const char* path : {"Root/ReceptionistPoint/P1", "Root/SpawnPoint/S1", "Root/QueueTr",
                             "Root/Sofa/Sofa_1", "Arrow/UpUI"})
        Make(area, path);
    Jar(area);
    FakeShop port;
    auto* reception = area->AddComponent<ReceptionArea>();
    reception->Init(0, port);
    ASSERT_NE(reception->tipJar(), nullptr);
    ASSERT_NE(reception->arrow(), nullptr);
    FactoryInfo& shop = Shop(1);
    shop.SetTips(29);
    // The shop is given to the reception alone, which passes it on to its jar.
    reception->SetData(&shop);
    MoneyTipsView& jar = *reception->tipJar();
    EXPECT_EQ(jar.shownGems(), 29);
    EXPECT_EQ(jar.countText(), "29");

    // A leaving couple's gem counts when it lands; a full jar takes none.
    reception->AddTips({14.0f, 0.0f, -9.0f});
    EXPECT_EQ(jar.inFlight(), 1u);
    EXPECT_EQ(shop.Tips(), 29);
    Frames(55);
    EXPECT_EQ(shop.Tips(), 30);
    EXPECT_EQ(jar.countText(), "30");
    EXPECT_FLOAT_EQ(jar.fill(), 1.0f);
    reception->AddTips({14.0f, 0.0f, -9.0f});
    // With 30 tips no gem takes off at all, unlike a gem already flying when the jar fills up,
    // which still lands.
    EXPECT_EQ(jar.inFlight(), 0u);

    // Clearing the shop view takes back a gem in flight without counting it.
    shop.SetTips(5);
    EXPECT_EQ(jar.countText(), "5");
    reception->AddTips({14.0f, 0.0f, -9.0f});
    // 0.2 s into the flight, so the gem is in the air when the shop is cleared.
    Frames(10);
    reception->ClearData();
    // Runs well past the time the gem would have landed, so a late landing would show up as a
    // sixth tip.
    Frames(60);
    EXPECT_EQ(shop.Tips(), 5);
    EXPECT_EQ(jar.inFlight(), 0u);

    // The arrow shows while a reception line can be bought.
    SetCash(1e15);
    // The arrow is worked out when asked, from the cash at that moment, so each change of the
    // wallet is followed by a refresh.
    reception->RefreshArrow();
    EXPECT_TRUE(reception->arrow()->shown());
    SetCash(0);
    reception->RefreshArrow();
    EXPECT_FALSE(reception->arrow()->shown());
}

TEST_F(FeedbackTest, GemsInFlightWhenTheShopIsClearedGoBackAndAddNothing) {
    MoneyTipsView* jar = Jar();
    FactoryInfo& shop = Shop(1);
    jar->SetData(&shop);
    // The pool is shared and may already hold gems, so the test compares with the count before the
    // throws rather than with a fixed number.
    const size_t idleBefore = ObjectPool::Instance().IdleCount("gem(Clone)");
    jar->AddTips(glm::vec3(14.0f, 0.0f, -9.0f));
    jar->AddTips(glm::vec3(12.0f, 0.0f, -9.0f));
    Frames(10);
    jar->Recycle();
    Frames(60);
    EXPECT_EQ(shop.Tips(), 0);
    EXPECT_EQ(jar->inFlight(), 0u);
    // Both gems are back in the pool, neither lost nor returned twice. A double return would let
    // one object be handed out for two throws.
    EXPECT_EQ(ObjectPool::Instance().IdleCount("gem(Clone)"), idleBefore + 2);
    // Unbound, the jar no longer follows the shop.
    shop.SetTips(5);
    // The shop still changes after Recycle but the jar stays empty, so its subscription to the
    // shop has ended.
    EXPECT_EQ(jar->shownGems(), 0);
}

TEST_F(FeedbackTest, ATapOnTheJarOpensTheTipJarWindowUnlessItMovedOrTheTutorialRuns) {
    MoneyTipsView* jar = Jar();
    jar->SetData(&Shop(1));
    struct Case {
        glm::vec2 release;
        bool tutorial;
        bool opens;
    };
    // The press is always at (400, 300). A release about 3.6 pixels away is still a tap, 20 pixels
    // away is a drag, and in the third case the finger does not move but the base tutorial refuses
    // the tap.
    for (Case c : {Case{{403.0f, 298.0f}, false, true},   // a few pixels of jitter
                   Case{{420.0f, 300.0f}, false, false},  // a drag
                   Case{{400.0f, 300.0f}, true, false}}) {
        windows->opened.clear();
        TutorialMgr::Instance().CurTutorial =
            c.tutorial ? TutorialType::BaseTutorial : TutorialType::ClickVip;
        eng::ColliderPointerEvent e;
        e.position = {400.0f, 300.0f};
        // The handlers are called directly, so neither the input system nor a camera ray takes
        // part. The view has to remember the press position itself to measure the movement at the
        // release.
        jar->OnColliderDown(e);
        e.position = c.release;
        jar->OnColliderUp(e);
        EXPECT_EQ(windows->opened.size(), c.opens ? 1u : 0u) << c.release.x;
        // Guards the index below: the list is empty when nothing should open.
        if (c.opens) {
            EXPECT_EQ(windows->opened[0], &Shop(1));
        }
    }
    // A release without its press opens nothing.
    eng::ColliderPointerEvent e;
    jar->OnColliderUp(e);
    EXPECT_EQ(windows->opened.size(), 0u);
}

class BuildMarkerTest : public FeedbackTest {
  protected:
    // An area's LockUI with the marker paths of the shop templates.
    eng::GameObject* LockUI() {
        eng::GameObject* lock = Make(nullptr, "Area/LockUI");
        With<eng::WorldMarker>(lock, "BuildUI/Canvas/lock");
        With<eng::WorldMarker>(lock, "BuildUI/Canvas/bg");
        With<eng::WorldMarker>(lock, "BuildUI/Canvas/bg/btnBuild/build");
        With<eng::WorldBar>(lock, "BuildUI/Canvas/bg/btnBuild/waitFill");
        With<eng::WorldLabel>(lock, "BuildUI/Canvas/bg/btnBuild/waitFill/waiting");
        With<eng::WorldLabel>(lock, "BuildUI/Canvas/bg/btnBuild/waitFill/timeTxt");
        return lock;
    }
    // The path has to exist and carry a label, as neither lookup is checked.
    static std::string Text(eng::GameObject* lock, const char* path) {
        return lock->Find(path)->GetComponent<eng::WorldLabel>()->text();
    }
    static bool Active(eng::GameObject* lock, const char* path) {
        return lock->Find(path)->activeSelf();
    }
};

TEST_F(BuildMarkerTest, TheMarkerFollowsTheAreasState) {
    eng::GameObject* lock = LockUI();
    TwoHourArea area;
    BaseAreaInfo* floor = &area;
    // The marker is a plain object working on the lock's children, not a component, so the test
    // refreshes it by hand after each change of state.
    BuildUI marker(lock);
    marker.SetData(floor, AreaType::PhotoStudio);

    floor->State = RoomState::Lock;
    marker.Refresh();
    EXPECT_EQ(marker.look(), BuildUI::Look::NextToBuild);
    EXPECT_TRUE(Active(lock, "BuildUI/Canvas/bg/btnBuild/build"));
    EXPECT_FALSE(Active(lock, "BuildUI/Canvas/bg/btnBuild/waitFill"));
    // A bob above zero means the padlock is moving, which marks the area that can be built next.
    EXPECT_GT(lock->Find("BuildUI/Canvas/lock")->GetComponent<eng::WorldMarker>()->bob(), 0.0f);

    // Counting down to open: the countdown in the game's hh:mm:ss.
    floor->State = RoomState::WaitCutDownUnlock;
    // The stored time is when the countdown began, not when it ends: 1800 s ago leaves 5400 of the
    // 7200.
    floor->SetUnlockTime(Now() - 1800);
    marker.Refresh();
    EXPECT_EQ(marker.look(), BuildUI::Look::Building);
    EXPECT_EQ(Text(lock, "BuildUI/Canvas/bg/btnBuild/waitFill/waiting"), "Building...");
    EXPECT_TRUE(Active(lock, "BuildUI/Canvas/bg/btnBuild/waitFill"));
    EXPECT_FALSE(Active(lock, "BuildUI/Canvas/bg/btnBuild/build"));
    // The padlock stays during building but stands still, since there is nothing to tap for.
    EXPECT_EQ(lock->Find("BuildUI/Canvas/lock")->GetComponent<eng::WorldMarker>()->bob(), 0.0f);

    // Ranking up with 3,725 s left: 01:02:05, the padlock gone, the bar filled to the progress.
    floor->State = RoomState::WaitCutDownUpgrade;
    // Begun 7200 - 3725 = 3475 s ago. The 3725 s left are 3600 + 2 * 60 + 5, shown as 01:02:05.
    floor->SetUnlockTime(Now() - (7200 - 3725));
    marker.Refresh();
    EXPECT_EQ(marker.look(), BuildUI::Look::Upgrading);
    EXPECT_EQ(Text(lock, "BuildUI/Canvas/bg/btnBuild/waitFill/waiting"), "Upgrading...");
    EXPECT_EQ(Text(lock, "BuildUI/Canvas/bg/btnBuild/waitFill/timeTxt"), "01:02:05");
    EXPECT_FALSE(Active(lock, "BuildUI/Canvas/lock"));
    // The bar shows the time passed, not the time left: 3475 / 7200 is about 0.483.
    EXPECT_NEAR(
        lock->Find("BuildUI/Canvas/bg/btnBuild/waitFill")->GetComponent<eng::WorldBar>()->fill(),
        (7200.0f - 3725.0f) / 7200.0f, 1e-3f);
    // The countdown moves on with the clock's ticks.
    AdvanceClock(65);
    // Updates the countdown without a full Refresh: 3725 - 65 = 3660 s, shown as 01:01:00.
    marker.RefreshWaitCutDown();
    EXPECT_EQ(Text(lock, "BuildUI/Canvas/bg/btnBuild/waitFill/timeTxt"), "01:01:00");

    floor->State = RoomState::Unlock;
    marker.Refresh();
    EXPECT_EQ(marker.look(), BuildUI::Look::Hidden);
    // An open area hides the whole lock object, not just the marker in it.
    EXPECT_FALSE(lock->activeSelf());
}

TEST_F(BuildMarkerTest, DuringTheTutorialOnlyTheFloorToUnlockShowsItsMarker) {
    eng::GameObject* floorLock = LockUI();
    eng::GameObject* makeupLock = Make(nullptr, "Other/LockUI");
    // This lock has the padlock and none of the other marker parts, so the marker must also cope
    // with children that are not there.
    Make(makeupLock, "BuildUI/Canvas/lock");
    TwoHourArea floor, makeup;
    makeup.AreaType = AreaType::MakeUpRoom;
    BuildUI floorMarker(floorLock), makeupMarker(makeupLock);
    floorMarker.SetData(&floor, AreaType::PhotoStudio);
    makeupMarker.SetData(&makeup, AreaType::MakeUpRoom);
    // In this step neither area is the one to unlock, so both markers hide. The message after it
    // makes them look at the step again.
    Tutorial(BaseTutorialState::UnlockSuit);
    Send::SendMsg(SendType::BaseTutorialStateChange);
    EXPECT_EQ(floorMarker.look(), BuildUI::Look::Hidden);
    EXPECT_EQ(makeupMarker.look(), BuildUI::Look::Hidden);
    EXPECT_TRUE(floorLock->activeSelf());  // the greyed look of the closed area stays
    TutorialMgr::Instance().baseTutorialState = BaseTutorialState::UnlockFloor;
    Send::SendMsg(SendType::BaseTutorialStateChange);
    EXPECT_NE(floorMarker.look(), BuildUI::Look::Hidden);
    EXPECT_EQ(makeupMarker.look(), BuildUI::Look::Hidden);
    // Once another tutorial type is current, the restriction to the floor ends and the make-up
    // room's marker returns.
    TutorialMgr::Instance().CurTutorial = TutorialType::ClickVip;
    Send::SendMsg(SendType::TutorialChange);
    EXPECT_NE(makeupMarker.look(), BuildUI::Look::Hidden);
}

class UnlockButtonTest : public FeedbackTest {
  protected:
    // Builds an area with its room view and, below it, the button with its parts, then adds the
    // UnlockUI last so that Init finds them. The room comes back through the reference parameter,
    // as the caller needs it to count taps. The type given here is the one the button later
    // matches messages and tutorial steps against.
    UnlockUI* Button(const char* name, AreaType type, CountingRoom*& room) {
        eng::GameObject* area = Make(nullptr, name);
        room = area->AddComponent<CountingRoom>();
        eng::GameObject* u = Make(area, "Root/Floor/UnlockUI");
        With<eng::WorldMarker>(u, "Canvas/bg");
        With<eng::WorldMarker>(u, "Canvas/bg/btnUnlock");
        With<eng::WorldMarker>(u, "Canvas/bg/btnUnlock/unactive");
        With<eng::WorldLabel>(u, "Canvas/bg/btnUnlock/Text");
        With<eng::WorldLabel>(u, "Canvas/bg/txt");
        With<eng::WorldMarker>(u, "Canvas/bg/btnRoom");
        auto* b = u->AddComponent<UnlockUI>();
        b->Init(room, type);
        return b;
    }
    // at throws if the shop has no dress of this number, so a wrong index fails the test at once.
    static DressInfo* Dress(int k) { return Shop(1).DressDic().at(k).get(); }
    static DressData* AddDress(int k) { return Dress(k)->GetData(DressType::AddDress); }
};

TEST_F(UnlockButtonTest, ThePriceTheGreyLookAndTheBobFollowTheWallet) {
    CountingRoom* room = nullptr;
    UnlockUI* b = Button("WeddingArea", AreaType::Wedding, room);
    AddDress(0)->SetLv(1);
    SetCash(0);
    b->Show(Dress(0), {1.0f, 0.0f, 2.0f});  // computed as it shows
    EXPECT_TRUE(b->visible());
    EXPECT_EQ(b->gameObject()->position(), glm::vec3(1.0f, 0.0f, 2.0f));
    // Read at level 1, before the purchase. The cost may change with the level, so the checks
    // after buying must use this saved value.
    const double cost = AddDress(0)->GetUpgradeCost();
    ASSERT_GT(cost, 0.0);
    EXPECT_EQ(b->priceText(), ToolMgr::ACNum(cost, false, 3));
    EXPECT_EQ(b->descText(), "Unlock");  // the English word, not the key
    EXPECT_TRUE(b->greyed());
    EXPECT_FALSE(b->animating());
    EXPECT_FALSE(b->roomButtonShown());
    // A tap without the cash buys nothing.
    b->OnUnlock();
    // The refused tap must leave the level alone, not only the wallet.
    EXPECT_EQ(AddDress(0)->Lv(), 1);
    SetCash(cost * 3);
    Send::SendMsg(SendType::GoldChange);
    EXPECT_FALSE(b->greyed());
    EXPECT_TRUE(b->animating());
    b->OnUnlock();
    EXPECT_EQ(AddDress(0)->Lv(), 2);
    // One price is taken from three, which also shows that the tap bought a single level.
    EXPECT_NEAR(Gold(), cost * 3 - cost, 1e-6);
    b->Hide();
    EXPECT_FALSE(b->visible());
    // There is still cash for another purchase here, so it is the hidden state that stops the tap.
    b->OnUnlock();  // a hidden button does nothing
    EXPECT_EQ(AddDress(0)->Lv(), 2);
}

TEST_F(UnlockButtonTest, AtTheLastDressTheRoomButtonShowsAndATapChargesNothing) {
    CountingRoom* room = nullptr;
    UnlockUI* b = Button("SuitArea", AreaType::BusinessSuit, room);
    AddDress(1)->SetLv(2);
    b->Show(Dress(1), glm::vec3(0.0f));
    // Kept from level 2, because at the last level there is no next price and the button leaves
    // the old text standing.
    const std::string price = b->priceText();
    AddDress(1)->SetLv(AddDress(1)->maxLv);
    SetCash(1e12);
    // The payload names the room that was upgraded, and it has to be this button's own type.
    Send::SendMsg(SendType::RoomUpgrade, {SendValue(AreaType::BusinessSuit)});
    EXPECT_TRUE(b->isMax);
    EXPECT_FALSE(b->canUpgrade);
    EXPECT_TRUE(b->roomButtonShown());
    EXPECT_EQ(b->descText(), "Lock");
    EXPECT_EQ(b->priceText(), price);  // the price is left as it was
    b->OnUnlock();
    EXPECT_EQ(AddDress(1)->Lv(), AddDress(1)->maxLv);
    // With 1e12 in cash a charge would have been possible, so an unchanged balance shows that the
    // last level itself blocks the purchase.
    EXPECT_DOUBLE_EQ(Gold(), 1e12);
    b->OnRoom();
    // The room button opens the room with a forced tap, which is the kind that CountingRoom
    // counts.
    EXPECT_EQ(room->forced, 1);
}

TEST_F(UnlockButtonTest, TheTutorialShowsEachButtonOnlyInItsOwnStep) {
    CountingRoom* r1 = nullptr;
    CountingRoom* r2 = nullptr;
    UnlockUI* wedding = Button("WeddingArea", AreaType::Wedding, r1);
    UnlockUI* suit = Button("SuitArea", AreaType::BusinessSuit, r2);
    // Both rooms ask for their buttons first, so what hides one of them in the checks below is the
    // tutorial step.
    wedding->Show(Dress(0), glm::vec3(0.0f));
    suit->Show(Dress(1), glm::vec3(0.0f));
    Tutorial(BaseTutorialState::UnlockWedding);
    Send::SendMsg(SendType::BaseTutorialStateChange);
    EXPECT_TRUE(wedding->visible());
    EXPECT_FALSE(suit->visible());
    TutorialMgr::Instance().baseTutorialState = BaseTutorialState::UnlockSuit;
    Send::SendMsg(SendType::BaseTutorialStateChange);
    EXPECT_FALSE(wedding->visible());
    EXPECT_TRUE(suit->visible());
    // The room's wish counts too: hidden by the room stays hidden in its step.
    suit->Hide();
    // Visible needs both the room's wish and the right step. The step is still the suit's, but the
    // message must not bring the button back against the room's wish.
    Send::SendMsg(SendType::BaseTutorialStateChange);
    EXPECT_FALSE(suit->visible());
    TutorialMgr::Instance().CurTutorial = TutorialType::ClickVip;
    Send::SendMsg(SendType::TutorialChange);
    // The wedding button was hidden by the step alone, so its earlier Show still holds and it
    // returns without a new call.
    EXPECT_TRUE(wedding->visible());
    EXPECT_FALSE(suit->visible());
}

TEST_F(FeedbackTest, RelaysArrowAndSpinner) {
    // The arrow changes only when asked for another state.
    eng::GameObject* arrowObj = Make(nullptr, "Arrow");
    // The arrow's picture is this child, switched off before Init so that the proxy starts from
    // the hidden state.
    Make(arrowObj, "UpUI")->SetActive(false);
    auto* arrow = arrowObj->AddComponent<ArrowProxy>();
    arrow->Init();
    EXPECT_FALSE(arrow->shown());
    arrow->ShowArrow(true);
    EXPECT_TRUE(arrow->shown());
    arrow->ShowArrow(false);
    EXPECT_FALSE(arrow->shown());

    // The spinner turns by its speed on game time.
    eng::GameObject* fan = Make(nullptr, "Fan");
    auto* spin = fan->AddComponent<RotateProxy>();
    spin->speed = {0.0f, 90.0f, 0.0f};
    Frames(50);  // 1 s
    // 90 degrees per second for 50 frames of 0.02 s gives 90. One frame is 1.8 degrees, so the
    // tolerance allows for a frame more or less.
    EXPECT_NEAR(fan->localEulerAngles().y, 90.0f, 2.0f);

    // Clip events reach what registered, and nothing breaks when none did.
    eng::GameObject* fig = Make(nullptr, "Figure");
    auto* relay = fig->AddComponent<AnimationEventProxy>();
    // Nothing is registered yet, so both calls must simply return. They are not kept for later
    // either: the count below is 1, not 2.
    relay->Event();
    relay->ValueEvent(2);
    int plain = 0, value = 0;
    relay->AddAnimAction([&] { ++plain; });
    relay->AddValueAction([&](int v) { value = v; });
    relay->Event();
    relay->ValueEvent(2);
    EXPECT_EQ(plain, 1);
    EXPECT_EQ(value, 2);
}

TEST_F(FeedbackTest, AColliderPressReachesItsRelayAndAClickNeedsTheReleaseOverIt) {
    auto& input = eng::Engine::Get().System<eng::InputSystem>();
    input.SetScreenSize({1280.0f, 720.0f});
    eng::Engine::Get().System<eng::ColliderPointer>();
    eng::GameObject* camObj = Make(nullptr, "Cam");
    // Ten units in front of the button, which stays at the origin, so the middle of the 1280 x 720
    // screen falls on it.
    camObj->SetPosition({0.0f, 0.0f, -10.0f});
    camObj->AddComponent<eng::Camera>();
    eng::GameObject* button = Make(nullptr, "Button");
    button->AddComponent<eng::BoxCollider>();
    auto* relay = button->AddComponent<ClickEventProxy>();
    int downs = 0, ups = 0;
    relay->downAction = [&] { ++downs; };
    relay->upAction = [&] { ++ups; };
    const glm::vec2 centre{640.0f, 360.0f};
    input.PointerDown(0, centre);
    // The press needs a frame of its own; the relay is told about it when the frame is run, not
    // when the input is given.
    Frames(1);
    // Two pixels off the centre is still over the button, so the release counts as a click.
    input.PointerUp(0, centre + glm::vec2(2.0f, 0.0f));
    Frames(1);
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(ups, 1);
    // Released away from the button: no click.
    input.PointerDown(0, centre);
    Frames(1);
    input.PointerUp(0, glm::vec2(10.0f, 10.0f));
    Frames(1);
    // The second press was over the button and counts; its release in the corner does not, so ups
    // stays at 1.
    EXPECT_EQ(downs, 2);
    EXPECT_EQ(ups, 1);
}
