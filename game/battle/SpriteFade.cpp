/*
 * Changes the alpha of world sprites and texts, either over time or at once. The public overloads
 * forward to two templates, which need nothing from a target but GetColor and SetColor.
 */
#include "game/battle/SpriteFade.h"

#include "engine/tween/ValueTweens.h"

namespace game::battle {

namespace {
// A null target gives an empty tween, so callers get a value back either way.
template <class T> engine::tween::Tween FadeOf(T* target, float endAlpha, float duration) {
    if (!target) {
        return {};
    }
    return engine::tween::To(
        target, [target] { return target->GetColor().a; },
        [target](float a) {
            // The colour is read again at each step, so a change made to red, green or blue during
            // the fade is kept.
            engine::Color c = target->GetColor();
            c.a = a;
            target->SetColor(c);
        },
        endAlpha, duration);
}
template <class T> void AlphaOf(T* target, float alpha) {
    if (target) {
        engine::Color c = target->GetColor();
        c.a = alpha;
        target->SetColor(c);
    }
}
} // namespace

engine::tween::Tween SpriteFade::Fade(engine::world::SpriteRenderer* renderer, float endAlpha,
                                      float duration) {
    return FadeOf(renderer, endAlpha, duration);
}
engine::tween::Tween SpriteFade::Fade(engine::world::WorldText* text, float endAlpha, float duration) {
    return FadeOf(text, endAlpha, duration);
}
void SpriteFade::SetAlpha(engine::world::SpriteRenderer* renderer, float alpha) {
    AlphaOf(renderer, alpha);
}
void SpriteFade::SetAlpha(engine::world::WorldText* text, float alpha) {
    AlphaOf(text, alpha);
}

} // namespace game::battle
