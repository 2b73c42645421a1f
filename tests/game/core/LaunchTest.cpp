/*
 * Boots the whole game on a headless host, in steps of 0.1 s, and follows it from the loading
 * state into the main state. The fixture replaces the window hooks with recorders before the first
 * frame, so the windows opened and the groups closed by the boot land in vectors that the tests
 * compare. RunFrames moves game time on, and frame counts stand for seconds. The tests then read
 * the singletons, the log and the recorded hooks to see what the boot, a state switch, a focus
 * change or a quit has done.
 */
#include <gtest/gtest.h>

#include "core/BattleMgr.h"
#include "core/CoDelegator.h"
#include "core/GameApp.h"
#include "core/GameHooks.h"
#include "core/GameStateMgr.h"
#include "core/Launch.h"
#include "core/LoadingGate.h"
#include "core/Send.h"
#include "core/SoundMgr.h"
#include "core/ToolMgr.h"
#include "engine/host/Host.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenManager.h"
#include "game/GameFixture.h"

namespace {
// Registered on the bus by address, so it has to stay alive while messages can still arrive.
struct SaveCounter {
    int saves = 0, focus = 0;
    void OnSave(const Payload&) { ++saves; }
    void OnFocus(const Payload&) { ++focus; }
};
}  // namespace

class LaunchTest : public GameFixture {
  protected:
    void SetUp() override {
        GameFixture::SetUp();
        host.SetApp(&app);
        auto& hooks = GameHooks::Instance();
        // Set before a frame runs, because the very first frame already opens LoadingWindow and
        // closes groups 0 to 4.
        hooks.openWindow = [this](const std::string& w) { opened.push_back(w); };
        hooks.closeGroupWindow = [this](int g) { closed.push_back(g); };
    }
    // The boot plugs the real offline manager in; watch the hook from then on.
    void WatchPauses() {
        // The old hook is copied out first and captured by value. The slot is about to hold the
        // wrapper itself, so reading the slot at call time would recurse.
        auto real = GameHooks::Instance().offlinePause;
        GameHooks::Instance().offlinePause = [this, real](bool p) {
            pauses.push_back(p);
            if (real) real(p);
        };
    }
    // Declared before host, which is given a pointer to it, so it is destroyed after host.
    GameApp app;
    // Seconds per frame: ten frames make one second of game time.
    eng::HeadlessHost host{0.1};
    std::vector<std::string> opened;
    std::vector<int> closed;
    std::vector<bool> pauses;
};

// Walks the first loading in frame counts: 1, then 24, 29 and 31 frames in all, with the switch to
// Main expected between 2.9 s and 3.1 s.
TEST_F(LaunchTest, BootsThroughLoadingIntoMainAfterThreeSeconds) {
    host.RunFrames(1);
    EXPECT_TRUE(log.Has(" Launch Awake Begin......"));
    EXPECT_TRUE(log.Has(" Factory Version:1.3.2"));
    EXPECT_EQ(GameStateMgr::Instance().curState, GameState::Loading);
    EXPECT_EQ(opened, std::vector<std::string>{"LoadingWindow"});
    EXPECT_EQ(closed, (std::vector<int>{0, 1, 2, 3, 4}));
    host.RunFrames(23);
    EXPECT_TRUE(Launch::Instance().isInit);  // tables and managers ready before the gate opens
    WatchPauses();
    EXPECT_EQ(BattleMgr::Instance().state, BattleState::Wait);
    host.RunFrames(5);  // 2.9 s of loading
    EXPECT_EQ(GameStateMgr::Instance().curState, GameState::Loading);
    // Now 31 frames, or 3.1 s, which is past the three-second gate with a frame to spare.
    host.RunFrames(2);
    EXPECT_EQ(GameStateMgr::Instance().curState, GameState::Main);
    EXPECT_EQ(GameStateMgr::Instance().preState, GameState::Loading);
    // A first start is in the tutorial, so the guide opens with the main windows.
    EXPECT_EQ(opened, (std::vector<std::string>{"LoadingWindow", "MainWindow", "TopDataWindow",
                                                "GuideWindow"}));
    EXPECT_EQ(BattleMgr::Instance().state, BattleState::Game);
    EXPECT_EQ(pauses, std::vector<bool>{false});  // StartBattle resumes offline earnings
    // The first loading shortens the limit for later ones; the next test relies on this 1.5 s.
    EXPECT_FLOAT_EQ(LoadingGate::Instance().limitTime, 1.5f);

    // Component singletons sit on the boot object, which survives scene unloads.
    auto* launchObj = Launch::Instance().gameObject();
    EXPECT_TRUE(launchObj->persistent());
    EXPECT_NE(launchObj->GetComponent<CoDelegator>(), nullptr);
    EXPECT_NE(launchObj->GetComponent<SoundMgr>(), nullptr);
    EXPECT_TRUE(eng::Engine::Get().Display().neverSleep);
}

