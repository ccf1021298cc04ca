/*
 * Shows an alert, hides it on a tap or a timer, and runs the caller's close action after the hide
 * effect. Show stores the action in _closeAction; HideDialog moves it to _pendingClose and sets
 * _hiding; FinishHide, called back by the effect, deactivates the object, clears the view
 * manager's pending flag and runs the action. A Show that lands during the hide takes the pending
 * action over and clears _hiding.
 */
#include "game/ui/AlertDialog.h"

#include "game/ui/ViewManager.h"

namespace game::ui {

void AlertDialog::Awake() {
    BindInvoke(AutoCloseCall, &AlertDialog::HideDialog);
}

void AlertDialog::SetParts(engine::ui::Text* mainContentTxt, engine::GameObject* confirmBtn,
                           engine::Transform* target, engine::ui::CanvasGroup* canvasGroup) {
    _mainContentTxt = mainContentTxt;
    _confirmBtn = confirmBtn;
    _target = target;
    _canvasGroup = canvasGroup;
}

const std::string& AlertDialog::Content() const {
    // The method returns a reference, so the fallback is static and outlives the call when there
    // is no text.
    static const std::string none;
    return _mainContentTxt ? _mainContentTxt->GetText() : none;
}

void AlertDialog::Show(const std::string& content, CloseAction closeAction, bool autoClose) {
    // An alert that was closing when the next one arrives still counts as closed: its action runs, after
    // the new alert is up, instead of the new alert inheriting or losing it.
    CloseAction interrupted;
    if (_hiding) {
        _hiding = false;
        interrupted = std::move(_pendingClose);
        _pendingClose = nullptr;
    }
    if (auto* text = _mainContentTxt.Get()) {
        text->SetText(content);
    }
    _closeAction = std::move(closeAction);
    GetGameObject()->SetActive(true);
    // A timer left from an earlier showing would otherwise close this one too soon.
    CancelInvoke(AutoCloseCall);
    if (autoClose) {
        Invoke(AutoCloseCall, _timeClose);
    } else if (auto* button = _confirmBtn.Get()) {
        button->SetActive(true);
    }
    PopupEffect::PlayShow(_target.Get(), _canvasGroup.Get(), _effect);
    if (interrupted) {
        interrupted();
    }
}

void AlertDialog::OnPointerClick(engine::ui::PointerEventData&) {
    OnClose();
}

void AlertDialog::OnClose() {
    CancelInvoke(AutoCloseCall);
    HideDialog();
}

void AlertDialog::HideDialog() {
    if (_hiding) {
        return; // one close per showing: a second tap must not run the action twice
    }
    _hiding = true;
    _pendingClose = std::move(_closeAction);
    _closeAction = nullptr;
    // The effect finishes after this call has returned, so its callback checks the Ref in case the
    // dialog is gone by then.
    engine::Ref<AlertDialog> self(this);
    PopupEffect::PlayHide(_target.Get(), _canvasGroup.Get(), _effect, [self] {
        if (self) {
            self->FinishHide();
        }
    });
}

void AlertDialog::FinishHide() {
    // A Show during the hide effect has already cleared _hiding; returning here keeps the new
    // alert from being deactivated.
    if (!_hiding) {
        return;
    }
    _hiding = false;
    // Moved to a local and run last because the action may itself call Show, which then finds the
    // dialog inactive and its closing state already reset.
    CloseAction action = std::move(_pendingClose);
    _pendingClose = nullptr;
    GetGameObject()->SetActive(false);
    if (auto* viewManager = ViewManager::Instance()) {
        viewManager->SetPendingShowViewStatus(false);
    }
    if (action) {
        action();
    }
}

void AlertDialog::Reflect(engine::Visitor& visitor) {
    Component::Reflect(visitor);
    visitor.Field("_mainContentTxt", _mainContentTxt);
    visitor.Field("_timeClose", _timeClose);
    visitor.Field("_confirmBtn", _confirmBtn);
    visitor.Field("_target", _target);
    visitor.Field("_normalSizeScale", _effect.normalSizeScale);
    visitor.Field("_smallSizeScale", _effect.smallSizeScale);
    visitor.Field("_timeToPlay", _effect.timeToPlay);
    visitor.Field("_canvasGroup", _canvasGroup);
    visitor.Field("_shakeScaleStrength", _effect.shakeScaleStrength);
}

} // namespace game::ui
