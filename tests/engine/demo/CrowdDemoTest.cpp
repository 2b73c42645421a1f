#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/demo/CrowdDemo.h"
#include "engine/scene/Scene.h"

using namespace eng;

TEST(CrowdDemo, AgentsKeepMovingAndStayOnTheSurface) {
    Engine::Reset();
    CrowdDemoOptions o;
    o.agents = 30;
    o.seconds = 120.0;
    o.seed = 7;
    const CrowdDemoResult r = CrowdDemo::Run(o);
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.offSurface, 0);
    EXPECT_LT(r.maxStuckSeconds, 5.0);
    // 30 agents at 2-3.5 m/s on walks of several metres: a few hundred arrivals.
    EXPECT_GT(r.arrivals, 200);
    EXPECT_EQ(Engine::Get().GetScene().ObjectCount(), 0u);  // nothing left behind
    const std::string json = r.ToJson();
    EXPECT_EQ(json.rfind("{\"agents\":30,\"seconds\":120,\"arrivals\":", 0), 0u) << json;
    Engine::Reset();
}
