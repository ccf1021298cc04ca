/*
 * Gives a box collider its world extents and keeps the registry of live colliders that
 * Physics::Raycast walks in step with enabling.
 */
#include "engine/world/BoxCollider.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/world/ComponentRegistry.h"

namespace engine::world {

void BoxCollider::WorldBounds(Vector3& min, Vector3& max) const {
    Vector3 c = GetTransform()->TransformPoint(_center);
    Vector3 s = GetTransform()->LossyScale();
    // The absolute value keeps min below max under mirrored scale: size 2 at scale -3 gives half
    // 3, not -3.
    Vector3 half{std::fabs(_size.x * s.x) / 2, std::fabs(_size.y * s.y) / 2, std::fabs(_size.z * s.z) / 2};
    min = c - half;
    max = c + half;
}

void BoxCollider::OnEnable() {
    ComponentRegistry<BoxCollider>::Add(this);
}
void BoxCollider::OnDisable() {
    ComponentRegistry<BoxCollider>::Remove(this);
}

void BoxCollider::Reflect(Visitor& visitor) {
    Component::Reflect(visitor);
    visitor.Field("size", _size);
    visitor.Field("center", _center);
}

} // namespace engine::world
