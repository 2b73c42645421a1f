#pragma once
// Raycasts against the box colliders of a scene, filtered by a layer mask (bit n = layer n).
#include <vector>

#include "engine/input/RaycastHit.h"

namespace eng {

class Scene;

class Physics {
  public:
    static constexpr int AllLayers = -1;
    static constexpr float Infinity = 1e30f;

    static int LayerMask(int layer) { return layer >= 0 && layer < 32 ? (1 << layer) : 0; }

    // The nearest hit of an active, enabled collider on a layer in the mask.
    static bool Raycast(const Scene& scene, const Ray& ray, RaycastHit& hit,
                        float maxDistance = Infinity, int layerMask = AllLayers);
    // Every hit, nearest first.
    static std::vector<RaycastHit> RaycastAll(const Scene& scene, const Ray& ray,
                                              float maxDistance = Infinity,
                                              int layerMask = AllLayers);
};

}  // namespace eng
