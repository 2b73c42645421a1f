// The upgrade, vault, build, world and loading windows on their shipped templates: every bound
// child is there, and presses go through to the model.
#include "boot/GameComponents.h"
#include "core/LoadingGate.h"
#include "core/LocalAssetMgr.h"
#include "engine/host/EngineComponents.h"
#include "engine/input/InputSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "game/ui/UiRulesFixture.h"
#include "missions/TutorialMgr.h"
#include "ui/BuildWindow.h"
#include "ui/GuideWindow.h"
#include "ui/LoadingWindow.h"
#include "ui/OVMsgTipWindow.h"
#include "ui/RoomUpgradeWindow.h"
#include "ui/VaultUpgradeWindow.h"
#include "ui/WorkingTipWindow.h"
#include "ui/WorldWindow.h"

// Fixture that boots a real game and opens windows straight from the shipped asset folder. Tests
// only read those templates, so a renamed child or a changed price in them or in the game tables
// shows up here.
class UpgradeWindowsTest : public UiRulesFixture {
  protected:
    // Screen size, sprite root and component types are all in place before a test opens its first
    // window. Templates name their components by string, so an unregistered type could not be
    // created from them. The fixed 1080 x 1920 screen also gives the spotlight and raycast checks
    // known coordinates.
    void SetUp() override {
        UiRulesFixture::SetUp();
        LocalAssetMgr::Instance().SetRoot(BS_DEFAULT_ASSET_DIR);
        eng::Engine::Get().System<eng::InputSystem>().SetScreenSize({1080, 1920});
        eng::Engine::Get().System<eng::ui::UiSystem>().Sprites().SetRoot(
            std::string(BS_DEFAULT_ASSET_DIR) + "/Atlas");
        eng::RegisterEngineComponents();
        RegisterGameComponents();
        Boot();
    }
    // Passes n * dt seconds: 30 frames at the default step are half a second. The clock advances
    // first, so the window manager and then the engine systems work with the new time.
    void Frames(int n, double dt = 1.0 / 60.0) {
        for (int i = 0; i < n; ++i) {
            eng::Engine::Get().Time().Advance(dt);
            WindowMgr::Instance().Update(static_cast<float>(dt));
            eng::Engine::Get().UpdateSystems();
        }
    }
    // No template gap: a missing child or component is logged as "window X: ..." or "view X".
    void ExpectAllBound() const {
        // Scans the whole log so far at every level, so a gap in any window opened earlier in the
        // test fails here too.
        for (auto& [level, line] : log.lines)
            EXPECT_TRUE(line.find("no child") == std::string::npos &&
                        line.find("has no ") == std::string::npos &&
                        line.find("Sprite is null") == std::string::npos)
                << line;
    }
    // A null root or missing path records a failure but still returns null, so callers have to
    // check the result.
    static eng::GameObject* Find(eng::GameObject* root, const char* path) {
        eng::GameObject* go = root ? root->Find(path) : nullptr;
        EXPECT_NE(go, nullptr) << path;
        return go;
    }
    // Uses the hierarchy state, so a child under a hidden parent counts as not shown. A missing
    // child also gives false, but Find has already failed the test, so a negative check cannot
    // pass on a wrong path.
    static bool Shown(eng::GameObject* root, const char* path) {
        eng::GameObject* go = Find(root, path);
        return go && go->activeInHierarchy();
    }
    // Calls the button directly, without a pointer or raycast, so it works even when something
    // covers the button. The ASSERT leaves only this helper; the calling test runs on.
    static void Click(eng::GameObject* root, const char* path) {
        eng::GameObject* go = Find(root, path);
        auto* b = go ? go->GetComponent<eng::ui::Button>() : nullptr;
        ASSERT_NE(b, nullptr) << path;
        b->Click();
    }
    // The message tip's text while it shows, else "".
    static std::string Tip() {
        OVMsgTipWindow* t = OVMsgTipWindow::Instance();
        if (!t || !t->hasOpen) return "";
        auto* text = t->gameObject()->Find("Root/Text");
        auto* c = text ? text->GetComponent<eng::ui::Text>() : nullptr;
        return c ? c->text() : "";
    }
    static std::string TextOf(eng::GameObject* root, const char* path) {
        eng::GameObject* go = Find(root, path);
        auto* t = go ? go->GetComponent<eng::ui::Text>() : nullptr;
        return t ? t->text() : "<none>";
    }
};

