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
    // A figure that walked this far from where it last made headway is on its way (a detour),
    // not stuck; jostling in a crowd moves it less.
    static constexpr float kMinWalk = 0.5f;

    void Reset() {
        m_started = false;
        m_stall = 0.0f;
    }
    // true once, for kStallSeconds, the distance has not shrunk and the figure has not
    // walked away from where it last did.
    bool Tick(float distance, const glm::vec3& position, float dt);
    // Headway by the distance alone.
    bool Tick(float distance, float dt) { return Tick(distance, m_mark, dt); }
    float stallTime() const { return m_stall; }

  private:
    bool m_started = false;
    float m_best = 0.0f;
    glm::vec3 m_mark{0.0f};
    float m_stall = 0.0f;
};
