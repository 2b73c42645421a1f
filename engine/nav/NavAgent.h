#pragma once
// A figure that walks on the navigation surface, steered by the crowd with the others.
// The agent is in the crowd while it is enabled and its object is active; leaving keeps the
// object where it stands, and coming back starts from wherever the object then is.
// Template: {"type": "NavAgent", "speed": 3.5, "acceleration": 8, "radius": 0.3,
//            "height": 1.8, "angularSpeed": 360, "stoppingDistance": 0,
//            "avoidancePriority": 50, "quality": "low"}
#include <glm/glm.hpp>

#include <cstdint>
#include <string>

#include "engine/scene/Component.h"

namespace eng {

class NavSystem;

// How hard the agent steers around the others. None also means it does not give way: it keeps
// its place and the others walk around it.
enum class ObstacleAvoidance { None = 0, Low = 1, Medium = 2, High = 3 };

class NavAgent : public Component {
  public:
    ~NavAgent() override;
    void Awake() override;
    void OnDestroy() override;
    void Configure(const nlohmann::json& settings) override;
    bool ConfigKeys(std::vector<std::string_view>& out) const override {
        out.insert(out.end(),
                   {"speed", "acceleration", "angularSpeed", "radius", "height", "stoppingDistance",
                    "avoidancePriority", "updateRotation", "quality"});
        return true;
    }
    void CopyTo(Component& target) const override;

    // Starts walking to the point, or to the nearest point of the surface when the point is
    // off it (with a warning). False when the agent is disabled or there is no surface near.
    bool SetDestination(const glm::vec3& target);
    // The point the agent walks to (after moving it onto the surface).
    const glm::vec3& destination() const { return m_destination; }
    bool hasPath() const { return m_hasTarget; }
    bool pathPending() const;
    // Forgets the destination; the agent slows to a stop.
    void ResetPath();
    // Distance left along the path; 0 without a path.
    float remainingDistance() const;

    // Measured motion of the last update (so an agent pressed against others reads slow).
    glm::vec3 velocity() const { return m_velocity; }
    // Overrides the current velocity; steering goes on from it.
    void SetVelocity(const glm::vec3& v);

    // Places the agent exactly at the point, path cleared. False when disabled or off the
    // surface.
    bool Warp(const glm::vec3& position);

    float speed() const { return m_speed; }
    void SetSpeed(float s);
    float acceleration() const { return m_acceleration; }
    void SetAcceleration(float a);
    float angularSpeed() const { return m_angularSpeed; }  // degrees per second
    void SetAngularSpeed(float a) { m_angularSpeed = a < 0 ? 0 : a; }
    float radius() const { return m_radius; }
    void SetRadius(float r);
    float height() const { return m_height; }
    void SetHeight(float h);
    float stoppingDistance() const { return m_stoppingDistance; }
    void SetStoppingDistance(float d) { m_stoppingDistance = d < 0 ? 0 : d; }
    bool updateRotation() const { return m_updateRotation; }
    void SetUpdateRotation(bool u) { m_updateRotation = u; }

    // 0 (most important) to 99. Kept for the game's crowd modes; the crowd itself has no
    // priorities, so it is data here.
    int avoidancePriority() const { return m_priority; }
    void SetAvoidancePriority(int p);
    ObstacleAvoidance obstacleAvoidanceType() const { return m_quality; }
    void SetObstacleAvoidanceType(ObstacleAvoidance q);

    // In the crowd and standing on the surface.
    bool isOnNavMesh() const;

    static ObstacleAvoidance QualityFromName(const std::string& name, bool* ok = nullptr);

  private:
    friend class NavSystem;
    // Brings crowd membership in line with the enabled/active flags; true when in the crowd.
    bool Sync();
    void ParamsChanged();

    NavSystem* m_system = nullptr;
    int m_crowdIndex = -1;
    bool m_hasTarget = false;
    glm::vec3 m_destination{0.0f};
    uint64_t m_targetRef = 0;
    glm::vec3 m_lastWarned{1e30f};
    glm::vec3 m_velocity{0.0f};
    glm::vec3 m_lastNpos{0.0f};     // crowd position after the last update
    glm::vec3 m_lastWritten{0.0f};  // world position last given to the object
    // How steering is set for the distance left to the goal.
    enum class Approach { Far, Near, Final };
    Approach m_approach = Approach::Far;
    float m_stuckTime = 0.0f;  // seconds without headway, far from the goal
    float m_ghostTime = 0.0f;  // seconds left walking through the others
    bool m_warnedOffSurface = false;

    float m_speed = 3.5f;
    float m_acceleration = 8.0f;
    float m_angularSpeed = 360.0f;
    float m_radius = 0.3f;
    float m_height = 1.8f;
    float m_stoppingDistance = 0.0f;
    bool m_updateRotation = true;
    int m_priority = 50;
    ObstacleAvoidance m_quality = ObstacleAvoidance::Low;
};

}  // namespace eng
