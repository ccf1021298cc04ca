/*
 * Changes the alpha of a world sprite or text by reading its colour, replacing that one channel
 * and writing the colour back.
 */
#include "game/battle/BattleAlpha.h"

#include "engine/tween/ValueTweens.h"

namespace game::battle {

namespace {
template <class T> void AlphaOf(T* target, float alpha) {
    if (target) {
        engine::Color c = target->GetColor();
        c.a = alpha;
        target->SetColor(c);
    }
}
} // namespace

// A null text gives an empty tween; otherwise the fade starts from the alpha the getter reads, not
// from a fixed value.
engine::tween::Tween BattleAlpha::Fade(engine::world::WorldText* text, float endAlpha, float duration) {
    if (!text) {
        return {};
    }
    return engine::tween::To(
        text, [text] { return text->GetColor().a; }, [text](float a) { AlphaOf(text, a); }, endAlpha,
        duration);
}
void BattleAlpha::SetAlpha(engine::world::SpriteRenderer* renderer, float alpha) {
    AlphaOf(renderer, alpha);
}
void BattleAlpha::SetAlpha(engine::world::WorldText* text, float alpha) {
    AlphaOf(text, alpha);
}

} // namespace game::battle
