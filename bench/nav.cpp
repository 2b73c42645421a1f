// Cost of one frame of the figures: the crowd update (25 to 1600 agents walking between random
// points of four furnished rooms) and the animator update (300 characters).
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include <random>
#include <string>
#include <vector>

#include "bench/harness/BenchHarness.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorSystem.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/demo/CrowdDemo.h"
#include "engine/host/EngineComponents.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavSystem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"

#ifndef BS_DEFAULT_ASSET_DIR
#define BS_DEFAULT_ASSET_DIR "assets"
#endif

using namespace eng;

namespace {

// Times the crowd step and the animator step separately, both with this fixed frame length, so
// simulated time does not depend on machine speed. The crowd benchmark furnishes the floor, places
// agents on random points and keeps giving arrived agents new targets, so the crowd keeps moving.
// The animator benchmark clones one small figure many times and puts the copies in three different
// states. Both reset the engine first, run some untimed frames to get past the start, and reset it
// again at the end.
constexpr float kFrame = 1.0f / 60.0f;

// A fresh engine with its components known: the templates below name them.
void FreshEngine() {
    Log::SetConsoleLevel(LogLevel::Error);
    Engine::Reset();
    RegisterEngineComponents();
}

// Four copies of the demo room side by side: 40 x 28 units of floor.
std::vector<NavAgent*> Crowd(int count, std::mt19937& rng) {
    FreshEngine();
    Scene& scene = Engine::Get().GetScene();
    auto room = Template::FromJson(nlohmann::json::parse(CrowdDemo::RoomTemplate()));
    for (float x : {-10.0f, 10.0f})
        for (float z : {-7.0f, 7.0f})
            room->Instantiate(scene, nullptr)->SetPosition({x, 0, z});
    NavSystem& nav = Engine::Get().System<NavSystem>();
    nav.EnsureSurface();
    std::vector<NavAgent*> agents;
    for (int i = 0; i < count; ++i) {
        glm::vec3 p;
        nav.RandomPoint(rng, p);
        GameObject* o = scene.CreateObject("Agent");
        o->SetPosition(p);
        agents.push_back(o->AddComponent<NavAgent>());
    }
    return agents;
}

void Retarget(std::vector<NavAgent*>& agents, std::mt19937& rng) {
    NavSystem& nav = Engine::Get().System<NavSystem>();
    // Agents still more than 0.5 units from their target keep their path; when no random point is
    // found, an agent is left as it is until the next call.
    for (NavAgent* a : agents)
        if (!a->hasPath() || a->remainingDistance() < 0.5f) {
            glm::vec3 t;
            if (nav.RandomPoint(rng, t)) a->SetDestination(t);
        }
}

void BM_CrowdUpdate(benchmark::State& state) {
    std::mt19937 rng(3);
    const int want = static_cast<int>(state.range(0));
    auto agents = Crowd(want, rng);
    NavSystem& nav = Engine::Get().System<NavSystem>();
    Retarget(agents, rng);
    for (int i = 0; i < 120; ++i)
        nav.Step(kFrame);  // everyone under way
    int moving = 0;
    for (NavAgent* a : agents)
        moving += a->hasPath() ? 1 : 0;
    if (!bench::Require(state, nav.crowdCount() == want && moving > want / 2,
                        "the crowd is not walking: " + std::to_string(nav.crowdCount()) + " of " +
                            std::to_string(want) + " agents, " + std::to_string(moving) +
                            " with a path")) {
        Engine::Reset();
        return;
    }
    int frame = 0;
    for (auto _ : state) {
        nav.Step(kFrame);
        if (++frame % 30 == 0) {
            state.PauseTiming();
            Retarget(agents, rng);
            state.ResumeTiming();
        }
    }
    state.counters["agents"] = static_cast<double>(nav.crowdCount());
    Engine::Reset();
}
BENCHMARK(BM_CrowdUpdate)
    ->ArgName("agents")
    ->Arg(25)
    ->Arg(100)
    ->Arg(400)
    ->Arg(1600)

    ->Unit(benchmark::kMicrosecond);

void BM_AnimatorUpdate(benchmark::State& state) {
    FreshEngine();
    AnimatorSystem& anim = Engine::Get().System<AnimatorSystem>();
    anim.SetAssetRoot(BS_DEFAULT_ASSET_DIR);
    const char* figure = R"({"name": "Char", "components": [{"type": "Animator",
        "controller": "character"}], "children": [{"name": "Body", "position": [0, 1, 0],
        "children": [{"name": "Head", "position": [0, 0.6, 0]}, {"name": "ArmL"},
        {"name": "ArmR"}, {"name": "LegL"}, {"name": "LegR"}]}]})";
    auto tpl = Template::FromJson(nlohmann::json::parse(figure));
    for (int i = 0; i < state.range(0); ++i) {
        auto* a = tpl->Instantiate(Engine::Get().GetScene(), nullptr)->GetComponent<Animator>();
        if (!bench::Require(state, a != nullptr, "the figure template made no Animator")) {
            Engine::Reset();
            return;
        }
        // A shop's mix: walking, seated, standing about.
        a->SetBool("Idle", i % 3 != 0);
        a->SetBool("Sit", i % 3 == 1);
    }
    for (int i = 0; i < 30; ++i)
        anim.Step(kFrame, kFrame);
    for (auto _ : state)
        anim.Step(kFrame, kFrame);
    state.counters["animators"] = static_cast<double>(anim.animatorCount());
    Engine::Reset();
}
BENCHMARK(BM_AnimatorUpdate)->Arg(300)->Unit(benchmark::kMicrosecond);

}  // namespace
