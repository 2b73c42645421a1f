// The tutorial's mission steps through the real mission window and guide: hint 11 circles
// the first row's collect button, the collect brings hint 12 on the ReceptionAddProfit row's go
// button, the go closes the window and brings hint 13, which ends the tutorial.
#include <gtest/gtest.h>

#include <memory>

#include "UiTestAssets.h"
#include "WindowFixture.h"
#include "boot/SeamWiring.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/missions/MissionFixture.h"
#include "missions/MissionMgr.h"
#include "missions/TutorialMgr.h"
#include "ui/GuideWindow.h"
#include "ui/MissionWindow.h"

class GuideMissionStepsTest : public MissionFixture {
  protected:
    void SetUp() override {
        MissionFixture::SetUp();
        assets = std::make_unique<UiTestAssets>();
        assets->Use();
        eng::Engine::Get().System<eng::InputSystem>().SetScreenSize({1080, 1920});
        SeamWiring::Instance().Wire();
        TutorialMgr::Instance().Init();  // a fresh store: the first launch
        TutorialMgr::Instance().CheckTutorial();
        MissionMgr::Instance().Init();
    }
    void TearDown() override {
        MissionFixture::TearDown();
        assets.reset();
    }
    static void Dismiss(GuideWindow& g) {
        if (GuideHintView* h = g.Hint(g.curHintID)) h->Complete();
        g.OnPress();
        g.OnRelease();
    }
    static void Click(eng::GameObject* go) {
        ASSERT_TRUE(go);
        go->GetComponent<eng::ui::Button>()->Click();
    }
    // Where the spotlight's hole sits on the screen.
    static glm::vec2 HoleOnScreen(GuideWindow& g) {
        auto& ui = eng::Engine::Get().System<eng::ui::UiSystem>();
        const auto* spot = g.gameObject()->Find("Root/Spot");
        return ui.LocalToScreen(*spot->GetComponent<eng::ui::RectTransform>(), g.SpotCenter());
    }
    static glm::vec2 OnScreen(eng::GameObject* go) {
        return *eng::Engine::Get().System<eng::ui::UiSystem>().ElementScreenCenter(*go);
    }
    std::unique_ptr<UiTestAssets> assets;
};

TEST_F(GuideMissionStepsTest, CollectThenGoThenTheLastHintEndsTheTutorial) {
    auto& t = TutorialMgr::Instance();
    t.baseTutorialState = BaseTutorialState::CompleteTask;
    WindowMgr::Instance().OpenWindow<GuideWindow>();
    GuideWindow& g = *GuideWindow::Instance();
    g.ShowHint(10);
    Dismiss(g);  // circles the mission button (the HUD is not open here: logged, skipped)
    Report(MissionType::FloorAddProfit, 10, 2);  // mission 101 reached

    WindowMgr::Instance().OpenWindow<MissionWindow>();
    UiFrames(30);
    MissionWindow* w = MissionWindow::Instance();
    ASSERT_TRUE(w && w->hasOpen);
    EXPECT_EQ(g.curHintID, 11);
    Dismiss(g);
    UiFrames(60);
    ASSERT_TRUE(g.SpotShown());
    const glm::vec2 collect = OnScreen(w->viewList.front()->btnComplete);
    EXPECT_NEAR(HoleOnScreen(g).x, collect.x, 0.5f);
    EXPECT_NEAR(HoleOnScreen(g).y, collect.y, 0.5f);
    w->CloseWindow();
    EXPECT_TRUE(w->hasOpen);  // held until the collect

    Click(w->viewList.front()->btnComplete);
    EXPECT_EQ(t.baseTutorialState, BaseTutorialState::FastToTask);
    EXPECT_EQ(g.curHintID, 12);
    UiFrames(30);
    Dismiss(g);
    UiFrames(60);
    // The hole is on the go button of the ReceptionAddProfit row, wherever the sort put it.
    MissionView* reception = nullptr;
    for (auto& v : w->viewList)
        if (v->info && v->info->MissionType == MissionType::ReceptionAddProfit &&
            v->ItemGO->activeSelf())
            reception = v.get();
    ASSERT_TRUE(reception);
    const glm::vec2 go = OnScreen(reception->btnGo);
    EXPECT_NEAR(HoleOnScreen(g).x, go.x, 0.5f);
    EXPECT_NEAR(HoleOnScreen(g).y, go.y, 0.5f);

    Click(reception->btnGo);
    UiFrames(30);
    EXPECT_FALSE(w->hasOpen);
    EXPECT_EQ(g.curHintID, 13);
    Dismiss(g);
    EXPECT_EQ(t.TutorialID(), 2);
    EXPECT_EQ(t.baseTutorialState, BaseTutorialState::None);
    UiFrames(30);
    EXPECT_FALSE(WindowMgr::Instance().IsOpen(GuideWindow::kName));
}