TEST_F(UpgradeWindowsTest, RoomWindowListsTheLinesAndBuysThroughTheRow) {
    // SetData both binds the area and opens the window, which is why Instance is expected right
    // after it.
    RoomUpgradeWindow::SetData(&Shop(1), AreaType::Reception);
    RoomUpgradeWindow* w = RoomUpgradeWindow::Instance();
    ASSERT_NE(w, nullptr);
    Frames(30);
    EXPECT_TRUE(w->hasOpen);
    ExpectAllBound();
    eng::GameObject* root = w->gameObject();
    ASSERT_EQ(w->Rows().size(), 4u);
    EXPECT_TRUE(Shown(root, "Root/Lines"));
    EXPECT_FALSE(Shown(root, "Root/RankUp"));
    EXPECT_EQ(TextOf(root, "Root/Head/txtRank"), "Rank 1");
    eng::GameObject* row = w->Rows()[0]->go;
    EXPECT_EQ(TextOf(row, "txtRange"), "0/10");
    EXPECT_EQ(TextOf(row, "btnBuy/txtCost"), "10");

    // The first level costs 10, so 5 must give the tip and leave the level at 0. Exactly 10 then
    // buys it, empties the wallet and moves the row to 1/10 at the next price, 20.
    SetCash(5);
    Click(row, "btnBuy");
    EXPECT_EQ(Tip(), "Not much cash");
    EXPECT_EQ(Shop(1).GetData(ReceptionType::AddProfit)->Lv(), 0);
    SetCash(10);
    Click(row, "btnBuy");
    EXPECT_EQ(Shop(1).GetData(ReceptionType::AddProfit)->Lv(), 1);
    EXPECT_EQ(Wallet().GetGold(), 0);
    EXPECT_EQ(TextOf(row, "txtRange"), "1/10");
    EXPECT_EQ(TextOf(row, "btnBuy/txtCost"), "20");
    // A second area rebinds the same rows; the lounge has three lines and no income.
    RoomUpgradeWindow::SetData(Shop(1).restRoomInfo.get(), AreaType::RestRoom);
    EXPECT_EQ(w->Rows().size(), 4u);
    // The row count stays at four because the spare row is hidden, not removed.
    EXPECT_FALSE(w->Rows()[3]->go->activeSelf());
    EXPECT_FALSE(Shown(root, "Root/Head/Income"));
}

TEST_F(UpgradeWindowsTest, FullLinesShowTheRankUpAndNoBuilderOpensTheBusyWindow) {
    // Watching has to start before the lines are filled, or the events sent meanwhile would not be
    // counted.
    bus->Watch(SendType::ShowFlyCoin);
    RoomUpgradeWindow::SetData(&Shop(1), AreaType::Reception);
    Frames(30);
    RoomUpgradeWindow* w = RoomUpgradeWindow::Instance();
    eng::GameObject* root = w->gameObject();
    FillReceptionLines();                             // each free level reports RoomUpgrade
    EXPECT_EQ(bus->Count(SendType::ShowFlyCoin), 6);  // three steps, each with its star
    Frames(30);                                       // the diamond step's 1.5 s wait
    EXPECT_TRUE(Shown(root, "Root/Lines"));
    // With the 30 frames above this makes 100 frames, about 1.67 s, which is just past the 1.5 s
    // wait; at 0.5 s the lines were still showing.
    Frames(70);
    EXPECT_FALSE(Shown(root, "Root/Lines"));
    EXPECT_TRUE(Shown(root, "Root/RankUp/btnUpgrade"));
    EXPECT_FALSE(Shown(root, "Root/RankUp/btnSkip"));

    // The builder is taken while there is plenty of cash, so the busy window can only come from
    // the missing builder. Gold staying at 5000 shows that nothing is charged before that check.
    OccupyBuilder();
    SetCash(5000);
    Click(root, "Root/RankUp/btnUpgrade");
    ASSERT_NE(WorkingTipWindow::Instance(), nullptr);
    EXPECT_TRUE(WorkingTipWindow::Instance()->hasOpen);
    EXPECT_TRUE(WorkingTipWindow::Instance()->isWorker);
    EXPECT_EQ(Wallet().GetGold(), 5000);
    // Finishing the make-up room's work frees the builder, so the same press now starts the
    // rank-up and takes 1000.
    ASSERT_TRUE(Shop(1).makeupRoomInfo->TrySkipTime(UnLockType::AD));
    Click(root, "Root/RankUp/btnUpgrade");
    EXPECT_EQ(Wallet().GetGold(), 4000);
    EXPECT_FALSE(Shown(root, "Root/RankUp/btnUpgrade"));
    EXPECT_TRUE(Shown(root, "Root/RankUp/Countdown"));
    EXPECT_EQ(TextOf(root, "Root/RankUp/Countdown/txtTime"), "00:01:00");
    EXPECT_EQ(TextOf(root, "Root/RankUp/btnSkip/txtCost"), "2");
    // Two diamonds are exactly the price shown for the remaining minute.
    Wallet().SetDiamond(2);
    Click(root, "Root/RankUp/btnSkip");
    EXPECT_EQ(Shop(1).Lv(), 2);
    EXPECT_EQ(TextOf(root, "Root/Head/txtRank"), "Rank 2");
    EXPECT_TRUE(Shown(root, "Root/Lines"));  // new caps: the lines have room again
}

