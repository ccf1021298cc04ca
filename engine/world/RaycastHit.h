/*
 * Result of a raycast; the collider is pointed to, not owned.
 */
#pragma once

#include "engine/core/Math.h"

namespace engine::world {

class BoxCollider;

struct RaycastHit {
    BoxCollider* collider = nullptr;
    Vector3 point;
    float distance = 0;
};

} // namespace engine::world
