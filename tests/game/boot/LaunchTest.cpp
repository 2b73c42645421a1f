/*
 * Boots the whole game on a headless host that advances 0.1 s a frame and checks what has happened
 * by which frame: loading, the init steps, the main state, input, focus loss and quitting.
 * Progress is read from the singletons, the captured log and doubles in the seam slots, which go
 * in after the fresh world and leave before it is destroyed. Frame counts stand for time, so 40
 * frames are 4 s, enough to pass the 3 s first loading. Two doubles can throw on request, to show
 * that one failing step does not stop the rest.
 */
#include <gtest/gtest.h>

#include "boot/GameApp.h"
#include "boot/Launch.h"
#include "core/BattleMgr.h"
#include "core/CoDelegator.h"
#include "core/GameStateMgr.h"
#include "core/IOfflineSeam.h"
#include "core/LoadingGate.h"
#include "core/Send.h"
#include "core/SoundMgr.h"
#include "core/ToolMgr.h"
#include "engine/host/Host.h"
#include "engine/input/InputSystem.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenManager.h"
#include "game/GameFixture.h"
#include "game/SeamDoubles.h"
#include "world/FactoryViewMgr.h"
#include "world/WorldStats.h"
#include "world/camera/CameraViewMgr.h"
#include "world/camera/NullAreaWindowSeam.h"

namespace {
// Registered with Send by address; the payloads are ignored, only the arrival of a message counts.
struct SaveCounter {
    int saves = 0, focus = 0;
    void OnSave(const Payload&) { ++saves; }
    void OnFocus(const Payload&) { ++focus; }
};

// Records the pauses and passes them on to what was wired before it.
class WatchingOfflineSeam : public IOfflineSeam {
  public:
    // m_next is read before Set puts this object in the slot. The other way round it would point
    // at this object, and OnPause would call itself without end.
    WatchingOfflineSeam() : m_next(&Seam<IOfflineSeam>::Get()) { Seam<IOfflineSeam>::Set(this); }
    ~WatchingOfflineSeam() override { Seam<IOfflineSeam>::Unset(this); }
    void OnPause(bool paused) override {
        // Noted before the throw, so a failing pause still shows in the list although it is not
        // passed on.
        pauses.push_back(paused);
        if (throws) throw std::runtime_error("pause failed");
        m_next->OnPause(paused);
    }
    std::vector<bool> pauses;
    bool throws = false;

  private:
    IOfflineSeam* m_next;
};

// Answers the camera's window count on every press, and can throw from it.
class ThrowingWindowCountSeam : public SeamDouble<IAreaWindowSeam, NullAreaWindowSeam> {
  public:
    int OpenWindowCount() override {
        // Counted before the throw, so failed calls are included: three that throw and one that
        // returns make 4.
        ++calls;
        if (throws) throw std::runtime_error("view broke");
        return 0;
    }
    int calls = 0;
    bool throws = false;
};
}  // namespace

class LaunchTest : public GameFixture {
  protected:
    void SetUp() override {
        GameFixture::SetUp();
        host.SetApp(&app);
        // After the fresh world, which empties every seam slot.
        windows = std::make_unique<RecordingWindowSeam>();
        world = std::make_unique<ThrowingWindowCountSeam>();
    }
    // The boot wires the real offline manager in; watch the seam from then on.
    void WatchPauses() { offline = std::make_unique<WatchingOfflineSeam>(); }
    // Usable only after WatchPauses; until then offline is null.
    const std::vector<bool>& pauses() const { return offline->pauses; }
    void TearDown() override {
        // The doubles go in reverse order of creation, before the world whose seam slots their
        // destructors touch is torn down.
        offline.reset();
        world.reset();
        windows.reset();
        GameFixture::TearDown();
    }
    GameApp app;
    eng::HeadlessHost host{0.1};
    std::unique_ptr<RecordingWindowSeam> windows;
    std::unique_ptr<ThrowingWindowCountSeam> world;
    // A press on the screen, seen by the camera's step in the next frames.
    void Press() {
        // Both events are sent before a frame runs, so a test needs two frames to see the press
        // and then the release handled.
        auto& input = eng::Engine::Get().System<eng::InputSystem>();
        input.PointerDown(0, {640, 360});
        input.PointerUp(0, glm::vec2(640, 360));
    }
    std::unique_ptr<WatchingOfflineSeam> offline;
    const std::vector<std::string>& opened() const { return windows->opened; }
    const std::vector<int>& closed() const { return windows->closed; }
};

