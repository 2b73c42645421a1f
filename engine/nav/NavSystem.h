#pragma once
// The navigation service: the surface built from the floor and obstacle markers of the scene
// (rebuilt when markers come, go or change activity), and the crowd that moves every agent
// once per frame. Engine::Get().System<NavSystem>().
#include <glm/glm.hpp>

#include <memory>
#include <random>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/nav/NavSurface.h"

class dtCrowd;
struct dtCrowdAgent;

namespace eng {

class Component;
class NavAgent;
class NavFloor;
class NavObstacle;

class NavSystem : public EngineSystem {
  public:
    NavSystem();
    ~NavSystem() override;

    int Order() const override { return -10; }  // figures move before animators pose them
    void Update(const FrameTime& time) override;
    // One step of the crowd (frame update without the frame).
    void Step(float dt);

    // The surface is rebuilt with these on its next use.
    void SetBuildSettings(const NavBuildSettings& s);
    const NavBuildSettings& buildSettings() const { return m_settings; }
    // Forces a rebuild on the next use (markers moved).
    void MarkDirty() { m_dirty = true; }
    // Builds the surface now if needed; true when there is one.
    bool EnsureSurface();
    const NavSurface& surface() const { return m_surface; }
    int buildCount() const { return m_buildCount; }

    bool IsOnSurface(const glm::vec3& p, float tolerance = 0.05f);
    bool NearestPoint(const glm::vec3& p, glm::vec3& out, float searchRadius = 2.0f);
    bool RandomPoint(std::mt19937& rng, glm::vec3& out);

    size_t agentCount() const { return m_agents.size(); }
    int crowdCount() const;

    // Registration, from the components themselves.
    void Register(NavAgent* a);
    void Unregister(NavAgent* a);
    void RegisterMarker(Component* m);
    void UnregisterMarker(Component* m);

    // Names for templates; the static registrars in this file call it too.
    static void RegisterComponents();

  private:
    friend class NavAgent;
    bool MarkersChanged();
    void Rebuild();
    void CreateCrowd(int capacity);
    // Puts the agent into the crowd at pos; false when the surface is nowhere near.
    bool AddToCrowd(NavAgent& a, const glm::vec3& pos);
    void RemoveFromCrowd(NavAgent& a);
    void SyncAgent(NavAgent& a);
    bool RequestTarget(NavAgent& a);
    void ApplyParams(NavAgent& a);
    dtCrowdAgent* CrowdAgent(const NavAgent& a) const;
    void WriteBack(NavAgent& a, float dt);
    void BreakDeadlock(NavAgent& a, float dt);
    void Compact();

    NavBuildSettings m_settings;
    NavSurface m_surface;
    dtCrowd* m_crowd = nullptr;
    int m_capacity = 0;
    bool m_dirty = true;
    int m_buildCount = 0;
    bool m_warnedNoSurface = false;
    std::vector<NavAgent*> m_agents;
    std::vector<Component*> m_markers;
    std::vector<const Component*> m_activeMarkers;  // what the surface was built from
    bool m_compactPending = false;
};

}  // namespace eng
