#pragma once
// The services the host gives the game: frame time, routines, the scene, tweens and the wall
// clock, plus systems that other engine folders attach (animators, navigation, input, UI).
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/host/DisplaySettings.h"
#include "engine/host/FrameTime.h"
#include "engine/host/RoutineRunner.h"

namespace eng {

class Scene;
class TweenManager;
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
    TweenManager& Tweens() { return *m_tweens; }
    WallClock& Clock() { return *m_clock; }
    DisplaySettings& Display() { return m_display; }
    void SetClock(std::unique_ptr<WallClock> clock);

    template <typename T>
    T& System() {
        auto it = m_systems.find(std::type_index(typeid(T)));
        if (it != m_systems.end()) return static_cast<T&>(*it->second);
        auto sys = std::make_unique<T>();
        T& ref = *sys;
        AddSystem(std::type_index(typeid(T)), std::move(sys));
        return ref;
    }
    template <typename T>
    T* FindSystem() {
        auto it = m_systems.find(std::type_index(typeid(T)));
        return it == m_systems.end() ? nullptr : static_cast<T*>(it->second.get());
    }

    // After the game's step: tweens, then every system.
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
    std::unique_ptr<TweenManager> m_tweens;
    std::unique_ptr<RoutineRunner> m_routines;
    std::unordered_map<std::type_index, std::unique_ptr<EngineSystem>> m_systems;
    std::vector<EngineSystem*> m_systemOrder;
};

}  // namespace eng