TEST_F(LaunchTest, BootsThroughLoadingIntoMainAfterThreeSeconds) {
    host.RunFrames(1);
    EXPECT_TRUE(log.Has(" Launch Awake Begin......"));
    EXPECT_TRUE(log.Has(" Factory Version:1.3.2"));
    EXPECT_EQ(GameStateMgr::Instance().curState, GameState::Loading);
    EXPECT_EQ(opened(), std::vector<std::string>{"LoadingWindow"});
    EXPECT_EQ(closed(), (std::vector<int>{0, 1, 2, 3, 4}));
    // Brings the count to 24 frames, or 2.4 s: the init steps must be done while the loading state
    // still holds.
    host.RunFrames(23);
    EXPECT_TRUE(Launch::Instance().isInit);  // tables and managers ready before the gate opens
    WatchPauses();
    EXPECT_EQ(BattleMgr::Instance().state, BattleState::Wait);
    host.RunFrames(5);  // 2.9 s of loading
    EXPECT_EQ(GameStateMgr::Instance().curState, GameState::Loading);
    // Frames 30 and 31 carry the time from 2.9 s past the 3 s limit. Running two frames keeps the
    // check independent of whether thirty summed steps of 0.1 reach exactly 3.
    host.RunFrames(2);
    EXPECT_EQ(GameStateMgr::Instance().curState, GameState::Main);
    EXPECT_EQ(GameStateMgr::Instance().preState, GameState::Loading);
    // A first start is in the tutorial, so the guide opens with the main windows.
    EXPECT_EQ(opened(), (std::vector<std::string>{"LoadingWindow", "MainWindow", "TopDataWindow",
                                                  "GuideWindow"}));
    EXPECT_EQ(BattleMgr::Instance().state, BattleState::Game);
    EXPECT_EQ(pauses(), std::vector<bool>{false});  // StartBattle resumes offline earnings
    // Once the first loading is over the limit stands at 1.5 s, which applies to the next one.
    EXPECT_FLOAT_EQ(LoadingGate::Instance().limitTime, 1.5f);

    // Component singletons sit on the boot object, which survives scene unloads.
    auto* launchObj = Launch::Instance().gameObject();
    EXPECT_TRUE(launchObj->persistent());
    EXPECT_NE(launchObj->GetComponent<CoDelegator>(), nullptr);
    EXPECT_NE(launchObj->GetComponent<SoundMgr>(), nullptr);
    EXPECT_TRUE(eng::Engine::Get().Display().neverSleep);
}

TEST_F(LaunchTest, SecondLoadingIsShorterAndBattleKeepsTicking) {
    host.RunFrames(40);
    ASSERT_EQ(GameStateMgr::Instance().curState, GameState::Main);
    const double before = WorldStats::Instance().seconds;
    GameStateMgr::Instance().SwitchState(GameState::Loading);
    // 14 frames are 1.4 s, just short of the 1.5 s limit; the two frames further down make 1.6 s
    // and open the gate.
    host.RunFrames(14);
    EXPECT_EQ(GameStateMgr::Instance().curState, GameState::Loading);
    // The shop keeps ticking behind a world change.
    EXPECT_GT(WorldStats::Instance().seconds, before);
    host.RunFrames(2);
    EXPECT_EQ(GameStateMgr::Instance().curState, GameState::Main);
}

