/*
 * GetPoint multiplies the direction as given, so distances need a unit direction.
 */
#pragma once

#include "engine/core/Math.h"

namespace engine::world {

struct Ray {
    Vector3 origin;
    Vector3 direction{0, 0, 1};
    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

} // namespace engine::world
