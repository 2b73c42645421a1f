/*
 * Tests a world-space ray against a box by moving the ray into the object's local space, clipping
 * it there and mapping the hit back. The box comes from center and size, which Configure reads
 * from JSON and CopyTo passes on.
 */
#include "engine/input/BoxCollider.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/scene/GameObject.h"

namespace eng {
namespace {
glm::vec3 ReadVec3(const nlohmann::json& j, const char* key, glm::vec3 def) {
    auto it = j.find(key);
    // Anything but an array of exactly three numbers yields the whole default, never a mix: [1, 2]
    // changes nothing.
    if (it == j.end() || !it->is_array() || it->size() != 3) return def;
    for (auto& v : *it)
        if (!v.is_number()) return def;
    return {(*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>()};
}
}  // namespace

float BoxCollider::Intersect(const Ray& ray, glm::vec3* worldNormal) const {
    const GameObject* go = gameObject();
    if (!go) return -1.0f;
    // Slab test in local space, so rotation and non-uniform scale come for free.
    const glm::mat4 toLocal = go->worldToLocal();
    const glm::vec3 o = glm::vec3(toLocal * glm::vec4(ray.origin, 1.0f));
    // With w = 0 the translation does not affect the direction.
    const glm::vec3 d = glm::vec3(toLocal * glm::vec4(ray.direction, 0.0f));
    const glm::vec3 lo = center - size * 0.5f;
    const glm::vec3 hi = center + size * 0.5f;
    float tMin = -std::numeric_limits<float>::infinity();
    float tMax = std::numeric_limits<float>::infinity();
    int axis = -1;
    float axisSign = 0;
    for (int i = 0; i < 3; ++i) {
        // A ray parallel to this slab would divide by about zero; it can only hit if its origin
        // lies between the two faces.
        if (std::abs(d[i]) < 1e-12f) {
            if (o[i] < lo[i] || o[i] > hi[i]) return -1.0f;
            continue;
        }
        // For faces at -0.5 and 0.5, origin -3 and direction 1 give 2.5 and 3.5, entering by the
        // low face (sign -1). Origin 3 and direction -1 give 3.5 and 2.5, so they swap and the
        // sign becomes 1.
        float t0 = (lo[i] - o[i]) / d[i];
        float t1 = (hi[i] - o[i]) / d[i];
        float sign = -1.0f;
        if (t0 > t1) {
            std::swap(t0, t1);
            sign = 1.0f;
        }
        if (t0 > tMin) {
            tMin = t0;
            axis = i;
            axisSign = sign;
        }
        tMax = std::min(tMax, t1);
        if (tMin > tMax) return -1.0f;
    }
    if (tMax < 0) return -1.0f;
    // A ray starting inside the box hits at its origin.
    const float tLocal = std::max(tMin, 0.0f);
    const glm::vec3 hitLocal = o + d * tLocal;
    const glm::vec3 hitWorld = go->TransformPoint(hitLocal);
    if (worldNormal) {
        glm::vec3 n(0.0f);
        // A negative tMin means the ray starts inside, so no face was entered and the reversed ray
        // direction is returned.
        if (axis >= 0 && tMin >= 0) n[axis] = axisSign;
        *worldNormal =
            glm::length(n) > 0 ? glm::normalize(go->TransformDirection(n)) : -ray.direction;
    }
    return glm::length(hitWorld - ray.origin);
}

void BoxCollider::Configure(const nlohmann::json& s) {
    center = ReadVec3(s, "center", center);
    size = ReadVec3(s, "size", size);
}

void BoxCollider::CopyTo(Component& target) const {
    auto& t = static_cast<BoxCollider&>(target);
    t.center = center;
    t.size = size;
}

}  // namespace eng