TEST_F(LaunchTest, NothingTicksBeforeTheFirstMain) {
    // Twenty frames are 2 s, still inside the first loading. The press comes halfway, leaving ten
    // frames in which a running camera step would have asked for the window count.
    host.RunFrames(10);
    Press();
    host.RunFrames(10);
    EXPECT_EQ(WorldStats::Instance().seconds, 0.0);
    EXPECT_EQ(world->calls, 0);  // the camera did not see the press
}

TEST_F(LaunchTest, InitLogicRunsTheManagersInTheirFixedOrder) {
    host.RunFrames(24);
    ASSERT_TRUE(Launch::Instance().isInit);
    // The whole list is compared in order, so an init step that is added, dropped or moved has to
    // be changed here too.
    const std::vector<std::string> order = {
        "LanguageMgr.Init", "SettingsMgr.Init",      "ObjectPool.Init",  "TimeMgr.Init",
        "BattleMgr.Init",   "GradeMgr.Init",         "CurrencyMgr.Init", "BoostMgr.Init",
        "SpinMgr.Init",     "OfflineMgr.Init",       "ResearchMgr.Init", "MissionMgr.Init",
        "TutorialMgr.Init", "FactoryMgr.Init",       "RateMgr.Init",     "NoAdsMgr.Init",
        "MyAdManager.Init", "MyIAPManager.InitData", "ShopMgr.Init",     "DoubleRVMgr.Init",
        "InitView"};
    EXPECT_EQ(Launch::Instance().InitOrder(), order);
    // The camera hangs its rig in the scene; the world view was initialized after it.
    ASSERT_NE(SampleView::CameraViewMgr::Instance().rig(), nullptr);
    EXPECT_TRUE(log.Contains("camera rig at "));
    EXPECT_TRUE(SampleView::FactoryViewMgr::HasInstance());
    // The log numbers the steps from 1: FactoryMgr.Init has index 13 in the list above and is
    // logged as 14.
    EXPECT_TRUE(log.Has("InitLogic 14: FactoryMgr.Init"));
    EXPECT_TRUE(log.Has("InitLogic done"));
}

TEST_F(LaunchTest, AThrowingStepIsLoggedAndTheFrameAndTheNextFramesRun) {
    host.RunFrames(40);
    ASSERT_EQ(GameStateMgr::Instance().curState, GameState::Main);
    world->throws = true;
    // The three rounds below run six frames, 0.6 s in all. If the camera's exception cost the
    // world view its step in a frame, the time would fall short of that.
    const double worldSeconds = WorldStats::Instance().seconds;
    for (int i = 0; i < 3; ++i) {
        Press();
        host.RunFrames(2);  // the press, then its release
    }
    EXPECT_EQ(log.Count("exception in step CameraViewMgr.Update: view broke"), 3);
    // The world view's step before it ran in every frame.
    EXPECT_NEAR(WorldStats::Instance().seconds, worldSeconds + 0.6, 1e-6);
    // A step that failed is not switched off: with the fault gone the camera asks for the window
    // count again, and no further exception is logged.
    world->throws = false;
    Press();
    host.RunFrames(2);
    EXPECT_EQ(log.Count("exception in step CameraViewMgr.Update: view broke"), 3);
    EXPECT_EQ(world->calls, 4);
}

TEST_F(LaunchTest, AThrowingInitIsLoggedAndTheBootStillOpensTheGame) {
    // Whatever the camera's start throws (here: from the log line it writes) is contained.
    const int id = eng::Log::AddListener([](eng::LogLevel, std::string_view t) {
        if (t.starts_with("camera rig at ")) throw std::runtime_error("no camera");
    });
    // The exception leaves the log call inside InitView and is caught around that step. The line
    // reporting it begins with other words, so the listener does not throw a second time.
    host.RunFrames(40);
    // No destructor removes this listener as LogCapture's does, so it is taken out by hand, before
    // the checks.
    eng::Log::RemoveListener(id);
    EXPECT_TRUE(log.Has("exception in init InitView: no camera"));
    EXPECT_TRUE(Launch::Instance().isInit);
    EXPECT_EQ(GameStateMgr::Instance().curState, GameState::Main);
}

