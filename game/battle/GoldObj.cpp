#include "game/battle/GoldObj.h"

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

void GoldObj::Awake() {
    if (_renderer) {
        _startAlpha = _renderer->GetColor().a;
    }
}

void GoldObj::SetValue(EventHandlerOf<int> onComplete, int receivedAmount) {
    SpriteFade::SetAlpha(_renderer.Get(), _startAlpha);
    PlayEffect(std::move(onComplete), receivedAmount);
}

void GoldObj::PlayEffect(EventHandlerOf<int> onComplete, int receivedAmount) {
    float duration = _timeToFade * BattleManager::CurrentTimeScale();
    engine::Vector3 at = GetTransform()->Position();
    tw::Sequence sequence = tw::Sequence::Create();
    sequence.Append(tw::Move(GetTransform(), {at.x, at.y + _yOffsetFade, 0}, duration));
    if (_renderer) {
        sequence.Join(SpriteFade::Fade(_renderer.Get(), 0, duration));
    }
    engine::Ref<GoldObj> self(this);
    sequence.OnComplete([self, onComplete = std::move(onComplete), receivedAmount] {
        auto* pools = framework::core::ServiceLocator::Get<game::ui::PoolingManager>("default");
        if (self && pools) {
            pools->PoolObject(game::ui::GameConstant::P_GOLD_EFFECT, self->GetGameObject(),
                              engine::Vector3::Zero());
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
