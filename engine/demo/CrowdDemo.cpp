/*
 * Builds a room from a JSON template, places agents on its navigation surface and lets a headless
 * host run them for a simulated span. DemoApp is the app the host calls: it sends each agent to a
 * first target, then on every frame checks arrival, stuck time and contact with the surface. Its
 * counters are copied into the result once the host has shut down. Run keeps the order this needs:
 * host, room, surface, agents, frames, cleanup.
 */
#include "engine/demo/CrowdDemo.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/host/Host.h"
#include "engine/nav/NavSystem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"

namespace eng {
namespace {

// The figures' own arrival test: close, or slow and nearly close (blocked by others).
constexpr float kArriveDistance = 0.3f;
constexpr float kSlowSpeed = 0.75f;
// Below this an agent that still has somewhere to go counts as stuck.
constexpr float kStuckSpeed = 0.2f;
// Reaching this only logs a warning; the run continues and the result reports the longest stretch
// measured.
constexpr double kStuckLimit = 5.0;  // what a clean run stays under

// Keeps one entry per agent in several vectors that share the agent's index. The agents are held
// as plain pointers, so they must stay alive for as long as the host runs frames.
class DemoApp : public HostApp {
  public:
    DemoApp(std::vector<NavAgent*> agents, unsigned seed, double step)
        : m_agents(std::move(agents)), m_rng(seed), m_step(step) {
        // OnFrame and NewTarget index these vectors without checks, so they are sized to the
        // agents here.
        m_targets.resize(m_agents.size());
        m_stuck.assign(m_agents.size(), 0.0);
        m_wasOff.assign(m_agents.size(), false);
    }

    // The host calls this before its first frame, so OnFrame has a target to compare with for each
    // agent.
    void OnStart() override {
        for (size_t i = 0; i < m_agents.size(); ++i)
            NewTarget(i);
    }

    void OnFrame() override {
        NavSystem& nav = Engine::Get().System<NavSystem>();
        for (size_t i = 0; i < m_agents.size(); ++i) {
            NavAgent* a = m_agents[i];
            const glm::vec3 p = a->gameObject()->position();
            // The flag is never cleared: an agent that leaves the surface, returns and leaves
            // again is logged and counted once.
            if (!m_wasOff[i] && !nav.IsOnSurface(p, 0.05f)) {
                m_wasOff[i] = true;
                Log::Warning("crowd demo: agent {} left the surface at ({:.2f}, {:.2f}, {:.2f})", i,
                             p.x, p.y, p.z);
            }
            const glm::vec3 d = m_targets[i] - p;
            // Distance is taken on the floor plane, so a height difference between agent and
            // target does not delay an arrival.
            const float dist = std::sqrt(d.x * d.x + d.z * d.z);
            const float speed = glm::length(a->velocity());
            // At 0.5 from the target, an agent moving at 0.6 has arrived (0.5 <= 0.6 and 0.6 <=
            // 0.75), while one moving at 1.0 has to come within 0.3.
            if (dist <= kArriveDistance || (speed <= kSlowSpeed && dist <= 2 * kArriveDistance)) {
                ++m_arrivals;
                m_stuck[i] = 0.0;
                NewTarget(i);
                // The distance above belongs to the old target, so the stuck check is skipped for
                // this frame.
                continue;
            }
            const double before = m_stuck[i];
            // A single frame at kStuckSpeed or faster resets the stretch. With a step of 1/60 s,
            // about 300 slow frames in a row reach the 5 s limit.
            m_stuck[i] = speed < kStuckSpeed ? m_stuck[i] + m_step : 0.0;
            m_maxStuck = std::max(m_maxStuck, m_stuck[i]);
            // Comparing the values before and after the step catches only the crossing, so a long
            // stretch gives one warning rather than one per frame.
            if (before < kStuckLimit && m_stuck[i] >= kStuckLimit)
                Log::Warning(
                    "crowd demo: agent {} stuck for {} s at ({:.2f}, {:.2f}) on its way to "
                    "({:.2f}, {:.2f})",
                    i, kStuckLimit, p.x, p.z, m_targets[i].x, m_targets[i].z);
        }
    }

    int arrivals() const { return m_arrivals; }
    double maxStuck() const { return m_maxStuck; }
    int offSurface() const {
        return static_cast<int>(std::count(m_wasOff.begin(), m_wasOff.end(), true));
    }

  private:
    void NewTarget(size_t i) {
        NavSystem& nav = Engine::Get().System<NavSystem>();
        glm::vec3 t;
        const glm::vec3 from = m_agents[i]->gameObject()->position();
        // A walk worth the name: at least a few metres.
        for (int tries = 0; tries < 20; ++tries)
            if (nav.RandomPoint(m_rng, t) && glm::distance(t, from) > 3.0f) break;
        m_targets[i] = t;
        m_agents[i]->SetDestination(t);
    }

