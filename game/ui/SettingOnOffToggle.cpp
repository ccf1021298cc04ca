/*
 * Applies one boolean to the switch's two objects and two captions, which always get opposite
 * treatment. Parts that are missing are skipped.
 */
#include "game/ui/SettingOnOffToggle.h"

namespace game::ui {

// Only stores the parts. They take on the current state's look at the next SetStatus.
void SettingOnOffToggle::SetParts(engine::GameObject* onActiveState, engine::GameObject* offActiveState,
                                  engine::ui::Text* onTxt, engine::ui::Text* offTxt,
                                  engine::Color inactiveTxtColor, engine::Color activeTextColor) {
    _onActiveState = onActiveState;
    _offActiveState = offActiveState;
    _onTxt = onTxt;
    _offTxt = offTxt;
    _inactiveTxtColor = inactiveTxtColor;
    _activeTextColor = activeTextColor;
}

void SettingOnOffToggle::SetStatus(bool isOn) {
    // Listeners run before the value is stored, so one that reads CurrentValue() still sees the
    // old state. If a listener calls SetStatus itself, the outer call finishes last and its value
    // stands.
    _onValueChange.Invoke(isOn);
    _currentValue = isOn;
    if (auto* on = _onActiveState.Get()) {
        on->SetActive(isOn);
    }
    if (auto* off = _offActiveState.Get()) {
        off->SetActive(!isOn);
    }
    if (auto* text = _onTxt.Get()) {
        text->SetColor(isOn ? _activeTextColor : _inactiveTxtColor);
    }
    if (auto* text = _offTxt.Get()) {
        text->SetColor(isOn ? _inactiveTxtColor : _activeTextColor);
    }
}

void SettingOnOffToggle::Reflect(engine::Visitor& visitor) {
    Component::Reflect(visitor);
    visitor.Field("_onActiveState", _onActiveState);
    visitor.Field("_offActiveState", _offActiveState);
    visitor.Field("_onTxt", _onTxt);
    visitor.Field("_offTxt", _offTxt);
    visitor.Field("_inactiveTxtColor", _inactiveTxtColor);
    visitor.Field("_activeTextColor", _activeTextColor);
    // Visiting this field does not touch the objects or captions; SetStatus does that.
    visitor.Field("_currentValue", _currentValue);
}

} // namespace game::ui
