/*
 * Shows a value with a minus sign beside a sprite, lets both rise and fade, then pools the object.
 * SetValue writes the text, restores the two alphas that Awake recorded and starts PlayEffect.
 * PlayEffect alone restores nothing, so after a finished run it would play at alpha 0.
 */
#include "game/battle/LoseEnergyObj.h"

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

void LoseEnergyObj::Awake() {
    if (_renderer) {
        _startAlpha = _renderer->GetColor().a;
    }
    // Text and sprite keep separate starting alphas, so different opacities survive reuse.
    if (_valueTxt) {
        _startTextAlpha = _valueTxt->GetColor().a;
    }
}

void LoseEnergyObj::SetValue(const std::string& value) {
    if (_valueTxt) {
        _valueTxt->SetText("-" + value);
    }
    BattleAlpha::SetAlpha(_valueTxt.Get(), _startTextAlpha);
    BattleAlpha::SetAlpha(_renderer.Get(), _startAlpha);
    PlayEffect();
}

void LoseEnergyObj::PlayEffect() {
    float duration = _timeToFade * BattleManager::CurrentTimeScale();
    tw::Sequence sequence = BattleEffects::RiseAndFade(GetTransform(), _yOffsetFade, duration);
    if (_renderer) {
        // Joined with the rise and given the same duration, so movement and fades end together.
        sequence.Join(engine::tween::Fade(_renderer.Get(), 0, duration));
    }
    if (_valueTxt) {
        sequence.Join(BattleAlpha::Fade(_valueTxt.Get(), 0, duration));
    }
    engine::Ref<engine::GameObject> self(GetGameObject());
    sequence.OnComplete([self] {
        // An object destroyed during the effect is not given back to the pool.
        if (self) {
            BattleEffects::GiveBack(game::ui::GameConstant::P_LOSE_ENERGY, self.Get());
        }
    });
}

void LoseEnergyObj::Reflect(engine::Visitor& visitor) {
    Component::Reflect(visitor);
    visitor.Field("_valueTxt", _valueTxt);
    visitor.Field("_renderer", _renderer);
    visitor.Field("_timeToFade", _timeToFade);
    visitor.Field("_yOffsetFade", _yOffsetFade);
}

} // namespace game::battle
