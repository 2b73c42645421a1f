/*
 * Plain record of one ray hit; both pointers are raw and null until filled in.
 */
#pragma once
#include <glm/glm.hpp>

#include "engine/render/Ray.h"

namespace eng {

class GameObject;
class BoxCollider;

struct RaycastHit {
    GameObject* gameObject = nullptr;
    BoxCollider* collider = nullptr;
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
    float distance = 0.0f;
};

}  // namespace eng
