/*
 * Builds tweens for component properties by giving To a target, a getter, a setter, an end value
 * and a duration. Two templates cover whatever has GetColor and SetColor: one moves alpha alone,
 * the other the whole colour. Components with other accessors get their own lambdas. The lambdas
 * hold the raw component pointer and dereference it unchecked, so each function turns null away
 * before building them.
 */
#include "engine/tween/ComponentTweens.h"

#include "engine/audio/AudioSource.h"
#include "engine/tween/ValueTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/world/SpriteRenderer.h"

namespace engine::tween {
namespace {

// Colours keep their other channels as they are at each frame, so a colour set meanwhile stays.
template <class T> Tween Alpha(T* target, float end, float duration) {
    if (!target) {
        return {};
    }
    return To(
        target, [target] { return target->GetColor().a; },
        [target](float a) {
            // Reads the colour again on every write: if a graphic turns red halfway through a
            // fade, it stays red and only its alpha moves on.
            Color c = target->GetColor();
            c.a = a;
            target->SetColor(c);
        },
        end, duration);
}

// Writes all four channels each time, so a colour set by other code meanwhile is overwritten, and
// an end colour with alpha 0 also fades the target out.
template <class T> Tween WholeColor(T* target, Color end, float duration) {
    if (!target) {
        return {};
    }
    return To(
        target, [target] { return target->GetColor(); }, [target](Color c) { target->SetColor(c); }, end,
        duration);
}

} // namespace

// Has its own lambdas because the group's opacity is read with Alpha and SetAlpha, not through a
// colour.
Tween Fade(ui::CanvasGroup* group, float endAlpha, float duration) {
    if (!group) {
        return {};
    }
    return To(
        group, [group] { return group->Alpha(); }, [group](float a) { group->SetAlpha(a); }, endAlpha,
        duration);
}

Tween Fade(ui::Graphic* graphic, float endAlpha, float duration) {
    return Alpha(graphic, endAlpha, duration);
}

Tween Fade(world::SpriteRenderer* sprite, float endAlpha, float duration) {
    return Alpha(sprite, endAlpha, duration);
}

// Here the end value is a volume, so fading to 0 silences the source but does not stop it.
Tween Fade(audio::AudioSource* source, float endVolume, float duration) {
    if (!source) {
        return {};
    }
    return To(
        source, [source] { return source->Volume(); }, [source](float v) { source->SetVolume(v); }, endVolume,
        duration);
}

Tween ColorTo(ui::Graphic* graphic, Color end, float duration) {
    return WholeColor(graphic, end, duration);
}

Tween ColorTo(world::SpriteRenderer* sprite, Color end, float duration) {
    return WholeColor(sprite, end, duration);
}

Tween FillAmount(ui::Image* image, float end, float duration) {
    if (!image) {
        return {};
    }
    return To(
        image, [image] { return image->FillAmount(); }, [image](float f) { image->SetFillAmount(f); }, end,
        duration);
}

Tween FontSize(ui::Text* text, float end, float duration) {
    if (!text) {
        return {};
    }
    return To(
        text, [text] { return text->FontSize(); }, [text](float s) { text->SetFontSize(s); }, end, duration);
}

} // namespace engine::tween
