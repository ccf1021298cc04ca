#pragma once

#include <cstdint>
#include <unordered_map>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/Type.h"
#include "engine/tween/Tween.h"

namespace game::battle {

// A scale shake that always leaves what it shook at its rest scale: the scale the transform had when it
// was first shaken, however many shakes overlap.
class ShakeScaleAnim : public engine::Component {
public:
    // Shakes the transform's local scale; the caller may attach its own step to the end of the tween.
    engine::tween::Tween Play(engine::Transform* trans);

    void SetTuning(float timeShake, float shakeStreght) {
        _timeShake = timeShake;
        _shakeStreght = shakeStreght;
    }
    // The remembered rest scale; false when the transform was never shaken.
    bool RestScale(const engine::Transform* trans, engine::Vector3& scale) const;

    void Reflect(engine::Visitor& visitor) override;

private:
    struct Origin {
        engine::Ref<engine::Transform> transform;
        engine::Vector3 scale;
    };

    float _timeShake = 0.3f;
    float _shakeStreght = 0.3f;
    // By the transform's instance id, so a new transform never takes a gone one's entry.
    std::unordered_map<uint64_t, Origin> _originScales;
};

MENAGERIE_TYPE(ShakeScaleAnim, "game::battle::ShakeScaleAnim", engine::Component)

} // namespace game::battle
