// The loading bar fills to 90 % over the gate's minimum time and is full once the gate opens.
#include <gtest/gtest.h>

#include "ui/LoadingWindowRules.h"

TEST(LoadingWindowRulesTest, BarFollowsTheGate) {
    LoadingGate gate;
    gate.limitTime = 3.0f;
    struct Case {
        float time;
        bool complete;
        float progress;
        const char* text;
    };
    // Until the gate completes, the fill is 0.9 times the elapsed share of limitTime: 1.5 s of 3 s
    // gives 0.45. Past the limit it holds at 0.9, as at 9 s. Completion overrides the clock, so
    // 0.2 s already shows 100%.
    const Case cases[] = {{0.0f, false, 0.0f, "0%"},
                          {1.5f, false, 0.45f, "45%"},
                          {3.0f, false, 0.9f, "90%"},
                          {9.0f, false, 0.9f, "90%"},
                          {0.2f, true, 1.0f, "100%"}};
    for (const auto& c : cases) {
        gate.curTime = c.time;
        gate.complete = c.complete;
        const float p = LoadingWindowRules::Progress(gate);
        EXPECT_NEAR(p, c.progress, 1e-4) << c.time;
        EXPECT_EQ(LoadingWindowRules::PercentText(p), c.text) << c.time;
    }
    // A zero minimum time must still give the 0.9 cap, not a division by zero.
    gate.limitTime = 0.0f;
    gate.complete = false;
    EXPECT_NEAR(LoadingWindowRules::Progress(gate), 0.9f, 1e-6);
}
