/*
 * Measures arrival on the x and z axes only, and times how long a figure goes without headway.
 */
#include "world/journey/ArrivalTest.h"

#include <glm/geometric.hpp>

namespace ArrivalTest {

float PlanarDistance(const glm::vec3& a, const glm::vec3& b) {
    return glm::length(glm::vec2(a.x - b.x, a.z - b.z));
}

bool CheckDis(const glm::vec3& pos, const glm::vec3& target, const glm::vec3& velocity, float d) {
    const float dis = PlanarDistance(pos, target);
    if (dis <= d) return true;
    return glm::length(velocity) <= 0.75f && dis <= 2.0f * d;
}

}  // namespace ArrivalTest

bool ArrivalWatchdog::Tick(float distance, const glm::vec3& position, float dt) {
    if (!m_started || distance < m_best - kMinHeadway ||
        ArrivalTest::PlanarDistance(position, m_mark) >= kMinWalk) {
        m_started = true;
        m_best = distance;
        m_mark = position;
        m_stall = 0.0f;
        return false;
    }
    m_stall += dt;
    return m_stall >= kStallSeconds;
}
