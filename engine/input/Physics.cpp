/*
 * Finds the colliders a ray crosses by walking the scene and testing each box that passes the
 * active, layer and enabled checks. The single-hit query takes the front of the sorted full list,
 * so both apply the same rules.
 */
#include "engine/input/Physics.h"

#include <algorithm>

#include "engine/input/BoxCollider.h"
#include "engine/scene/Scene.h"

namespace eng {

std::vector<RaycastHit> Physics::RaycastAll(const Scene& scene, const Ray& ray, float maxDistance,
                                            int layerMask) {
    std::vector<RaycastHit> hits;
    scene.Visit([&](GameObject& go) {
        if (!go.activeSelf()) return false;  // inactive subtrees take no hits
        // Returning true skips only this object; its children may sit on a layer in the mask.
        if (!(layerMask & LayerMask(go.layer()))) return true;
        BoxCollider* box = go.GetComponent<BoxCollider>();
        if (!box || !box->enabled()) return true;
        glm::vec3 n;
        const float d = box->Intersect(ray, &n);
        // A negative distance means the box was missed.
        if (d >= 0 && d <= maxDistance) hits.push_back({&go, box, ray.GetPoint(d), n, d});
        return true;
    });
    // Stable, so hits at equal distance keep the visiting order.
    std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) {
        return a.distance < b.distance;
    });
    return hits;
}

bool Physics::Raycast(const Scene& scene, const Ray& ray, RaycastHit& hit, float maxDistance,
                      int layerMask) {
    auto all = RaycastAll(scene, ray, maxDistance, layerMask);
    if (all.empty()) return false;
    hit = all.front();
    return true;
}

}  // namespace eng
