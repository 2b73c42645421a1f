/*
 * Checks the number of agents and the duration, runs the crowd demo once with them, prints its
 * result as JSON and turns it into an exit code.
 */
#include "AgentsDemo.h"

#include <cmath>
#include <cstdio>

#include "engine/base/Log.h"
#include "engine/demo/CrowdDemo.h"

int RunAgentsDemo(int agents, double seconds, unsigned seed) {
    constexpr int kMaxAgents = 1000;
    constexpr double kMaxSeconds = 24.0 * 3600.0;
    if (agents < 1 || agents > kMaxAgents) {
        eng::Log::Error("--agents must be between 1 and {} (got {})", kMaxAgents, agents);
        return 2;
    }
    // The isfinite test is needed for NaN, which would slip through both comparisons.
    if (!std::isfinite(seconds) || seconds <= 0 || seconds > kMaxSeconds) {
        eng::Log::Error("--seconds must be above 0 and at most {} (got {})", kMaxSeconds, seconds);
        return 2;
    }
    eng::CrowdDemoOptions o;
    o.agents = agents;
    o.seconds = seconds;
    o.seed = seed;
    const eng::CrowdDemoResult r = eng::CrowdDemo::Run(o);
    // A demo that could not run also gives 1, but prints no JSON line.
    if (!r.ok) return 1;
    std::printf("%s\n", r.ToJson().c_str());
    std::fflush(stdout);
    return r.maxStuckSeconds < 5.0 && r.offSurface == 0 ? 0 : 1;
}
