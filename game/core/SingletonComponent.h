#pragma once
// A singleton that lives as a component on a scene object, so it gets the host's calls.
#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

#include "engine/base/Log.h"
#include "engine/base/SingletonRegistry.h"
#include "engine/core/Engine.h"
#include "engine/scene/Scene.h"

template <typename T>
std::string TypeNameOf() {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> d(
        abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status), std::free);
    return status == 0 && d ? std::string(d.get()) : std::string(typeid(T).name());
}

template <typename T>
class SingletonComponent : public eng::Component {
  public:
    // The registered instance; else one found in the scene; else a new object named after T.
    static T& Instance() {
        if (!_Instance) {
            auto& scene = eng::Engine::Get().GetScene();
            if (T* found = scene.FindObjectOfType<T>(true)) {
                Register(found);
            } else {
                eng::GameObject* go = scene.CreateObject(TypeNameOf<T>());
                go->AddComponent<T>();  // Awake registers it
            }
        }
        return *_Instance;
    }
    static bool HasInstance() { return _Instance != nullptr; }

    void Awake() override { CreationStep(); }
    void OnDestroy() override {
        if (_Instance == this) _Instance = nullptr;
    }

  protected:
    // A second component of the same type removes itself and its object.
    virtual void CreationStep() {
        if (_Instance && _Instance != this) {
            eng::Log::Warning("has instance destory {}", TypeNameOf<T>());
            // Freed at the end of the frame, so the caller's pointer stays valid until then.
            gameObject()->scene()->Destroy(gameObject());
            return;
        }
        Register(static_cast<T*>(this));
    }
    static void Register(T* inst) {
        if (_Instance == inst) return;
        _Instance = inst;
        eng::SingletonRegistry::Add(TypeNameOf<T>(), [] { _Instance = nullptr; });
    }

  private:
    static inline T* _Instance = nullptr;
};
