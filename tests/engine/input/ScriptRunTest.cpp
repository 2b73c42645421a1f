// Scripted runs over a screen interface: waits that hold the script's clock, shots and quit,
// rows addressed by index, and presses that land on something other than their target.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/input/BoxCollider.h"
#include "engine/input/ColliderPointer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFixture.h"

using namespace eng;
using namespace eng::ui;

namespace {

GameObject* Box(Scene& s, const char* name, GameObject* parent, glm::vec2 pos, glm::vec2 size) {
    GameObject* go = s.CreateObject(name, parent);
    auto* rt = go->AddComponent<RectTransform>();
    rt->sizeDelta = size;
    rt->SetAnchoredPosition(pos);
    go->AddComponent<Image>();
    return go;
}

// Log lines of one level while it lives.
struct LogLines {
    explicit LogLines(LogLevel level) {
        id = Log::AddListener([this, level](LogLevel l, std::string_view t) {
            if (l == level) lines.emplace_back(t);
        });
    }
    ~LogLines() { Log::RemoveListener(id); }
    bool Has(const std::string& part) const {
        for (const auto& l : lines)
            if (l.find(part) != std::string::npos) return true;
        return false;
    }
    int id;
    std::vector<std::string> lines;
};

class ScriptRunTest : public UiFixture {
  protected:
    // Frames until the first finger goes down (or n frames pass); the frames it took.
    int FramesUntilPress(int n) {
        for (int i = 1; i <= n; ++i) {
            Frames(1);
            if (input->GetMouseButtonDown(0)) return i;
        }
        return -1;
    }
};

}  // namespace

TEST_F(ScriptRunTest, AWaitHoldsTheClockUntilItsObjectShowsOrIsGone) {
    GameObject* box = Box(scene(), "Box", Panel("NormalPanel"), {0, 0}, {100, 100});
    box->SetActive(false);
    ASSERT_TRUE(
        input->LoadScript("0.0 wait @UIRoot/NormalPanel/Box\n"
                          "0.5 tap @UIRoot/NormalPanel/Box\n"
                          "0.6 gone @Box\n"
                          "0.7 quit\n",
                          "t"));
    EXPECT_EQ(FramesUntilPress(120), -1);  // two seconds: held, nothing pressed
    box->SetActive(true);
    // The tap keeps its half second after the wait, counted from when it was met.
    const int frames = FramesUntilPress(60);
    EXPECT_GE(frames, 29);
    EXPECT_LE(frames, 32);
    Frames(30);
    EXPECT_FALSE(input->ScriptQuitRequested());  // held by "gone"
    box->SetActive(false);
    Frames(10);
    EXPECT_TRUE(input->ScriptQuitRequested());
    EXPECT_FALSE(input->ScriptRunning());
}

TEST_F(ScriptRunTest, AWaitThatTimesOutStopsTheScriptAndAsksToQuit) {
    LogLines errors(LogLevel::Error);
    ASSERT_TRUE(input->LoadScript("0.0 wait @Nothing/Here 0.25\n0.1 tap 10 10\n", "t"));
    EXPECT_EQ(FramesUntilPress(60), -1);  // the tap after the failed wait never comes
    EXPECT_TRUE(input->ScriptQuitRequested());
    EXPECT_FALSE(input->ScriptRunning());
    EXPECT_TRUE(errors.Has("@Nothing/Here still not shown after 0.2 s; the script stops"));
}

TEST_F(ScriptRunTest, ShotsAreAskedForOnceByPlainNames) {
    LogLines errors(LogLevel::Error);
    ASSERT_TRUE(
        input->LoadScript("0.0 shot first\n"
                          "0.0 shot ../outside\n"
                          "0.0 shot a/b\n"
                          "0.0 wait 10 10\n"
                          "0.1 shot second\n",
                          "t"));
    EXPECT_EQ(errors.lines.size(), 3u);  // a path is no shot name; a wait needs an object
    Frames(1);
    EXPECT_EQ(input->TakeScriptShot(), "first");
    EXPECT_EQ(input->TakeScriptShot(), "");
    Frames(6);
    EXPECT_EQ(input->TakeScriptShot(), "second");
}