TEST_F(LaunchTest, SecondLoadingIsShorterAndBattleKeepsTicking) {
    int ticks = 0;
    GameHooks::Instance().battleUpdates.push_back({"count", [&ticks](float) { ++ticks; }});
    // 4 s is enough to pass the first loading, so the switch below starts a second one.
    host.RunFrames(40);
    ASSERT_EQ(GameStateMgr::Instance().curState, GameState::Main);
    const int before = ticks;
    GameStateMgr::Instance().SwitchState(GameState::Loading);
    // 1.4 s is still inside the 1.5 s limit; the two frames further down bring it to 1.6 s and
    // open the gate.
    host.RunFrames(14);
    EXPECT_EQ(GameStateMgr::Instance().curState, GameState::Loading);
    EXPECT_GT(ticks, before);  // the shop keeps ticking behind a world change
    host.RunFrames(2);
    EXPECT_EQ(GameStateMgr::Instance().curState, GameState::Main);
}

TEST_F(LaunchTest, NothingTicksBeforeTheFirstMain) {
    int ticks = 0;
    GameHooks::Instance().battleUpdates.push_back({"count", [&ticks](float) { ++ticks; }});
    // 2 s of the three-second first loading, so Main has not been reached.
    host.RunFrames(20);
    EXPECT_EQ(ticks, 0);
}

// A switch to the current state logs a complaint but still runs the state's entry work, so the
// loading window opens a second time.
TEST_F(LaunchTest, SameStateIsReportedAndStillPerformed) {
    host.RunFrames(1);
    // Drops the window opened by the boot, leaving just the one from the repeated switch.
    opened.clear();
    GameStateMgr::Instance().SwitchState(GameState::Loading);
    EXPECT_TRUE(log.Has("The Same State, Please Check Code"));
    EXPECT_EQ(opened, std::vector<std::string>{"LoadingWindow"});
    // 9 is cast in as a value with no state behind it: the switch logs it and returns.
    GameStateMgr::Instance().SwitchState(static_cast<GameState>(9));
    EXPECT_TRUE(log.Contains("Undefined:"));
}

TEST_F(LaunchTest, FocusAndQuitSave) {
    SaveCounter c;
    Send::RegisterMsg<&SaveCounter::OnSave>(SendType::SaveGame, &c);
    Send::RegisterMsg<&SaveCounter::OnFocus>(SendType::FocusOn, &c);
    host.RunFrames(1);
    // Called after the first frame, since the boot installs its own pause hook there and would
    // overwrite the wrapper.
    WatchPauses();
    host.PostFocus(false);
    // Posted again before a frame has run: the two losses are not merged into one.
    host.PostFocus(false);
    host.RunFrames(1);
    EXPECT_EQ(c.saves, 2);  // losing focus twice saves twice
    host.PostFocus(true);
    host.RunFrames(1);
    EXPECT_EQ(c.saves, 2);  // gaining focus never saves
    EXPECT_EQ(c.focus, 1);
    host.RequestQuit();
    host.RunFrames(1);
    EXPECT_EQ(c.saves, 3);
    // In order: two focus losses pause twice, the gain resumes, and the quit pauses again.
    EXPECT_EQ(pauses, (std::vector<bool>{true, true, false, true}));
}

TEST_F(LaunchTest, DelayCallBackWaitsScaledSeconds) {
    host.RunFrames(1);
    int called = 0;
    ToolMgr::DelayCallBack([&called] { ++called; }, 1.0f);
    ToolMgr::DelayCallBack(nullptr, 0.5f);  // a null callback is skipped
    // 0.9 s: too early for the 1 s callback, but past the 0.5 s of the null one, so calling that
    // would fail here. The tenth frame completes the second.
    host.RunFrames(9);
    EXPECT_EQ(called, 0);
    host.RunFrames(1);
    EXPECT_EQ(called, 1);
}

namespace {
// A component type used by this test alone, so no instance of it exists beforehand.
struct Probe : SingletonComponent<Probe> {};
}  // namespace

// The first Instance call creates an object named after the type. A second component of that type
// logs a message and its object is removed, while the first instance stays in place.
TEST_F(LaunchTest, ComponentSingletonCreatesItsObjectAndRemovesDuplicates) {
    Probe& p = Probe::Instance();
    EXPECT_EQ(p.gameObject()->name(), TypeNameOf<Probe>());
    auto* extra = eng::Engine::Get().GetScene().CreateObject("extra");
    extra->AddComponent<Probe>();
    EXPECT_TRUE(log.Contains("has instance destory"));
    // An update of zero length: the duplicate's object is gone afterwards without any game time
    // passing.
    eng::Engine::Get().System<eng::TweenManager>().Update(0.0f, 0.0f);
    EXPECT_EQ(eng::Engine::Get().GetScene().Find("extra"), nullptr);
    EXPECT_EQ(&Probe::Instance(), &p);
}
