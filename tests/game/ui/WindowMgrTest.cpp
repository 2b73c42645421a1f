/*
 * Drives the window manager with small probe windows whose templates are written per test, and
 * checks opening, closing, grouping, animation, masks and taps outside the content. Each probe
 * counts the steps the manager calls on it, so a test can tell a step that ran once from one that
 * ran twice or not at all. A template has to be written before its window is first opened, because
 * the window is then made once and reused. Animations and fades move only when frames are run. The
 * last two tests check the UI root and its canvas scaling without any probe.
 */
#include <gtest/gtest.h>

#include "WindowFixture.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "ui/BaseWindowWrapper.h"
#include "ui/MaskItemView.h"
#include "ui/WindowInfo.h"

namespace {

// Counts its steps; may refuse to close.
template <typename Self>
class ProbeWindow : public BaseWindowWrapper<Self> {
  public:
    // Each counter goes up by one per call and is never reset, so the values cover the window's
    // whole life, including reopening.
    int preOpen = 0, opened = 0, preClose = 0, closed = 0, initMsg = 0, clearMsg = 0, ctrl = 0;
    bool refuseClose = false;
    void InitCtrl() override { ++ctrl; }
    void OnPreOpen() override { ++preOpen; }
    void OnOpen() override { ++opened; }
    void OnPreClose() override {
        ++preClose;
        // The closing overrides count first and then pass on to the base, so the normal closing
        // work still happens.
        BaseWindow::OnPreClose();
    }
    void OnClose() override {
        ++closed;
        BaseWindow::OnClose();
    }
    void InitMsg() override { ++initMsg; }
    void ClearMsg() override { ++clearMsg; }
    // Returning without the base call leaves the window open. This works only for callers that
    // close through this method, which the group and tap tests rely on.
    void CloseWindow() override {
        if (!refuseClose) BaseWindow::CloseWindow();
    }
};
// Each probe is its own instantiation of the wrapper and so has its own Instance. The name must
// match the registered component and the type in the template.
class WinA : public ProbeWindow<WinA> {
  public:
    static constexpr const char* kName = "WinA";
};
class WinB : public ProbeWindow<WinB> {
  public:
    static constexpr const char* kName = "WinB";
};
class WinC : public ProbeWindow<WinC> {
  public:
    static constexpr const char* kName = "WinC";
};

// The info argument is a bare JSON fragment added to the WindowInfo component: "group": 2 becomes
// {"type": "WindowInfo", "group": 2}, and an empty one adds nothing, not even the comma. The
// window itself fills the screen, while its Root content is only 600 x 400, which leaves room for
// taps outside it.
std::string Template(const std::string& cls, const std::string& info) {
    return R"({"name": ")" + cls + R"(", "layer": "UI", "components": [
      {"type": "RectTransform", "stretch": true}, {"type": ")" +
           cls + R"("}, {"type": "WindowInfo")" + (info.empty() ? "" : ", " + info) + R"(}],
      "children": [{"name": "Root", "components": [{"type": "RectTransform", "size": [600, 400]},
        {"type": "Image", "color": "#FFF8F0"}]}]})";
}

class WindowMgrTest : public WindowFixture {
  protected:
    // Registered before any template is loaded, since the template refers to these classes by name
    // only.
    void SetUp() override {
        WindowFixture::SetUp();
        eng::ComponentRegistry::Register<WinA>("WinA");
        eng::ComponentRegistry::Register<WinB>("WinB");
        eng::ComponentRegistry::Register<WinC>("WinC");
    }
    WindowMgr& mgr() { return WindowMgr::Instance(); }
};

}  // namespace

TEST_F(WindowMgrTest, OpeningAnOpenWindowChangesNothing) {
    WriteTemplate("WinA", Template("WinA", ""));
    WriteTemplate("WinB", Template("WinB", ""));
    mgr().OpenWindow<WinA>();
    mgr().OpenWindow<WinB>();
    WinA* a = WinA::Instance();
    ASSERT_TRUE(a);
    EXPECT_EQ(a->gameObject()->name(), "Win_WinA");
    EXPECT_EQ(a->gameObject()->parent(), UIRootTwoD::Instance().normalCanvas);
    // Remembered while B lies above A, so a second open that raised A would change it.
    const int index = a->gameObject()->siblingIndex();
    mgr().OpenWindow<WinA>();
    EXPECT_EQ(a->preOpen, 1);
    EXPECT_EQ(a->initMsg, 1);
    EXPECT_EQ(a->ctrl, 1);
    EXPECT_EQ(a->gameObject()->siblingIndex(), index);  // not moved above B
    EXPECT_EQ(mgr().openList, (std::vector<std::string>{"WinA", "WinB"}));
    // Closing runs the steps once and hides it; closing again does nothing.
    mgr().CloseWindow<WinA>();
    mgr().CloseWindow<WinA>();
    EXPECT_EQ(a->clearMsg, 1);
    EXPECT_EQ(a->closed, 1);
    EXPECT_FALSE(a->gameObject()->activeSelf());
    EXPECT_EQ(mgr().openList, (std::vector<std::string>{"WinB"}));
    // Reopening reuses the window made once and puts it on top.
    mgr().OpenWindow<WinA>();
    EXPECT_EQ(WinA::Instance(), a);
    EXPECT_EQ(a->ctrl, 1);
    EXPECT_EQ(a->preOpen, 2);
    // Unlike opening an open window, reopening a closed one does raise it above B.
    EXPECT_GT(a->gameObject()->siblingIndex(), WinB::Instance()->gameObject()->siblingIndex());
}

