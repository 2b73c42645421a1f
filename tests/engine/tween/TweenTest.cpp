/*
 * Plays tweens by calling the manager's Update with fixed steps, so results don't depend on real
 * time. The engine is reset before and after each fixture test, which keeps tweens and objects
 * from leaking into the next one. Tests run part of a duration, look at the value, then run past
 * the end to see the final value and the callbacks. The easing curves are checked by themselves,
 * without an engine.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"

using namespace eng;

class TweenTest : public ::testing::Test {
  protected:
    void SetUp() override { Engine::Reset(); }
    void TearDown() override { Engine::Reset(); }
    // Update gets the scaled step first and the real one second. The small slack keeps rounding in
    // the float sum from adding a step: 0.5 s gives 5 updates. A remainder costs a full step, so
    // 0.25 s gives 3.
    void Run(float seconds, float step = 0.1f, float scale = 1.0f) {
        for (float t = 0; t < seconds - 1e-4f; t += step)
            Engine::Get().System<eng::TweenManager>().Update(step * scale, step);
    }
};

TEST_F(TweenTest, MovesToEndAndCallsBackOnce) {
    auto* o = Engine::Get().GetScene().CreateObject("o");
    int done = 0;
    // Linear makes the halfway value predictable: 5 of 10 after half the time.
    tw::DOMove(o, {10, 0, 0}, 1.0f)->SetEase(Ease::Linear).OnComplete([&] { ++done; });
    Run(0.5f);
    EXPECT_NEAR(o->position().x, 5.0f, 1e-3f);
    Run(1.0f);
    // 1.5 s were played for a tween of 1 s, so the value must stop at the end and not run past it.
    EXPECT_FLOAT_EQ(o->position().x, 10.0f);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(Engine::Get().System<eng::TweenManager>().Count(), 0u);
}

TEST_F(TweenTest, UnscaledIgnoresTimeScale) {
    float scaled = 0, unscaled = 0;
    tw::To([&] { return scaled; }, [&](const float& v) { scaled = v; }, 1.0f, 1.0f)
        ->SetEase(Ease::Linear);
    tw::To([&] { return unscaled; }, [&](const float& v) { unscaled = v; }, 1.0f, 1.0f)
        ->SetEase(Ease::Linear)
        .SetUnscaled(true);
    Run(0.5f, 0.1f, 0.0f);  // paused game
    EXPECT_FLOAT_EQ(scaled, 0.0f);
    EXPECT_NEAR(unscaled, 0.5f, 1e-4f);
}

TEST_F(TweenTest, KillStopsAndKillCompleteJumpsToEnd) {
    auto* o = Engine::Get().GetScene().CreateObject("o");
    int done = 0;
    tw::DOScale(o, 3.0f, 1.0f)->OnComplete([&] { ++done; });
    Run(0.2f);
    EXPECT_EQ(tw::Kill(o), 1);
    // Read after the kill, so the second that follows must leave exactly this value.
    const float s = o->localScale().x;
    Run(1.0f);
    EXPECT_FLOAT_EQ(o->localScale().x, s);
    EXPECT_EQ(done, 0);

    tw::DOLocalMove(o, {0, 4, 0}, 1.0f)->OnComplete([&] { ++done; });
    // No frame has run yet, so both the end value and the callback must come from Kill itself.
    tw::Kill(o, true);
    EXPECT_FLOAT_EQ(o->localPosition().y, 4.0f);
    EXPECT_EQ(done, 1);
}

TEST_F(TweenTest, DestroyedTargetEndsTweenSilently) {
    auto* o = Engine::Get().GetScene().CreateObject("o");
    int done = 0;
    tw::DOMove(o, {1, 1, 1}, 1.0f)->OnComplete([&] { ++done; });
    Engine::Get().GetScene().Destroy(o);
    Run(2.0f);  // AddressSanitizer catches a write through the dead object
    // The run was twice the duration, so zero means the callback was dropped and not that it was
    // still to come.
    EXPECT_EQ(done, 0);
}

TEST_F(TweenTest, DelayPathShakeAndSequence) {
    auto* o = Engine::Get().GetScene().CreateObject("o");
    tw::DOPath(o, {{0, 0, 5}, {5, 0, 5}}, 1.0f)->SetDelay(0.5f);
    Run(0.5f);
    // The half second went entirely into the delay, so the path has not started.
    EXPECT_FLOAT_EQ(o->position().z, 0.0f);
    Run(1.0f);
    EXPECT_NEAR(o->position().x, 5.0f, 1e-4f);
    EXPECT_NEAR(o->position().z, 5.0f, 1e-4f);

    tw::DOShakePosition(o, 0.5f, {1, 1, 1});
    Run(0.25f);
    // Together the two runs play 6 steps, 0.6 s, which is past the shake's 0.5 s.
    Run(0.3f);
    EXPECT_NEAR(o->position().x, 5.0f, 1e-4f);  // settles back

    std::vector<int> order;
    auto seq = tw::NewSequence();
    seq->Append(tw::DOLocalMove(o, {0, 0, 0}, 0.5f));
    seq->AppendCallback([&] { order.push_back(1); });
    seq->Append(tw::DOScale(o, 2.0f, 0.5f));
    seq->OnComplete([&] { order.push_back(2); });
    Run(0.6f);
    // 0.6 s covers the move and the callback after it and reaches 0.1 s into the scaling. At 1.1 s
    // the sequence is over and its own callback has run.
    EXPECT_EQ(order, std::vector<int>{1});
    EXPECT_NEAR(o->localPosition().x, 0.0f, 1e-4f);
    Run(0.5f);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    EXPECT_FLOAT_EQ(o->localScale().x, 2.0f);
}

TEST(Ease, EndpointsAreExact) {
    // Walks the enum by number, so a curve added after InOutBounce would not be covered.
    for (int e = 0; e <= static_cast<int>(Ease::InOutBounce); ++e) {
        EXPECT_NEAR(EaseValue(static_cast<Ease>(e), 0.0f), 0.0f, 1e-5f) << e;
        EXPECT_NEAR(EaseValue(static_cast<Ease>(e), 1.0f), 1.0f, 1e-5f) << e;
    }
    EXPECT_FLOAT_EQ(EaseValue(Ease::InQuad, 0.5f), 0.25f);
}
