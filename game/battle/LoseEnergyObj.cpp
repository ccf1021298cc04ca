#include "game/battle/LoseEnergyObj.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "framework/core/ServiceLocator.h"
#include "game/battle/BattleManager.h"
#include "game/battle/SpriteFade.h"
#include "game/ui/GameConstant.h"
#include "game/ui/PoolingManager.h"

namespace game::battle {

namespace tw = engine::tween;

void LoseEnergyObj::Awake() {
    if (_renderer) {
        _startAlpha = _renderer->GetColor().a;
    }
    if (_valueTxt) {
        _startTextAlpha = _valueTxt->GetColor().a;
    }
}

void LoseEnergyObj::SetValue(const std::string& value) {
    if (_valueTxt) {
        _valueTxt->SetText("-" + value);
    }
    SpriteFade::SetAlpha(_valueTxt.Get(), _startTextAlpha);
    SpriteFade::SetAlpha(_renderer.Get(), _startAlpha);
    PlayEffect();
}

void LoseEnergyObj::PlayEffect() {
    float duration = _timeToFade * BattleManager::CurrentTimeScale();
    engine::Vector3 at = GetTransform()->Position();
    tw::Sequence sequence = tw::Sequence::Create();
    sequence.Append(tw::Move(GetTransform(), {at.x, at.y + _yOffsetFade, 0}, duration));
    if (_renderer) {
        sequence.Join(SpriteFade::Fade(_renderer.Get(), 0, duration));
    }
    if (_valueTxt) {
        sequence.Join(SpriteFade::Fade(_valueTxt.Get(), 0, duration));
    }
    engine::Ref<engine::GameObject> self(GetGameObject());
    sequence.OnComplete([self] {
        auto* pools = framework::core::ServiceLocator::Get<game::ui::PoolingManager>("default");
        if (self && pools) {
            pools->PoolObject(game::ui::GameConstant::P_LOSE_ENERGY, self.Get(), engine::Vector3::Zero());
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
