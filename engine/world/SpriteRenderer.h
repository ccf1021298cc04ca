/*
 * Holds the state of one drawn sprite: image, colour, flips and sorting values. The setters only
 * store, with no checks and no notification, so a change takes effect when the fields are next
 * read. Enabling and disabling move the component in and out of the registry, and Reflect passes
 * the same fields to a visitor.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/world/Sprite.h"

namespace engine::world {

// Draws a sprite at its object's transform, sorted by sorting layer, then order in layer.
class SpriteRenderer : public Component {
public:
    const std::shared_ptr<Sprite>& GetSprite() const { return _sprite; }
    // Null is accepted: Bounds then falls back to a unit box.
    void SetSprite(std::shared_ptr<Sprite> sprite) { _sprite = std::move(sprite); }
    const Color& GetColor() const { return _color; }
    void SetColor(const Color& color) { _color = color; }
    bool FlipX() const { return _flipX; }
    void SetFlipX(bool flip) { _flipX = flip; }
    bool FlipY() const { return _flipY; }
    void SetFlipY(bool flip) { _flipY = flip; }
    const std::string& SortingLayerName() const { return _sortingLayerName; }
    void SetSortingLayerName(std::string name) { _sortingLayerName = std::move(name); }
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

    // World-space bounds of the drawn sprite (axis-aligned).
    Rect Bounds() const;

    void OnEnable() override;
    void OnDisable() override;
    void Reflect(Visitor& visitor) override;

private:
    // Shared ownership, so several renderers can hold one sprite.
    std::shared_ptr<Sprite> _sprite;
    Color _color;
    bool _flipX = false;
    bool _flipY = false;
    std::string _sortingLayerName = "Default";
    int _sortingOrder = 0;
};

MENAGERIE_TYPE(SpriteRenderer, "engine::world::SpriteRenderer", Component)

} // namespace engine::world
