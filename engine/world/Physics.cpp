/*
 * Finds the nearest box a ray enters by testing every registered collider in turn. Raycast
 * normalises the direction, filters by active state and layer, and asks Intersect for the entry
 * distance into each collider's world bounds. The hit is written only when a collider is accepted,
 * so a miss leaves the caller's value untouched.
 */
#include "engine/world/Physics.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/world/BoxCollider.h"
#include "engine/world/ComponentRegistry.h"

namespace engine::world {
namespace {

// Slab test; false when the ray misses or the box lies behind the origin.
bool Intersect(const Ray& ray, const Vector3& mn, const Vector3& mx, float& t) {
    // The interval of the ray inside all slabs so far. Starting at 0 excludes what lies behind the
    // origin and makes a ray that starts inside a box report 0.
    float tMin = 0, tMax = std::numeric_limits<float>::infinity();
    const float o[3] = {ray.origin.x, ray.origin.y, ray.origin.z};
    const float d[3] = {ray.direction.x, ray.direction.y, ray.direction.z};
    const float lo[3] = {mn.x, mn.y, mn.z};
    const float hi[3] = {mx.x, mx.y, mx.z};
    for (int i = 0; i < 3; ++i) {
        // A ray parallel to a slab never crosses its faces, so it either stays within it or
        // misses; dividing by d would be meaningless. Camera rays, which point along z, take this
        // path for x and y.
        if (std::fabs(d[i]) < 1e-12f) {
            if (o[i] < lo[i] || o[i] > hi[i]) {
                return false;
            }
            continue;
        }
        // From z = -10 along +z, a box from z = -1 to 1 gives 9 and 11. A negative direction
        // yields them reversed, hence the swap.
        float a = (lo[i] - o[i]) / d[i], b = (hi[i] - o[i]) / d[i];
        if (a > b) {
            std::swap(a, b);
        }
        tMin = std::max(tMin, a);
        tMax = std::min(tMax, b);
        if (tMin > tMax) {
            return false;
        }
    }
    t = tMin;
    return true;
}

} // namespace

bool Physics::Raycast(const Ray& input, RaycastHit& hit, float maxDistance, int layerMask) {
    Ray ray = input;
    float len = ray.direction.Length();
    if (len <= 0) {
        return false;
    }
    // Unit length makes t a world distance, comparable with maxDistance.
    ray.direction = ray.direction / len;
    bool found = false;
    // Before the first hit this is the range limit, and a box at exactly that distance still
    // counts.
    float best = maxDistance;
    for (BoxCollider* c : ComponentRegistry<BoxCollider>::View()) {
        if (!c->IsActiveAndEnabled() || ((1 << (c->GetGameObject()->Layer() & 31)) & layerMask) == 0) {
            continue;
        }
        Vector3 mn, mx;
        c->WorldBounds(mn, mx);
        float t = 0;
        // Strictly nearer only: among equal distances the collider enabled first wins.
        if (Intersect(ray, mn, mx, t) && (t < best || (!found && t <= best))) {
            found = true;
            best = t;
            hit.collider = c;
            hit.distance = t;
            hit.point = ray.GetPoint(t);
        }
    }
    return found;
}

bool Physics::Raycast(const Ray& ray, float maxDistance, int layerMask) {
    RaycastHit hit;
    return Raycast(ray, hit, maxDistance, layerMask);
}

} // namespace engine::world
