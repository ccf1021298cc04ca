/*
 * Builds the flight of a thrown object as a one-jump tween wrapped in a sequence, which the caller
 * can schedule; a null object gives an empty sequence.
 */
#include "game/battle/ThrowObjectAnim.h"

#include "engine/tween/TransformTweens.h"
#include "game/battle/BattleManager.h"

namespace game::battle {

engine::tween::Sequence ThrowObjectAnim::Play(const engine::Vector3& toPet, engine::GameObject* buffObj,
                                              float customTime) {
    engine::tween::Sequence flight = engine::tween::Sequence::Create();
    if (!buffObj) {
        return flight;
    }
    // Only the default is scaled: 0.5 at a time scale of 2 gives 1.0, while a customTime of 0.3
    // stays 0.3. Zero or a negative value selects the default.
    float duration = customTime > 0 ? customTime : _timeToMove * BattleManager::CurrentTimeScale();
    flight.Append(
        engine::tween::Jump(buffObj->GetTransform(), toPet, _jumpPower, 1, duration).SetEase(_easeType));
    return flight;
}

void ThrowObjectAnim::Reflect(engine::Visitor& visitor) {
    Component::Reflect(visitor);
    visitor.Field("_timeToMove", _timeToMove);
    visitor.Field("_jumpPower", _jumpPower);
    engine::tween::Easing::Field(visitor, "_easeType", _easeType);
}

} // namespace game::battle
