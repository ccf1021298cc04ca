#pragma once

#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/world/Texture.h"

namespace engine::world {

// A region of a texture with a pivot and a pixels-per-unit scale. A sprite whose file does not
// exist is still a valid sprite: it has no texture and draws as a labelled placeholder.
class Sprite : public Asset {
public:
    Sprite() = default;

    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, Rect rect,
                                          Vector2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100);
    // The whole texture, pivot at the centre.
    static std::shared_ptr<Sprite> FromTexture(std::shared_ptr<Texture> texture, float pixelsPerUnit = 100);
    static std::shared_ptr<Sprite> Placeholder(const std::string& name, float widthPixels = 100,
                                               float heightPixels = 100);

    const std::shared_ptr<Texture>& GetTexture() const { return _texture; }
    // In texture pixels, origin top-left.
    const Rect& TextureRect() const { return _rect; }
    Vector2 Pivot() const { return _pivot; }
    float PixelsPerUnit() const { return _pixelsPerUnit; }
    bool IsPlaceholder() const { return _placeholder; }
    // Size in world units.
    Vector2 Size() const { return {_rect.width / _pixelsPerUnit, _rect.height / _pixelsPerUnit}; }

    // Stored by name: reading a name binds the sprite of that name from the sprite library.
    void Reflect(Visitor& visitor) override;

private:
    std::shared_ptr<Texture> _texture;
    Rect _rect{0, 0, 100, 100};
    Vector2 _pivot{0.5f, 0.5f};
    float _pixelsPerUnit = 100;
    bool _placeholder = true;
};

MENAGERIE_TYPE(Sprite, "engine::world::Sprite", Asset)

} // namespace engine::world
