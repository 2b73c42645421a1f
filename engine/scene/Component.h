#pragma once
#include <nlohmann/json_fwd.hpp>

#include <span>
#include <string_view>
#include <vector>

#include "engine/scene/BoundChild.h"
#include "engine/scene/HandleTable.h"

namespace eng {

class GameObject;
template <typename T>
class Handle;

// Behaviour attached to a scene object. Views and engine parts derive from it.
class Component {
  public:
    virtual ~Component() = default;

    GameObject* gameObject() const { return m_owner; }
    bool enabled() const { return m_enabled; }
    void SetEnabled(bool e) { m_enabled = e; }

    // The creation hook. Added in code: right after the component is attached. From a
    // template: once the whole tree is built and configured, children before parents, so a
    // window finds its child controls here.
    virtual void Awake() {}
    // Called before destruction of the component or its object.
    virtual void OnDestroy() {}
    // Settings from a template ("components": [{"type": ..., ...}]).
    virtual void Configure(const nlohmann::json& /*settings*/) {}
    // Appends the settings keys Configure reads (besides "type"), so a template's misspelt
    // keys are reported; a derived component appends its base's keys too. Returns false when
    // the component does not declare its keys (its settings are then not checked).
    virtual bool ConfigKeys(std::vector<std::string_view>& /*out*/) const { return false; }
    // The children this class binds below its object (see BoundChild.h); uicheck checks
    // every template against them.
    virtual std::span<const BoundChild> BoundChildren() const { return {}; }
    // Copies this component's settings onto a fresh component of the same type.
    virtual void CopyTo(Component& /*target*/) const {}

  private:
    friend class GameObject;
    template <typename T>
    friend class Handle;
    GameObject* m_owner = nullptr;
    HandleTable::Ref m_ref;
    bool m_enabled = true;
    bool m_awoken = false;
};

}  // namespace eng