TEST_F(WindowMgrTest, GroupsCloseEachOtherThroughTheirOwnCloseWindow) {
    // A and B share group 2 and C is alone in group 3, so opening B must close A and leave C.
    WriteTemplate("WinA", Template("WinA", R"("group": 2)"));
    WriteTemplate("WinB", Template("WinB", R"("group": 2)"));
    WriteTemplate("WinC", Template("WinC", R"("group": 3)"));
    mgr().OpenWindow<WinA>();
    mgr().OpenWindow<WinC>();
    mgr().OpenWindow<WinB>();
    EXPECT_FALSE(WinA::Instance()->hasOpen);
    EXPECT_TRUE(WinB::Instance()->hasOpen);
    EXPECT_TRUE(WinC::Instance()->hasOpen);  // another group
    // A window that refuses to close stays open beside the new one.
    WinB::Instance()->refuseClose = true;
    mgr().OpenWindow<WinA>();
    EXPECT_TRUE(WinA::Instance()->hasOpen);
    EXPECT_TRUE(WinB::Instance()->hasOpen);
    mgr().CloseGroupWindow(3);
    EXPECT_FALSE(WinC::Instance()->hasOpen);
}

TEST_F(WindowMgrTest, ClosingANeverOpenedWindowCreatesItHidden) {
    WriteTemplate("WinA", Template("WinA", ""));
    // Closing by name still loads the window: it is listed and its InitCtrl runs, but it is hidden
    // and no closing step runs, as it was never open.
    mgr().CloseWindow("WinA");
    ASSERT_EQ(mgr().allList.count("WinA"), 1u);
    WinA* a = WinA::Instance();
    ASSERT_TRUE(a);
    EXPECT_FALSE(a->gameObject()->activeSelf());
    EXPECT_EQ(a->ctrl, 1);
    // The counters cannot be negative, so a sum of 0 means that each one is 0.
    EXPECT_EQ(a->preClose + a->closed + a->clearMsg, 0);
    EXPECT_TRUE(mgr().openList.empty());
}

TEST_F(WindowMgrTest, MissingTemplatesAndComponentsAreLoggedAndNeverRetried) {
    mgr().OpenWindow("NoSuchWindow");
    mgr().OpenWindow("NoSuchWindow");
    mgr().CloseWindow("NoSuchWindow");
    // The load failure is logged once for three calls, so the failed load is remembered, while
    // each of the two opens and the close logs its own null window.
    EXPECT_EQ(log.Count("无法获得窗口NoSuchWindow资源！"), 1);
    EXPECT_EQ(log.Count("open window fail window is null NoSuchWindow"), 3);
    EXPECT_EQ(mgr().GetWindow("NoSuchWindow"), nullptr);
    // A template without the window's component.
    WriteTemplate("Bare", R"({"name": "Bare", "components": [{"type": "RectTransform"}]})");
    mgr().OpenWindow("Bare");
    EXPECT_TRUE(log.Has("预制上没有挂对应的脚本:Bare"));
    EXPECT_TRUE(mgr().openList.empty());
}

