/*
 * Shakes the object's transform with a tween and uses a flag, held from start to kill, to let one
 * shake run at a time.
 */
#include "game/battle/CameraShake.h"

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"

namespace game::battle {

void CameraShake::Shake(float strengthPercent) {
    if (_isShaking) {
        return;
    }
    _isShaking = true;
    // The argument is a factor, not a number out of 100: 0.5 with a strength of 0.5 gives 0.25 on
    // each axis.
    float s = _strength * strengthPercent;
    engine::Ref<CameraShake> self(this);
    engine::tween::ShakePosition(GetTransform(), _shakeTime, engine::Vector3(s, s, s), _vibrato, 90, false,
                                 true)
        .OnKill([self] {
            // Tied to the kill, so a shake cut short also frees the flag.
            if (self) {
                self->_isShaking = false;
                self->GetTransform()->SetLocalPosition(engine::Vector3::Zero());
            }
        });
}

void CameraShake::Reflect(engine::Visitor& visitor) {
    Component::Reflect(visitor);
    visitor.Field("_shakeTime", _shakeTime);
    visitor.Field("_strength", _strength);
    visitor.Field("_vibrato", _vibrato);
}

} // namespace game::battle
