/*
 * Looks up an image's sprite by name, sizes its rectangle and lists its settings for reflection
 * after those of Graphic.
 */
#include "engine/ui/Image.h"

#include "engine/ui/RectTransform.h"
#include "engine/world/SpriteLibrary.h"

namespace engine::ui {

void Image::SetSpriteByName(const std::string& name) {
    _sprite = world::SpriteLibrary::Get(name);
}

void Image::SetNativeSize() {
    if (RectTransform* rt = GetRectTransform()) {
        // A 64 by 32 texture area gives a 64 by 32 rectangle; without a RectTransform nothing
        // happens.
        Rect r = _sprite ? _sprite->TextureRect() : Rect(0, 0, 100, 100);
        rt->SetSize({r.width, r.height});
    }
}

void Image::Reflect(Visitor& visitor) {
    Graphic::Reflect(visitor);
    visitor.Field("sprite", _sprite);
    visitor.Field("type", _type);
    visitor.Field("fillMethod", _fillMethod);
    visitor.Field("fillOrigin", _fillOrigin);
    visitor.Field("fillClockwise", _fillClockwise);
    visitor.Field("fillAmount", _fillAmount);
    visitor.Field("preserveAspect", _preserveAspect);
}

} // namespace engine::ui
