/*
 * Keeps a floor marker registered with the navigation system from Awake to OnDestroy, and marks
 * the surface dirty whenever the rectangle is set.
 */
#include "engine/nav/NavFloor.h"

#include "engine/core/Engine.h"
#include "engine/nav/NavJson.h"
#include "engine/nav/NavSystem.h"
#include "engine/scene/GameObject.h"

namespace eng {

void NavFloor::Awake() {
    m_system = &Engine::Get().System<NavSystem>();
    m_system->RegisterMarker(this);
}

void NavFloor::OnDestroy() {
    if (m_system) m_system->UnregisterMarker(this);
    m_system = nullptr;
}

void NavFloor::Configure(const nlohmann::json& j) {
    const std::string owner = "NavFloor on " + (gameObject() ? gameObject()->name() : "?");
    SetSize(navjson::Vec<2>(j, "size", m_size, owner));
    SetCenter(navjson::Vec<3>(j, "center", m_center, owner));
}

// Uses the setters so that a target already registered also marks the surface dirty.
void NavFloor::CopyTo(Component& target) const {
    auto& t = static_cast<NavFloor&>(target);
    t.SetSize(m_size);
    t.SetCenter(m_center);
}

void NavFloor::SetSize(const glm::vec2& s) {
    // A size of (-20, 14) is stored as (20, 14).
    m_size = glm::abs(s);
    // Before Awake there is no system, so the value is only stored.
    if (m_system) m_system->MarkDirty();
}

void NavFloor::SetCenter(const glm::vec3& c) {
    m_center = c;
    if (m_system) m_system->MarkDirty();
}

}  // namespace eng
