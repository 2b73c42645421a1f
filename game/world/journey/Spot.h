#pragma once
// A place in the shop as the journey sees it: a world position and rotation, read from the
// scene when it is needed and never kept as a scene reference.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

struct Spot {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    bool valid = false;

    static Spot At(const glm::vec3& p, const glm::quat& r = {1.0f, 0.0f, 0.0f, 0.0f}) {
        return Spot{p, r, true};
    }
    glm::vec3 forward() const { return rotation * glm::vec3(0, 0, 1); }
    glm::vec3 right() const { return rotation * glm::vec3(1, 0, 0); }
    glm::vec3 TransformPoint(const glm::vec3& local) const { return position + rotation * local; }
};
