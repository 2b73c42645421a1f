/*
 * Drives navigation agents over small hand-built scenes and checks where they end up, how fast
 * they move and what they refuse. A test lays floors and boxes, adds agents, gives them goals and
 * then steps the navigation system directly at a fixed 60 frames per second, so the results do not
 * depend on real time. Warnings logged on the way are collected in the fixture, which lets a test
 * check the message as well as the movement. The engine is reset before and after each test, so
 * scene pointers are good only within one test.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/host/EngineComponents.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavFloor.h"
#include "engine/nav/NavObstacle.h"
#include "engine/nav/NavSystem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"

using namespace eng;

namespace {

// Distance on the ground plane. Height is left out, so a small difference in y between a goal and
// an agent does not count as a miss.
float Flat(const glm::vec3& a, const glm::vec3& b) {
    return glm::length(glm::vec2(a.x - b.x, a.z - b.z));
}

class NavTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Engine::Reset();
        RegisterEngineComponents();
        // The listener captures the fixture, so TearDown has to remove it before the fixture is
        // destroyed. Messages of levels other than Warning are dropped.
        m_logId = Log::AddListener([this](LogLevel l, std::string_view t) {
            if (l == LogLevel::Warning) warnings.emplace_back(t);
        });
    }
    void TearDown() override {
        Log::RemoveListener(m_logId);
        Engine::Reset();
    }

    Scene& S() { return Engine::Get().GetScene(); }
    NavSystem& Nav() { return Engine::Get().System<NavSystem>(); }

    // The size is x by z and centred on pos: {20, 20} at the origin reaches 10 each way.
    GameObject* Floor(glm::vec2 size, glm::vec3 pos = {0, 0, 0}) {
        auto* o = S().CreateObject("Floor");
        o->SetPosition(pos);
        o->AddComponent<NavFloor>()->SetSize(size);
        return o;
    }
    GameObject* Box(glm::vec3 pos, glm::vec3 size) {
        auto* o = S().CreateObject("Box");
        o->SetPosition(pos);
        auto* b = o->AddComponent<NavObstacle>();
        b->SetSize(size);
        // Raised by half the height so the box stands on pos instead of being centred on it: with
        // a height of 1 it fills y 0 to 1.
        b->SetCenter({0, size.y * 0.5f, 0});
        return o;
    }
    // The default speed of 3 units a second is what the run times in the tests are reckoned from;
    // changing it shifts how far agents get before each check.
    NavAgent* Agent(glm::vec3 pos, ObstacleAvoidance q = ObstacleAvoidance::Low,
                    float speed = 3.0f) {
        auto* o = S().CreateObject("Agent");
        o->SetPosition(pos);
        auto* a = o->AddComponent<NavAgent>();
        a->SetSpeed(speed);
        a->SetObstacleAvoidanceType(q);
        return a;
    }
    void Run(float seconds, const std::function<void()>& each = {}) {
        // The added half rounds to the nearest frame: 0.3 seconds gives 18 frames, and 1/60 gives
        // 1 even if the product comes out just under 1.
        const int frames = static_cast<int>(seconds * 60.0f + 0.5f);
        for (int i = 0; i < frames; ++i) {
            Nav().Step(1.0f / 60.0f);
            // Called after the step, so it sees the position and velocity that this frame
            // produced.
            if (each) each();
        }
    }
    // Searches what has gathered since the start or the last clear, so a test that expects a
    // second warning, or none, must clear the list first.
    bool Warned(const std::string& part) const {
        for (auto& w : warnings)
            if (w.find(part) != std::string::npos) return true;
        return false;
    }

    std::vector<std::string> warnings;

  private:
    int m_logId = 0;
};

}  // namespace

TEST_F(NavTest, AgentReachesDestinationAndStops) {
    Floor({20, 20});
    NavAgent* a = Agent({-5, 0, 0});
    ASSERT_TRUE(a->SetDestination({5, 0, 2}));
    EXPECT_TRUE(a->hasPath());
    float cruise = 0.0f;
    // The way is about 10.2 long and 90 frames at speed 3 cover at most 4.5, so the agent is still
    // walking when its top speed and remaining distance are checked.
    Run(1.5f, [&] { cruise = std::max(cruise, glm::length(a->velocity())); });
    EXPECT_NEAR(cruise, 3.0f, 0.15f);  // walks at its speed, not faster
    EXPECT_GT(a->remainingDistance(), 3.0f);
    Run(5.0f);
    const glm::vec3 p = a->gameObject()->position();
    EXPECT_LT(Flat(p, {5, 0, 2}), 0.1f);
    EXPECT_NEAR(p.y, 0.0f, 1e-3f);  // stands on the floor, not on the voxel top
    EXPECT_LT(glm::length(a->velocity()), 0.05f);
    EXPECT_LT(a->remainingDistance(), 0.1f);
    // It faces the way it walked (+x, yaw 90).
    const glm::vec3 f = a->gameObject()->forward();
    EXPECT_GT(f.x, 0.9f);
}

TEST_F(NavTest, WarpPlacesExactlyAndClearsThePath) {
    Floor({20, 20});
    NavAgent* a = Agent({0, 0, 0});
    ASSERT_TRUE(a->SetDestination({8, 0, 8}));
    Run(0.5f);
    // Uneven coordinates, so that a warp which snapped to some nearby surface point would fail the
    // exact comparison below.
    const glm::vec3 spot{2.37f, 0.0f, -1.91f};
    ASSERT_TRUE(a->Warp(spot));
    EXPECT_EQ(a->gameObject()->position(), spot);
    EXPECT_FALSE(a->hasPath());
    // Stepping after the warp shows that neither the old goal nor the crowd pulls the agent away
    // from the spot.
    Run(1.0f);
    EXPECT_EQ(a->gameObject()->position(), spot);  // stays put, to the last bit
    EXPECT_EQ(a->velocity(), glm::vec3(0.0f));

    // Far off the surface: refused, nothing moves.
    EXPECT_FALSE(a->Warp({50, 0, 50}));
    EXPECT_EQ(a->gameObject()->position(), spot);
}

TEST_F(NavTest, DisablingLeavesTheCrowdAndKeepsThePosition) {
    Floor({20, 20});
    NavAgent* a = Agent({-6, 0, 0});
    ASSERT_TRUE(a->SetDestination({6, 0, 0}));
    Run(1.0f);
    EXPECT_EQ(Nav().crowdCount(), 1);

    struct Case {
        const char* how;
        void (*off)(NavAgent*);
        void (*on)(NavAgent*);
    };
    // The same sequence runs for both ways of switching an agent off. The second case starts where
    // the first one ended, near {-2, 0, -4}, with the agent switched on again.
    const Case cases[] = {
        {"component", [](NavAgent* x) { x->SetEnabled(false); },
         [](NavAgent* x) { x->SetEnabled(true); }},
        {"object", [](NavAgent* x) { x->gameObject()->SetActive(false); },
         [](NavAgent* x) { x->gameObject()->SetActive(true); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        const glm::vec3 before = a->gameObject()->position();
        c.off(a);
        Run(1.0f);
        EXPECT_EQ(Nav().crowdCount(), 0);
        EXPECT_EQ(a->gameObject()->position(), before);
        // An agent that is out of the crowd refuses a goal, so callers must enable it before
        // sending it anywhere.
        EXPECT_FALSE(a->SetDestination({6, 0, 0}));

        // Moved by hand while out (a figure seated on a sofa); it comes back from there.
        const glm::vec3 seat{-2.0f, 0.0f, 4.0f};
        a->gameObject()->SetPosition(seat);
        c.on(a);
        ASSERT_TRUE(a->SetDestination({-2, 0, -4}));  // usable at once, no frame needed
        EXPECT_EQ(a->gameObject()->position(), seat);
        // 12 frames at speed 3 cover at most 0.6, so staying within 1.0 of the seat shows that it
        // set off from there. In the first case the place where it was switched off is about 4
        // away.
        Run(0.2f);
        EXPECT_LT(Flat(a->gameObject()->position(), seat), 1.0f);
        EXPECT_LT(a->gameObject()->position().z, seat.z);
        Run(4.0f);
        EXPECT_LT(Flat(a->gameObject()->position(), {-2, 0, -4}), 0.1f);
    }
}

TEST_F(NavTest, DestinationOffTheSurfaceGoesToTheNearestPointWithAWarning) {
    Floor({20, 20});
    Box({0, 0, 5}, {4, 1, 2});
    NavAgent* a = Agent({0, 0, -5});

    ASSERT_TRUE(a->SetDestination({14, 0, -5}));  // beyond the floor's edge at x = 10
    EXPECT_TRUE(Warned("off the navigation surface"));
    // The surface ends short of the floor's edge because the agent's centre has to keep its radius
    // away from it, hence a goal between 9 and 10 and not exactly 10.
    EXPECT_LT(a->destination().x, 10.0f);
    EXPECT_GT(a->destination().x, 9.0f);
    Run(5.0f);
    EXPECT_LT(Flat(a->gameObject()->position(), a->destination()), 0.1f);

    // Inside furniture: to its edge.
    warnings.clear();
    // The centre of the box is 1 from its faces at z 4 and z 6 and 2 from those at x -2 and 2. The
    // agent is expected in front of the face at z 4, about one radius of 0.3 away from it.
    ASSERT_TRUE(a->SetDestination({0, 0, 5}));
    EXPECT_TRUE(Warned("off the navigation surface"));
    Run(6.0f);
    const glm::vec3 p = a->gameObject()->position();
    EXPECT_LT(p.z, 4.0f);  // the box spans z 4..6
    EXPECT_GT(p.z, 3.3f);

    // Setting the same destination again does not warn again.
    warnings.clear();
    // The agent already holds this goal, so a caller that sets it every frame does not flood the
    // log.
    a->SetDestination({0, 0, 5});
    EXPECT_FALSE(Warned("off the navigation surface"));
}

TEST_F(NavTest, AgentBlockedNearItsGoalSlowsDownAndTheStandingOnesKeepTheirPlaces) {
    // A corridor 2 wide closed by three figures who stand and do not give way; the walker's
    // goal is just behind them, as when a figure's place is taken.
    Floor({2.0f, 12});
    std::vector<NavAgent*> wall;
    // The centres are 0.5 apart and two radii make 0.6, so there is no gap between the figures.
    // Beside the outer ones only 0.5 of floor is left up to the edge at x 1, too little for a
    // walker 0.6 wide.
    for (float x : {-0.5f, 0.0f, 0.5f}) {
        wall.push_back(Agent({x, 0, 0}, ObstacleAvoidance::None));
        // The warp fixes each figure on the exact spot that the last loop compares with, and stops
        // the test early if one is not on the surface.
        ASSERT_TRUE(wall.back()->Warp({x, 0, 0}));
    }
    NavAgent* a = Agent({0, 0, -1.2f});
    // The goal is 0.2 behind the row, on ground that the middle figure's radius of 0.3 already
    // covers, so the walker can come close but never arrive.
    ASSERT_TRUE(a->SetDestination({0, 0, 0.2f}));
    float fastest = 0.0f;
    Run(0.3f, [&] { fastest = std::max(fastest, glm::length(a->velocity())); });
    EXPECT_GT(fastest, 0.5f);  // it did set off
    Run(5.0f);
    EXPECT_LT(a->gameObject()->position().z, -0.2f);
    EXPECT_GT(a->remainingDistance(), 0.5f);
    // A quarter of its full speed at most: held up this close to the goal, it must not go on
    // pushing at 3.
    EXPECT_LE(glm::length(a->velocity()), 0.75f);
    // Exact equality holds because multiples of 0.5 have no rounding error in a float; even a tiny
    // shove by the walker would fail here.
    for (size_t i = 0; i < wall.size(); ++i)
        EXPECT_EQ(wall[i]->gameObject()->position(), glm::vec3(-0.5f + 0.5f * i, 0, 0));
}

TEST_F(NavTest, AgentsFaceToFaceInANarrowPassageStillGetThrough) {
    // One lane: neither can step aside, so they must not wait for each other for ever.
    Floor({1.2f, 14});
    NavAgent* a = Agent({0, 0, -5});
    NavAgent* b = Agent({0, 0, 5});
    ASSERT_TRUE(a->SetDestination({0, 0, 5}));
    ASSERT_TRUE(b->SetDestination({0, 0, -5}));
    // Walking 10 units takes about 3.3 seconds, so more than 8 are left for the two to sort out
    // their meeting.
    Run(12.0f);
    EXPECT_LT(Flat(a->gameObject()->position(), {0, 0, 5}), 0.3f);
    EXPECT_LT(Flat(b->gameObject()->position(), {0, 0, -5}), 0.3f);
}

TEST_F(NavTest, AvoidingAgentsPassEachOther) {
    Floor({3, 14});
    NavAgent* a = Agent({0, 0, -5});
    // Slightly off the other's line, so the meeting is not perfectly symmetrical.
    NavAgent* b = Agent({0.05f, 0, 5});
    ASSERT_TRUE(a->SetDestination({0, 0, 5}));
    ASSERT_TRUE(b->SetDestination({0, 0, -5}));
    float closest = 100.0f;
    Run(8.0f, [&] {
        // Sampled every frame. At speed 3 each they close by at most 0.1 a frame, so the smallest
        // distance cannot slip far between two samples.
        closest = std::min(closest, Flat(a->gameObject()->position(), b->gameObject()->position()));
    });
    EXPECT_LT(Flat(a->gameObject()->position(), {0, 0, 5}), 0.3f);
    EXPECT_LT(Flat(b->gameObject()->position(), {0, 0, -5}), 0.3f);
    EXPECT_GT(closest, 0.45f);  // two radii are 0.6: they step aside, not through
}

TEST_F(NavTest, VelocityCanBeSetAndThePathCleared) {
    Floor({20, 20});
    NavAgent* a = Agent({-6, 0, 0});
    ASSERT_TRUE(a->SetDestination({6, 0, 0}));
    Run(1.0f);
    // Both calls are made: one drops the goal, the other the speed the agent still has. The
    // getters are checked before any step, so both must take effect at once.
    a->ResetPath();
    a->SetVelocity(glm::vec3(0.0f));  // the figures' "stop"
    EXPECT_FALSE(a->hasPath());
    EXPECT_EQ(a->velocity(), glm::vec3(0.0f));
    const glm::vec3 stopped = a->gameObject()->position();
    Run(1.0f);
    EXPECT_LT(Flat(a->gameObject()->position(), stopped), 0.01f);

    // A push without a path carries on from that speed and dies away.
    a->SetVelocity({0, 0, 2});
    // Exactly one frame, to read the speed before it has had time to fade.
    Run(1.0f / 60.0f);
    EXPECT_NEAR(a->velocity().z, 2.0f, 0.2f);
    Run(1.0f);
    EXPECT_LT(glm::length(a->velocity()), 0.05f);
    // One frame at speed 2 moves only about 0.03, so passing 0.1 shows that the push carried on
    // over several frames.
    EXPECT_GT(a->gameObject()->position().z, stopped.z + 0.1f);
}

TEST_F(NavTest, SurfaceFollowsTheMarkersOfALoadedTemplate) {
    // The two floors meet at x 6: the shop covers x -6 to 6 and the annex 6 to 18. The last child
    // has values of the wrong kind on purpose; they must give warnings and not stop the rest from
    // loading.
    const char* json = R"({"name": "Shop", "components": [{"type": "NavFloor", "size": [12, 12]}],
      "children": [
        {"name": "Wardrobe", "position": [3, 0, 0],
         "components": [{"type": "NavObstacle", "size": [2, 2.6, 2], "center": [0, 1.3, 0]}]},
        {"name": "Annex", "position": [12, 0, 0],
         "components": [{"type": "NavFloor", "size": [12, 12]}]},
        {"name": "Odd", "components": [{"type": "NavAgent", "quality": "bogus", "speed": "fast"}]}
      ]})";
    GameObject* shop = Template::FromJson(nlohmann::json::parse(json))->Instantiate(S(), nullptr);
    EXPECT_TRUE(Warned("quality must be"));
    EXPECT_TRUE(Warned("\"speed\" is not a number"));
    EXPECT_TRUE(Nav().IsOnSurface({0, 0, 0}));
    EXPECT_TRUE(Nav().IsOnSurface({12, 0, 3}));
    // Solid all through: even under a tall box nothing is walkable.
    EXPECT_FALSE(Nav().IsOnSurface({3, 0, 0}));
    EXPECT_FALSE(Nav().IsOnSurface({3.9f, 0, 0}));  // within one radius of its side
    EXPECT_FALSE(Nav().IsOnSurface({0, 0, 30}));

    // Hiding furniture or a floor rebuilds the surface on next use.
    const int builds = Nav().buildCount();
    shop->Find("Wardrobe")->SetActive(false);
    shop->Find("Annex")->SetActive(false);
    EXPECT_TRUE(Nav().IsOnSurface({3, 0, 0}));
    EXPECT_FALSE(Nav().IsOnSurface({12, 0, 3}));
    // Two objects were hidden but the surface was built once: changes only mark it as out of date,
    // and the next query does the work.
    EXPECT_EQ(Nav().buildCount(), builds + 1);
}

TEST_F(NavTest, AgentsCarryOnAcrossARebuild) {
    Floor({20, 20});
    GameObject* box = Box({0, 0, 0}, {1, 1, 1});
    // Hidden while the path is found, so that the path leads straight through the place where the
    // box will stand.
    box->SetActive(false);
    NavAgent* a = Agent({-6, 0, 0});
    ASSERT_TRUE(a->SetDestination({6, 0, 0}));
    Run(0.5f);
    // After 30 frames the agent has covered at most 1.5 and is still well short of the box at x
    // -0.5. No new goal is set, so the old one has to survive the rebuild and lead around the box.
    box->SetActive(true);  // a table appears in the way
    Run(8.0f);
    EXPECT_LT(Flat(a->gameObject()->position(), {6, 0, 0}), 0.1f);
}

TEST_F(NavTest, NoSurfaceMeansRefusalNotACrash) {
    NavAgent* a = Agent({0, 0, 0});
    EXPECT_FALSE(a->SetDestination({1, 0, 1}));
    EXPECT_FALSE(a->Warp({1, 0, 1}));
    Run(0.1f);
    EXPECT_EQ(a->gameObject()->position(), glm::vec3(0.0f));
    EXPECT_FALSE(a->isOnNavMesh());

    // Many agents grow the crowd past its first size.
    Floor({40, 40});
    std::vector<NavAgent*> many;
    // Rows of 15, 2 apart, from x -15 to 13 and z -15 to 3. All lie on the floor, and none closer
    // than two radii to another or to the agent at the origin.
    for (int i = 0; i < 150; ++i)
        many.push_back(Agent({-15.0f + (i % 15) * 2.0f, 0, -15.0f + (i / 15) * 2.0f}));
    Run(0.1f);
    EXPECT_EQ(Nav().crowdCount(), 151);
    for (auto* m : many)
        EXPECT_TRUE(m->isOnNavMesh());
}
