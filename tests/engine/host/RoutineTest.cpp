/*
 * Pins down when RoutineRunner resumes its coroutines. Small routines leave marks in a counter or
 * a list of strings, and the tests compare those marks after Start and after each Tick. A routine
 * runs inside Start up to its first wait, then moves on from Tick, which is handed the frame's
 * scaled time. The tests cover frame and timed waits, nesting, waiting on a handle, and stopping
 * or starting routines, also from within a tick.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/RoutineRunner.h"

using namespace eng;

namespace {

// Adds one hit per frame waited and one more on finishing: with frames = 3 there is 1 hit after
// Start, then 2, 3 and 4 after the ticks, and the routine ends in the third.
Routine Counter(int* hits, int frames) {
    for (int i = 0; i < frames; ++i) {
        ++*hits;
        co_await NextFrame();
    }
    ++*hits;
}

Routine Waiter(std::vector<std::string>* log, double s) {
    log->push_back("start");
    co_await WaitSeconds(s);
    log->push_back("done");
}

Routine Child(std::vector<std::string>* log) {
    log->push_back("child-begin");
    co_await NextFrame();
    log->push_back("child-end");
}

Routine Parent(std::vector<std::string>* log) {
    log->push_back("parent-begin");
    co_await Child(log);
    log->push_back("parent-end");
}

// Asks the runner on waking whether the other routine still runs, so waking too early would log
// "still" instead of passing unseen.
Routine WaitOther(std::vector<std::string>* log, RoutineRunner* r, RoutineHandle h) {
    co_await WaitRoutine(h);
    log->push_back(r->IsRunning(h) ? "still" : "other-finished");
}

}  // namespace

TEST(Routine, RunsToFirstWaitAtStartThenOncePerFrame) {
    RoutineRunner r;
    int hits = 0;
    auto h = r.Start(Counter(&hits, 3));
    EXPECT_EQ(hits, 1);
    EXPECT_TRUE(r.IsRunning(h));
    r.Tick(0.016);
    EXPECT_EQ(hits, 2);
    r.Tick(0.016);
    r.Tick(0.016);
    EXPECT_EQ(hits, 4);
    EXPECT_FALSE(r.IsRunning(h));
    EXPECT_EQ(r.Count(), 0u);
}

TEST(Routine, WaitSecondsUsesScaledTimeWithoutDrift) {
    // 0.1 s steps summed as doubles would finish a frame late; counted in microseconds it
    // finishes on the tenth frame exactly.
    RoutineRunner r;
    std::vector<std::string> log;
    r.Start(Waiter(&log, 1.0));
    for (int i = 0; i < 9; ++i)
        r.Tick(0.1);
    EXPECT_EQ(log.size(), 1u);
    r.Tick(0.1);
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[1], "done");
}

// A paused game passes zero scaled time, so a hundred frames of it must not bring a timed wait any
// nearer its end.
TEST(Routine, ZeroScaledTimeNeverEndsAWait) {
    RoutineRunner r;
    std::vector<std::string> log;
    r.Start(Waiter(&log, 0.5));
    for (int i = 0; i < 100; ++i)
        r.Tick(0.0);
    EXPECT_EQ(log.size(), 1u);
}

TEST(Routine, NestedRoutineRunsInlineAndResumesParent) {
    RoutineRunner r;
    std::vector<std::string> log;
    r.Start(Parent(&log));
    // The child has already begun inside Start: awaiting it does not cost a frame.
    EXPECT_EQ(log, (std::vector<std::string>{"parent-begin", "child-begin"}));
    r.Tick(0.016);
    // A single tick ends the child and carries the parent on to its own end, with no extra frame
    // between them.
    EXPECT_EQ(log,
              (std::vector<std::string>{"parent-begin", "child-begin", "child-end", "parent-end"}));
}

TEST(Routine, AwaitingAHandleWaitsUntilThatRoutineEnds) {
    RoutineRunner r;
    std::vector<std::string> log;
    int hits = 0;
    auto other = r.Start(Counter(&hits, 2));
    r.Start(WaitOther(&log, &r, other));
    r.Tick(0.016);
    EXPECT_TRUE(log.empty());
    r.Tick(0.016);  // counter finishes during this tick
    // One more tick, so the result does not depend on whether the waiter wakes in the tick where
    // the counter ends or in the next.
    r.Tick(0.016);
    EXPECT_EQ(log, (std::vector<std::string>{"other-finished"}));
}

TEST(Routine, StopByHandleAndByName) {
    RoutineRunner r;
    int a = 0, b = 0, c = 0;
    auto ha = r.Start(Counter(&a, 100), "a");
    r.Start(Counter(&b, 100), "b");
    r.Start(Counter(&c, 100), "b");
    r.Stop(ha);
    r.Stop(std::string("b"));
    r.Tick(0.016);
    // Each of the three had run once inside Start and none runs again: 1 + 1 + 1 = 3. Stopping by
    // name took both routines called "b".
    EXPECT_EQ(a + b + c, 3);
    EXPECT_EQ(r.Count(), 0u);
}

namespace {
Routine StopsItself(RoutineRunner* r, int* hits) {
    ++*hits;
    co_await NextFrame();
    r->Stop(std::string("self"));
    ++*hits;  // the frame keeps running to its next wait; it is never resumed again
    co_await NextFrame();
    ++*hits;
}
// Starts another routine from inside a tick, while the runner is going through the ones it has.
Routine Starter(RoutineRunner* r, int* started) {
    co_await NextFrame();
    r->Start(Counter(started, 5));
}
}  // namespace

TEST(Routine, StoppingItselfAndStartingOthersDuringATickIsSafe) {
    RoutineRunner r;
    int hits = 0, started = 0;
    r.Start(StopsItself(&r, &hits), "self");
    r.Start(Starter(&r, &started));
    r.Tick(0.016);
    EXPECT_EQ(hits, 2);
    // The new counter made its first hit inside Start and was not ticked again in the same pass,
    // which would have made this 2.
    EXPECT_EQ(started, 1);
    r.Tick(0.016);
    EXPECT_EQ(hits, 2);
    EXPECT_EQ(started, 2);
}

TEST(Routine, DestroyingTheRunnerFreesSuspendedRoutines) {
    // Lives outside the inner block because the routines hold a pointer to it, and the runner
    // destroys them at the end of that block.
    std::vector<std::string> log;
    {
        RoutineRunner r;
        // Left suspended inside its child, so destroying the runner has to release a nested frame
        // as well as the outer one.
        r.Start(Parent(&log));
        r.Start(Waiter(&log, 100));
    }
    // AddressSanitizer reports a leak or a double free if frames are mishandled.
    SUCCEED();
}
