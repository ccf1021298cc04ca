/*
 * Separates a tap from a long press on a control. Pressing disables the control's own click
 * handling and starts a countdown in Update. If the countdown runs out the tooltip opens; if the
 * pointer is released first, OnPointerUp passes the click on itself.
 */
#include "game/ui/TooltipHandler.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/ViewManager.h"

namespace game::ui {

using engine::ui::PointerEventData;

void TooltipHandler::Awake() {
    _unityButton = GetComponent<engine::ui::Button>();
    _customButton = GetComponent<NewButton>();
    _customToggle = GetComponent<NewToggle>();
}

void TooltipHandler::SetClickablesEnabled(bool enabled) {
    if (auto* b = _unityButton.Get()) {
        b->SetEnabled(enabled);
    }
    if (auto* b = _customButton.Get()) {
        b->SetEnabled(enabled);
    }
    if (auto* t = _customToggle.Get()) {
        t->SetEnabled(enabled);
    }
}

// The clickables are disabled so that they do not react to the press on their own; OnPointerUp
// enables them again.
void TooltipHandler::OnPointerDown(PointerEventData& e) {
    _pressPosition = {e.pressPosition.x, e.pressPosition.y, 0};
    _pressTimer = _longPressDuration;
    _isPressing = true;
    SetClickablesEnabled(false);
}

void TooltipHandler::Update() {
    if (!_isPressing) {
        return;
    }
    _pressTimer -= engine::Time::DeltaTime();
    if (_pressTimer <= 0 && !_shownTooltip) {
        // Ending the press freezes the timer at or below zero, which is how OnPointerUp knows not
        // to click.
        _isPressing = false;
        _shownTooltip = true;
        if (auto* viewManager = ViewManager::Instance()) {
            viewManager->ShowTooltipDialog(_tooltipContentKey, _pressPosition,
                                           dynamic_cast<engine::ui::RectTransform*>(GetTransform()));
        }
    }
}

void TooltipHandler::OnPointerUp(PointerEventData& e) {
    _isPressing = false;
    SetClickablesEnabled(true);
    // With a duration of 0.5 s, a release after 0.3 s leaves 0.2 and clicks. At most one control
    // is clicked, in the order tested here.
    if (_pressTimer > 0) {
        if (auto* b = _unityButton.Get()) {
            b->OnPointerClick(e);
        } else if (auto* b = _customButton.Get()) {
            b->Click();
        } else if (auto* t = _customToggle.Get()) {
            t->Click();
        }
    }
    if (_shownTooltip) {
        _shownTooltip = false;
        if (auto* viewManager = ViewManager::Instance()) {
            viewManager->HideTooltipDialog();
        }
    }
}

// Just the text key and the duration are reflected; Awake finds the controls on the same object.
void TooltipHandler::Reflect(engine::Visitor& visitor) {
    Component::Reflect(visitor);
    visitor.Field("_tooltipContentKey", _tooltipContentKey);
    visitor.Field("_longPressDuration", _longPressDuration);
}

} // namespace game::ui
