/*
 * Keeps a list of toggles and enforces the exclusive choice by calling back into them. The list
 * holds plain pointers, so a toggle has to unregister before it goes away, as Toggle::OnDestroy
 * does.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace engine::ui {

void ToggleGroup::RegisterToggle(Toggle* t) {
    if (std::find(_toggles.begin(), _toggles.end(), t) == _toggles.end()) {
        _toggles.push_back(t);
    }
}

void ToggleGroup::UnregisterToggle(Toggle* t) {
    std::erase(_toggles, t);
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle) {
    // Iterates over a copy, since a handler run by SetIsOn may add or remove toggles.
    for (Toggle* t : std::vector<Toggle*>(_toggles)) {
        if (t != toggle && t->IsOn()) {
            t->SetIsOn(false);
        }
    }
}

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(_toggles.begin(), _toggles.end(), [](Toggle* t) { return t->IsOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (Toggle* t : _toggles) {
        if (t->IsOn()) {
            out.push_back(t);
        }
    }
    return out;
}

void ToggleGroup::SetAllTogglesOff() {
    bool keep = _allowSwitchOff;
    // Without this the last toggle still on would refuse to go off.
    _allowSwitchOff = true;
    for (Toggle* t : std::vector<Toggle*>(_toggles)) {
        t->SetIsOn(false);
    }
    _allowSwitchOff = keep;
}

void ToggleGroup::Reflect(Visitor& visitor) {
    Component::Reflect(visitor);
    visitor.Field("allowSwitchOff", _allowSwitchOff);
}

} // namespace engine::ui
