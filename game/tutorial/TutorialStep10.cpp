/*
 * Guides the player through re-rolling the deck and on to the fight. Activation blinks the re-roll
 * button, points the hint at it and listens for purchases and merges. A click goes through
 * OnReRoll to ReRollFlow, which waits for the shop's reply and spawns the new cards. Re-rolls,
 * purchases, merges and failed fights all end in ShowGoButton, while _isRerolling and IsFighting
 * keep a new re-roll from overlapping a running one or a fight.
 */
#include "game/tutorial/TutorialStep10.h"

#include "game/shop/DeckController.h"
#include "game/shop/ShopGameManager.h"
#include "game/tutorial/HandPointHintAnim.h"
#include "game/tutorial/TutorialShop.h"

namespace game::tutorial {

TutorialStep10::TutorialStep10() {
    SetFight({"Lab Rat", "Meowing Sneak"}, "tut_dialogue_3_2");
}

void TutorialStep10::SetParts(const Parts& parts) {
    _rerollBtn = parts.rerollBtn;
    _goBtn = parts.goBtn;
    _freezeBtn = parts.freezeBtn;
    _unfreezeBtn = parts.unfreezeBtn;
    _rollCost = parts.rollCost;
    _pointHint = parts.pointHint;
}

void TutorialStep10::Awake() {
    // The name has to match the string given to Invoke in OnActivated.
    BindInvoke("StopBlink", &TutorialStep10::StopBlink);
}

void TutorialStep10::OnActivated() {
    ScriptedFightStep::OnActivated();
    // The blink holds a Ref, so a destroyed button yields null, which the blink skips.
    engine::Ref<game::ui::NewButton> reroll(_rerollBtn.Get());
    _blinkRoutine = StartRoutine(BlinkLineUpSlot(
        [reroll] { return std::vector<engine::GameObject*>{reroll ? reroll->GetGameObject() : nullptr}; },
        {}));
    // The blink has no stop test of its own, so this delayed call is what ends it.
    Invoke("StopBlink", StopBlinkSeconds);
    _rerolledOnceTime = false;
    if (auto* button = _rerollBtn.Get()) {
        // Bound once: it stays bound after the step, as the button goes with the shop.
        if (_rerollToken == 0) {
            _rerollToken = button->AddOnClickListener(this, &TutorialStep10::OnReRoll);
        }
        if (HandPointHintAnim* hint = _pointHint.Get()) {
            hint->Show(button->GetTransform());
        }
    }
    for (auto* button : {_freezeBtn.Get(), _unfreezeBtn.Get()}) {
        if (button) {
            button->GetGameObject()->SetActive(false);
        }
    }
    if (auto* cost = _rollCost.Get()) {
        // The label matches the amount of 1 that ReRollFlow checks for.
        cost->SetText("1");
    }
    if (game::shop::ShopGameManager* shop = TutorialShop::Shop()) {
        shop->OnBuyPetInTutorial.Subscribe(this, &TutorialStep10::OnBuyPet);
        shop->OnMergePetInTutorial.Subscribe(this, &TutorialStep10::OnMergePet);
    }
}

void TutorialStep10::StopBlink() {
    StopRoutine(_blinkRoutine);
    if (auto* button = _rerollBtn.Get()) {
        // The last flip may have left the button off.
        button->GetGameObject()->SetActive(true);
    }
}

void TutorialStep10::OnReRoll() {
    if (_isRerolling || IsFighting()) {
        return;
    }
    ReRollFlow();
}

engine::Task<> TutorialStep10::ReRollFlow() {
    // Only the first click after activation moves the hint on to the go button, and it does so
    // even if the gold check below then ends the flow.
    if (!_rerolledOnceTime) {
        _rerolledOnceTime = true;
        if (HandPointHintAnim* hint = _pointHint.Get(); hint && _goBtn) {
            hint->Show(_goBtn->GetTransform());
        }
    }
    PlayUIAudio("shop_reroll");
    game::shop::ShopGameManager* shop = TutorialShop::Shop();
    if (!shop || !shop->EnoughGold(1)) {
        co_return;
    }
    // Set before the wait begins, so a click during the request is turned away in OnReRoll.
    _isRerolling = true;
    game::shop::DeckController* deck = TutorialShop::Deck();
    if (deck) {
        deck->FreezeDeck(false, false);
        deck->ReloadImageCardAnim();
    }
    for (auto* button : {_freezeBtn.Get(), _unfreezeBtn.Get()}) {
        if (button) {
            button->GetGameObject()->SetActive(false);
        }
    }
    engine::Ref<TutorialStep10> self(this);
    auto pets = co_await shop->ReRollDeck();
    // The step may have been destroyed during the wait, so no member is touched before this test.
    if (!self) {
        co_return;
    }
    _isRerolling = false;
    // Looked up again, because the pointer taken before the wait may no longer hold.
    deck = TutorialShop::Deck();
    if (pets && !pets->empty() && deck) {
        deck->SpawnCard(pets);
    } else {
        TellFailure("tutorial_request_failed");
    }
    // The balance is read after the re-roll: at 1 the button stays usable, at 0 it is switched
    // off.
    if (!TutorialShop::Shop() || !TutorialShop::Shop()->EnoughGold(1)) {
        if (auto* button = _rerollBtn.Get()) {
            button->SetInteractable(false);
        }
    }
    ShowGoButton();
}

void TutorialStep10::ShowGoButton() {
    if (auto* go = _goBtn.Get()) {
        go->GetGameObject()->SetActive(true);
    }
}

void TutorialStep10::OnBuyPet(const std::string&) {
    ShowGoButton();
}

void TutorialStep10::OnMergePet(const std::string&) {
    ShowGoButton();
}

void TutorialStep10::HideHint() {
    if (HandPointHintAnim* hint = _pointHint.Get()) {
        hint->Hide();
    }
}

// Brings back the go button and its hint, so the player can start the fight again.
void TutorialStep10::OnFightFailed() {
    ShowGoButton();
    if (HandPointHintAnim* hint = _pointHint.Get(); hint && _goBtn) {
        hint->Show(_goBtn->GetTransform());
    }
}

void TutorialStep10::OnDeactivated() {
    if (game::shop::ShopGameManager* shop = TutorialShop::Shop()) {
        shop->OnBuyPetInTutorial.Unsubscribe(this, &TutorialStep10::OnBuyPet);
        shop->OnMergePetInTutorial.Unsubscribe(this, &TutorialStep10::OnMergePet);
    }
}

void TutorialStep10::Reflect(engine::Visitor& visitor) {
    ScriptedFightStep::Reflect(visitor);
    visitor.Field("_rerollBtn", _rerollBtn);
    visitor.Field("_goBtn", _goBtn);
    visitor.Field("_freezeBtn", _freezeBtn);
    visitor.Field("_unfreezeBtn", _unfreezeBtn);
    visitor.Field("_rollCost", _rollCost);
    visitor.Field("_pointHint", _pointHint);
}

} // namespace game::tutorial
