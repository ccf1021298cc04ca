/*
 * Records pointer events as pressed and hovered flags, then turns them into a tint in LateUpdate.
 * The handlers leave the graphic alone, so a change of state shows at the next LateUpdate.
 * OnDisable drops both flags and puts the tint back to white.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace engine::ui {

bool Selectable::IsInteractable() const {
    return _interactable && CanvasGroup::AllowsInteraction(GetGameObject());
}

void Selectable::Awake() {
    // A graphic assigned beforehand is kept.
    if (!_targetGraphic) {
        _targetGraphic = GetComponent<Graphic>();
    }
}

void Selectable::OnPointerDown(PointerEventData& e) {
    if (e.button == PointerButton::Left) {
        _pressed = true;
    }
}
void Selectable::OnPointerUp(PointerEventData& e) {
    if (e.button == PointerButton::Left) {
        _pressed = false;
    }
}
void Selectable::OnPointerEnter(PointerEventData&) {
    _hovered = true;
}
void Selectable::OnPointerExit(PointerEventData&) {
    _hovered = false;
}

void Selectable::OnDisable() {
    // Without this, a control disabled in mid-press would still count as pressed when enabled
    // again.
    _pressed = _hovered = false;
    if (Graphic* g = _targetGraphic.Get(); g && _transition == Transition::ColorTint) {
        g->SetStateTint(Color::White());
    }
}

void Selectable::LateUpdate() {
    Graphic* g = _targetGraphic.Get();
    if (!g || _transition != Transition::ColorTint) {
        return;
    }
    // The first match wins: a control that is not interactable shows disabledColor even while
    // pressed, and pressed beats hovered.
    Color c = !IsInteractable() ? disabledColor
              : _pressed        ? pressedColor
              : _hovered        ? highlightedColor
                                : normalColor;
    g->SetStateTint(c);
}

void Selectable::Reflect(Visitor& visitor) {
    Component::Reflect(visitor);
    visitor.Field("interactable", _interactable);
    visitor.Field("targetGraphic", _targetGraphic);
    visitor.Field("transition", _transition);
    visitor.Field("normalColor", normalColor);
    visitor.Field("highlightedColor", highlightedColor);
    visitor.Field("pressedColor", pressedColor);
    visitor.Field("disabledColor", disabledColor);
}

} // namespace engine::ui
