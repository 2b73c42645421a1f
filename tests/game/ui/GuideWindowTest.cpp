// The guide window on the top canvas: hints typed and dismissed in order, the tap-blocking
// mask, and the spotlight whose hole lets only the asked-for press through to a window below.
#include <gtest/gtest.h>

#include "WindowFixture.h"
#include "boot/SeamWiring.h"
#include "core/LocalSave.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "missions/TutorialMgr.h"
#include "ui/BaseWindowWrapper.h"
#include "ui/GuideWindow.h"

namespace {
class GuideTarget : public BaseWindowWrapper<GuideTarget> {
  public:
    static constexpr const char* kName = "GuideTarget";
};
// A normal window with a button off the centre, the spotlight's target.
const char* kTarget = R"({"name": "GuideTarget", "layer": "UI", "components": [
  {"type": "RectTransform", "stretch": true}, {"type": "GuideTarget"}, {"type": "WindowInfo"}],
  "children": [{"name": "Root", "components": [{"type": "RectTransform", "size": [600, 400],
    "anchoredPosition": [150, -300]}], "children": [{"name": "btnGo", "components": [
      {"type": "RectTransform", "size": [160, 100], "anchoredPosition": [120, 60]},
      {"type": "Image", "color": "#4CC38A"}, {"type": "Button"}]}]}]})";
}  // namespace

class GuideWindowTest : public WindowFixture {
  protected:
    void SetUp() override {
        WindowFixture::SetUp();
        eng::ComponentRegistry::Register<GuideTarget>(GuideTarget::kName);
        WriteTemplate("GuideTarget", kTarget);
        SeamWiring::Instance().Wire();
        TutorialMgr::Instance().Init();  // a fresh store: the first launch
        TutorialMgr::Instance().CheckTutorial();
    }
    GuideWindow& Guide() {
        WindowMgr::Instance().OpenWindow<GuideWindow>();
        GuideWindow* g = GuideWindow::Instance();
        EXPECT_NE(g, nullptr);
        return *g;
    }
    void Tap(glm::vec2 p = {540, 960}) {
        input->PointerDown(0, p, true);
        Frames(2);
        input->PointerUp(0, p);
        Frames(2);
    }
    std::string HitAt(glm::vec2 screen) {
        ui->Layout();
        const auto hit = ui->Raycast(screen);
        return hit ? hit->gameObject->name() : "";
    }
    glm::vec2 ButtonCenter() {
        auto* win = GuideTarget::Instance();
        return *ui->ElementScreenCenter(*win->gameObject()->Find("Root/btnGo"));
    }
};

TEST_F(GuideWindowTest, HintsTypeThenDismissInOrderAndWelcomeMovesOn) {
    GuideWindow& g = Guide();
    ASSERT_EQ(g.HintCount(), GuideRules::kHintCount);
    EXPECT_EQ(g.curHintID, 0);
    EXPECT_TRUE(g.hintUp);
    GuideHintView* h0 = g.Hint(0);
    EXPECT_TRUE(h0->IsActive());
    EXPECT_FALSE(h0->IsShown());
    // The first press completes the typing, the second dismisses.
    Tap();
    EXPECT_TRUE(h0->IsShown());
    EXPECT_EQ(g.curHintID, 0);
    Tap();
    EXPECT_FALSE(h0->IsActive());
    EXPECT_EQ(g.curHintID, 1);
    // Left alone, a hint finishes typing in its own time.
    Frames(static_cast<int>(g.Hint(1)->typingSeconds() * 60.0f) + 2);
    EXPECT_TRUE(g.Hint(1)->IsShown());
    Tap();
    EXPECT_EQ(TutorialMgr::Instance().baseTutorialState, BaseTutorialState::WaitCustomer);
    EXPECT_FALSE(g.hintUp);
    // The first customer arrives: the tutorial asks for the next hint, which is hint 2.
    TutorialMgr::Instance().NextBaseTutorial(BaseTutorialState::WaitCustomer);
    EXPECT_EQ(g.curHintID, 2);
    EXPECT_TRUE(g.Hint(2)->IsActive());
}

TEST_F(GuideWindowTest, SpotlightHoleOverAButtonBelowLetsOnlyThatPressThrough) {
    for (const glm::vec2 screen : {glm::vec2(1080, 1920), glm::vec2(1280, 720)}) {
        SCOPED_TRACE(screen.x);
        input->SetScreenSize(screen);
        WindowMgr::Instance().OpenWindow<GuideTarget>();
        GuideWindow& g = Guide();
        Frames(2);
        g.ShowHint(9);
        g.Hint(9)->Complete();
        g.CloseHint();  // 9 shows 10
        g.Hint(10)->Complete();
        const glm::vec2 button = ButtonCenter();
        // Hint up: the mask takes the press.
        EXPECT_EQ(HitAt(button), "ClickMask");
        g.CloseHint();
        g.OnRelease();
        g.FocusTarget(true, glm::vec3(button, 0.0f), 100.0f, true, glm::vec3(0.0f), 0.0f);
        Frames(60);
        EXPECT_FLOAT_EQ(g.SpotRadius(), 100.0f);
        EXPECT_TRUE(g.FingerShown());
        // The hole's centre, taken back to the screen, is the button's centre.
        const auto* spot = GuideWindow::Instance()->gameObject()->Find("Root/Spot");
        const glm::vec2 back =
            ui->LocalToScreen(*spot->GetComponent<eng::ui::RectTransform>(), g.SpotCenter());
        EXPECT_NEAR(back.x, button.x, 0.5f);
        EXPECT_NEAR(back.y, button.y, 0.5f);
        EXPECT_EQ(HitAt(button), "btnGo");
        EXPECT_EQ(HitAt(button + glm::vec2(0, 200)), "Spot");
        EXPECT_EQ(HitAt({5, 5}), "Spot");
        // A zero target opens the hole and takes the cover away.
        g.FocusTarget(true, glm::vec3(0.0f), 0.0f, false, glm::vec3(0.0f), 0.0f);
        Frames(60);
        EXPECT_FALSE(g.SpotShown());
        EXPECT_FALSE(g.FingerShown());
        WindowMgr::Instance().CloseWindow<GuideTarget>();
        WindowMgr::Instance().CloseWindow<GuideWindow>();
        Frames(2);
    }
}

TEST_F(GuideWindowTest, MaskHintBlocksEveryPressAndTheLastHintEndsTheTutorial) {
    GuideWindow& g = Guide();
    WindowMgr::Instance().OpenWindow<GuideTarget>();
    Frames(2);
    g.ShowHint(GuideRules::kMaskHint);
    g.Hint(7)->Complete();
    g.CloseHint();  // 7 shows 8 and keeps the mask up through the camera's glide
    EXPECT_EQ(g.curHintID, 8);
    EXPECT_TRUE(g.ClickMaskShown());
    EXPECT_EQ(HitAt(ButtonCenter()), "ClickMask");
    g.Hint(8)->Complete();
    g.CloseHint();
    g.OnRelease();
    EXPECT_FALSE(g.ClickMaskShown());

    auto& t = TutorialMgr::Instance();
    t.baseTutorialState = BaseTutorialState::FastToTask;
    g.NextHint();
    EXPECT_EQ(g.curHintID, 13);
    Tap();
    Tap();
    EXPECT_EQ(t.TutorialID(), 2);
    EXPECT_EQ(t.baseTutorialState, BaseTutorialState::None);
    EXPECT_FALSE(WindowMgr::Instance().IsOpen(GuideWindow::kName));
    EXPECT_EQ(LocalSave::GetInt(TutorialMgr::TUTORIAL_ID_KEY, 0), 2);
}
