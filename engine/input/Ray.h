/*
 * Holds a ray and the record of one hit; GetPoint's parameter is a true distance only while
 * direction has unit length.
 */
#pragma once
#include <glm/glm.hpp>

namespace eng {

class GameObject;
class BoxCollider;

struct Ray {
    glm::vec3 origin{0.0f};
    glm::vec3 direction{0.0f, 0.0f, 1.0f};  // unit length
    glm::vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

struct RaycastHit {
    GameObject* gameObject = nullptr;
    BoxCollider* collider = nullptr;
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
    float distance = 0.0f;
};

}  // namespace eng
