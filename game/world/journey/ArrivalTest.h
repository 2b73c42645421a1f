#pragma once
// When a walking figure counts as arrived: near its goal on the ground plane, or slow and
// close; and a watchdog for a figure that makes no headway at all (a blocked path, a goal
// off the surface), which is then warped and counted as arrived.
#include <glm/glm.hpp>

namespace ArrivalTest {
// Distance on the ground plane: a goal set at floor height must match a figure standing on
// a raised surface.
float PlanarDistance(const glm::vec3& a, const glm::vec3& b);
// True within d, or within 2 d while the speed has fallen to 0.75 or below.
bool CheckDis(const glm::vec3& pos, const glm::vec3& target, const glm::vec3& velocity, float d);
}  // namespace ArrivalTest

class ArrivalWatchdog {
  public:
    // Seconds without headway before the figure is warped.
    static constexpr float kStallSeconds = 6.0f;
    // Headway below this many units does not count.
    static constexpr float kMinHeadway = 0.05f;

    void Reset() {
        m_started = false;
        m_stall = 0.0f;
    }
    // true once the distance has not shrunk for kStallSeconds.
    bool Tick(float distance, float dt);
    float stallTime() const { return m_stall; }

  private:
    bool m_started = false;
    float m_best = 0.0f;
    float m_stall = 0.0f;
};
