/*
 * Teaches the freeze button with a blink and a hint, then opens the way to a fight. Activation
 * binds both freeze buttons, starts the blink routine and schedules StopBlink by name, so the
 * blink ends by the timer or by OnFreeze, whichever comes first. OnFreeze reveals the fight button
 * and OnUnFreeze hides it. The fight overrides adjust the hint, the shared content and the fight
 * button around the fight that the base class scripts.
 */
#include "game/tutorial/TutorialStep8.h"

#include "game/shop/DeckController.h"
#include "game/tutorial/HandPointHintAnim.h"
#include "game/tutorial/TutorialShop.h"

namespace game::tutorial {

TutorialStep8::TutorialStep8() {
    SetFight({"Meowing Singer", "Meowing Sneak"}, "tut_dialogue_2_4");
}

void TutorialStep8::SetParts(const Parts& parts) {
    _freezeBtn = parts.freezeBtn;
    _unfreezeBtn = parts.unfreezeBtn;
    _fightBtn = parts.fightBtn;
    _shadowBlack = parts.shadowBlack;
    _contentShare = parts.contentShare;
    _pointHint = parts.pointHint;
}

void TutorialStep8::Awake() {
    // Registers the name that OnActivated passes to Invoke; the two strings have to match for the
    // timer to find the method.
    BindInvoke("StopBlink", &TutorialStep8::StopBlink);
}

void TutorialStep8::OnActivated() {
    ScriptedFightStep::OnActivated();
    if (auto* freeze = _freezeBtn.Get()) {
        // The token is kept for OnDeactivated, which passes it back to remove this step's
        // listener.
        _freezeToken = freeze->AddOnClickListener(this, &TutorialStep8::OnFreeze);
    }
    if (auto* unfreeze = _unfreezeBtn.Get()) {
        _unfreezeToken = unfreeze->AddOnClickListener(this, &TutorialStep8::OnUnFreeze);
    }
    if (auto* shadow = _shadowBlack.Get()) {
        shadow->SetActive(true);
    }
    // The lambda captures this Ref instead of the step and tests it on each call, so a button
    // destroyed during the blink gives a null entry, not a dead pointer.
    engine::Ref<game::ui::NewButton> freeze(_freezeBtn.Get());
    _blinkRoutine = StartRoutine(BlinkLineUpSlot(
        [freeze] { return std::vector<engine::GameObject*>{freeze ? freeze->GetGameObject() : nullptr}; },
        {}));
    Invoke("StopBlink", StopBlinkSeconds);
    if (HandPointHintAnim* hint = _pointHint.Get(); hint && _freezeBtn) {
        hint->Show(_freezeBtn->GetTransform());
    }
}

void TutorialStep8::StopBlink() {
    StopRoutine(_blinkRoutine);
    if (auto* freeze = _freezeBtn.Get()) {
        freeze->GetGameObject()->SetActive(true);
    }
}

void TutorialStep8::OnFreeze() {
    // Once the fight is under way a freeze click is dropped, so the deck and the buttons stay as
    // they were when it began.
    if (IsFighting()) {
        return;
    }
    if (auto* shadow = _shadowBlack.Get()) {
        shadow->SetActive(false);
    }
    // The result is ignored: freezing goes ahead whether or not the text was still being typed.
    CompleteTextWriter();
    PlayUIAudio("shop_button_freeze");
    if (game::shop::DeckController* deck = TutorialShop::Deck()) {
        deck->FreezeDeck(true, false);
    }
    if (auto* fight = _fightBtn.Get()) {
        fight->GetGameObject()->SetActive(true);
    }
    StopRoutine(_blinkRoutine);
    if (auto* freeze = _freezeBtn.Get()) {
        freeze->GetGameObject()->SetActive(true);
    }
    if (auto* unfreeze = _unfreezeBtn.Get()) {
        unfreeze->GetGameObject()->SetActive(false);
    }
    if (auto* freeze = _freezeBtn.Get()) {
        freeze->GetGameObject()->SetActive(false);
    }
    if (HandPointHintAnim* hint = _pointHint.Get(); hint && _fightBtn) {
        hint->Show(_fightBtn->GetTransform());
    }
}

void TutorialStep8::OnUnFreeze() {
    if (IsFighting()) {
        return;
    }
    PlayUIAudio("shop_button_unfreeze");
    if (game::shop::DeckController* deck = TutorialShop::Deck()) {
        deck->FreezeDeck(false, false);
    }
    if (auto* fight = _fightBtn.Get()) {
        fight->GetGameObject()->SetActive(false);
    }
}

void TutorialStep8::OnFightPressed() {
    if (HandPointHintAnim* hint = _pointHint.Get()) {
        hint->Hide();
    }
}

void TutorialStep8::OnFightStarting() {
    if (auto* share = _contentShare.Get()) {
        share->SetActive(false);
    }
}

void TutorialStep8::OnFightFailed() {
    // OnFightPressed has hidden the hint, so a failed fight shows it again together with the
    // button to invite another press.
    if (auto* fight = _fightBtn.Get()) {
        fight->GetGameObject()->SetActive(true);
        if (HandPointHintAnim* hint = _pointHint.Get()) {
            hint->Show(fight->GetTransform());
        }
    }
}

void TutorialStep8::OnDeactivated() {
    if (auto* freeze = _freezeBtn.Get()) {
        freeze->RemoveOnClickListener(_freezeToken);
    }
    if (auto* unfreeze = _unfreezeBtn.Get()) {
        unfreeze->RemoveOnClickListener(_unfreezeToken);
    }
    // Zeroed once the listeners are gone, so the fields no longer name a binding.
    _freezeToken = _unfreezeToken = 0;
}

void TutorialStep8::Reflect(engine::Visitor& visitor) {
    ScriptedFightStep::Reflect(visitor);
    visitor.Field("_freezeBtn", _freezeBtn);
    visitor.Field("_unfreezeBtn", _unfreezeBtn);
    visitor.Field("_fightBtn", _fightBtn);
    visitor.Field("_shadowBlack", _shadowBlack);
    visitor.Field("_contentShare", _contentShare);
    visitor.Field("_pointHint", _pointHint);
}

} // namespace game::tutorial
