/*
 * Plays the mission window through its own buttons on real mission and tutorial state and checks
 * what comes out: rows, messages, the next group. Each test reports progress to reach missions,
 * opens the window with OpenIt and taps rows found by mission id. Calls that would leave the
 * window for the world or the guide end in recording doubles, while payouts are counted as
 * ShowFlyCoin messages. The strip's counting rules are tested on plain numbers, without a window.
 */
#include <gtest/gtest.h>

#include <memory>
#include <tuple>

#include "UiTestAssets.h"
#include "WindowFixture.h"
#include "core/LocalSave.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/SeamDoubles.h"
#include "game/missions/MissionFixture.h"
#include "missions/IGuideWindowSeam.h"
#include "missions/IMissionTargetSeam.h"
#include "missions/MissionGroup.h"
#include "missions/MissionMgr.h"
#include "missions/TutorialMgr.h"
#include "rewards/NoAdsMgr.h"
#include "ui/MissionStripRules.h"
#include "ui/MissionWindow.h"

namespace {

// Records each request to show an area, so a test can prove that a go button asked for its target
// exactly once.
class TargetSeam : public SeamDouble<IMissionTargetSeam> {
  public:
    void ShowArea(AreaType area, int index, bool click) override {
        shown.emplace_back(area, index, click);
    }
    std::vector<std::tuple<AreaType, int, bool>> shown;
};

// Counts the hint steps and keeps only the radius of each focus call, which is enough to tell that
// the guide pointed at something and how wide.
class GuideSeam : public SeamDouble<IGuideWindowSeam> {
  public:
    void NextHint() override { ++hints; }
    void FocusTarget(bool, glm::vec3, float radius, bool, glm::vec3, float) override {
        focus.push_back(radius);
    }
    void CloseGuideWindow() override {}
    int hints = 0;
    std::vector<float> focus;
};

class MissionWindowTest : public MissionFixture {
  protected:
    // The test assets are in use before a window can open, and the tutorial id is saved before
    // TutorialMgr::Init runs. ShowFlyCoin has to be listened for here, since the payout checks
    // count it.
    void SetUp() override {
        MissionFixture::SetUp();
        assets = std::make_unique<UiTestAssets>();
        assets->Use();
        LocalSave::SetInt("TutorialID", 2);
        TutorialMgr::Instance().Init();
        TutorialMgr::Instance().StartBattle();
        MissionMgr::Instance().Init();
        msgs.Listen(SendType::ShowFlyCoin);
    }
    // The assets are released last, so they outlive the base fixture's teardown.
    void TearDown() override {
        MissionFixture::TearDown();
        assets.reset();
    }
    // The 30 frames let the opening run on before a test reads rows or taps buttons.
    MissionWindow* OpenIt() {
        WindowMgr::Instance().OpenWindow<MissionWindow>();
        UiFrames(30);
        return MissionWindow::Instance();
    }
    // The row showing mission id.
    static MissionView* Row(MissionWindow* w, int id) {
        // Hidden views and views without a mission are skipped, so a null result means the mission
        // is not on show.
        for (auto& v : w->viewList)
            if (v->info && v->info->MissionIndex == id && v->ItemGO->activeSelf()) return v.get();
        return nullptr;
    }
    // Acts like a finger: a disabled or hidden button is left alone without failing, which lets
    // tests tap twice to prove that nothing more happens. A missing object or button does fail,
    // but the assertion leaves only this helper and the test runs on.
    static void Tap(eng::GameObject* go) {
        ASSERT_TRUE(go);
        auto* b = go->GetComponent<eng::ui::Button>();
        ASSERT_TRUE(b);
        if (b->IsInteractable() && go->activeInHierarchy()) b->Click();
    }
    static std::string TextOf(MissionWindow* w, const std::string& path) {
        eng::GameObject* go = w->gameObject()->Find(path);
        auto* t = go ? go->GetComponent<eng::ui::Text>() : nullptr;
        // The marker text keeps a wrong path apart from a label that is really empty.
        return t ? t->text() : "<no text>";
    }
    std::unique_ptr<UiTestAssets> assets;
};

}  // namespace

TEST(MissionStripRules, CountsFillAndGiftIncludingTheEmptyListAfterTheLastGroup) {
    struct Case {
        int complete, canComplete, total;
        float fill;
        const char* text;
        bool gift;
    };
    // The gift needs a non-empty list, all of it collected and nothing waiting: 5 of 5 with one
    // still collectable fills the bar but gives no gift. An empty list has a fill of 0, not 0/0.
    for (const Case& c : {Case{3, 1, 5, 0.6f, "3/5", false}, Case{5, 0, 5, 1.0f, "5/5", true},
                          Case{5, 1, 5, 1.0f, "5/5", false}, Case{0, 0, 0, 0.0f, "0/0", false},
                          Case{2, 0, 3, 2.0f / 3.0f, "2/3", false}}) {
        const MissionStrip s = MissionStripRules::Strip(c.complete, c.canComplete, c.total);
        EXPECT_FLOAT_EQ(s.fill, c.fill) << c.text;
        EXPECT_EQ(s.countText, c.text);
        EXPECT_EQ(s.giftReady, c.gift) << c.text;
    }
}

