#pragma once

#include "engine/tween/Tween.h"
#include "engine/world/SpriteRenderer.h"
#include "engine/world/WorldText.h"

namespace game::battle {

// Alpha tweens of world sprites and texts; the colour's other channels stay as they are.
class SpriteFade {
public:
    static engine::tween::Tween Fade(engine::world::SpriteRenderer* renderer, float endAlpha, float duration);
    static engine::tween::Tween Fade(engine::world::WorldText* text, float endAlpha, float duration);
    static void SetAlpha(engine::world::SpriteRenderer* renderer, float alpha);
    static void SetAlpha(engine::world::WorldText* text, float alpha);
};

} // namespace game::battle
