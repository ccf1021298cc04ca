#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "engine/world/SpriteRenderer.h"

namespace game::battle {

// One pooled experience step of a figure's level display.
class ExpFillItem : public engine::Component {
public:
    // The step's drawing order.
    void SetOrder(int order);
    int Order() const;

    void SetSpriteRenderer(engine::world::SpriteRenderer* renderer) { _spriteRenderer = renderer; }
    void Reflect(engine::Visitor& visitor) override;

private:
    engine::Ref<engine::world::SpriteRenderer> _spriteRenderer;
};

MENAGERIE_TYPE(ExpFillItem, "game::battle::ExpFillItem", engine::Component)

} // namespace game::battle
