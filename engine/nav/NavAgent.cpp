/*
 * Links one agent's settings and destination to its slot in the crowd that NavSystem runs. Awake
 * registers the agent; setters limit their values, and those that affect steering push them on
 * while the agent has a slot. SetDestination and Warp first call Sync, because both need current
 * crowd membership. Surface heights differ from world heights by the surface's height bias, so
 * points are shifted up for queries and back down for storage.
 */
#include "engine/nav/NavAgent.h"

#include <DetourCrowd.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/nav/NavJson.h"
#include "engine/nav/NavSystem.h"
#include "engine/scene/GameObject.h"

namespace eng {
namespace {

// Prefix for warnings; it also works while the component has no object.
std::string Owner(const Component& c) {
    return c.gameObject() ? "NavAgent on " + c.gameObject()->name() : std::string("NavAgent");
}

}  // namespace

// Covers destruction without a prior OnDestroy; that method clears m_system, so the agent is not
// unregistered twice.
NavAgent::~NavAgent() {
    if (m_system) m_system->Unregister(this);
}

void NavAgent::Awake() {
    m_system = &Engine::Get().System<NavSystem>();
    m_system->Register(this);
}

void NavAgent::OnDestroy() {
    if (m_system) m_system->Unregister(this);
    m_system = nullptr;
}

// Matches without regard to case. An unknown name gives Low and sets ok to false, so a caller that
// passes ok can tell it from a real "low".
ObstacleAvoidance NavAgent::QualityFromName(const std::string& name, bool* ok) {
    static const std::pair<const char*, ObstacleAvoidance> kNames[] = {
        {"none", ObstacleAvoidance::None},
        {"low", ObstacleAvoidance::Low},
        {"medium", ObstacleAvoidance::Medium},
        {"high", ObstacleAvoidance::High}};
    std::string lower(name);
    // The unsigned char parameter matters: tolower is undefined for negative char values.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (auto& [n, q] : kNames)
        if (lower == n) {
            if (ok) *ok = true;
            return q;
        }
    if (ok) *ok = false;
    return ObstacleAvoidance::Low;
}

// Each current value is passed as the default, so a key that is absent or of the wrong type leaves
// its setting alone. Going through the setters applies the same limits as calls from code.
void NavAgent::Configure(const nlohmann::json& j) {
    const std::string owner = Owner(*this);
    SetSpeed(navjson::Number(j, "speed", m_speed, owner));
    SetAcceleration(navjson::Number(j, "acceleration", m_acceleration, owner));
    SetAngularSpeed(navjson::Number(j, "angularSpeed", m_angularSpeed, owner));
    SetRadius(navjson::Number(j, "radius", m_radius, owner));
    SetHeight(navjson::Number(j, "height", m_height, owner));
    SetStoppingDistance(navjson::Number(j, "stoppingDistance", m_stoppingDistance, owner));
    SetAvoidancePriority(static_cast<int>(
        navjson::Number(j, "avoidancePriority", static_cast<float>(m_priority), owner)));
    if (auto it = j.find("updateRotation"); it != j.end() && it->is_boolean())
        m_updateRotation = it->get<bool>();
    if (auto it = j.find("quality"); it != j.end()) {
        bool ok = false;
        // A value that is not a string leaves ok false and so ends in the same warning as an
        // unknown name.
        const ObstacleAvoidance q =
            it->is_string() ? QualityFromName(it->get<std::string>(), &ok) : m_quality;
        if (ok)
            SetObstacleAvoidanceType(q);
        else
            Log::Warning("{}: quality must be none, low, medium or high", owner);
    }
}

// Copies settings only; destination, crowd slot and motion state stay the target's own. The values
// were already limited by the setters, so they are written directly and pushed once at the end.
// The target must be a NavAgent, as the cast does not check.
void NavAgent::CopyTo(Component& target) const {
    auto& t = static_cast<NavAgent&>(target);
    t.m_speed = m_speed;
    t.m_acceleration = m_acceleration;
    t.m_angularSpeed = m_angularSpeed;
    t.m_radius = m_radius;
    t.m_height = m_height;
    t.m_stoppingDistance = m_stoppingDistance;
    t.m_updateRotation = m_updateRotation;
    t.m_priority = m_priority;
    t.m_quality = m_quality;
    t.ParamsChanged();
}

// A crowd index of -1 means no slot, so the result is read from the index after the system has
// updated it.
bool NavAgent::Sync() {
    if (!m_system || !gameObject()) return false;
    m_system->EnsureSurface();
    m_system->SyncAgent(*this);
    return m_crowdIndex >= 0;
}

// Without a slot there is nothing to push to; the new values just stay in the fields.
void NavAgent::ParamsChanged() {
    if (m_system && m_crowdIndex >= 0) m_system->ApplyParams(*this);
}

bool NavAgent::SetDestination(const glm::vec3& target) {
    if (!Sync()) {
        Log::Warning("SetDestination on {}: the agent is disabled or not on the navigation surface",
                     gameObject() ? gameObject()->name() : std::string("?"));
        return false;
    }
    const NavSurface& surf = m_system->surface();
    // With a bias of 0.1, a target at height 0 is looked up at 0.1, and a hit at 0.1 is stored as
    // height 0 again.
    const glm::vec3 bias(0, surf.heightBias(), 0);
    glm::vec3 on;
    uint64_t ref = 0;
    // Near first (the usual case), then anywhere within reason.
    if (!surf.NearestPoint(target + bias, {2.0f, 4.0f, 2.0f}, on, &ref) &&
        !surf.NearestPoint(target + bias, {100.0f, 50.0f, 100.0f}, on, &ref)) {
        Log::Warning("SetDestination on {}: no navigation surface near ({:.2f}, {:.2f}, {:.2f})",
                     gameObject()->name(), target.x, target.y, target.z);
        return false;
    }
    // Compares on the ground plane only, so a height difference alone gives no warning. The limit
    // is a squared distance: 1e-4 stands for 0.01 units.
    const float dx = on.x - target.x, dz = on.z - target.z;
    if (dx * dx + dz * dz > 1e-4f) {
        // Once per destination: the game sets the same one again and again.
        const glm::vec3 d = target - m_lastWarned;
        if (glm::dot(d, d) > 1e-4f)
            Log::Warning(
                "SetDestination on {}: ({:.2f}, {:.2f}, {:.2f}) is off the navigation surface; "
                "going to ({:.2f}, {:.2f}, {:.2f})",
                gameObject()->name(), target.x, target.y, target.z, on.x, on.y - bias.y, on.z);
        m_lastWarned = target;
    }
    // RequestTarget receives only the agent, so the point and its polygon must be stored before
    // the call.
    m_destination = on - bias;
    m_targetRef = ref;
    m_hasTarget = true;
    return m_system->RequestTarget(*this);
}

// These three states span the time from the request until the crowd has a path or has given up.
bool NavAgent::pathPending() const {
    const dtCrowdAgent* ag = m_system ? m_system->CrowdAgent(*this) : nullptr;
    if (!ag || !m_hasTarget) return false;
    return ag->targetState == DT_CROWDAGENT_TARGET_REQUESTING ||
           ag->targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
           ag->targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
}

void NavAgent::ResetPath() {
    if (!m_system) return;
    // m_crowdIndex may be used as a crowd slot only after CrowdAgent has returned an agent.
    if (m_system->CrowdAgent(*this)) m_system->m_crowd->resetMoveTarget(m_crowdIndex);
    m_hasTarget = false;
}

// Adds up the legs from the agent through the known corners. From (0,0,0) with corners (3,0,0) and
// (3,0,4) that is 3 + 4 = 7. If the last corner is not the path's end, the straight line from it
// to the target is added.
float NavAgent::remainingDistance() const {
    const dtCrowdAgent* ag = m_system ? m_system->CrowdAgent(*this) : nullptr;
    if (!ag || !m_hasTarget) return 0.0f;
    const glm::vec3 target(ag->targetPos[0], ag->targetPos[1], ag->targetPos[2]);
    glm::vec3 prev(ag->npos[0], ag->npos[1], ag->npos[2]);
    // While a new path is pending, the corners can still belong to the previous one, so the
    // straight line is used instead.
    if (pathPending() || ag->ncorners == 0) return glm::distance(prev, target);
    float d = 0.0f;
    for (int i = 0; i < ag->ncorners; ++i) {
        const glm::vec3 c(ag->cornerVerts[i * 3], ag->cornerVerts[i * 3 + 1],
                          ag->cornerVerts[i * 3 + 2]);
        d += glm::distance(prev, c);
        prev = c;
    }
    // The corridor shows only the next few corners; the rest is at least the straight line.
    if (!(ag->cornerFlags[ag->ncorners - 1] & DT_STRAIGHTPATH_END))
        d += glm::distance(prev, target);
    return d;
}

void NavAgent::SetVelocity(const glm::vec3& v) {
    // Stored even without a crowd slot, so velocity() reports it either way.
    m_velocity = v;
    dtCrowdAgent* ag = m_system ? m_system->CrowdAgent(*this) : nullptr;
    if (!ag) return;
    // Not the desired velocity: without a path the crowd keeps that one as it is.
    for (float* out : {ag->vel, ag->nvel}) {
        out[0] = v.x;
        out[1] = v.y;
        out[2] = v.z;
    }
}

bool NavAgent::Warp(const glm::vec3& position) {
    if (!Sync()) {
        Log::Warning("Warp on {}: the agent is disabled or not on the navigation surface",
                     gameObject() ? gameObject()->name() : std::string("?"));
        return false;
    }
    glm::vec3 on;
    const glm::vec3 bias(0, m_system->surface().heightBias(), 0);
    // Only checks that the surface lies within 1 unit sideways and 2 up or down; the found point
    // is dropped and the caller's position goes to the crowd.
    if (!m_system->surface().NearestPoint(position + bias, {1.0f, 2.0f, 1.0f}, on)) {
        Log::Warning("Warp on {}: ({:.2f}, {:.2f}, {:.2f}) is not on the navigation surface",
                     gameObject()->name(), position.x, position.y, position.z);
        return false;
    }
    // Leaving and joining again gives a fresh crowd agent, so nothing of the old corridor carries
    // over. A failed check above leaves the agent where it was.
    m_system->RemoveFromCrowd(*this);
    return m_system->AddToCrowd(*this, position);
}

void NavAgent::SetSpeed(float s) {
    m_speed = std::max(0.0f, s);
    ParamsChanged();
}

void NavAgent::SetAcceleration(float a) {
    m_acceleration = std::max(0.0f, a);
    ParamsChanged();
}

void NavAgent::SetRadius(float r) {
    // A radius of 1.0 becomes 0.6 and is reported; the comparison with the raw input detects that
    // the limit took effect.
    m_radius = std::clamp(r, 0.05f, 0.6f);
    if (r != m_radius)
        Log::Warning("NavAgent: radius {} is outside 0.05..0.6; using {}", r, m_radius);
    ParamsChanged();
}

void NavAgent::SetHeight(float h) {
    m_height = std::max(0.1f, h);
    ParamsChanged();
}

void NavAgent::SetAvoidancePriority(int p) {
    // Nothing is pushed to the crowd here, unlike in the other limited setters.
    m_priority = std::clamp(p, 0, 99);
}

void NavAgent::SetObstacleAvoidanceType(ObstacleAvoidance q) {
    m_quality = q;
    ParamsChanged();
}

bool NavAgent::isOnNavMesh() const {
    // An agent can hold a slot and still be in the invalid state or on an off-mesh link; neither
    // counts.
    const dtCrowdAgent* ag = m_system ? m_system->CrowdAgent(*this) : nullptr;
    return ag && ag->state == DT_CROWDAGENT_STATE_WALKING;
}

}  // namespace eng
