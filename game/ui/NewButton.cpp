/*
 * Turns pointer events into tap, release and click events, and keeps the button's sprite and its
 * children's colours in step with its state. SetInteractable records the wanted state, while
 * ApplyInteractable sets and draws the effective one. An accepted click with the spam check on
 * arms the guard; Update then shows the button disabled until _timeOff has passed and goes back to
 * the wanted state. The first ApplyInteractable call captures the normal look, so it has to run
 * before the sprite is changed.
 */
#include "game/ui/NewButton.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"

namespace game::ui {

using engine::ui::PointerEventData;

void NewButton::Awake() {
    if (!_targetGraphic) {
        _targetGraphic = GetComponent<engine::ui::Image>();
    }
    // Skipped when an earlier SetInteractable call has already captured the normal look and
    // applied a state.
    if (!_isInited) {
        SetInteractable(_interactable);
    }
}

void NewButton::OnEnable() {
    ApplyNormalSprite();
}

void NewButton::ApplyNormalSprite() {
    // Before the capture _normalSprite is still empty, and setting it would wipe the image's own
    // sprite.
    if (auto* image = _targetGraphic.Get(); image && _isInited) {
        image->SetSprite(_normalSprite);
    }
}

void NewButton::SetInteractable(bool isInteractive) {
    _wantedInteractable = isInteractive;
    // While the repeat guard holds, the button stays disabled and takes this state when the guard ends.
    ApplyInteractable(isInteractive && !GuardHolds());
}

bool NewButton::GuardHolds() const {
    // With _timeOff 2 and a click at 10, the guard holds at 11.9 and has ended at 12.
    return _checkAvailable && engine::Time::GetTime() - _lastTimeClick < _timeOff;
}

void NewButton::ApplyInteractable(bool isInteractive) {
    try {
        if (!_targetGraphic) { // also before the control has woken
            _targetGraphic = GetComponent<engine::ui::Image>();
        }
        auto* image = _targetGraphic.Get();
        if (!image) {
            throw std::runtime_error("NewButton '" + GetGameObject()->Name() + "' has no target graphic");
        }
        // Captured once only: a later capture could take the disabled sprite for the normal one.
        if (!_isInited) {
            _normalSprite = image->GetSprite();
            _normalColor = image->GetColor();
            _isInited = true;
        }
        image->SetSprite(isInteractive ? _normalSprite : _disableSprite);
        _interactable = isInteractive;
        // The children's tint comes from the button's own image, so their individual colours are
        // overwritten; that image's own colour is left alone.
        const engine::Color& tint = isInteractive ? _normalColor : _disableColor;
        for (engine::Transform* child : GetTransform()->Children()) {
            engine::GameObject* o = child->GetGameObject();
            if (auto* text = o->GetComponent<engine::ui::Text>()) {
                text->SetColor(tint);
            }
            if (auto* childImage = o->GetComponent<engine::ui::Image>()) {
                childImage->SetColor(tint);
            }
        }
    } catch (const std::exception& e) {
        engine::Log::Exception(e);
    }
}

void NewButton::SetLastTimeClick() {
    _lastTimeClick = engine::Time::GetTime();
}

void NewButton::ReleaseGuard() {
    // Zero stands for no click yet, so Click accepts the next press whatever the time.
    _lastTimeClick = 0;
    if (_checkAvailable) {
        _checkAvailable = false;
        ApplyInteractable(_wantedInteractable);
    }
}

void NewButton::OnPointerDown(PointerEventData&) {
    if (!_interactable) {
        return;
    }
    _onTap.Invoke();
    if (auto* image = _targetGraphic.Get(); image && _highlightSprite) {
        image->SetSprite(_highlightSprite);
    }
    _isClickDown = true;
}

void NewButton::OnPointerUp(PointerEventData&) {
    if (_interactable && _isClickDown) {
        Release();
    }
}

void NewButton::Release() {
    _onRelease.Invoke();
    _isClickDown = false;
    ApplyNormalSprite();
}

void NewButton::OnPointerClick(PointerEventData&) {
    Click();
}

void NewButton::Click() {
    if (!_interactable) {
        return;
    }
    float now = engine::Time::GetTime();
    // Without the test for zero, a first click at time 1 would be refused, since 1 - 0 is less
    // than 2.
    if (_isCheckSpam && _lastTimeClick > 0 && now - _lastTimeClick < _timeOff) {
        return;
    }
    // Stamped before the listeners run, so with the spam check on, a listener that calls Click
    // again is turned away.
    _lastTimeClick = now;
    _onClick.Invoke();
    if (_isCheckSpam) {
        _checkAvailable = true;
    }
    // Release clears _isClickDown, so a later pointer-up does not raise onRelease a second time.
    if (_isClickDown) {
        Release();
    }
}

void NewButton::Update() {
    if (!_checkAvailable) {
        return;
    }
    if (GuardHolds()) {
        if (_interactable) {
            ApplyInteractable(false);
        }
    } else {
        _checkAvailable = false;
        ApplyInteractable(_wantedInteractable);
    }
}

void NewButton::OnPointerEnter(PointerEventData&) {
    _isHovering = true;
}

void NewButton::OnPointerExit(PointerEventData&) {
    _isHovering = false;
}

void NewButton::Reflect(engine::Visitor& visitor) {
    Component::Reflect(visitor);
    visitor.Field("_interactable", _interactable);
    visitor.Field("_isCheckSpam", _isCheckSpam);
    visitor.Field("_disableColor", _disableColor);
    visitor.Field("_targetGraphic", _targetGraphic);
    visitor.Field("_highlightSprite", _highlightSprite);
    visitor.Field("_disableSprite", _disableSprite);
    visitor.Field("_timeOff", _timeOff);
}

} // namespace game::ui
