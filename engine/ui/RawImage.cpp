/*
 * Adds the texture and its UV rectangle to the reflected Graphic fields.
 */
#include "engine/ui/RawImage.h"

namespace engine::ui {

void RawImage::Reflect(Visitor& visitor) {
    Graphic::Reflect(visitor);
    visitor.Field("texture", _texture);
    visitor.Field("uvRect", _uvRect);
}

} // namespace engine::ui
