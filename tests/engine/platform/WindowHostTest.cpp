/*
 * Runs the window host on a small hidden window and checks what passes between SDL and the engine:
 * events to the app and to listeners, window coordinates to screen points, display settings to the
 * window, and F1 to the developer console. Most tests push events into SDL's queue and call Step,
 * which pumps them. The console hooks and the haptics are tested at the end without a window.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <vector>

#include "OffscreenHost.h"
#include "engine/base/Log.h"
#include "engine/core/Screen.h"
#include "engine/platform/DevConsole.h"
#include "engine/platform/Haptics.h"

using namespace eng;
using eng::test::kHeight;
using eng::test::kWidth;

namespace {

// Keeps the focus changes in order and counts the quits, so a test can tell a missing call from a
// repeated or swapped one.
struct RecordingApp : HostApp {
    std::vector<bool> focus;
    int quits = 0;
    void OnFocusChanged(bool f) override { focus.push_back(f); }
    void OnQuit() override { ++quits; }
};

void PushWindowEvent(WindowHost& host, SDL_WindowEventID id) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = static_cast<Uint8>(id);
    // Carries the id of the host's own window, as a real event from the window system would.
    e.window.windowID = SDL_GetWindowID(host.GetWindow().Handle());
    SDL_PushEvent(&e);
}

void PushKey(SDL_Keycode key) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = key;
    e.key.state = SDL_PRESSED;
    SDL_PushEvent(&e);
}

using WindowHostTest = eng::test::OffscreenHostTest;

}  // namespace

TEST_F(WindowHostTest, FocusAndQuitFromTheEventPumpReachTheApp) {
    RecordingApp app;
    host->SetApp(&app);
    host->Step(1.0 / 60);
    app.focus.clear();  // whatever the window system said on opening
    PushWindowEvent(*host, SDL_WINDOWEVENT_FOCUS_LOST);
    PushWindowEvent(*host, SDL_WINDOWEVENT_FOCUS_GAINED);
    // Step returns true while the host should go on.
    EXPECT_TRUE(host->Step(1.0 / 60));
    EXPECT_EQ(app.focus, (std::vector<bool>{false, true}));

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    // The quit is already in the queue, so the loop ends by itself; without it this call would not
    // return.
    EXPECT_EQ(host->Run(), 0);  // returns once the quit is seen
    EXPECT_EQ(app.quits, 1);
    EXPECT_TRUE(host->QuitRequested());
}

TEST_F(WindowHostTest, ListenersSeeEveryEventUntilRemoved) {
    int seen = 0;
    const int id = host->AddEventListener([&seen](const SDL_Event& e) {
        if (e.type == SDL_USEREVENT) ++seen;
    });
    SDL_Event user{};
    user.type = SDL_USEREVENT;
    SDL_PushEvent(&user);
    // SDL copies the event when it is pushed, so the same variable can be queued twice and counts
    // as two.
    SDL_PushEvent(&user);
    host->Step(1.0 / 60);
    EXPECT_EQ(seen, 2);
    host->RemoveEventListener(id);
    SDL_PushEvent(&user);
    host->Step(1.0 / 60);
    EXPECT_EQ(seen, 2);
}

TEST_F(WindowHostTest, ScreenPointsStartBottomLeftAndTheScreenFollowsTheWindow) {
    Window& w = host->GetWindow();
    ASSERT_EQ(w.DrawableSize(), glm::ivec2(kWidth, kHeight));
    // A mouse position names a whole pixel and maps to its centre, hence the halves: the top-left
    // one becomes (0.5, 239.5). Fingers give fractions of the window, so their corners land on the
    // outer edges without a half.
    EXPECT_EQ(w.ToScreenPoint(0, 0), glm::vec2(0.5f, kHeight - 0.5f));  // top-left pixel
    EXPECT_EQ(w.ToScreenPoint(kWidth - 1, kHeight - 1), glm::vec2(kWidth - 0.5f, 0.5f));
    EXPECT_EQ(w.FingerToScreenPoint(0, 0), glm::vec2(0, kHeight));
    EXPECT_EQ(w.FingerToScreenPoint(1, 1), glm::vec2(kWidth, 0));
    host->Step(1.0 / 60);
    const Screen& screen = Engine::Get().System<Screen>();
    EXPECT_EQ(screen.width(), kWidth);
    EXPECT_EQ(screen.height(), kHeight);
    EXPECT_EQ(screen.orientation(), ScreenOrientation::Landscape);
}

TEST_F(WindowHostTest, PortraitSwapsTheSidesAndDisplaySettingsAreApplied) {
    WindowHostOptions o = eng::test::OffscreenOptions();
    o.window.portrait = true;
    // Opens the host a second time, over the window the fixture made, with the sides swapped: 240
    // wide and 320 high.
    ASSERT_TRUE(host->Open(o));
    host->Step(1.0 / 60);
    EXPECT_EQ(Engine::Get().System<Screen>().orientation(), ScreenOrientation::Portrait);
    EXPECT_EQ(host->GetWindow().DrawableSize(), glm::ivec2(kHeight, kWidth));

    DisplaySettings& d = Engine::Get().Display();
    d.neverSleep = true;
    d.vSyncCount = 0;
    // The host looks at the settings during Step and clears this flag once it has applied them.
    // Later changes need the flag set again, as below.
    d.changed = true;
    host->Step(1.0 / 60);
    EXPECT_FALSE(d.changed);
    EXPECT_EQ(host->GetWindow().VSync(), 0);
    EXPECT_FALSE(SDL_IsScreenSaverEnabled());
    d.neverSleep = false;
    d.changed = true;
    host->Step(1.0 / 60);
    // The screen saver state belongs to SDL as a whole, so this also leaves it switched on for
    // later tests.
    EXPECT_TRUE(SDL_IsScreenSaverEnabled());
}

TEST_F(WindowHostTest, F1TogglesTheConsoleOnlyWhereItIsAllowed) {
    DevConsole& console = Engine::Get().System<DevConsole>();
    ASSERT_FALSE(console.allowed());  // the fixture opens without --dev
    // Pressed once while forbidden, then again after permission is given. The first press must
    // leave no trace, or the second would hide the console instead of showing it.
    PushKey(SDLK_F1);
    host->Step(1.0 / 60);
    EXPECT_FALSE(console.visible());
    console.SetAllowed(true);
    PushKey(SDLK_F1);
    host->Step(1.0 / 60);
    EXPECT_TRUE(console.visible());
    host->Step(1.0 / 60);  // drawn with its windows
    PushKey(SDLK_F1);
    host->Step(1.0 / 60);
    EXPECT_FALSE(console.visible());
}

TEST(DevConsole, HooksRunByLabelAndGoAway) {
    Engine::Reset();
    DevConsole& console = Engine::Get().System<DevConsole>();
    int cash = 0;
    float speed = 1;
    const int add = console.AddButton("Add cash", [&cash] { cash += 1000; });
    console.AddSlider(
        "Walk speed", 0, 5, [&speed] { return speed; }, [&speed](float v) { speed = v; });
    // Press looks a button up by its label, runs it at once and tells whether one was found.
    EXPECT_TRUE(console.Press("Add cash"));
    EXPECT_EQ(cash, 1000);
    EXPECT_FALSE(console.Press("Walk speed"));  // a slider, not a button
    EXPECT_FALSE(console.Press("Add diamonds"));
    EXPECT_EQ(console.Labels(), (std::vector<std::string>{"Add cash", "Walk speed"}));
    console.Remove(add);
    EXPECT_FALSE(console.Press("Add cash"));
    EXPECT_EQ(cash, 1000);
    // A hook may remove itself while it runs.
    int once = 0;
    // Declared before the hook, which captures it by reference: the id is known only after
    // AddButton returns, and the hook reads it later, when pressed.
    int self = 0;
    self = console.AddButton("Once", [&] {
        ++once;
        console.Remove(self);
    });
    EXPECT_TRUE(console.Press("Once"));
    EXPECT_FALSE(console.Press("Once"));
    EXPECT_EQ(once, 1);
    console.SetAllowed(false);
    // Without permission a request to show the console has no effect.
    console.SetVisible(true);
    EXPECT_FALSE(console.visible());
    Engine::Reset();
}

TEST(Haptics, APulseIsLoggedAndCounted) {
    Engine::Reset();
    std::vector<std::string> lines;
    const int id =
        Log::AddListener([&lines](LogLevel, std::string_view t) { lines.emplace_back(t); });
    Engine::Get().System<Haptics>().Play(HapticPreset::LightImpact);
    // Removed before the checks, so the one line counted below can come only from fetching the
    // haptics and playing the pulse.
    Log::RemoveListener(id);
    EXPECT_EQ(Engine::Get().System<Haptics>().PlayCount(), 1u);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("LightImpact"), std::string::npos);
    Engine::Reset();
}
