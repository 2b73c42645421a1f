#pragma once
// What input needs to know about a perspective camera to turn screen points into rays and
// world points into screen points. A renderer's camera component fills one of these.
// Conventions: y up, +z forward, left-handed; screen pixels from the bottom-left.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/input/RaycastHit.h"

namespace eng {

struct CameraParams {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClip = 0.3f;
    float farClip = 1000.0f;
    glm::vec4 viewport{0.0f, 0.0f, 1280.0f, 720.0f};  // x, y, width, height in screen pixels
    int cullingMask = -1;                             // layers the camera sees

    glm::vec3 Forward() const { return rotation * glm::vec3(0, 0, 1); }
    glm::vec3 Up() const { return rotation * glm::vec3(0, 1, 0); }
    glm::vec3 Right() const { return rotation * glm::vec3(1, 0, 0); }
    float Aspect() const { return viewport.w > 0 ? viewport.z / viewport.w : 1.0f; }

    // From the camera through the screen point, starting on the near plane.
    Ray ScreenPointToRay(glm::vec2 screen) const;
    // x, y: screen pixels; z: distance in front of the camera along its forward axis (negative
    // behind it, where x and y mean nothing).
    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
    // The world point at screen (x, y) and distance z along the forward axis.
    glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;
};

}  // namespace eng
