/*
 * Checks when the tutorial is offered, how its steps advance and what leaving a step does to the
 * camera and the guide window. NextBaseTutorial gets the step the caller believes is current and
 * does nothing if that is wrong. Two recording seams write into one shared log, which shows the
 * order of calls across both, while Counter records the messages sent. Delayed actions need the
 * headless host to run frames before they show up in the log.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/LocalSave.h"
#include "core/Send.h"
#include "engine/host/Host.h"
#include "game/GameFixture.h"
#include "game/SeamDoubles.h"
#include "missions/IGuideWindowSeam.h"
#include "missions/ITutorialCameraSeam.h"
#include "missions/TutorialMgr.h"

namespace {
struct Counter {
    int steps = 0, changes = 0, gold = 0;
    std::vector<int> announced;  // the step each BaseTutorialStateChange announced
    void OnStep(const Payload&) {
        ++steps;
        // Reads the step while the message is being delivered, so it records what a listener would
        // see at that moment.
        announced.push_back(static_cast<int>(TutorialMgr::Instance().baseTutorialState));
    }
    void OnChange(const Payload&) { ++changes; }
    void OnGold(const Payload&) { ++gold; }
};

// The camera and the guide window as one call log.
class RecordingCameraSeam : public SeamDouble<ITutorialCameraSeam> {
  public:
    explicit RecordingCameraSeam(std::vector<std::string>& calls) : m_calls(calls) {}
    void LookAtTarget(std::optional<glm::vec3> t, float zoom) override {
        m_calls.push_back("look " + (t ? std::to_string(int(t->x)) : std::string("-")) + " " +
                          std::to_string(int(zoom)));
    }
    std::optional<glm::vec3> TargetPosition(TutorialTarget t) override {
        // Each target gets its own x, 10 for value 0, 20 for 1 and 30 for 2, so the log shows
        // which one the camera was sent to.
        return glm::vec3(10.0f * (static_cast<int>(t) + 1), 0, 0);
    }

  private:
    std::vector<std::string>& m_calls;
};

class RecordingGuideSeam : public SeamDouble<IGuideWindowSeam> {
  public:
    explicit RecordingGuideSeam(std::vector<std::string>& calls) : m_calls(calls) {}
    void NextHint() override { m_calls.push_back("hint"); }
    // The log keeps just the ui flag, x and r, cut to whole numbers; the other arguments are
    // dropped.
    void FocusTarget(bool ui, glm::vec3 p, float r, bool, glm::vec3, float) override {
        m_calls.push_back(std::string("focus ") + (ui ? "ui " : "world ") +
                          std::to_string(int(p.x)) + " " + std::to_string(int(r)));
    }
    void CloseGuideWindow() override { m_calls.push_back("close"); }

  private:
    std::vector<std::string>& m_calls;
};
}  // namespace

class TutorialMgrTest : public GameFixture {
  protected:
    void SetUp() override {
        GameFixture::SetUp();
        // The handlers are bound to the address of c, so resetting it with c = {} clears the
        // counts and keeps the registrations.
        Send::RegisterMsg<&Counter::OnStep>(SendType::BaseTutorialStateChange, &c);
        Send::RegisterMsg<&Counter::OnChange>(SendType::TutorialChange, &c);
        Send::RegisterMsg<&Counter::OnGold>(SendType::GoldChange, &c);
        camera = std::make_unique<RecordingCameraSeam>(calls);
        guide = std::make_unique<RecordingGuideSeam>(calls);
    }
    TutorialMgr& Launch() {
        TutorialMgr::Instance().Init();
        TutorialMgr::Instance().StartBattle();
        return TutorialMgr::Instance();
    }
    Counter c;
    // Declared before the two seams, which hold a reference to it, so it is destroyed after them.
    std::vector<std::string> calls;
    std::unique_ptr<RecordingCameraSeam> camera;
    std::unique_ptr<RecordingGuideSeam> guide;
    eng::HeadlessHost host{0.1};
};

TEST_F(TutorialMgrTest, OfferedOnTheFirstLaunchOnly) {
    auto& t = Launch();
    EXPECT_TRUE(t.InBaseTutorial());
    EXPECT_EQ(t.baseTutorialState, BaseTutorialState::Welcome);
    EXPECT_EQ(LocalSave::GetInt("GameCount", 0), 1);

    // The next launch, tutorial unfinished: it is not offered again.
    t.ClearMsg();
    // The same singleton launches again on the same store, where GameCount is already 1.
    c = {};
    Launch();
    EXPECT_FALSE(t.InBaseTutorial());
    EXPECT_EQ(t.TutorialID(), 2);
    EXPECT_EQ(LocalSave::GetInt("TutorialID", 0), 2);
    EXPECT_EQ(t.baseTutorialState, BaseTutorialState::None);
    EXPECT_EQ(c.changes, 1);
    EXPECT_EQ(LocalSave::GetInt("GameCount", 0), 2);
}

TEST_F(TutorialMgrTest, StepsAdvanceOnlyFromTheCurrentOneAndFinishAfterFastToTask) {
    auto& t = Launch();
    t.NextBaseTutorial(BaseTutorialState::UnlockWedding);  // not the current step
    EXPECT_EQ(t.baseTutorialState, BaseTutorialState::Welcome);
    // Welcome is 1, so each pass names the step that is current and moves on by one, ending at 10.
    for (int s = 1; s <= 9; ++s)
        t.NextBaseTutorial(static_cast<BaseTutorialState>(s));
    EXPECT_EQ(t.baseTutorialState, BaseTutorialState::FastToTask);
    t.NextBaseTutorial(BaseTutorialState::UnlockSuit);  // NextBaseTutorial(4) at step 10
    EXPECT_EQ(t.baseTutorialState, BaseTutorialState::FastToTask);

    c = {};
    calls.clear();
    t.NextBaseTutorial(BaseTutorialState::FastToTask);
    EXPECT_EQ(t.baseTutorialState, BaseTutorialState::None);
    EXPECT_FALSE(t.InBaseTutorial());
    EXPECT_EQ(t.TutorialID(), 2);
    EXPECT_EQ(c.steps, 1);
    EXPECT_EQ(c.announced, std::vector<int>{0});  // None, not the out-of-range 11
    EXPECT_EQ(c.changes, 1);
    EXPECT_EQ(c.gold, 1);
    EXPECT_EQ(calls, std::vector<std::string>{"close"});
    t.NextBaseTutorial(BaseTutorialState::None);  // never restarts it
    EXPECT_EQ(t.baseTutorialState, BaseTutorialState::None);
}

TEST_F(TutorialMgrTest, LeavingActionsDriveCameraSpotlightAndGuide) {
    auto& t = Launch();
    t.NextBaseTutorial(BaseTutorialState::Welcome);
    EXPECT_TRUE(calls.empty());
    t.NextBaseTutorial(BaseTutorialState::WaitCustomer);
    EXPECT_EQ(calls, std::vector<std::string>{"hint"});

    calls.clear();
    t.NextBaseTutorial(BaseTutorialState::UnlockWedding);
    EXPECT_EQ(calls, (std::vector<std::string>{"focus world 0 0", "look - 15"}));
    host.RunFrames(8);  // 0.8 s: to the suit area's marker
    EXPECT_EQ(calls.back(), "look 20 15");
    host.RunFrames(5);  // 0.5 s later: the spotlight circles it
    EXPECT_EQ(calls.back(), "focus world 20 150");

    calls.clear();
    t.NextBaseTutorial(BaseTutorialState::UnlockSuit);
    // 13 frames of 0.1 s cover both delays in one go, 0.8 s to the look and 0.5 s more to the
    // spotlight.
    host.RunFrames(13);
    EXPECT_EQ(calls, (std::vector<std::string>{"focus world 0 0", "look - 15", "look 30 0", "hint",
                                               "focus world 30 270"}));

    calls.clear();
    t.NextBaseTutorial(BaseTutorialState::UnlockFloor);
    t.NextBaseTutorial(BaseTutorialState::LookFamale);
    t.NextBaseTutorial(BaseTutorialState::LookMale);
    t.NextBaseTutorial(BaseTutorialState::TakePhoto);
    // No frames run here, so all four entries come straight from the calls.
    EXPECT_EQ(calls, (std::vector<std::string>{"look 30 10", "hint", "focus ui 0 0", "hint"}));
}

TEST_F(TutorialMgrTest, CashChangesOutsideTheTutorialRecheckIt) {
    LocalSave::SetInt("TutorialID", 2);
    auto& t = Launch();
    // The saved id 2 means the tutorial is over, so this step contradicts it; the GoldChange
    // message makes the manager check again and clear the step.
    t.baseTutorialState = BaseTutorialState::Welcome;  // stale
    Send::SendMsg(SendType::GoldChange);
    EXPECT_EQ(t.baseTutorialState, BaseTutorialState::None);
}
