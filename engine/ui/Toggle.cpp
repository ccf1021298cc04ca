/*
 * An on/off control whose clicks and setters pass through Set, which checks the group's rule,
 * tells the group, updates the graphic and then raises the event. Group and toggles call each
 * other: turning one on makes the group call SetIsOn(false) on the others.
 */
#include "engine/ui/Toggle.h"

namespace engine::ui {

void Toggle::SetIsOn(bool on) {
    Set(on, true);
}
void Toggle::SetIsOnWithoutNotify(bool on) {
    Set(on, false);
}

void Toggle::Set(bool on, bool notify) {
    if (_isOn == on) {
        return;
    }
    ToggleGroup* g = _group.Get();
    if (!on && g && !g->AllowSwitchOff() && IsActiveAndEnabled() && g->ActiveToggles().size() == 1) {
        return; // the group keeps one toggle on
    }
    // Stored before the group is told: the others' own Set then counts this toggle as on too, so
    // the keep-one rule lets them go off.
    _isOn = on;
    if (on && g) {
        g->NotifyToggleOn(this);
    }
    UpdateGraphic();
    if (notify) {
        _onValueChanged.Invoke(_isOn);
    }
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (ToggleGroup* old = _group.Get()) {
        old->UnregisterToggle(this);
    }
    _group = group;
    if (group) {
        group->RegisterToggle(this);
        if (_isOn) {
            group->NotifyToggleOn(this);
        }
    }
}

void Toggle::SetCheckGraphic(Graphic* g) {
    _graphic = g;
    UpdateGraphic();
}

void Toggle::UpdateGraphic() {
    if (Graphic* g = _graphic.Get()) {
        g->SetEnabled(_isOn);
    }
}

void Toggle::OnPointerClick(PointerEventData& e) {
    if (e.button != PointerButton::Left || !IsActiveAndEnabled() || !IsInteractable()) {
        return;
    }
    SetIsOn(!_isOn);
}

void Toggle::OnEnable() {
    if (ToggleGroup* g = _group.Get()) {
        // A group filled in through Reflect has not been given this toggle yet; a repeated
        // registration is ignored.
        g->RegisterToggle(this);
    }
    UpdateGraphic();
}

void Toggle::OnDestroy() {
    if (ToggleGroup* g = _group.Get()) {
        g->UnregisterToggle(this);
    }
}

void Toggle::Reflect(Visitor& visitor) {
    Selectable::Reflect(visitor);
    visitor.Field("isOn", _isOn);
    visitor.Field("group", _group);
    visitor.Field("graphic", _graphic);
}

} // namespace engine::ui