TEST_F(UpgradeWindowsTest, BuildWindowCountsDownAndClosesItselfOnTheSkip) {
    BuildWindow::SetData(Shop(1).makeupRoomInfo.get(), AreaType::MakeUpRoom);
    BuildWindow* w = BuildWindow::Instance();
    ASSERT_NE(w, nullptr);
    Frames(30);
    ExpectAllBound();
    eng::GameObject* root = w->gameObject();
    EXPECT_TRUE(Shown(root, "Root/btnBuild"));
    EXPECT_FALSE(Shown(root, "Root/btnSkip"));
    EXPECT_FALSE(Shown(root, "Root/Research"));
    // Exactly the build price, so the wallet ends at 0 and the two-minute countdown replaces the
    // build button.
    SetCash(2000);
    Click(root, "Root/btnBuild");
    EXPECT_EQ(Wallet().GetGold(), 0);
    EXPECT_FALSE(Shown(root, "Root/btnBuild"));
    EXPECT_TRUE(Shown(root, "Root/btnSkip"));
    EXPECT_EQ(TextOf(root, "Root/Countdown/txtTime"), "00:02:00");
    EXPECT_EQ(TextOf(root, "Root/btnSkip/txtCost"), "3");
    // One diamond short of the price of 3: the press gives the tip and the window stays open. The
    // third diamond finishes the room.
    Wallet().SetDiamond(2);
    Click(root, "Root/btnSkip");
    EXPECT_EQ(Tip(), "Not much diamonds");
    EXPECT_TRUE(w->hasOpen);
    Wallet().SetDiamond(3);
    Click(root, "Root/btnSkip");
    EXPECT_EQ(Shop(1).makeupRoomInfo->Lv(), 1);
    // Checked without running a frame: the window is marked closed within the skip press itself.
    EXPECT_FALSE(w->hasOpen);
}

TEST_F(UpgradeWindowsTest, BuildWindowCannotBeClosedWhileTheTutorialHoldsIt) {
    auto& t = TutorialMgr::Instance();
    // The tutorial state is set before the window opens, so the close press below meets a tutorial
    // waiting for the floor.
    t.CurTutorial = TutorialType::BaseTutorial;
    t.baseTutorialState = BaseTutorialState::UnlockFloor;
    // The tutorial's floor, locked as a first launch leaves it.
    FloorInfo* floor = Shop(1).GetFloorInfoFromID(0);
    floor->Reset();
    // Guards the setup: the build steps below mean nothing on a floor that is already unlocked.
    ASSERT_EQ(floor->State, RoomState::Lock);
    BuildWindow::SetData(floor, AreaType::PhotoStudio);
    Frames(30);
    BuildWindow* w = BuildWindow::Instance();
    eng::GameObject* root = w->gameObject();
    Click(root, "Root/btnClose");
    EXPECT_TRUE(w->hasOpen);
    SetCash(5000);
    WindowMgr::Instance().OpenWindow<GuideWindow>();
    GuideWindow* g = GuideWindow::Instance();
    g->ShowHint(4);  // the floor's hint, up since the suit was bought
    // Hint 4 is completed and closed before the build press, so the hint 5 expected below comes
    // from the build.
    g->Hint(4)->Complete();
    g->CloseHint();
    Click(root, "Root/btnBuild");
    Frames(5);
    // The build began: hint 5, then hint 6 puts the spotlight on the skip.
    ASSERT_EQ(g->curHintID, 5);
    // Each pass reads curHintID again, so the second one acts on whichever hint the first press
    // and release led to.
    for (int i = 0; i < 2; ++i) {
        g->Hint(g->curHintID)->Complete();
        g->OnPress();
        g->OnRelease();
    }
    // One second for the spotlight to settle before it is measured.
    Frames(60);
    auto& ui = eng::Engine::Get().System<eng::ui::UiSystem>();
    const glm::vec2 skip = *ui.ElementScreenCenter(*root->Find("Root/btnSkip"));
    // SpotCenter is local to the Spot rectangle, so it is converted to screen pixels before it is
    // compared with the button's centre.
    const glm::vec2 hole = ui.LocalToScreen(
        *g->gameObject()->Find("Root/Spot")->GetComponent<eng::ui::RectTransform>(),
        g->SpotCenter());
    EXPECT_NEAR(hole.x, skip.x, 0.5f);
    EXPECT_NEAR(hole.y, skip.y, 0.5f);
    EXPECT_FLOAT_EQ(g->SpotRadius(), 100.0f);
    Wallet().SetDiamond(6);
    Click(root, "Root/btnSkip");
    // The skip moves the tutorial on and closes the window that the close button could not.
    EXPECT_EQ(t.baseTutorialState, BaseTutorialState::LookFamale);
    EXPECT_FALSE(w->hasOpen);
}

