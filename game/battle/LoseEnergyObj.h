#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "engine/world/SpriteRenderer.h"
#include "engine/world/WorldText.h"

namespace game::battle {

// The pooled "-1" with its sprite that rises and fades at the fight button when a fight spends energy, then
// goes back to the pool "P_LOSE_ENERGY".
class LoseEnergyObj : public engine::Component {
public:
    void SetValue(const std::string& value);
    void PlayEffect();

    void SetParts(engine::world::WorldText* valueTxt, engine::world::SpriteRenderer* renderer,
                  float timeToFade, float yOffsetFade) {
        _valueTxt = valueTxt;
        _renderer = renderer;
        _timeToFade = timeToFade;
        _yOffsetFade = yOffsetFade;
    }
    engine::world::WorldText* ValueText() const { return _valueTxt.Get(); }
    engine::world::SpriteRenderer* Renderer() const { return _renderer.Get(); }

    void Awake() override;
    void Reflect(engine::Visitor& visitor) override;

private:
    engine::Ref<engine::world::WorldText> _valueTxt;
    engine::Ref<engine::world::SpriteRenderer> _renderer;
    float _timeToFade = 0.8f;
    float _yOffsetFade = 1;
    float _startAlpha = 1;
    float _startTextAlpha = 1;
};

MENAGERIE_TYPE(LoseEnergyObj, "game::battle::LoseEnergyObj", engine::Component)

} // namespace game::battle