TEST_F(WindowMgrTest, AnimationsRunOnRealTimeAtTimeScaleZero) {
    // The start values are those expected right after OpenWindow, before any frame has run.
    struct Case {
        const char* info;
        glm::vec3 startScale;
        float startAlpha;
        glm::vec3 startPos;
    };
    const Case cases[] = {
        {R"("openAnimType": "Scale", "closeAnimType": "Scale")", glm::vec3(0), 1, {0, 0, 0}},
        {R"("openAnimType": "Alpha", "closeAnimType": "Alpha")", glm::vec3(1), 0, {0, 0, 0}},
        {R"("openAnimType": "ScaleAndAlpha", "closeAnimType": "ScaleAndAlpha")",
         glm::vec3(0),
         0,
         {0, 0, 0}},
        {R"("openAnimType": "Position", "closeAnimType": "Position", "defaultPos": [0, -2000, 0],
            "openPos": [0, 100, 0], "inEaseType": "OutBack")",
         glm::vec3(1),
         1,
         {0, -2000, 0}},
    };
    // With game time stopped, an animation driven by it would never leave its start values.
    eng::Engine::Get().Time().timeScale = 0.0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.info);
        // Each case needs a newly built WinA, though the name is the same. The manager is cleared,
        // the template rewritten and its cache dropped, and the UI root destroyed and flushed, so
        // nothing from the previous case is reused.
        WindowMgr::Instance().Clear();
        WriteTemplate("WinA", Template("WinA", c.info));
        LocalAssetMgr::Instance().SetRoot(dir.string());  // forget the cached template
        eng::Engine::Get().GetScene().Destroy(UIRootTwoD::Instance().gameObject());
        eng::Engine::Get().GetScene().FlushDestroyed();
        mgr().OpenWindow<WinA>();
        WinA* a = WinA::Instance();
        ASSERT_TRUE(a);
        eng::GameObject* go = a->gameObject();
        EXPECT_EQ(go->localScale(), c.startScale);
        EXPECT_EQ(a->canvasGroup->alpha, c.startAlpha);
        EXPECT_EQ(go->localPosition(), c.startPos);
        // OnOpen waits for the end of the animation, so it has not run yet.
        EXPECT_EQ(a->opened, 0);
        Frames(30);  // 0.5 s of real time, none of game time
        EXPECT_EQ(a->opened, 1);
        EXPECT_NEAR(go->localScale().x, 1.0f, 1e-4f);
        EXPECT_NEAR(a->canvasGroup->alpha, 1.0f, 1e-4f);
        // In the Position case the window travels from y = -2000 to 100; the tolerance is checked
        // after the OutBack ease has had time to settle.
        EXPECT_NEAR(go->localPosition().y, a->windowInfo->openPos.y, 1e-3f);
        mgr().CloseWindow<WinA>();
        EXPECT_TRUE(go->activeSelf());  // still playing out
        Frames(30);
        EXPECT_EQ(a->closed, 1);
        EXPECT_FALSE(go->activeSelf());
    }
    // A custom animation is not made: logged, and it opens at once.
    WindowMgr::Instance().Clear();
    WriteTemplate("WinB", Template("WinB", R"("openAnimType": "Custom")"));
    mgr().OpenWindow<WinB>();
    // Checked without running a frame, since there is no animation to wait for.
    EXPECT_EQ(WinB::Instance()->opened, 1);
    EXPECT_TRUE(log.Has("未实现"));
}

TEST_F(WindowMgrTest, MasksArePooledBehindTheirWindowAndReused) {
    WriteTemplate("WinA", Template("WinA", R"("mask": true, "color": [0, 0, 0, 0.5])"));
    WriteTemplate("WinB", Template("WinB", R"("mask": true, "windowType": "Modal")"));
    WriteTemplate("WinC", Template("WinC", R"("mask": true)"));
    mgr().OpenWindow<WinA>();
    mgr().OpenWindow<WinB>();
    ASSERT_EQ(mgr().maskItemViewList.size(), 2u);
    // Kept as a plain pointer to recognise the same mask when it is reused below.
    MaskItemView* first = mgr().maskItemViewList[0].get();
    ASSERT_EQ(WinA::Instance()->mask, first);
    // Directly behind its window, on the window's canvas.
    eng::GameObject* aGo = WinA::Instance()->gameObject();
    EXPECT_EQ(first->ItemGO->parent(), aGo->parent());
    EXPECT_EQ(first->ItemGO->siblingIndex() + 1, aGo->siblingIndex());
    EXPECT_EQ(first->ItemGO->name(), "Mask");
    // Masks follow their window's canvas: B is modal, so its mask lies on the modal canvas.
    EXPECT_EQ(mgr().maskItemViewList[1]->ItemGO->parent(), UIRootTwoD::Instance().modalCanvas);
    Frames(30);
    // The fade ends at the alpha given in WinA's template color.
    EXPECT_NEAR(first->mask->color.w, 0.5f, 1e-4f);
    EXPECT_TRUE(first->mask->raycastTarget);  // a modal mask takes the taps around its window
    mgr().CloseWindow<WinA>();
    mgr().CloseWindow<WinB>();
    // The mask is free as soon as its window closes, not when its fade ends.
    EXPECT_EQ(first->State, UIMaskState::None);
    EXPECT_FALSE(first->mask->raycastTarget);  // fading out, it lets the next tap through
    EXPECT_EQ(WinA::Instance()->mask, nullptr);
    // Reused at once, while its fade-out still runs: the fade must not hide it later.
    mgr().OpenWindow<WinC>();
    // Still two masks: WinC took the first free one instead of adding a third.
    EXPECT_EQ(mgr().maskItemViewList.size(), 2u);
    EXPECT_EQ(WinC::Instance()->mask, first);
    EXPECT_TRUE(first->mask->raycastTarget);
    // One second, long enough for the old fade-out to have ended and hidden the mask if it were
    // still running.
    Frames(60);
    EXPECT_TRUE(first->ItemGO->activeSelf());
    EXPECT_EQ(first->ItemGO->parent(), WinC::Instance()->gameObject()->parent());
    // The unused one has faded out and hides.
    EXPECT_FALSE(mgr().maskItemViewList[1]->ItemGO->activeSelf());
}