TEST_F(MissionWindowTest, RowsCollectOnceAndGoClosesThenShowsTheTarget) {
    TargetSeam world;
    Report(MissionType::FloorAddProfit, 10, 2);  // 101 reached
    MissionWindow* w = OpenIt();
    ASSERT_TRUE(w);
    MissionView* reached = Row(w, 101);
    ASSERT_TRUE(reached);
    EXPECT_EQ(w->viewList.front().get(), reached);  // reached first
    EXPECT_FALSE(reached->btnGo->activeSelf());
    EXPECT_EQ(TextOf(w, "Root/Top/txtCompleteCount"), "1/3");
    Tap(reached->btnComplete);
    // The row is looked up again because collecting may reorder the list. It must still exist,
    // with its button out of reach; a second payout would raise the count below to 2.
    Tap(Row(w, 101) ? Row(w, 101)->btnComplete : nullptr);  // collected: the button is gone
    EXPECT_EQ(msgs.Count(SendType::ShowFlyCoin), 1);
    EXPECT_TRUE(Row(w, 101)->info->IsComplete());

    MissionView* floor = Row(w, 102);
    ASSERT_TRUE(floor);
    Tap(floor->btnGo);
    EXPECT_FALSE(WindowMgr::Instance().IsOpen("MissionWindow"));
    EXPECT_EQ(world.shown.size(), 1u);
}

TEST_F(MissionWindowTest, TheTutorialsCollectStepHoldsTheWindowUntilTheCollect) {
    GuideSeam guide;
    Report(MissionType::FloorAddProfit, 10, 2);
    auto& t = TutorialMgr::Instance();
    t.SetTutorialID(1);
    t.CheckTutorial();
    // The collect step is set by hand before opening, because the window is expected to be in
    // guide mode as soon as it is up.
    t.baseTutorialState = BaseTutorialState::CompleteTask;
    MissionWindow* w = OpenIt();
    ASSERT_TRUE(w && w->inGuide);
    EXPECT_EQ(guide.hints, 1);
    ASSERT_EQ(guide.focus.size(), 1u);
    EXPECT_FLOAT_EQ(guide.focus[0], 100.0f);
    // While inGuide is set, a close request is refused.
    w->CloseWindow();
    EXPECT_TRUE(WindowMgr::Instance().IsOpen("MissionWindow"));  // held
    Tap(Row(w, 102)->btnGo);                                     // no go during the collect step
    EXPECT_TRUE(WindowMgr::Instance().IsOpen("MissionWindow"));

    // Collecting the reached mission moves the tutorial on and releases the window.
    Tap(Row(w, 101)->btnComplete);
    EXPECT_EQ(t.baseTutorialState, BaseTutorialState::FastToTask);
    EXPECT_FALSE(w->inGuide);
    // The next step: only the reception's profit mission goes, and the window lets go of it.
    TargetSeam world;
    // Taken after the collect, so the last check counts only the hint that the go button itself
    // causes.
    const int hints = guide.hints;
    Tap(Row(w, 102)->btnGo);
    EXPECT_TRUE(WindowMgr::Instance().IsOpen("MissionWindow"));
    Tap(Row(w, 103)->btnGo);
    EXPECT_FALSE(WindowMgr::Instance().IsOpen("MissionWindow"));
    EXPECT_EQ(world.shown.size(), 1u);
    EXPECT_EQ(guide.hints, hints + 1);
}

TEST_F(MissionWindowTest, GroupRewardOnlyWhenAllCollectedAndPaidOnce) {
    MissionWindow* w = OpenIt();
    ASSERT_TRUE(w);
    eng::GameObject* panel = w->gameObject()->Find("Root/rewardBG");
    eng::GameObject* gift = w->gameObject()->Find("Root/Top/btnShow");
    Tap(gift);
    EXPECT_FALSE(panel->activeSelf());  // missions left
    Report(MissionType::FloorAddProfit, 10, 2);
    Report(MissionType::FloorCustomer, 3, 2);
    Report(MissionType::ReceptionAddProfit, 2);
    // Each id is looked up afresh, so no view pointer is kept across a collect that can change the
    // rows.
    for (int id : {101, 102, 103})
        Tap(Row(w, id)->btnComplete);
    ASSERT_EQ(msgs.Count(SendType::ShowFlyCoin), 2);  // the item reward flies nothing
    Tap(gift);
    ASSERT_TRUE(panel->activeSelf());
    EXPECT_EQ(TextOf(w, "Root/rewardBG/txtCount"), "+5");

    NoAdsMgr::Instance().Init();
    NoAdsMgr::Instance().RemoveADPlus();  // the placement pays at once
    Tap(w->gameObject()->Find("Root/rewardBG/btnAD"));
    // The first button has already paid and closed the panel, so this tap finds a hidden button
    // and the count goes from 2 to 3, not 4. The ad button's payout is 25, five times the "+5" on
    // the panel.
    Tap(w->gameObject()->Find("Root/rewardBG/btnCollect"));
    ASSERT_EQ(msgs.Count(SendType::ShowFlyCoin), 3);
    EXPECT_DOUBLE_EQ(msgs.last[SendType::ShowFlyCoin][3].AsDouble(), 25.0);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_EQ(MissionMgr::Instance().GetMissionGroup()->CompleteGroupCount(), 2);
    // The same open window now shows the new group; it was not reopened.
    EXPECT_TRUE(Row(w, 201));  // the next group's rows
    EXPECT_FALSE(Row(w, 101));
}
