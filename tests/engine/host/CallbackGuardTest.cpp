/*
 * Runs one parameterised test over a table of callback kinds. A row's arm function plants a
 * callback that throws "boom", either as a flag on the app or as an object in the engine, and the
 * host then runs ten frames. The fixture gathers error lines through a log listener, and the test
 * compares the first with the origin named in the row. The app's frame count shows whether the
 * loop survived. Throwing on quit has its own test, because there the run is meant to end rather
 * than go on.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/anim/AnimEventRelay.h"
#include "engine/anim/AnimationEvent.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/host/Host.h"
#include "engine/input/InputSystem.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"

// Every kind of callback the engine runs into game code: one that throws is logged with where
// it came from, and the frame loop goes on.

using namespace eng;

namespace {

// The noreturn mark lets the lambdas below that declare an optional as their result call this and
// have no return statement.
[[noreturn]] void Boom() {
    throw std::runtime_error("boom");
}

// Counts frames; any of its entry points can be made to throw.
class CountingApp : public HostApp {
  public:
    bool throwOnStart = false, throwOnFrame = false, throwOnFocus = false, throwOnQuit = false;
    int frames = 0;

    void OnStart() override {
        if (throwOnStart) Boom();
    }
    // Counts before it may throw, so a frame that fails is still counted and the AppFrame row
    // reaches ten like the others.
    void OnFrame() override {
        ++frames;
        if (throwOnFrame) Boom();
    }
    void OnFocusChanged(bool) override {
        if (throwOnFocus) Boom();
    }
    void OnQuit() override {
        if (throwOnQuit) Boom();
    }
};

// The AppStart-style rows name a fixed origin, but this one expects the type's own name with its
// namespace, so renaming or moving the class changes the expected text in the table.
class ThrowingSystem : public EngineSystem {
  public:
    void Update(const FrameTime&) override { Boom(); }
};

class ThrowingListener : public Component, public AnimationEventListener {
  public:
    void OnAnimationEvent(const AnimationEvent&) override { Boom(); }
};

// Start runs a routine up to its first wait, so the wait puts the throw in a later tick of the
// frame loop instead of inside the arm function's call to Start.
Routine FailsOnSecondFrame() {
    co_await NextFrame();
    Boom();
}

// A clip that raises a plain event right at its start.
const char* kClip = R"({
  "clips": [{"name": "flash", "length": 1.0, "loop": true, "events": [{"time": 0.1}]}],
  "states": [{"name": "Flash", "clip": "flash"}], "entry": "Flash"})";

struct Case {
    const char* name;
    // Called once the app is set on the host and before the first frame. It may only set up the
    // throw, or cause it at once as the button and input rows do; in that case the exception must
    // be caught before it gets back to the test.
    std::function<void(CountingApp&, HeadlessHost&)> arm;
    const char* origin;  // expected in "exception in <origin>: boom"
};

class CallbackGuard : public ::testing::TestWithParam<Case> {
  protected:
    // Resets the engine before listening, so errors logged by the reset itself are not taken for
    // the test's own.
    void SetUp() override {
        Engine::Reset();
        m_log = Log::AddListener([this](LogLevel l, std::string_view t) {
            if (l == LogLevel::Error) errors.emplace_back(t);
        });
    }
    // The listener holds a pointer to this fixture, so it is removed before the fixture goes away
    // and before the reset can log anything more.
    void TearDown() override {
        Log::RemoveListener(m_log);
        Engine::Reset();
    }
    std::vector<std::string> errors;

  private:
    int m_log = 0;
};

const Case kCases[] = {
    {"AppStart", [](CountingApp& a, HeadlessHost&) { a.throwOnStart = true; }, "app start"},
    {"AppFrame", [](CountingApp& a, HeadlessHost&) { a.throwOnFrame = true; }, "app frame"},
    {"AppFocus",
     [](CountingApp& a, HeadlessHost& h) {
         a.throwOnFocus = true;
         h.PostFocus(false);
     },
     "app focus"},
    {"EngineSystem", [](CountingApp&, HeadlessHost&) { Engine::Get().System<ThrowingSystem>(); },
     "system (anonymous namespace)::ThrowingSystem"},
    {"Routine",
     [](CountingApp&, HeadlessHost&) {
         Engine::Get().Routines().Start(FailsOnSecondFrame(), "PhotoShoot");
     },
     "routine PhotoShoot"},
    {"TweenCompletion", [](CountingApp&, HeadlessHost&) { tw::DelayedCall(0.01f, Boom); },
     "tween completion"},
    {"TweenCompletionWithId",
     [](CountingApp&, HeadlessHost&) { tw::DelayedCall(0.01f, Boom)->SetId("coinFly"); },
     "tween completion coinFly"},
    {"TweenUpdate",
     [](CountingApp&, HeadlessHost&) { tw::Progress([](float) {}, 1.0f)->OnUpdate(Boom); },
     "tween update"},
    {"SequenceCallback",
     [](CountingApp&, HeadlessHost&) {
         auto s = std::make_shared<Sequence>();
         // The interval of 0.01 is shorter than the 0.05 the host is built with, so the callback
         // falls due early in the ten frames.
         s->AppendInterval(0.01f).AppendCallback(Boom);
         Engine::Get().System<TweenManager>().Add(s);
     },
     "sequence callback"},
    {"ButtonPress",
     [](CountingApp&, HeadlessHost&) {
         // The object's name is part of the expected origin, "button BtnBuy", so the two must
         // change together.
         GameObject* go = Engine::Get().GetScene().CreateObject("BtnBuy");
         auto* b = go->AddComponent<ui::Button>();
         b->AddListener(Boom);
         // Clicks directly, without a pointer or a layout, so the throw happens here and not
         // during a frame.
         b->OnPointerClick({});
     },
     "button BtnBuy"},
    {"AnimationEventHandler",
     [](CountingApp&, HeadlessHost&) {
         GameObject* go = Engine::Get().GetScene().CreateObject("Rig");
         // The clip's event is at 0.1 and ten frames of 0.05 make 0.5, less than the clip's length
         // of 1.0, so the event is passed once and the loop does not come round to it again.
         go->AddComponent<Animator>()->SetController(
             AnimatorController::FromJson(nlohmann::json::parse(kClip), "test"));
         go->AddComponent<AnimEventRelay>()->AddEventHandler(Boom);
     },
     "animation event handler"},
    {"AnimationEventListener",
     [](CountingApp&, HeadlessHost&) {
         // Both "Rig" and the clip name "flash" appear in the expected origin.
         GameObject* go = Engine::Get().GetScene().CreateObject("Rig");
         go->AddComponent<Animator>()->SetController(
             AnimatorController::FromJson(nlohmann::json::parse(kClip), "test"));
         go->AddComponent<ThrowingListener>();
     },
     "animation event of flash on Rig"},
    {"InputCameraProvider",
     [](CountingApp&, HeadlessHost&) {
         auto& input = Engine::Get().System<InputSystem>();
         input.SetCameraProvider([]() -> std::optional<CameraParams> { Boom(); });
         // A provider that throws must look like having no camera: the caller gets an empty ray,
         // not an exception.
         EXPECT_FALSE(input.PointerRay({1, 1}).has_value());
     },
     "camera provider"},
    {"InputPointResolver",
     [](CountingApp&, HeadlessHost&) {
         // The resolver is handed a GameObject, so there has to be one at the path for it to be
         // called with.
         Engine::Get().GetScene().CreateObject("Target");
         auto& input = Engine::Get().System<InputSystem>();
         input.AddPointResolver([](GameObject&) -> std::optional<glm::vec2> { Boom(); });
         input.ResolveObjectPoint("Target");
     },
     "point resolver"},
};

TEST_P(CallbackGuard, ThrowIsLoggedWithItsOriginAndTheNextFrameRuns) {
    CountingApp app;
    // Declared after the app, so it is destroyed first and its pointer to the app does not outlive
    // the app.
    HeadlessHost host(0.05);
    host.SetApp(&app);
    GetParam().arm(app, host);
    host.RunFrames(10);
    EXPECT_EQ(app.frames, 10);
    const std::string expected = std::string("exception in ") + GetParam().origin + ": boom";
    ASSERT_FALSE(errors.empty()) << "nothing logged; expected " << expected;
    // Only the first error is compared, since a callback such as the app's frame throws again on
    // later frames. The assertion above stops the test on an empty list, where front() would be
    // undefined.
    EXPECT_EQ(errors.front(), expected);
    host.Shutdown();
}

INSTANTIATE_TEST_SUITE_P(Kinds, CallbackGuard, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A plain TEST_F on the parameterised fixture: it has no parameter, so GetParam must not be called
// here.
TEST_F(CallbackGuard, AThrowingQuitStillEndsTheRun) {
    CountingApp app;
    app.throwOnQuit = true;
    HeadlessHost host(0.05);
    host.SetApp(&app);
    host.RunFrames(2);
    host.RequestQuit();
    host.RunFrames(5);  // delivers the quit, which throws
    // The five frames asked for after the quit add nothing to the count, so it stays at two even
    // though OnQuit threw.
    EXPECT_EQ(app.frames, 2);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors.front(), "exception in app quit: boom");
}

}  // namespace
