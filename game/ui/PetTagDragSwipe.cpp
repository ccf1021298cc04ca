/*
 * Turns drag callbacks into swipe events: OnDrag stores the offset, Update reports it each frame,
 * even while the pointer rests, and OnEndDrag reports the direction.
 */
#include "game/ui/PetTagDragSwipe.h"

namespace game::ui {

void PetTagDragSwipe::OnBeginDrag(engine::ui::PointerEventData& e) {
    _startX = e.position.x;
}

void PetTagDragSwipe::OnDrag(engine::ui::PointerEventData& e) {
    _isDragging = true;
    _difference = e.pressPosition.x - e.position.x;
}

void PetTagDragSwipe::OnEndDrag(engine::ui::PointerEventData& e) {
    // Cleared before the events, so their handlers already see IsDragging as false. From x 100 to
    // 160 is right; equal x fires neither.
    _isDragging = false;
    if (e.position.x > _startX) {
        _onDragRight.Invoke();
    } else if (e.position.x < _startX) {
        _onDragLeft.Invoke();
    }
}

void PetTagDragSwipe::Update() {
    if (_isDragging) {
        _onDragging.Invoke(_difference);
    }
}

void PetTagDragSwipe::Reflect(engine::Visitor& visitor) {
    Component::Reflect(visitor);
    visitor.Field("_startX", _startX);
    visitor.Field("_isDragging", _isDragging);
    visitor.Field("_difference", _difference);
}

} // namespace game::ui
