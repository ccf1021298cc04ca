#pragma once

#include <limits>

#include "engine/world/Ray.h"
#include "engine/world/RaycastHit.h"

namespace engine::world {

class Physics {
public:
    static constexpr int kAllLayers = ~0;
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();
    // The nearest enabled collider of an active object on a layer of the mask (bit 1 << layer)
    // that the ray enters within the distance. A ray that starts inside a box hits it at distance 0.
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = kInfinity,
                        int layerMask = kAllLayers);
    static bool Raycast(const Ray& ray, float maxDistance = kInfinity, int layerMask = kAllLayers);
};

} // namespace engine::world
