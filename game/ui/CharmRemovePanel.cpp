/*
 * Tracks whether the pointer is on the panel and lights the highlight to match, so that a drop can
 * be judged by asking IsHover.
 */
#include "game/ui/CharmRemovePanel.h"

#include "game/ui/CharmsEquipManager.h"

namespace game::ui {

void CharmRemovePanel::Show() {
    if (_highlightObj) {
        // Hide leaves the highlight as it was, so it is put out here before the panel appears.
        _highlightObj->SetActive(false);
    }
    GetGameObject()->SetActive(true);
}

void CharmRemovePanel::Hide() {
    GetGameObject()->SetActive(false);
    // Cleared by hand because a hidden panel may get no exit event, and IsHover would go on
    // answering true.
    _isHover = false;
}

void CharmRemovePanel::OnPointerEnter(engine::ui::PointerEventData&) {
    _isHover = true;
    if (_highlightObj) {
        _highlightObj->SetActive(true);
    }
}

void CharmRemovePanel::OnPointerExit(engine::ui::PointerEventData&) {
    _isHover = false;
    if (_highlightObj) {
        _highlightObj->SetActive(false);
    }
}

void CharmRemovePanel::Reflect(engine::Visitor& visitor) {
    Component::Reflect(visitor);
    visitor.Field("_highlightObj", _highlightObj);
    visitor.Field("_manager", _manager);
}

} // namespace game::ui
