#pragma once

#include <memory>
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/world/Sprite.h"

namespace engine::ui {

enum class ImageType { Simple, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };

// A sprite (or, without one, a plain rectangle) tinted by its colour. A filled image shows only
// part of itself: along an axis from the fill origin, or a clockwise or anticlockwise sweep.
class Image : public Graphic {
public:
    // Fill origins: horizontal 0 left, 1 right; vertical 0 bottom, 1 top; radial 0 bottom, 1 right, 2 top, 3
    // left.
    const std::shared_ptr<world::Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<world::Sprite> sprite) { _sprite = std::move(sprite); }
    // A sprite from the sprite library by name (a placeholder when it has no file).
    void SetSpriteByName(const std::string& name);
    ImageType Type() const { return _type; }
    void SetType(ImageType t) { _type = t; }
    FillMethod GetFillMethod() const { return _fillMethod; }
    void SetFillMethod(FillMethod m) { _fillMethod = m; }
    int FillOrigin() const { return _fillOrigin; }
    void SetFillOrigin(int origin) { _fillOrigin = origin; }
    bool FillClockwise() const { return _fillClockwise; }
    void SetFillClockwise(bool cw) { _fillClockwise = cw; }
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount) { _fillAmount = Mathf::Clamp01(amount); }
    bool PreserveAspect() const { return _preserveAspect; }
    void SetPreserveAspect(bool on) { _preserveAspect = on; }
    // The sprite's own size in pixels (100 x 100 without a sprite).
    void SetNativeSize();

    void Reflect(Visitor& visitor) override;

private:
    std::shared_ptr<world::Sprite> _sprite;
    ImageType _type = ImageType::Simple;
    FillMethod _fillMethod = FillMethod::Horizontal;
    int _fillOrigin = 0;
    bool _fillClockwise = true;
    float _fillAmount = 1;
    bool _preserveAspect = false;
};

MENAGERIE_TYPE(Image, "engine::ui::Image", Graphic)

} // namespace engine::ui
