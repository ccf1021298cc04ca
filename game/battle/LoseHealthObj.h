#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "engine/world/WorldText.h"

namespace game::battle {

// A pooled damage number: "-" and the amount, shaking and hopping on the spot, then back to its pool.
class LoseHealthObj : public engine::Component {
public:
    void SetValue(const std::string& value);
    void PlayEffect();
    const std::string& Text() const;

    struct Tuning {
        float timeToShake = 0.5f;
        float shakeStrength = 0.5f;
        float timeToJump = 0.6f;
        float jumpStrength = 0.8f;
    };
    void SetParts(engine::world::WorldText* valueTxt, const Tuning& tuning);

    void Reflect(engine::Visitor& visitor) override;

private:
    engine::Ref<engine::world::WorldText> _valueTxt;
    float _timeToShake = 0.5f;
    float _shakeStrength = 0.5f;
    float _timeToJump = 0.6f;
    float _jumpStrength = 0.8f;
};

MENAGERIE_TYPE(LoseHealthObj, "game::battle::LoseHealthObj", engine::Component)

} // namespace game::battle
