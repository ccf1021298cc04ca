#pragma once

#include <memory>

#include "engine/ui/Graphic.h"
#include "engine/world/Texture.h"

namespace engine::ui {

// A texture drawn over the rectangle (downloaded pictures, video frames); uvRect picks the part
// of the texture, in fractions with the origin at the bottom-left.
class RawImage : public Graphic {
public:
    const std::shared_ptr<world::Texture>& GetTexture() const { return _texture; }
    void SetTexture(std::shared_ptr<world::Texture> texture) { _texture = std::move(texture); }
    const Rect& UvRect() const { return _uvRect; }
    void SetUvRect(const Rect& r) { _uvRect = r; }
    void Reflect(Visitor& visitor) override;

private:
    std::shared_ptr<world::Texture> _texture;
    Rect _uvRect{0, 0, 1, 1};
};

MENAGERIE_TYPE(RawImage, "engine::ui::RawImage", Graphic)

} // namespace engine::ui
