/*
 * Converts between world points, screen points and picking rays for a perspective camera. The z of
 * a screen point is its depth along Forward, which lets ScreenToWorldPoint undo
 * WorldToScreenPoint.
 */
#include "engine/input/CameraParams.h"

#include <cmath>

namespace eng {
namespace {
float TanHalfFov(float fov) {
    return std::tan(glm::radians(fov) * 0.5f);
}
}  // namespace

Ray CameraParams::ScreenPointToRay(glm::vec2 screen) const {
    const glm::vec3 nearPoint = ScreenToWorldPoint({screen.x, screen.y, nearClip});
    Ray r;
    r.origin = nearPoint;
    const glm::vec3 d = nearPoint - position;
    const float len = glm::length(d);
    // A nearClip of 0 puts the point on the camera itself, leaving no direction to normalize.
    r.direction = len > 0 ? d / len : Forward();
    return r;
}

glm::vec3 CameraParams::WorldToScreenPoint(const glm::vec3& world) const {
    const glm::vec3 d = world - position;
    const glm::vec3 c{glm::dot(d, Right()), glm::dot(d, Up()), glm::dot(d, Forward())};
    // Avoids dividing by a depth near zero. Points behind the camera pass, and show as a negative
    // z.
    if (std::abs(c.z) < 1e-6f) return {viewport.x, viewport.y, c.z};
    const float t = TanHalfFov(fieldOfView);
    const float ndcX = c.x / (c.z * t * Aspect());
    const float ndcY = c.y / (c.z * t);
    return {viewport.x + (ndcX * 0.5f + 0.5f) * viewport.z,
            viewport.y + (ndcY * 0.5f + 0.5f) * viewport.w, c.z};
}

glm::vec3 CameraParams::ScreenToWorldPoint(const glm::vec3& screen) const {
    const float w = viewport.z > 0 ? viewport.z : 1.0f;
    const float h = viewport.w > 0 ? viewport.w : 1.0f;
    // Maps the viewport to -1..1: with x 0 and width 800, screen x 600 gives 0.5.
    const float ndcX = (screen.x - viewport.x) / w * 2.0f - 1.0f;
    const float ndcY = (screen.y - viewport.y) / h * 2.0f - 1.0f;
    const float t = TanHalfFov(fieldOfView);
    const glm::vec3 c{ndcX * t * Aspect() * screen.z, ndcY * t * screen.z, screen.z};
    return position + Right() * c.x + Up() * c.y + Forward() * c.z;
}

}  // namespace eng
