#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Type.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"

namespace game::battle {

// Flies an object in one arc, in world space, from where it stands to a target point.
class ThrowObjectAnim : public engine::Component {
public:
    // customTime above 0 replaces the scaled default flight time. The caller places the object first and
    // decides what happens when it lands.
    engine::tween::Sequence Play(const engine::Vector3& toPet, engine::GameObject* buffObj, float customTime);

    void SetTuning(float timeToMove, float jumpPower, engine::tween::Ease easeType) {
        _timeToMove = timeToMove;
        _jumpPower = jumpPower;
        _easeType = easeType;
    }
    float TimeToMove() const { return _timeToMove; }

    void Reflect(engine::Visitor& visitor) override;

private:
    float _timeToMove = 0.5f;
    float _jumpPower = 2;
    engine::tween::Ease _easeType = engine::tween::Ease::Linear;
};

MENAGERIE_TYPE(ThrowObjectAnim, "game::battle::ThrowObjectAnim", engine::Component)

} // namespace game::battle
