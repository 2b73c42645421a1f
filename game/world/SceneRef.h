#pragma once
// A scene object kept across frames: reads null once the object is destroyed.
#include <memory>

#include "engine/scene/GameObject.h"

class SceneRef {
  public:
    SceneRef() = default;
    explicit SceneRef(eng::GameObject* obj)
        : m_obj(obj), m_alive(obj ? obj->AliveToken() : std::weak_ptr<void>()) {}
    eng::GameObject* Get() const { return m_alive.expired() ? nullptr : m_obj; }
    explicit operator bool() const { return Get() != nullptr; }

  private:
    eng::GameObject* m_obj = nullptr;
    std::weak_ptr<void> m_alive;
};
