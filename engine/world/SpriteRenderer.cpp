/*
 * Registers enabled sprite renderers in a shared registry, computes their world bounds and exposes
 * their fields to a visitor.
 */
#include "engine/world/SpriteRenderer.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/world/ComponentRegistry.h"

namespace engine::world {

// Transforms two opposite corners, measured from the pivot. A 2x4 sprite with a centred pivot
// gives (-1, -2) and (1, 2); min and fabs keep the width at 2 under a scale of -1. Without a
// sprite, a centred 1x1 box stands in.
Rect SpriteRenderer::Bounds() const {
    Vector2 size = _sprite ? _sprite->Size() : Vector2(1, 1);
    Vector2 pivot = _sprite ? _sprite->Pivot() : Vector2(0.5f, 0.5f);
    Vector3 a = GetTransform()->TransformPoint({-pivot.x * size.x, -pivot.y * size.y, 0});
    Vector3 b = GetTransform()->TransformPoint({(1 - pivot.x) * size.x, (1 - pivot.y) * size.y, 0});
    return Rect(std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y));
}

void SpriteRenderer::OnEnable() {
    ComponentRegistry<SpriteRenderer>::Add(this);
}
void SpriteRenderer::OnDisable() {
    ComponentRegistry<SpriteRenderer>::Remove(this);
}

void SpriteRenderer::Reflect(Visitor& visitor) {
    Component::Reflect(visitor);
    visitor.Field("sprite", _sprite);
    visitor.Field("color", _color);
    visitor.Field("flipX", _flipX);
    visitor.Field("flipY", _flipY);
    visitor.Field("sortingLayerName", _sortingLayerName);
    visitor.Field("sortingOrder", _sortingOrder);
}

} // namespace engine::world
