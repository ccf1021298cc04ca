/*
 * Runs one yes/no question at a time: Show fills the texts, adds listeners to the buttons and
 * plays the opening effect, while Close resets the buttons and plays the closing one. Show only
 * adds listeners, so a Close has to come between two showings, or the first caller's actions stay
 * attached. _isShowing follows the logical state, which ends before the closing effect does.
 */
#include "game/ui/ConfirmDialog.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Input.h"
#include "game/ui/ViewManager.h"

namespace game::ui {

void ConfirmDialog::SetParts(engine::ui::Text* mainContentTxt, engine::ui::Text* description,
                             NewButton* yesBtn, NewButton* noBtn, engine::Transform* target,
                             engine::ui::CanvasGroup* canvasGroup) {
    _mainContentTxt = mainContentTxt;
    _description = description;
    _yesBtn = yesBtn;
    _noBtn = noBtn;
    _target = target;
    _canvasGroup = canvasGroup;
}

void ConfirmDialog::Show(const std::string& content, const std::string& description, Action yesAction,
                         Action noAction) {
    _isShowing = true;
    if (auto* text = _mainContentTxt.Get()) {
        text->SetText(content);
    }
    if (auto* text = _description.Get()) {
        // An empty description switches its object off and leaves the old text in it; the next
        // non-empty one switches it back on.
        text->GetGameObject()->SetActive(!description.empty());
        if (!description.empty()) {
            text->SetText(description);
        }
    }
    if (auto* yes = _yesBtn.Get()) {
        // The caller's action is added ahead of Close. An empty one is skipped, and the button
        // then just closes.
        if (yesAction) {
            yes->AddOnClickListener(std::move(yesAction));
        }
        yes->AddOnClickListener(this, &ConfirmDialog::Close);
    }
    if (auto* no = _noBtn.Get()) {
        if (noAction) {
            no->AddOnClickListener(std::move(noAction));
        }
        no->AddOnClickListener(this, &ConfirmDialog::Close);
    }
    GetGameObject()->SetActive(true);
    PopupEffect::PlayShow(_target.Get(), _canvasGroup.Get(), _effect);
}

void ConfirmDialog::Close() {
    _isShowing = false;
    for (NewButton* button : {_yesBtn.Get(), _noBtn.Get()}) {
        if (button) {
            button->Reset();
        }
    }
    // The effect may finish after the dialog is gone, so the callback holds a Ref and tests it
    // instead of capturing this.
    engine::Ref<engine::GameObject> self(GetGameObject());
    PopupEffect::PlayHide(_target.Get(), _canvasGroup.Get(), _effect, [self] {
        if (self) {
            self->SetActive(false);
        }
    });
    if (auto* viewManager = ViewManager::Instance()) {
        viewManager->SetPendingShowViewStatus(false);
    }
}

void ConfirmDialog::Update() {
    // The object stays active until the closing effect ends, so the flag keeps a second Escape
    // from closing again.
    if (_isShowing && engine::ui::Input::GetKeyDown(engine::ui::KeyCode::Escape)) {
        engine::ui::Input::ResetInputAxes();
        Close();
    }
}

void ConfirmDialog::Reflect(engine::Visitor& visitor) {
    Component::Reflect(visitor);
    visitor.Field("_mainContentTxt", _mainContentTxt);
    visitor.Field("_description", _description);
    visitor.Field("_yesBtn", _yesBtn);
    visitor.Field("_noBtn", _noBtn);
    visitor.Field("_target", _target);
    visitor.Field("_normalSizeScale", _effect.normalSizeScale);
    visitor.Field("_smallSizeScale", _effect.smallSizeScale);
    visitor.Field("_timeToPlay", _effect.timeToPlay);
    visitor.Field("_canvasGroup", _canvasGroup);
    visitor.Field("_shakeScaleStrength", _effect.shakeScaleStrength);
}

} // namespace game::ui
