/*
 * Builds sprites from textures or as placeholders, and rebinds them by name when read from data.
 * FromTexture and Placeholder both go through Create, which sets the placeholder flag and guards
 * the scale.
 */
#include "engine/world/Sprite.h"

#include "engine/world/SpriteLibrary.h"

namespace engine::world {

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, Rect rect, Vector2 pivot,
                                       float pixelsPerUnit) {
    auto sprite = std::make_shared<Sprite>();
    // Must come before the move below, which empties the parameter.
    sprite->_placeholder = texture == nullptr;
    sprite->_texture = std::move(texture);
    sprite->_rect = rect;
    sprite->_pivot = pivot;
    // Size divides by this, so zero or a negative value becomes 100.
    sprite->_pixelsPerUnit = pixelsPerUnit > 0 ? pixelsPerUnit : 100;
    return sprite;
}

std::shared_ptr<Sprite> Sprite::FromTexture(std::shared_ptr<Texture> texture, float pixelsPerUnit) {
    Rect rect = texture
                    ? Rect(0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height()))
                    : Rect(0, 0, 100, 100);
    auto sprite = Create(std::move(texture), rect, {0.5f, 0.5f}, pixelsPerUnit);
    if (sprite->_texture) {
        sprite->SetName(sprite->_texture->Name());
    }
    return sprite;
}

std::shared_ptr<Sprite> Sprite::Placeholder(const std::string& name, float widthPixels, float heightPixels) {
    auto sprite = Create(nullptr, Rect(0, 0, widthPixels, heightPixels));
    sprite->SetName(name);
    return sprite;
}

void Sprite::Reflect(Visitor& visitor) {
    std::string name = Name();
    visitor.Field("name", name);
    // Reading an unchanged name does not rebind. A new name copies the library sprite's fields
    // into this object; the texture is shared, but later replacements in the library do not reach
    // it.
    if (visitor.IsReading() && name != Name()) {
        SetName(name);
        if (auto found = SpriteLibrary::Get(name)) {
            _texture = found->_texture;
            _rect = found->_rect;
            _pivot = found->_pivot;
            _pixelsPerUnit = found->_pixelsPerUnit;
            _placeholder = found->_placeholder;
        }
    }
}

} // namespace engine::world
