/*
 * Shows an amount with a minus sign, shakes and hops it, then pools the object. SetValue writes
 * the text and PlayEffect runs both movements at once. Nothing fades, so there is no alpha to
 * restore on reuse.
 */
#include "game/battle/LoseHealthObj.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "game/battle/BattleEffects.h"
#include "game/battle/BattleManager.h"
#include "game/ui/GameConstant.h"

namespace game::battle {

namespace tw = engine::tween;

void LoseHealthObj::SetParts(engine::world::WorldText* valueTxt, const Tuning& t) {
    _valueTxt = valueTxt;
    _timeToShake = t.timeToShake;
    _shakeStrength = t.shakeStrength;
    _timeToJump = t.timeToJump;
    _jumpStrength = t.jumpStrength;
}

const std::string& LoseHealthObj::Text() const {
    // The method returns a reference, so the fallback must outlive the call; hence the static.
    static const std::string none;
    return _valueTxt ? _valueTxt->GetText() : none;
}

void LoseHealthObj::SetValue(const std::string& value) {
    if (_valueTxt) {
        _valueTxt->SetText("-" + value);
    }
    PlayEffect();
}

void LoseHealthObj::PlayEffect() {
    float scale = BattleManager::CurrentTimeScale();
    engine::Transform* t = GetTransform();
    tw::Sequence sequence = tw::Sequence::Create();
    sequence.Append(tw::ShakeScale(t, _timeToShake * scale, _shakeStrength, 10, 90, true));
    // The jump's target is the current position, so the number lands where it started. The
    // sequence lasts as long as its longer part: with the defaults at a scale of 1, the shake
    // takes 0.5 and the jump 0.6, so it ends at 0.6.
    sequence.Join(tw::Jump(t, t->Position(), _jumpStrength, 1, _timeToJump * scale));
    engine::Ref<engine::GameObject> self(GetGameObject());
    sequence.OnComplete([self] {
        if (self) {
            BattleEffects::GiveBack(game::ui::GameConstant::P_LOSE_HEALTH, self.Get());
        }
    });
}

void LoseHealthObj::Reflect(engine::Visitor& visitor) {
    Component::Reflect(visitor);
    visitor.Field("_valueTxt", _valueTxt);
    visitor.Field("_timeToShake", _timeToShake);
    visitor.Field("_shakeStrength", _shakeStrength);
    visitor.Field("_timeToJump", _timeToJump);
    visitor.Field("_jumpStrength", _jumpStrength);
}

} // namespace game::battle
