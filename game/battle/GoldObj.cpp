/*
 * Runs a sprite's rise and fade and hands an amount to the callback when it ends. The amount is
 * not displayed here, only carried through to the completion. SetValue is the entry for a reused
 * object, as it restores the alpha that the last fade took to 0.
 */
#include "game/battle/GoldObj.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/ComponentTweens.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "game/battle/BattleAlpha.h"
#include "game/battle/BattleEffects.h"
#include "game/battle/BattleManager.h"
#include "game/ui/GameConstant.h"

namespace game::battle {

namespace tw = engine::tween;

void GoldObj::Awake() {
    if (_renderer) {
        _startAlpha = _renderer->GetColor().a;
    }
}

void GoldObj::SetValue(EventHandlerOf<int> onComplete, int receivedAmount) {
    BattleAlpha::SetAlpha(_renderer.Get(), _startAlpha);
    PlayEffect(std::move(onComplete), receivedAmount);
}

void GoldObj::PlayEffect(EventHandlerOf<int> onComplete, int receivedAmount) {
    // The time scale is read once per run: a fade time of 0.8 at a scale of 0.5 gives 0.4.
    float duration = _timeToFade * BattleManager::CurrentTimeScale();
    tw::Sequence sequence = BattleEffects::RiseAndFade(GetTransform(), _yOffsetFade, duration);
    if (_renderer) {
        sequence.Join(engine::tween::Fade(_renderer.Get(), 0, duration));
    }
    engine::Ref<GoldObj> self(this);
    sequence.OnComplete([self, onComplete = std::move(onComplete), receivedAmount] {
        if (self) {
            // Goes back before the report, so the callback runs when this object is already with
            // its pool.
            BattleEffects::GiveBack(game::ui::GameConstant::P_GOLD_EFFECT, self->GetGameObject());
        }
        if (onComplete) {
            onComplete(self.Get(), receivedAmount);
        }
    });
}

void GoldObj::Reflect(engine::Visitor& visitor) {
    Component::Reflect(visitor);
    visitor.Field("_renderer", _renderer);
    visitor.Field("_timeToFade", _timeToFade);
    visitor.Field("_yOffsetFade", _yOffsetFade);
}

} // namespace game::battle
