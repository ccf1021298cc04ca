#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine::world {

// An axis-aligned box around its object (rotation is not applied), hit by Physics::Raycast
// and by the world pointer handlers while it is enabled and its object is active.
class BoxCollider : public Component {
public:
    const Vector3& Size() const { return _size; }
    void SetSize(const Vector3& size) { _size = size; }
    const Vector3& Center() const { return _center; }
    void SetCenter(const Vector3& center) { _center = center; }

    // World-space box: min and max corners.
    void WorldBounds(Vector3& min, Vector3& max) const;

    void OnEnable() override;
    void OnDisable() override;
    void Reflect(Visitor& visitor) override;

private:
    Vector3 _size{1, 1, 1};
    Vector3 _center;
};

MENAGERIE_TYPE(BoxCollider, "engine::world::BoxCollider", Component)

} // namespace engine::world