TEST_F(WindowMgrTest, MaskFadesOnGameTimeWhileTheWindowAnimatesOnRealTime) {
    WriteTemplate("WinA", Template("WinA", R"("mask": true, "openAnimType": "Scale")"));
    eng::Engine::Get().Time().timeScale = 0.0;
    mgr().OpenWindow<WinA>();
    Frames(30);
    EXPECT_EQ(WinA::Instance()->opened, 1);
    // Exactly 0: the window has finished opening, but the mask has not begun to fade in.
    EXPECT_EQ(WinA::Instance()->mask->mask->color.w, 0.0f);
    eng::Engine::Get().Time().timeScale = 1.0;
    Frames(30);
    // With no color in the template, the mask fades to an alpha of 0.3.
    EXPECT_NEAR(WinA::Instance()->mask->mask->color.w, 0.3f, 1e-4f);
}

TEST_F(WindowMgrTest, TapOutsideTheContentClosesThroughTheWindowsOwnClose) {
    WriteTemplate("WinA", Template("WinA", R"("closeOnEmpty": true)"));
    mgr().OpenWindow<WinA>();
    WinA* a = WinA::Instance();
    ASSERT_TRUE(a->emptyClose);
    EXPECT_EQ(a->emptyClose->name(), "EmptyClose");
    // Index 0 puts the catcher behind the content, so a tap on the content reaches the content
    // first.
    EXPECT_EQ(a->emptyClose->siblingIndex(), 0);
    Frames(1);
    // A tap on the content does nothing; outside it closes.
    input->PointerDown(0, {540, 960});
    input->PointerUp(0, glm::vec2(540, 960));
    Frames(2);
    EXPECT_TRUE(a->hasOpen);
    // A refused close shows that the tap goes through the window's own CloseWindow and does not
    // hide the window directly.
    a->refuseClose = true;
    input->PointerDown(0, {100, 100});
    input->PointerUp(0, glm::vec2(100, 100));
    Frames(2);
    EXPECT_TRUE(a->hasOpen);
    a->refuseClose = false;
    input->PointerDown(0, {100, 100});
    input->PointerUp(0, glm::vec2(100, 100));
    Frames(2);
    EXPECT_FALSE(a->hasOpen);
}

TEST(UIRootTwoDMatch, CanvasMatchFollowsTheScreenAspect) {
    // The expected values fit (width / height - 0.56) * 5, held between 0 and 1: 1080 / 1920 =
    // 0.5625 gives 0.0125, and 1536 / 2048 = 0.75 gives 0.95. The taller phone falls below 0 and
    // the landscape screen above 1, so both end at the limits.
    EXPECT_NEAR(UIRootTwoD::MatchFor({1080, 1920}), 0.0125f, 1e-5f);
    EXPECT_NEAR(UIRootTwoD::MatchFor({1536, 2048}), 0.95f, 1e-5f);
    EXPECT_EQ(UIRootTwoD::MatchFor({1080, 2340}), 0.0f);
    EXPECT_EQ(UIRootTwoD::MatchFor({1280, 720}), 1.0f);
}

// Uses the plain fixture, as no probe windows are needed.
TEST_F(WindowFixture, UiRootHasFourCanvasesAndASecondRootRemovesItself) {
    UIRootTwoD& root = UIRootTwoD::Instance();
    ASSERT_TRUE(root.UICamera && root.normalCanvas && root.modalCanvas && root.tipCanvas &&
                root.systemCanvas);
    EXPECT_EQ(root.tipCanvas->name(), "TipsPanel");
    input->SetScreenSize({1280, 720});
    // The canvas scale is read after a frame has run with the new screen size.
    Frames(1);
    // Landscape matches height: 720 pixels show the 1920 reference units.
    EXPECT_NEAR(root.normalCanvas->GetComponent<eng::ui::Canvas>()->scaleFactor(), 720.0f / 1920,
                1e-5f);
    eng::GameObject* second = eng::Engine::Get().GetScene().CreateObject("Second");
    // Adding a second root only logs the message; Instance must keep returning the first, since
    // the canvases in use belong to it.
    second->AddComponent<UIRootTwoD>();
    EXPECT_TRUE(log.Has(" UIRoot2D Already Awaked !!! "));
    EXPECT_EQ(&UIRootTwoD::Instance(), &root);
}
