/*
 * Creates the single engine on demand, owns its services and runs the attached systems each frame.
 * AddSystem stores a system in the owning map and in a sorted list of pointers, which
 * UpdateSystems walks under Guard so that one throwing system does not stop the rest.
 */
#include "engine/core/Engine.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>

#include "engine/base/Guard.h"
#include "engine/scene/Scene.h"
#include "engine/time/WallClock.h"

namespace eng {
namespace {
std::unique_ptr<Engine>& Slot() {
    static std::unique_ptr<Engine> slot;
    return slot;
}

std::string TypeName(std::type_index type) {
    int status = 0;
    // The demangled name is allocated with malloc, hence std::free; if demangling fails, the raw
    // name is used.
    std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && name ? name.get() : type.name();
}

}  // namespace

Engine& Engine::Get() {
    auto& s = Slot();
    if (!s) s = std::make_unique<Engine>();
    return *s;
}

void Engine::Reset() {
    Slot().reset();
}

Engine::Engine()
    : m_clock(std::make_unique<SystemClock>()),
      m_scene(std::make_unique<Scene>()),
      m_routines(std::make_unique<RoutineRunner>()) {}

Engine::~Engine() {
    // Routines may hold scene objects; stop them before the scene goes.
    m_routines.reset();
    // The order list points into the map, so it goes first.
    m_systemOrder.clear();
    m_systems.clear();
    m_scene.reset();
}

void Engine::SetClock(std::unique_ptr<WallClock> clock) {
    if (clock) m_clock = std::move(clock);
}

void Engine::AddSystem(std::type_index type, std::unique_ptr<EngineSystem> sys) {
    const Entry& e =
        m_systems.emplace(type, Entry{std::move(sys), "system " + TypeName(type)}).first->second;
    m_systemOrder.push_back(&e);
    // The stable sort keeps systems of equal Order() in the order they were added.
    std::stable_sort(m_systemOrder.begin(), m_systemOrder.end(),
                     [](auto* a, auto* b) { return a->system->Order() < b->system->Order(); });
}

void Engine::UpdateSystems() {
    // Index loop: a system may add another while updating.
    for (size_t i = 0; i < m_systemOrder.size(); ++i) {
        // Copied out of the vector, since adding a system during Update may reallocate it while
        // the map entry stays put.
        const Entry* e = m_systemOrder[i];
        Guard::Run(e->origin, [e, this] { e->system->Update(m_time); });
    }
}

void Engine::EndFrame() {
    m_scene->FlushDestroyed();
}

}  // namespace eng
