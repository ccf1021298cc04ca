/*
 * Plays a one-shot rise and fade on a pooled sprite. SetValue puts in the picture and restores the
 * alpha that Awake recorded, then PlayEffect runs the tweens. Their completion first gives the
 * object back to its pool and then calls the caller's callback.
 */
#include "game/battle/GhostObj.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/ComponentTweens.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "game/battle/BattleEffects.h"
#include "game/battle/BattleManager.h"
#include "game/ui/GameConstant.h"

namespace game::battle {

namespace tw = engine::tween;

void GhostObj::Awake() {
    if (_renderer) {
        _startAlpha = _renderer->GetColor().a;
    }
}

void GhostObj::SetValue(std::shared_ptr<engine::world::Sprite> value, EventHandler onComplete) {
    if (_renderer) {
        _renderer->SetSprite(std::move(value));
        engine::Color color = _renderer->GetColor();
        // The last run faded this to 0, so a reused object would stay invisible without the reset.
        color.a = _startAlpha;
        _renderer->SetColor(color);
    }
    PlayEffect(std::move(onComplete));
}

void GhostObj::PlayEffect(EventHandler onComplete) {
    float duration = _timeToFade * BattleManager::CurrentTimeScale();
    tw::Sequence sequence = BattleEffects::RiseAndFade(GetTransform(), _yOffsetFade, duration);
    if (_renderer) {
        sequence.Join(engine::tween::Fade(_renderer.Get(), 0, duration));
    }
    engine::Ref<GhostObj> self(this);
    sequence.OnComplete([self, onComplete = std::move(onComplete)] {
        if (self) {
            BattleEffects::GiveBack(game::ui::GameConstant::P_GHOST_EFFECT, self->GetGameObject());
        }
        // The caller is told even when this object is gone; the sender is then null, so a callback
        // must not rely on it.
        if (onComplete) {
            onComplete(self.Get(), nullptr);
        }
    });
}

void GhostObj::Reflect(engine::Visitor& visitor) {
    Component::Reflect(visitor);
    visitor.Field("_renderer", _renderer);
    visitor.Field("_timeToFade", _timeToFade);
    visitor.Field("_yOffsetFade", _yOffsetFade);
}

} // namespace game::battle
