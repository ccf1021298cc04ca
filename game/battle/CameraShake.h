#pragma once

#include "engine/core/Component.h"
#include "engine/core/Type.h"

namespace game::battle {

// The battle camera's hit shake. A shake asked for while one runs is dropped; at its end the camera is back
// at its parent's origin.
class CameraShake : public engine::Component {
public:
    void Shake(float strengthPercent);
    bool IsShaking() const { return _isShaking; }

    void SetTuning(float shakeTime, float strength, int vibrato) {
        _shakeTime = shakeTime;
        _strength = strength;
        _vibrato = vibrato;
    }

    void Reflect(engine::Visitor& visitor) override;

private:
    float _shakeTime = 0.3f;
    float _strength = 0.5f;
    int _vibrato = 10;
    bool _isShaking = false;
};

MENAGERIE_TYPE(CameraShake, "game::battle::CameraShake", engine::Component)

} // namespace game::battle