TEST_F(LaunchTest, AThrowingPauseStillSaves) {
    SaveCounter c;
    Send::RegisterMsg<&SaveCounter::OnSave>(SendType::SaveGame, &c);
    host.RunFrames(1);
    WatchPauses();
    // Losing focus and quitting both report a pause, and both reports now fail. Each must still be
    // followed by its save, which gives two saves and two logged exceptions.
    offline->throws = true;
    host.PostFocus(false);
    host.RunFrames(1);
    host.RequestQuit();
    host.RunFrames(1);
    EXPECT_EQ(c.saves, 2);
    EXPECT_EQ(log.Count("exception in step OfflineMgr.OnPause: pause failed"), 2);
}

TEST_F(LaunchTest, SameStateIsReportedAndStillPerformed) {
    host.RunFrames(1);
    // Forgets the window opened by the first frame, so that the check below sees only what the
    // repeated switch opens.
    windows->opened.clear();
    GameStateMgr::Instance().SwitchState(GameState::Loading);
    EXPECT_TRUE(log.Has("The Same State, Please Check Code"));
    EXPECT_EQ(opened(), std::vector<std::string>{"LoadingWindow"});
    // The cast makes a value the state switch does not know, which ends in a log line rather than
    // a failure.
    GameStateMgr::Instance().SwitchState(static_cast<GameState>(9));
    EXPECT_TRUE(log.Contains("Undefined:"));
}

TEST_F(LaunchTest, FocusAndQuitSave) {
    SaveCounter c;
    Send::RegisterMsg<&SaveCounter::OnSave>(SendType::SaveGame, &c);
    Send::RegisterMsg<&SaveCounter::OnFocus>(SendType::FocusOn, &c);
    host.RunFrames(1);
    WatchPauses();
    host.PostFocus(false);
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
    // Two losses of focus, one return, then the quit, which pauses just as a loss of focus does.
    EXPECT_EQ(pauses(), (std::vector<bool>{true, true, false, true}));
}

TEST_F(LaunchTest, DelayCallBackWaitsScaledSeconds) {
    host.RunFrames(1);
    int called = 0;
    ToolMgr::DelayCallBack([&called] { ++called; }, 1.0f);
    ToolMgr::DelayCallBack(nullptr, 0.5f);  // a null callback is skipped
    // Nine frames reach 0.9 s, short of the one second asked for; the tenth completes it and runs
    // the callback once.
    host.RunFrames(9);
    EXPECT_EQ(called, 0);
    host.RunFrames(1);
    EXPECT_EQ(called, 1);
}

namespace {
// Adds nothing to its base, so the test sees only how the base creates and guards the instance.
struct Probe : SingletonComponent<Probe> {};
}  // namespace

TEST_F(LaunchTest, ComponentSingletonCreatesItsObjectAndRemovesDuplicates) {
    Probe& p = Probe::Instance();
    EXPECT_EQ(p.gameObject()->name(), TypeNameOf<Probe>());
    auto* extra = eng::Engine::Get().GetScene().CreateObject("extra");
    extra->AddComponent<Probe>();
    EXPECT_TRUE(log.Contains("has instance destory"));
    // The duplicate takes its whole object with it: after an update that advances no time, "extra"
    // can no longer be found, while the first instance stays in place.
    eng::Engine::Get().System<eng::TweenManager>().Update(0.0f, 0.0f);
    EXPECT_EQ(eng::Engine::Get().GetScene().Find("extra"), nullptr);
    EXPECT_EQ(&Probe::Instance(), &p);
}
