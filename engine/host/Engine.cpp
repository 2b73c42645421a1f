/*
 * Holds the process-wide engine in a static slot and fixes the order in which its services are
 * updated and torn down. Get fills the slot when it is empty; Reset empties it, so the next Get
 * builds a fresh engine.
 */
#include "engine/host/Engine.h"

#include <algorithm>

#include "engine/scene/Scene.h"
#include "engine/time/WallClock.h"
#include "engine/tween/TweenManager.h"

namespace eng {
namespace {
std::unique_ptr<Engine>& Slot() {
    static std::unique_ptr<Engine> slot;
    return slot;
}
}  // namespace

Engine& Engine::Get() {
    auto& s = Slot();
    if (!s) s = std::make_unique<Engine>();
    return *s;
}

void Engine::Reset() {
    // References obtained earlier from Get dangle after this.
    Slot().reset();
}

Engine::Engine()
    : m_clock(std::make_unique<SystemClock>()),
      m_scene(std::make_unique<Scene>()),
      m_tweens(std::make_unique<TweenManager>()),
      m_routines(std::make_unique<RoutineRunner>()) {}

Engine::~Engine() {
    // Routines may hold scene objects; stop them before the scene goes.
    m_routines.reset();
    m_tweens.reset();
    // The raw pointers go before the systems that they point to.
    m_systemOrder.clear();
    m_systems.clear();
    m_scene.reset();
}

void Engine::SetClock(std::unique_ptr<WallClock> clock) {
    // A null clock is ignored, so Clock() still has an object to return.
    if (clock) m_clock = std::move(clock);
}

void Engine::AddSystem(std::type_index type, std::unique_ptr<EngineSystem> sys) {
    m_systemOrder.push_back(sys.get());
    // Stable, so systems of equal Order keep the order they were added in.
    std::stable_sort(m_systemOrder.begin(), m_systemOrder.end(),
                     [](EngineSystem* a, EngineSystem* b) { return a->Order() < b->Order(); });
    m_systems.emplace(type, std::move(sys));
}

void Engine::UpdateSystems() {
    m_tweens->Update(m_time);
    // Index loop: a system may add another while updating.
    for (size_t i = 0; i < m_systemOrder.size(); ++i)
        m_systemOrder[i]->Update(m_time);
}

void Engine::EndFrame() {
    m_scene->FlushDestroyed();
}

}  // namespace eng
