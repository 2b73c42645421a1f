#pragma once
#include <nlohmann/json_fwd.hpp>

namespace eng {

class GameObject;

// Behaviour attached to a scene object. Views and engine parts derive from it.
class Component {
  public:
    virtual ~Component() = default;

    GameObject* gameObject() const { return m_owner; }
    bool enabled() const { return m_enabled; }
    void SetEnabled(bool e) { m_enabled = e; }

    // Called once right after the component is attached.
    virtual void Awake() {}
    // Called before destruction of the component or its object.
    virtual void OnDestroy() {}
    // Settings from a template ("components": [{"type": ..., ...}]).
    virtual void Configure(const nlohmann::json& /*settings*/) {}
    // Copies this component's settings onto a fresh component of the same type.
    virtual void CopyTo(Component& /*target*/) const {}

  private:
    friend class GameObject;
    GameObject* m_owner = nullptr;
    bool m_enabled = true;
};

}  // namespace eng
