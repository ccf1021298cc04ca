/*
 * Passes a drawing order through to the sprite renderer; with no renderer set, a write is dropped
 * and a read gives 0.
 */
#include "game/battle/ExpFillItem.h"

namespace game::battle {

void ExpFillItem::SetOrder(int order) {
    if (_spriteRenderer) {
        _spriteRenderer->SetSortingOrder(order);
    }
}

int ExpFillItem::Order() const {
    return _spriteRenderer ? _spriteRenderer->SortingOrder() : 0;
}

void ExpFillItem::Reflect(engine::Visitor& visitor) {
    Component::Reflect(visitor);
    visitor.Field("_spriteRenderer", _spriteRenderer);
}

} // namespace game::battle
