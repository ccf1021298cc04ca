#pragma once

#include "engine/tween/Tween.h"
#include "engine/world/SpriteRenderer.h"
#include "engine/world/WorldText.h"

namespace game::battle {

// Alpha of the effects' world sprites and texts (the colour's other channels stay), and the fade of a world
// text, which the engine's named fades do not cover.
class BattleAlpha {
public:
    static engine::tween::Tween Fade(engine::world::WorldText* text, float endAlpha, float duration);
    static void SetAlpha(engine::world::SpriteRenderer* renderer, float alpha);
    static void SetAlpha(engine::world::WorldText* text, float alpha);
};

} // namespace game::battle