TEST_F(ScriptRunTest, RowsCopiedFromOneTemplateAreReachedByIndexAmongTheShownOnes) {
    GameObject* list = scene().CreateObject("List", Panel("NormalPanel"));
    list->AddComponent<RectTransform>();
    std::vector<GameObject*> buttons;
    for (int i = 0; i < 3; ++i) {
        GameObject* row = Box(scene(), "Row", list, {0, 300.0f - 200.0f * i}, {400, 150});
        buttons.push_back(Box(scene(), "Btn", row, {0, 0}, {100, 80}));
    }
    buttons[0]->parent()->SetActive(false);  // the hidden template comes first
    EXPECT_EQ(InputScript::FindTarget("UIRoot/NormalPanel/List/Row/Btn"), buttons[1]);
    EXPECT_EQ(InputScript::FindTarget("List/Row[0]/Btn"), buttons[1]);
    EXPECT_EQ(InputScript::FindTarget("List/Row[1]/Btn"), buttons[2]);
    EXPECT_EQ(InputScript::FindTarget("List/Row[2]/Btn"), nullptr);
    // A hidden object is still found when nothing shown has the path (to be reported).
    buttons[2]->SetActive(false);
    EXPECT_EQ(InputScript::FindTarget("List/Row[1]/Btn"), buttons[2]);

    ui->Layout();
    ASSERT_TRUE(input->LoadScript("0.0 tap @List/Row[0]/Btn\n", "t"));
    ASSERT_EQ(FramesUntilPress(5), 1);
    EXPECT_EQ(input->mousePosition(), Screen({0, 100}));
}

TEST_F(ScriptRunTest, APressOnACoveredTargetIsMadeAndLoggedAsLandingOnTheCover) {
    GameObject* button = Box(scene(), "Button", Panel("NormalPanel"), {0, 0}, {200, 100});
    Box(scene(), "Label", button, {0, 0}, {100, 50});  // its own child takes the press: fine
    GameObject* cover = Box(scene(), "Cover", Panel("ModalPanel"), {200, 0}, {100, 400});
    ui->Layout();
    LogLines warnings(LogLevel::Warning);
    ASSERT_TRUE(input->LoadScript("0.0 tap @Button\n0.1 tap 30 30\n", "t"));
    Frames(3);
    EXPECT_TRUE(warnings.lines.empty());
    cover->GetComponent<RectTransform>()->SetAnchoredPosition({0, 0});
    ui->Layout();
    ASSERT_TRUE(input->LoadScript("0.0 tap @Button\n", "t"));
    EXPECT_EQ(FramesUntilPress(3), 1);  // still pressed, as a player's finger would be
    ASSERT_EQ(warnings.lines.size(), 1u);
    EXPECT_NE(warnings.lines[0].find("lands on @UIRoot/ModalPanel/Cover, not @Button"),
              std::string::npos)
        << warnings.lines[0];
}

// An in-world button under a window's button: the window's press is not the world's too.
TEST_F(ScriptRunTest, AnInWorldButtonUnderTheInterfaceDoesNotHearThePress) {
    struct Counter : Component, ColliderPointerHandler {
        void OnColliderDown(const ColliderPointerEvent&) override { ++downs; }
        void OnColliderClick(const ColliderPointerEvent&) override { ++clicks; }
        int downs = 0, clicks = 0;
    };
    CameraParams cam;
    cam.viewport = {0, 0, 1080, 1920};
    input->SetCameraProvider([cam] { return cam; });
    GameObject* marker = scene().CreateObject("Marker");
    marker->SetLocalPosition({0, 0, 10});
    marker->AddComponent<BoxCollider>()->size = {2, 2, 2};
    auto* counter = marker->AddComponent<Counter>();
    GameObject* panel = Box(scene(), "Panel", Panel("NormalPanel"), {0, 0}, {300, 300});
    Engine::Get().System<ColliderPointer>();
    ui->Layout();
    ASSERT_TRUE(input->LoadScript("0.0 tap @Marker\n", "t"));
    Frames(3);
    EXPECT_EQ(counter->downs, 0);
    EXPECT_EQ(counter->clicks, 0);
    panel->SetActive(false);
    Frames(1);
    ASSERT_TRUE(input->LoadScript("0.0 tap @Marker\n", "t"));
    Frames(3);
    EXPECT_EQ(counter->downs, 1);
    EXPECT_EQ(counter->clicks, 1);
}

TEST_F(ScriptRunTest, PointsInPercentAreTheSamePlaceAtAnySize) {
    for (glm::vec2 size : {glm::vec2(1080, 1920), glm::vec2(640, 360)}) {
        input->SetScreenSize(size);
        ASSERT_TRUE(input->LoadScript("0.0 tap 25% 75%\n", "t"));
        ASSERT_EQ(FramesUntilPress(3), 1);
        EXPECT_EQ(input->mousePosition(), glm::vec2(0.25f, 0.75f) * size);
        Frames(2);
    }
}
