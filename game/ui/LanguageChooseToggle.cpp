/*
 * Binds a toggle to a language between Awake and OnDestroy, using the saved subscription token.
 */
#include "game/ui/LanguageChooseToggle.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Toggle.h"
#include "game/ui/LanguageManager.h"

namespace game::ui {

void LanguageChooseToggle::Awake() {
    if (auto* toggle = GetComponent<engine::ui::Toggle>()) {
        _token = toggle->OnValueChanged().Subscribe([this](bool on) { OnToggleChanged(on); });
    }
}

void LanguageChooseToggle::OnDestroy() {
    // A zero token means Awake found no toggle, so there is nothing to undo.
    if (auto* toggle = GetComponent<engine::ui::Toggle>(); toggle && _token) {
        toggle->OnValueChanged().Unsubscribe(_token);
    }
    _token = 0;
}

void LanguageChooseToggle::OnToggleChanged(bool isOn) {
    // Switching off is ignored; otherwise the toggle being left could overwrite the new choice.
    if (isOn) {
        LanguageManager::SetGameLanguage(_language);
    }
}

void LanguageChooseToggle::Reflect(engine::Visitor& visitor) {
    Component::Reflect(visitor);
    visitor.Field("_language", _language);
}

} // namespace game::ui