    std::vector<NavAgent*> m_agents;
    std::vector<glm::vec3> m_targets;
    std::vector<double> m_stuck;
    std::vector<bool> m_wasOff;
    std::mt19937 m_rng;
    // Has to equal the host's step, or the stuck times would not match simulated time. Run passes
    // o.step to both.
    double m_step;
    int m_arrivals = 0;
    double m_maxStuck = 0.0;
};

}  // namespace

const char* CrowdDemo::RoomTemplate() {
    // Each obstacle's center is raised by half its height so that the box stands on the floor:
    // Reception is 1.1 high and centred at 0.55.
    return R"({
  "name": "DemoRoom",
  "components": [{"type": "NavFloor", "size": [20, 14]}],
  "children": [
    {"name": "Reception", "position": [0, 0, 5],
     "components": [{"type": "NavObstacle", "size": [4, 1.1, 0.8], "center": [0, 0.55, 0]}]},
    {"name": "SofaA", "position": [-6, 0, 4.5],
     "components": [{"type": "NavObstacle", "size": [2.2, 0.8, 0.9], "center": [0, 0.4, 0]}]},
    {"name": "SofaB", "position": [6, 0, 4.5],
     "components": [{"type": "NavObstacle", "size": [2.2, 0.8, 0.9], "center": [0, 0.4, 0]}]},
    {"name": "SofaC", "position": [-9.5, 0, -0.5], "rotation": [0, 90, 0],
     "components": [{"type": "NavObstacle", "size": [2.2, 0.8, 0.9], "center": [0, 0.4, 0]}]},
    {"name": "RackA", "position": [-5, 0, -4.2],
     "components": [{"type": "NavObstacle", "size": [3, 1.8, 0.5], "center": [0, 0.9, 0]}]},
    {"name": "RackB", "position": [5, 0, -4.2],
     "components": [{"type": "NavObstacle", "size": [3, 1.8, 0.5], "center": [0, 0.9, 0]}]},
    {"name": "TableA", "position": [0, 0, -1],
     "components": [{"type": "NavObstacle", "size": [1.2, 0.75, 1.2], "center": [0, 0.375, 0]}]},
    {"name": "TableB", "position": [3.5, 0, 1.2], "rotation": [0, 45, 0],
     "components": [{"type": "NavObstacle", "size": [1.2, 0.75, 1.2], "center": [0, 0.375, 0]}]},
    {"name": "TableC", "position": [-3.5, 0, 1.2],
     "components": [{"type": "NavObstacle", "size": [1.2, 0.75, 1.2], "center": [0, 0.375, 0]}]},
    {"name": "PillarA", "position": [-1.8, 0, -5],
     "components": [{"type": "NavObstacle", "size": [0.5, 3, 0.5], "center": [0, 1.5, 0]}]},
    {"name": "PillarB", "position": [1.8, 0, -5],
     "components": [{"type": "NavObstacle", "size": [0.5, 3, 0.5], "center": [0, 1.5, 0]}]},
    {"name": "Screen", "position": [8, 0, -2], "rotation": [0, 30, 0],
     "components": [{"type": "NavObstacle", "size": [3, 2.5, 0.2], "center": [0, 1.25, 0]}]}
  ]
})";
}

std::string CrowdDemoResult::ToJson() const {
    // Doubled braces are fmt's escape for literal ones. Stuck time is rounded to two decimals, so
    // 1.234 is written as 1.23. The ok flag is not part of the output.
    return fmt::format(
        "{{\"agents\":{},\"seconds\":{},\"arrivals\":{},\"max_stuck_s\":{:.2f},\"off_surface\":{}}"
        "}",
        agents, seconds, arrivals, maxStuckSeconds, offSurface);
}

CrowdDemoResult CrowdDemo::Run(const CrowdDemoOptions& o) {
    CrowdDemoResult r;
    r.agents = o.agents;
    r.seconds = o.seconds;
    HeadlessHost host(o.step);  // first: the host names the component types the room uses
    Engine& e = Engine::Get();
    NavSystem& nav = e.System<NavSystem>();
    Scene& scene = e.GetScene();

    auto tpl = Template::FromJson(nlohmann::json::parse(RoomTemplate()), "CrowdDemo");
    GameObject* room = tpl->Instantiate(scene, nullptr);
    GameObject* crowd = scene.CreateObject("DemoAgents");
    // On failure the result keeps ok at false, while agents and seconds already hold the requested
    // values.
    if (!nav.EnsureSurface()) {
        Log::Error("crowd demo: the room has no navigation surface");
        scene.Destroy(room);
        scene.Destroy(crowd);
        return r;
    }

    // Start spread out, never on top of each other.
    std::mt19937 rng(o.seed);
    std::uniform_real_distribution<float> speedPick(2.0f, 3.5f);
    std::vector<NavAgent*> agents;
    std::vector<glm::vec3> starts;
    for (int i = 0; i < o.agents; ++i) {
        glm::vec3 p(0.0f);
        // Looks for a point more than 0.8 from each earlier start. If 200 draws find none, the
        // last point is taken, so a very dense crowd can start closer together.
        for (int tries = 0; tries < 200; ++tries) {
            if (!nav.RandomPoint(rng, p)) break;
            bool clear = true;
            for (auto& s : starts)
                clear = clear && glm::distance(s, p) > 0.8f;
            if (clear) break;
        }
        starts.push_back(p);
        GameObject* go = scene.CreateObject(fmt::format("Agent{}", i), crowd);
        // Set before the NavAgent is added, so the component finds its object already at the start
        // point.
        go->SetPosition(p);
        auto* a = go->AddComponent<NavAgent>();
        a->SetSpeed(speedPick(rng));
        a->SetObstacleAvoidanceType(o.quality);
        a->SetAvoidancePriority(40);
        agents.push_back(a);
    }

    // The different seed gives the targets their own random sequence, apart from the one used for
    // placement and speeds.
    DemoApp app(agents, o.seed + 1, o.step);
    // The host stores only this pointer, so app has to outlive the frames and the Shutdown call.
    host.SetApp(&app);
    host.RunSeconds(o.seconds);
    host.Shutdown();

    r.arrivals = app.arrivals();
    r.maxStuckSeconds = app.maxStuck();
    r.offSurface = app.offSurface();
    r.ok = true;
    // Destroyed only after the last frame, because DemoApp uses the agents' pointers in each one.
    scene.Destroy(crowd);
    scene.Destroy(room);
    return r;
}

}  // namespace eng
