/*
 * Keeps a box marker registered with the navigation system from Awake to OnDestroy, and marks the
 * surface dirty whenever its size or center is set.
 */
#include "engine/nav/NavObstacle.h"

#include "engine/core/Engine.h"
#include "engine/nav/NavJson.h"
#include "engine/nav/NavSystem.h"
#include "engine/scene/GameObject.h"

namespace eng {

void NavObstacle::Awake() {
    m_system = &Engine::Get().System<NavSystem>();
    m_system->RegisterMarker(this);
}

void NavObstacle::OnDestroy() {
    if (m_system) m_system->UnregisterMarker(this);
    m_system = nullptr;
}

void NavObstacle::Configure(const nlohmann::json& j) {
    const std::string owner = "NavObstacle on " + (gameObject() ? gameObject()->name() : "?");
    SetSize(navjson::Vec<3>(j, "size", m_size, owner));
    SetCenter(navjson::Vec<3>(j, "center", m_center, owner));
}

// Uses the setters so that a target already registered also marks the surface dirty.
void NavObstacle::CopyTo(Component& target) const {
    auto& t = static_cast<NavObstacle&>(target);
    t.SetSize(m_size);
    t.SetCenter(m_center);
}

void NavObstacle::SetSize(const glm::vec3& s) {
    // A size of (2, -1, 3) is stored as (2, 1, 3).
    m_size = glm::abs(s);
    // Before Awake there is no system, so the value is only stored.
    if (m_system) m_system->MarkDirty();
}

void NavObstacle::SetCenter(const glm::vec3& c) {
    m_center = c;
    if (m_system) m_system->MarkDirty();
}

}  // namespace eng
