#pragma once

#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace engine::audio {
class AudioSource;
}
namespace engine::ui {
class CanvasGroup;
class Graphic;
class Image;
class Text;
} // namespace engine::ui
namespace engine::world {
class SpriteRenderer;
}

namespace engine::tween {

// Named tweens of components. Each targets the component itself (kill-by-target on the component
// reaches it; its transform is another target); a null component gives an empty handle. The start
// is the value when the tween starts playing.

// Alpha of a canvas group, or of a graphic's colour (images, raw images, texts), or of a sprite's
// colour; the volume of an audio source.
Tween Fade(ui::CanvasGroup* group, float endAlpha, float duration);
Tween Fade(ui::Graphic* graphic, float endAlpha, float duration);
Tween Fade(world::SpriteRenderer* sprite, float endAlpha, float duration);
Tween Fade(audio::AudioSource* source, float endVolume, float duration);

// The whole colour (alpha included) of a graphic or a sprite.
Tween ColorTo(ui::Graphic* graphic, Color end, float duration);
Tween ColorTo(world::SpriteRenderer* sprite, Color end, float duration);

// The fill amount of a filled image (kept within 0 and 1).
Tween FillAmount(ui::Image* image, float end, float duration);

// A text's font size, fractional sizes included.
Tween FontSize(ui::Text* text, float end, float duration);

} // namespace engine::tween
