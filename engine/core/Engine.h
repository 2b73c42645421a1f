#pragma once
// The services the host gives the game: frame time, routines, the scene and the wall clock,
// plus systems that the engine folders above attach (tweens, animators, navigation, input, UI).
// It knows none of those systems: each folder reaches its own through System<T>().
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/DisplaySettings.h"
#include "engine/core/FrameTime.h"
#include "engine/core/RoutineRunner.h"

namespace eng {

class Scene;
class WallClock;

// A per-frame service; updated after the game's frame step, in the order systems were added.
class EngineSystem {
  public:
    virtual ~EngineSystem() = default;
    virtual void Update(const FrameTime& /*time*/) {}
    virtual int Order() const { return 0; }  // lower runs first
};

class Engine {
  public:
    // The one engine of the process, created on first use.
    static Engine& Get();
    // Tests: throw away every engine service and start again.
    static void Reset();

    FrameTime& Time() { return m_time; }
    RoutineRunner& Routines() { return *m_routines; }
    Scene& GetScene() { return *m_scene; }
    WallClock& Clock() { return *m_clock; }
    DisplaySettings& Display() { return m_display; }
    void SetClock(std::unique_ptr<WallClock> clock);

    template <typename T>
    T& System() {
        auto it = m_systems.find(std::type_index(typeid(T)));
        if (it != m_systems.end()) return static_cast<T&>(*it->second.system);
        auto sys = std::make_unique<T>();
        T& ref = *sys;
        AddSystem(std::type_index(typeid(T)), std::move(sys));
        return ref;
    }
    template <typename T>
    T* FindSystem() {
        auto it = m_systems.find(std::type_index(typeid(T)));
        return it == m_systems.end() ? nullptr : static_cast<T*>(it->second.system.get());
    }

    // After the game's step: every system, lowest Order() first (tweens lead).
    void UpdateSystems();
    // The last thing of a frame: frees the scene objects destroyed during it.
    void EndFrame();

    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

  private:
    void AddSystem(std::type_index type, std::unique_ptr<EngineSystem> sys);

    FrameTime m_time;
    DisplaySettings m_display;
    std::unique_ptr<WallClock> m_clock;
    std::unique_ptr<Scene> m_scene;
    std::unique_ptr<RoutineRunner> m_routines;
    struct Entry {
        std::unique_ptr<EngineSystem> system;
        std::string origin;  // "system eng::NavSystem": what the guard logs
    };
    // Map nodes stay put, so the order list and the guard may point into them.
    std::unordered_map<std::type_index, Entry> m_systems;
    std::vector<const Entry*> m_systemOrder;
};

}  // namespace eng
