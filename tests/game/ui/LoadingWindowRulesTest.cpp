// The loading bar follows the gate's minimum time and waits short of full for the boot.
#include <gtest/gtest.h>

#include "ui/LoadingWindowRules.h"

TEST(LoadingWindowRulesTest, BarFollowsTheGateAndWaitsForTheBoot) {
    LoadingGate gate;
    gate.limitTime = 3.0f;
    struct Case {
        float time;
        bool boot, complete;
        float progress;
        const char* text;
    };
    const Case cases[] = {{0.0f, false, false, 0.0f, "0%"},  {1.5f, true, false, 0.5f, "50%"},
                          {2.9f, false, false, 0.9f, "90%"}, {9.0f, false, false, 0.9f, "90%"},
                          {9.0f, true, false, 1.0f, "100%"}, {0.2f, true, true, 1.0f, "100%"}};
    for (const auto& c : cases) {
        gate.curTime = c.time;
        gate.complete = c.complete;
        const float p = LoadingWindowRules::Progress(gate, c.boot);
        EXPECT_NEAR(p, c.progress, 1e-4) << c.time;
        EXPECT_EQ(LoadingWindowRules::PercentText(p), c.text) << c.time;
    }
    gate.limitTime = 0.0f;
    gate.complete = false;
    EXPECT_EQ(LoadingWindowRules::Progress(gate, true), 1.0f);
}
