#include <gtest/gtest.h>

#include <chrono>

#include "engine/platform/FramePacer.h"

using eng::FramePacer;

TEST(FramePacer, StepsDownWhileNothingHappensAndBackUpOnActivity) {
    FramePacer p;  // calm after 3 s at 30, idle after 8 s at 10, background 4
    p.Activity(100.0);
    struct Case {
        double now;
        double full;
        double want;
    };
    for (const Case& c : {Case{100.5, 60, 60}, Case{102.9, 60, 60}, Case{103.0, 60, 30},
                          Case{107.9, 60, 30}, Case{108.0, 60, 10}, Case{500.0, 60, 10},
                          Case{104.0, 20, 20},  // never above the full rate
                          Case{104.0, 0, 0}})   // unpaced stays unpaced
        EXPECT_EQ(p.Fps(c.now, c.full), c.want) << "at " << c.now << " of " << c.full;
    p.Activity(500.0);
    EXPECT_EQ(p.Fps(500.1, 60), 60);
    p.SetBackground(true);
    EXPECT_EQ(p.Fps(500.1, 60), 4) << "the background wins over activity";
    p.SetBackground(false);
    EXPECT_EQ(p.Fps(500.1, 60), 60);
}

TEST(FramePacer, DeadlinesHoldTheRateWithoutRoundingAndRestartAfterAStall) {
    using namespace std::chrono;
    FramePacer p;
    const auto t0 = FramePacer::Clock::now() + seconds(10);  // every deadline still ahead
    // Frames that start late within their interval keep the deadlines one interval apart.
    auto d = p.NextDeadline(t0, 60.0);
    const auto first = d;
    for (int i = 0; i < 59; ++i)
        d = p.NextDeadline(d + microseconds(300), 60.0);
    const double span = duration<double>(d - first).count();
    EXPECT_NEAR(span, 59.0 / 60.0, 1e-6) << "no millisecond rounding in 59 frames";
    // After a stall the next deadline counts from now, not from the missed ones.
    FramePacer stalled;
    const auto late = stalled.NextDeadline(FramePacer::Clock::now() - seconds(10), 60.0);
    EXPECT_GE(late, FramePacer::Clock::now() - milliseconds(50));
    // Unpaced: no deadline to wait for.
    const auto now = FramePacer::Clock::now();
    EXPECT_EQ(p.NextDeadline(now, 0.0), now);
}