TEST_F(UpgradeWindowsTest, WorldWindowListsShopsWithTheLockLast) {
    WindowMgr::Instance().OpenWindow<WorldWindow>();
    WorldWindow* w = WorldWindow::Instance();
    ASSERT_NE(w, nullptr);
    Frames(30);
    ExpectAllBound();
    // One row for the current shop, marked instead of offering a go button, and one for the next
    // shop, still locked.
    ASSERT_EQ(w->Rows().size(), 2u);
    eng::GameObject* first = w->Rows()[0]->go;
    EXPECT_TRUE(first->Find("cur")->activeSelf());
    EXPECT_FALSE(first->Find("btnGo")->activeSelf());
    eng::GameObject* second = w->Rows()[1]->go;
    EXPECT_TRUE(second->Find("btnUnlock")->activeSelf());
    EXPECT_TRUE(second->Find("btnUnlock/lock")->activeSelf());
    // Below the required level the press only explains the requirement; the shop list stays as it
    // is.
    Click(second, "btnUnlock");
    EXPECT_EQ(Tip(), "Level 10 is required");
    eng::GameObject* content = w->gameObject()->Find("Root/List/Viewport/Content");
    EXPECT_EQ(content->children().back()->name(), "lock");

    // Level 10 is the exact threshold, so the same button now unlocks shop 2. The list grows to
    // three rows, and Rows is read again for the new contents.
    Wallet().GetInfo(1)->SetStarLv(10);
    Click(second, "btnUnlock");
    EXPECT_TRUE(Shop(2).IsUnlock());
    ASSERT_EQ(w->Rows().size(), 3u);
    EXPECT_TRUE(w->Rows()[1]->go->Find("btnGo")->activeSelf());
    // The lock entry must stay the last child after the list grows, not just when it is first
    // built.
    EXPECT_EQ(content->children().back()->name(), "lock");
}

TEST_F(UpgradeWindowsTest, VaultWindowShowsTheUpgradeAndLoadingFollowsTheGate) {
    VaultUpgradeWindow::SetData(Shop(1).vaultRoomInfo.get());
    Frames(30);
    ExpectAllBound();
    VaultUpgradeWindow* v = VaultUpgradeWindow::Instance();
    ASSERT_NE(v, nullptr);
    eng::GameObject* root = v->gameObject();
    EXPECT_TRUE(Shown(root, "Root/btnUpgrade"));
    EXPECT_FALSE(Shown(root, "Root/Tip"));
    EXPECT_EQ(TextOf(root, "Root/Rank/txtCur"), "I");
    EXPECT_EQ(TextOf(root, "Root/btnUpgrade/txtCost"), "100");

    LoadingGate::Instance().Open();
    WindowMgr::Instance().OpenWindow<LoadingWindow>();
    // The gate's time is set by hand so that a single frame gives a known bar: 1.5 reads as 45%.
    LoadingGate::Instance().curTime = 1.5f;
    Frames(1);
    LoadingWindow* l = LoadingWindow::Instance();
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(TextOf(l->gameObject(), "Root/Bar/txtProgress"), "45%");
    // Repeated because the loading window was not open at the first check.
    ExpectAllBound();
}

TEST_F(UpgradeWindowsTest, AWindowOpenedOverAReusedMaskTakesTheTaps) {
    RoomUpgradeWindow::SetData(&Shop(1), AreaType::Reception);
    Frames(30);
    WindowMgr::Instance().CloseWindow<RoomUpgradeWindow>();
    // About 0.67 s, enough for the closing window and its mask to finish before the next window
    // opens.
    Frames(40);
    // The freed mask is taken again for the next window of the same canvas.
    BuildWindow::SetData(Shop(1).makeupRoomInfo.get(), AreaType::MakeUpRoom);
    Frames(30);
    // One entry after two windows shows that the mask was reused, which is the case this test
    // needs.
    EXPECT_EQ(WindowMgr::Instance().maskItemViewList.size(), 1u);
    eng::GameObject* button = BuildWindow::Instance()->gameObject()->Find("Root/btnBuild");
    ASSERT_NE(button, nullptr);
    auto& ui = eng::Engine::Get().System<eng::ui::UiSystem>();
    const auto centre = ui.ElementScreenCenter(*button);
    ASSERT_TRUE(centre.has_value());
    // A raycast is used here because Click would bypass whatever lies on top. If the reused mask
    // kept a place above the new window, it would be the hit instead of the button.
    const auto hit = ui.Raycast(*centre);
    ASSERT_TRUE(hit.has_value());
    // A hit on a child, such as the button's label, counts as the button.
    EXPECT_TRUE(hit->gameObject == button || hit->gameObject->IsChildOf(button))
        << hit->gameObject->Path();
}
