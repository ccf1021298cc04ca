#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "engine/world/SpriteRenderer.h"
#include "game/battle/EventHandler.h"

namespace game::battle {

// The pooled mana sprite a shop effect shows where mana was gained: it rises and fades, goes back to the pool
// "P_GOLD_EFFECT" and reports the amount.
class GoldObj : public engine::Component {
public:
    void SetValue(EventHandlerOf<int> onComplete, int receivedAmount);
    void PlayEffect(EventHandlerOf<int> onComplete, int receivedAmount);

    void SetParts(engine::world::SpriteRenderer* renderer, float timeToFade, float yOffsetFade) {
        _renderer = renderer;
        _timeToFade = timeToFade;
        _yOffsetFade = yOffsetFade;
    }
    engine::world::SpriteRenderer* Renderer() const { return _renderer.Get(); }

    void Awake() override;
    void Reflect(engine::Visitor& visitor) override;

private:
    engine::Ref<engine::world::SpriteRenderer> _renderer;
    float _timeToFade = 0.8f;
    float _yOffsetFade = 1;
    float _startAlpha = 1;
};

MENAGERIE_TYPE(GoldObj, "game::battle::GoldObj", engine::Component)

} // namespace game::battle
