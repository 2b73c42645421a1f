/*
 * Runs navigation for a scene: floor and obstacle markers become one walkable mesh, and registered
 * agents are steered over it by a Detour crowd. Each Step first rebuilds the mesh if it is stale,
 * then matches crowd membership to the objects' state, advances the crowd and writes positions and
 * yaw back. Two height spaces meet here: objects and destinations use floor height, while mesh and
 * crowd sit heightBias higher, so the bias is added on the way in and subtracted on the way out.
 * An agent's m_crowdIndex is valid only for the current m_crowd, with -1 meaning that it is not in
 * it.
 */
#include "engine/nav/NavSystem.h"

#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/base/Log.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavFloor.h"
#include "engine/nav/NavObstacle.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"

namespace eng {
namespace {

constexpr float kMaxSubstep = 0.05f;  // longer frames are split for stable steering
// Caps the work of a long frame. A dt of 0.12 gives ceil(2.4) = 3 substeps of 0.04, but a dt of
// 1.0 would need 20 and gets 10 of 0.1, so beyond 0.5 a substep exceeds kMaxSubstep.
constexpr int kMaxSubsteps = 10;
// Close to the goal steering gets in the way: separation stalls agents short of it, and
// avoiding the surface's edge keeps them a radius away from a goal that lies on it.
constexpr float kSeparationOffRange = 2.0f;
constexpr float kAvoidanceOffRange = 1.0f;
// Deadlock breaker: an agent that has made no headway for a while, still well short of its
// goal, stops seeing the others for a moment and walks through (two figures face to face in a
// narrow passage would otherwise wait for ever). Close to the goal it stays blocked, so the
// figures' "slow and close counts as arrived" test still works.
constexpr float kStuckSpeed = 0.25f;
constexpr float kStuckBeforeGhost = 1.5f;
constexpr float kGhostDuration = 1.0f;
constexpr float kGhostMinRemaining = 1.5f;
// Given to the crowd at creation, where Detour sizes its lookup grid and placement box from it. It
// does not clamp an agent's own radius.
constexpr float kMaxAgentRadius = 0.6f;
constexpr int kFirstCapacity = 64;

// Distance in the ground plane; height is ignored so that the surface bias and slopes do not count
// as distance to go.
float Horizontal(const glm::vec3& a, const glm::vec3& b) {
    const float dx = a.x - b.x, dz = a.z - b.z;
    return std::sqrt(dx * dx + dz * dz);
}

glm::vec3 V(const float* p) {
    return {p[0], p[1], p[2]};
}

}  // namespace

void NavSystem::RegisterComponents() {
    ComponentRegistry::Register<NavAgent>("NavAgent");
    ComponentRegistry::Register<NavFloor>("NavFloor");
    ComponentRegistry::Register<NavObstacle>("NavObstacle");
}

NavSystem::NavSystem() = default;

NavSystem::~NavSystem() {
    // The scene may outlive this system (engine teardown): cut every tie first.
    for (NavAgent* a : m_agents)
        if (a) {
            a->m_system = nullptr;
            a->m_crowdIndex = -1;
        }
    for (Component* m : m_markers) {
        if (auto* f = dynamic_cast<NavFloor*>(m)) f->m_system = nullptr;
        if (auto* o = dynamic_cast<NavObstacle*>(m)) o->m_system = nullptr;
    }
    dtFreeCrowd(m_crowd);
}

// Takes effect at the next EnsureSurface, which rebuilds the mesh and the crowd.
void NavSystem::SetBuildSettings(const NavBuildSettings& s) {
    m_settings = s;
    m_dirty = true;
}

void NavSystem::Register(NavAgent* a) {
    if (std::find(m_agents.begin(), m_agents.end(), a) == m_agents.end()) m_agents.push_back(a);
}

// Leaves a null slot instead of erasing, so a loop over m_agents that is under way keeps its
// indices and iterators. Until Compact runs, code walking the list must test for null.
void NavSystem::Unregister(NavAgent* a) {
    auto it = std::find(m_agents.begin(), m_agents.end(), a);
    if (it == m_agents.end()) return;
    if (a->m_crowdIndex >= 0 && m_crowd) m_crowd->removeAgent(a->m_crowdIndex);
    a->m_crowdIndex = -1;
    *it = nullptr;  // compacted after the current pass
    m_compactPending = true;
}

void NavSystem::RegisterMarker(Component* m) {
    if (std::find(m_markers.begin(), m_markers.end(), m) == m_markers.end()) m_markers.push_back(m);
    m_dirty = true;
}

// Erases at once, unlike agents. m_activeMarkers may still hold the pointer, but the dirty flag
// makes EnsureSurface rebuild that list before comparing against it.
void NavSystem::UnregisterMarker(Component* m) {
    auto it = std::find(m_markers.begin(), m_markers.end(), m);
    if (it != m_markers.end()) m_markers.erase(it);
    m_dirty = true;
}

void NavSystem::Compact() {
    if (!m_compactPending) return;
    m_agents.erase(std::remove(m_agents.begin(), m_agents.end(), nullptr), m_agents.end());
    m_compactPending = false;
}

int NavSystem::crowdCount() const {
    int n = 0;
    for (NavAgent* a : m_agents)
        if (a && a->m_crowdIndex >= 0) ++n;
    return n;
}

// Compares the currently active markers, in registration order, with those used by the last build.
// It catches objects being switched on or off without any notification; transforms and sizes are
// not compared.
bool NavSystem::MarkersChanged() {
    size_t n = 0;
    for (Component* m : m_markers) {
        if (!m->enabled() || !m->gameObject() || !m->gameObject()->activeInHierarchy()) continue;
        if (n >= m_activeMarkers.size() || m_activeMarkers[n] != m) return true;
        ++n;
    }
    return n != m_activeMarkers.size();
}

// Gate for Step and the point queries alike: a query made before the first Step builds the mesh on
// the spot, and a rebuild also recreates the crowd.
bool NavSystem::EnsureSurface() {
    if (m_dirty || MarkersChanged()) Rebuild();
    return m_surface.IsBuilt();
}

void NavSystem::Rebuild() {
    m_dirty = false;
    // Refilled even when the build then fails, so a failing set of markers is not rebuilt every
    // frame but only after a change.
    m_activeMarkers.clear();
    NavGeometry geo;
    for (Component* m : m_markers) {
        GameObject* o = m->gameObject();
        if (!m->enabled() || !o || !o->activeInHierarchy()) continue;
        m_activeMarkers.push_back(m);
        if (auto* f = dynamic_cast<NavFloor*>(m))
            geo.AddFloor(o->localToWorld(), f->size(), f->center());
        else if (auto* b = dynamic_cast<NavObstacle*>(m))
            geo.AddObstacle(o->localToWorld(), b->size(), b->center());
    }
    // Agents leave the old crowd; they come back at their objects' places below.
    for (NavAgent* a : m_agents)
        if (a) a->m_crowdIndex = -1;
    // The crowd refers to the mesh, so it goes before Build or Clear replaces that mesh. The null
    // pointer also tells CreateCrowd that this is a rebuild and that agents with index -1 may
    // still own a target.
    dtFreeCrowd(m_crowd);
    m_crowd = nullptr;
    auto dropPaths = [this] {
        for (NavAgent* a : m_agents)
            if (a) a->m_hasTarget = false;
    };
    if (m_activeMarkers.empty()) {
        m_surface.Clear();
        dropPaths();
        return;
    }
    ++m_buildCount;
    if (!m_surface.Build(geo, m_settings)) {
        dropPaths();
        return;
    }
    m_warnedNoSurface = false;
    CreateCrowd(std::max(m_capacity, kFirstCapacity));
}

// Replaces the crowd and takes the wanted agents in again. It serves both a new mesh and growth on
// the same mesh, and needs a built surface and a positive capacity, since doubling zero would
// never end.
void NavSystem::CreateCrowd(int capacity) {
    struct Kept {
        NavAgent* agent;
        bool hadTarget;
    };
    // Targets are noted before the indices are wiped, because AddToCrowd clears m_hasTarget. When
    // growing, only agents already in the crowd keep theirs; after a rebuild m_crowd is null and
    // the flag alone decides.
    std::vector<Kept> kept;
    for (NavAgent* a : m_agents)
        if (a) kept.push_back({a, a->m_hasTarget && (a->m_crowdIndex >= 0 || !m_crowd)});
    for (auto& k : kept)
        k.agent->m_crowdIndex = -1;
    // Room for all registered agents, active or not, means the AddToCrowd calls below cannot hit
    // the limit and come back in here. With 64 slots and 130 agents this gives 256.
    while (capacity < static_cast<int>(kept.size()))
        capacity *= 2;
    dtFreeCrowd(m_crowd);
    m_crowd = dtAllocCrowd();
    m_capacity = capacity;
    if (!m_crowd || !m_crowd->init(capacity, kMaxAgentRadius, m_surface.mesh())) {
        Log::Error("navigation: the crowd could not be created for {} agents", capacity);
        dtFreeCrowd(m_crowd);
        m_crowd = nullptr;
        return;
    }
    // Makes crowd paths use the same polygon flags as the surface's own queries. Filter 0 is the
    // one ApplyParams selects for its agents.
    m_crowd->getEditableFilter(0)->setIncludeFlags(m_surface.filter().getIncludeFlags());
    dtObstacleAvoidanceParams p = *m_crowd->getObstacleAvoidanceParams(0);
    const struct {
        unsigned char divs, rings, depth;
    } levels[3] = {{5, 2, 1}, {5, 2, 2}, {7, 3, 3}};
    // Slots 0 to 2 hold increasingly dense velocity sampling; ApplyParams picks one by the agent's
    // quality value minus one.
    for (int i = 0; i < 3; ++i) {
        p.velBias = 0.5f;
        p.adaptiveDivs = levels[i].divs;
        p.adaptiveRings = levels[i].rings;
        p.adaptiveDepth = levels[i].depth;
        m_crowd->setObstacleAvoidanceParams(i, &p);
    }
    // Agents come back where their objects stand; a surface change may move them onto it.
    for (auto& k : kept) {
        if (!k.agent->gameObject()) continue;
        const bool want = k.agent->enabled() && k.agent->gameObject()->activeInHierarchy();
        if (!want) continue;
        if (AddToCrowd(*k.agent, k.agent->gameObject()->position()) && k.hadTarget) {
            // The old polygon reference belongs to the old mesh: look the target up again.
            glm::vec3 on;
            uint64_t ref = 0;
            const glm::vec3 d = k.agent->m_destination + glm::vec3(0, m_surface.heightBias(), 0);
            // If no surface lies near the old destination, the target stays dropped, as AddToCrowd
            // has already cleared the flag.
            if (m_surface.NearestPoint(d, {2.0f, 4.0f, 2.0f}, on, &ref)) {
                k.agent->m_targetRef = ref;
                k.agent->m_destination = on - glm::vec3(0, m_surface.heightBias(), 0);
                k.agent->m_hasTarget = true;
                RequestTarget(*k.agent);
            }
        }
    }
}

dtCrowdAgent* NavSystem::CrowdAgent(const NavAgent& a) const {
    if (!m_crowd || a.m_crowdIndex < 0) return nullptr;
    return m_crowd->getEditableAgent(a.m_crowdIndex);
}

// Derives the whole Detour parameter set from the agent's fields, so it must be called again after
// a change to m_approach, m_ghostTime or a tunable. It does nothing for an agent outside the
// crowd.
void NavSystem::ApplyParams(NavAgent& a) {
    if (!CrowdAgent(a)) return;
    dtCrowdAgentParams p;
    std::memset(&p, 0, sizeof(p));
    const bool avoid = a.m_quality != ObstacleAvoidance::None;
    p.radius = a.m_radius;
    p.height = a.m_height;
    p.maxAcceleration = a.m_acceleration;
    p.maxSpeed = a.m_speed;
    // A ghosting agent gets a query range of 0.01 and so finds practically no neighbours to avoid
    // or collide with. Only its own parameters change; the others still detect it.
    const bool ghost = a.m_ghostTime > 0;
    // Without avoidance an agent looks at nobody, so nobody pushes it from its place either.
    p.collisionQueryRange = avoid && !ghost ? a.m_radius * 8.0f : 0.01f;
    p.pathOptimizationRange = a.m_radius * 30.0f;
    p.separationWeight = 2.0f;
    p.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
    // Far uses avoidance and separation, Near avoidance alone, Final neither. The query range
    // stays wide in all three, so collisions are still resolved next to the goal.
    if (avoid && !ghost && a.m_approach != NavAgent::Approach::Final)
        p.updateFlags |= DT_CROWD_OBSTACLE_AVOIDANCE;
    if (avoid && !ghost && a.m_approach == NavAgent::Approach::Far)
        p.updateFlags |= DT_CROWD_SEPARATION;
    p.obstacleAvoidanceType =
        static_cast<unsigned char>(avoid ? static_cast<int>(a.m_quality) - 1 : 0);
    p.queryFilterType = 0;
    p.userData = &a;
    m_crowd->updateAgentParameters(a.m_crowdIndex, &p);
}

// Snaps the agent to the surface and enters it without a target; callers that want to keep one
// must restore the flag and request it again. Returns false when no surface is within reach or the
// crowd refuses.
bool NavSystem::AddToCrowd(NavAgent& a, const glm::vec3& pos) {
    if (!m_crowd || !a.gameObject()) return false;
    const glm::vec3 bias(0, m_surface.heightBias(), 0);
    glm::vec3 on;
    uint64_t ref = 0;
    // Radius 0.3 searches 2.0 to each side, radius 0.6 searches 2.4.
    const float reach = std::max(2.0f, a.m_radius * 4.0f);
    if (!m_surface.NearestPoint(pos + bias, {reach, std::max(2.0f, a.m_height), reach}, on, &ref))
        return false;
    if (crowdCount() >= m_capacity) {
        // A bigger crowd takes every wanted agent in again, this one included.
        CreateCrowd(m_capacity * 2);
        return a.m_crowdIndex >= 0;
    }
    // Minimal values just for the insertion; ApplyParams below overwrites them once the index is
    // known.
    dtCrowdAgentParams p;
    std::memset(&p, 0, sizeof(p));
    p.radius = a.m_radius;
    p.height = a.m_height;
    p.maxSpeed = a.m_speed;
    p.collisionQueryRange = 1.0f;
    p.pathOptimizationRange = 1.0f;
    const int idx = m_crowd->addAgent(&on.x, &p);
    if (idx < 0) return false;
    a.m_crowdIndex = idx;
    // Reset before ApplyParams, which reads the approach and ghost state.
    a.m_approach = NavAgent::Approach::Far;
    a.m_stuckTime = 0.0f;
    a.m_ghostTime = 0.0f;
    ApplyParams(a);
    a.m_hasTarget = false;
    a.m_velocity = glm::vec3(0.0f);
    // Read back from the crowd, which may place the agent slightly differently from the requested
    // point; otherwise the first WriteBack would report that offset as velocity.
    a.m_lastNpos = V(m_crowd->getAgent(idx)->npos);
    a.m_warnedOffSurface = false;
    // Standing on the surface the object keeps its exact place; off it, it steps onto it.
    GameObject* o = a.gameObject();
    const glm::vec3 place = Horizontal(on, pos) > 0.01f ? on - bias : pos;
    if (place != o->position()) o->SetPosition(place);
    // Read back rather than copied from place, so that rounding in the object's transform is not
    // taken for a move by hand in SyncAgent.
    a.m_lastWritten = o->position();
    return true;
}

void NavSystem::RemoveFromCrowd(NavAgent& a) {
    if (m_crowd && a.m_crowdIndex >= 0) m_crowd->removeAgent(a.m_crowdIndex);
    a.m_crowdIndex = -1;
    a.m_hasTarget = false;
    a.m_velocity = glm::vec3(0.0f);
}

bool NavSystem::RequestTarget(NavAgent& a) {
    if (!CrowdAgent(a)) return false;
    const glm::vec3 t = a.m_destination + glm::vec3(0, m_surface.heightBias(), 0);
    return m_crowd->requestMoveTarget(a.m_crowdIndex, static_cast<dtPolyRef>(a.m_targetRef), &t.x);
}

// Brings crowd membership in line with the object: enters it when active, removes it when not, and
// re-enters it after an outside move. A failed entry is retried each Step but logged once until an
// entry succeeds.
void NavSystem::SyncAgent(NavAgent& a) {
    GameObject* o = a.gameObject();
    if (!o) return;
    const bool want = a.enabled() && o->activeInHierarchy();
    if (want && a.m_crowdIndex < 0) {
        if (!m_crowd) return;
        if (!AddToCrowd(a, o->position()) && !a.m_warnedOffSurface) {
            const glm::vec3 p = o->position();
            Log::Warning("navigation: agent {} at ({:.2f}, {:.2f}, {:.2f}) is not on the surface",
                         o->name(), p.x, p.y, p.z);
            a.m_warnedOffSurface = true;
        }
    } else if (!want && a.m_crowdIndex >= 0) {
        RemoveFromCrowd(a);
    } else if (a.m_crowdIndex >= 0) {
        // Someone placed the object by hand: the agent follows, keeping its destination.
        const glm::vec3 p = o->position();
        const glm::vec3 d = p - a.m_lastWritten;
        // Squared distance: moves up to 0.001 units are ignored.
        if (glm::dot(d, d) > 1e-6f) {
            // Saved first because RemoveFromCrowd clears it. m_destination and m_targetRef survive
            // the removal, and the mesh is unchanged, so the same target can be requested again.
            const bool had = a.m_hasTarget;
            RemoveFromCrowd(a);
            if (AddToCrowd(a, p) && had) {
                a.m_hasTarget = true;
                RequestTarget(a);
            }
        }
    }
}

// Needs dt above zero, which Step ensures. Velocity is the real displacement over the whole frame,
// so an agent held up by others reads as slow even while it wants to move.
void NavSystem::WriteBack(NavAgent& a, float dt) {
    const dtCrowdAgent* ag = CrowdAgent(a);
    GameObject* o = a.gameObject();
    if (!ag || !o) return;
    const glm::vec3 np = V(ag->npos);
    const glm::vec3 d = np - a.m_lastNpos;
    a.m_velocity = d / dt;
    a.m_lastNpos = np;
    // An agent at rest leaves its object's transform untouched.
    if (glm::dot(d, d) > 1e-12f) {
        o->SetPosition(np - glm::vec3(0, m_surface.heightBias(), 0));
        a.m_lastWritten = o->position();
    }
    if (!a.m_updateRotation) return;
    // Turn only when really walking: creeping and being pushed should not spin the figure.
    const float hs = std::sqrt(a.m_velocity.x * a.m_velocity.x + a.m_velocity.z * a.m_velocity.z);
    if (hs < std::max(0.3f, 0.15f * a.m_speed)) return;
    const glm::vec3 f = o->forward();
    const float cur = glm::degrees(std::atan2(f.x, f.z));
    const float want = glm::degrees(std::atan2(a.m_velocity.x, a.m_velocity.z));
    // Wraps the difference into -180 to 180 for the shorter turn. From 170 to -170: -340 + 540 =
    // 200, minus 180 gives +20 rather than -340. Adding 540 keeps the fmod argument positive.
    float delta = std::fmod(want - cur + 540.0f, 360.0f) - 180.0f;
    const float step = a.m_angularSpeed * dt;
    delta = std::clamp(delta, -step, step);
    o->SetRotation(EulerToQuat({0.0f, cur + delta, 0.0f}));
}

// Runs after WriteBack because it judges by the fresh m_velocity. Blocked time must be unbroken:
// one frame of headway resets it, and no time is counted while ghosting.
void NavSystem::BreakDeadlock(NavAgent& a, float dt) {
    const dtCrowdAgent* ag = CrowdAgent(a);
    if (!ag) return;
    if (a.m_ghostTime > 0) {
        a.m_ghostTime -= dt;
        if (a.m_ghostTime <= 0) {
            a.m_ghostTime = 0;
            ApplyParams(a);
        }
        return;
    }
    const bool blocked = a.m_hasTarget && a.m_quality != ObstacleAvoidance::None &&
                         ag->targetState == DT_CROWDAGENT_TARGET_VALID &&
                         Horizontal(V(ag->npos), V(ag->targetPos)) > kGhostMinRemaining &&
                         glm::length(a.m_velocity) < kStuckSpeed;
    a.m_stuckTime = blocked ? a.m_stuckTime + dt : 0.0f;
    if (a.m_stuckTime > kStuckBeforeGhost) {
        a.m_stuckTime = 0;
        // Set before ApplyParams, which turns it into the narrow query range.
        a.m_ghostTime = kGhostDuration;
        ApplyParams(a);
    }
}

void NavSystem::Update(const FrameTime& time) {
    Step(static_cast<float>(time.deltaTime));
}

void NavSystem::Step(float dt) {
    EnsureSurface();
    // The size is read anew on each pass, so an agent registering during the loop is still
    // visited.
    for (size_t i = 0; i < m_agents.size(); ++i)
        if (m_agents[i]) SyncAgent(*m_agents[i]);
    // With dt at zero agents are still placed or removed, but nothing moves.
    if (m_crowd && dt > 0) {
        for (NavAgent* a : m_agents) {
            const dtCrowdAgent* ag = a ? CrowdAgent(*a) : nullptr;
            if (!ag || a->m_quality == ObstacleAvoidance::None) continue;
            // Without a target the distance counts as huge, giving Far, so idle agents still make
            // room. With one, 1.5 units gives Near and 0.8 gives Final.
            const float d = a->m_hasTarget ? Horizontal(V(ag->npos), V(ag->targetPos)) : 1e9f;
            const auto mode = d > kSeparationOffRange  ? NavAgent::Approach::Far
                              : d > kAvoidanceOffRange ? NavAgent::Approach::Near
                                                       : NavAgent::Approach::Final;
            if (mode != a->m_approach) {
                a->m_approach = mode;
                ApplyParams(*a);
            }
        }
        const int n = std::clamp(static_cast<int>(std::ceil(dt / kMaxSubstep)), 1, kMaxSubsteps);
        for (int k = 0; k < n; ++k)
            m_crowd->update(dt / static_cast<float>(n), nullptr);
        for (NavAgent* a : m_agents)
            if (a) {
                WriteBack(*a, dt);
                BreakDeadlock(*a, dt);
            }
    }
    Compact();
}

bool NavSystem::IsOnSurface(const glm::vec3& p, float tolerance) {
    if (!EnsureSurface()) return false;
    return m_surface.IsOnSurface(p + glm::vec3(0, m_surface.heightBias(), 0), tolerance);
}

// Takes and returns floor height. The vertical reach is at least 2.0 however small the search
// radius, and out is meaningful only on true.
bool NavSystem::NearestPoint(const glm::vec3& p, glm::vec3& out, float searchRadius) {
    if (!EnsureSurface()) return false;
    const glm::vec3 bias(0, m_surface.heightBias(), 0);
    if (!m_surface.NearestPoint(p + bias,
                                {searchRadius, std::max(2.0f, searchRadius), searchRadius}, out))
        return false;
    out -= bias;
    return true;
}

bool NavSystem::RandomPoint(std::mt19937& rng, glm::vec3& out) {
    if (!EnsureSurface() || !m_surface.RandomPoint(rng, out)) return false;
    out.y -= m_surface.heightBias();
    return true;
}

}  // namespace eng
