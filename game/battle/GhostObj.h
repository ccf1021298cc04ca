#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "engine/world/Sprite.h"
#include "engine/world/SpriteRenderer.h"
#include "game/battle/EventHandler.h"

namespace game::battle {

// The pooled ghost of a dead pet that acts once more: its picture rises and fades, then goes back to its
// pool and reports.
class GhostObj : public engine::Component {
public:
    void SetValue(std::shared_ptr<engine::world::Sprite> value, EventHandler onComplete);
    void PlayEffect(EventHandler onComplete);

    void SetParts(engine::world::SpriteRenderer* renderer, float timeToFade, float yOffsetFade) {
        _renderer = renderer;
        _timeToFade = timeToFade;
        _yOffsetFade = yOffsetFade;
    }
    engine::world::SpriteRenderer* Renderer() const { return _renderer.Get(); }

    void Awake() override;
    void Reflect(engine::Visitor& visitor) override;

private:
    engine::Ref<engine::world::SpriteRenderer> _renderer;
    float _timeToFade = 0.6f;
    float _yOffsetFade = 1.5f;
    float _startAlpha = 1;
};

MENAGERIE_TYPE(GhostObj, "game::battle::GhostObj", engine::Component)

} // namespace game::battle
