/*
 * Keeps an on/off state and shows it through the sprite and colour of one image. The first
 * SetActive call, from Awake or earlier, captures the image's starting look as the active one.
 * Click flips the state through SetActive before it raises onClick, so click listeners read the
 * new state.
 */
#include "game/ui/NewToggle.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace game::ui {

void NewToggle::Awake() {
    if (!_targetGraphic) {
        _targetGraphic = GetComponent<engine::ui::Image>();
    }
    if (!_isInited) {
        SetActive(_isActive);
    }
}

void NewToggle::SetActive(bool isActive) {
    try {
        if (!_targetGraphic) { // also before the control has woken
            _targetGraphic = GetComponent<engine::ui::Image>();
        }
        auto* image = _targetGraphic.Get();
        if (!image) {
            throw std::runtime_error("NewToggle '" + GetGameObject()->Name() + "' has no target graphic");
        }
        // Captured once, before the first change; later the image may already carry the inactive
        // look.
        if (!_isInited) {
            _activeColor = image->GetColor();
            _activeSprite = image->GetSprite();
            _isInited = true;
        }
        if (isActive) {
            image->SetSprite(_activeSprite);
            image->SetColor(_activeColor);
        } else {
            image->SetSprite(_deactiveSprite);
            image->SetColor(_deactiveColor);
            // Raised on each switch to inactive, even if already inactive, and before _isActive is
            // stored, so IsActive() still gives the old value to listeners.
            _onDisable.Invoke();
        }
        _isActive = isActive;
    } catch (const std::exception& e) {
        engine::Log::Exception(e);
    }
}

void NewToggle::OnPointerClick(engine::ui::PointerEventData&) {
    Click();
}

void NewToggle::Click() {
    SetActive(!_isActive);
    _onClick.Invoke();
}

void NewToggle::Reflect(engine::Visitor& visitor) {
    Component::Reflect(visitor);
    visitor.Field("_isActive", _isActive);
    visitor.Field("_deactiveColor", _deactiveColor);
    visitor.Field("_targetGraphic", _targetGraphic);
    visitor.Field("_deactiveSprite", _deactiveSprite);
}

} // namespace game::ui
