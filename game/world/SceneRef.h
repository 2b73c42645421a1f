#pragma once
// A scene object kept across frames: an object handle (id + generation) that reads null once
// the object is destroyed.
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectHandle.h"

class SceneRef {
  public:
    SceneRef() = default;
    explicit SceneRef(eng::GameObject* obj) : m_handle(obj) {}
    eng::GameObject* Get() const { return m_handle.Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const SceneRef& o) const { return m_handle == o.m_handle; }

  private:
    eng::ObjectHandle m_handle;
};
