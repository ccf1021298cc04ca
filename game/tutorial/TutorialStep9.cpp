/*
 * Gives the shop back to the player while the step's text is read. Activation thaws the deck, bars
 * selling, sets the gold to 10, binds the freeze buttons and unlocks the cards. The two click
 * handlers freeze or thaw the deck and reveal the opposite button, while a press on the step
 * itself finishes the text or moves on.
 */
#include "game/tutorial/TutorialStep9.h"

#include "game/shop/DeckController.h"
#include "game/tutorial/TutorialShop.h"

namespace game::tutorial {

void TutorialStep9::SetParts(game::ui::NewButton* freezeBtn, game::ui::NewButton* unfreezeBtn) {
    _freezeBtn = freezeBtn;
    _unfreezeBtn = unfreezeBtn;
}

void TutorialStep9::OnActivated() {
    TutorialStep::OnActivated();
    if (game::shop::DeckController* deck = TutorialShop::Deck()) {
        // TutorialStep8 can hand over a frozen deck, so this step starts by thawing it.
        deck->FreezeDeck(false, false);
        deck->cantSellPet = true;
    }
    TutorialShop::SetGold(10);
    // They stay bound after the step: the next step hides both buttons.
    if (auto* freeze = _freezeBtn.Get()) {
        freeze->AddOnClickListener(this, &TutorialStep9::OnFreeze);
    }
    if (auto* unfreeze = _unfreezeBtn.Get()) {
        unfreeze->AddOnClickListener(this, &TutorialStep9::OnUnFreeze);
    }
    TutorialShop::SetCardsInteractable(true);
}

void TutorialStep9::OnFreeze() {
    PlayUIAudio("shop_button_freeze");
    if (game::shop::DeckController* deck = TutorialShop::Deck()) {
        deck->FreezeDeck(true, false);
    }
    if (auto* unfreeze = _unfreezeBtn.Get()) {
        unfreeze->GetGameObject()->SetActive(true);
    }
}

void TutorialStep9::OnUnFreeze() {
    PlayUIAudio("shop_button_unfreeze");
    if (game::shop::DeckController* deck = TutorialShop::Deck()) {
        deck->FreezeDeck(false, false);
    }
    if (auto* freeze = _freezeBtn.Get()) {
        freeze->GetGameObject()->SetActive(true);
    }
}

void TutorialStep9::OnPointerDown(engine::ui::PointerEventData&) {
    // IsLeaving is tested first so that a press during the hand-over does nothing. A false result
    // from CompleteTextWriter uses the press up on the text, and a later one advances.
    if (IsLeaving() || !CompleteTextWriter()) {
        return;
    }
    PlayUIAudio("button");
    OnNextStep();
    LogTag("tut_dialogue_3_1");
}

void TutorialStep9::Reflect(engine::Visitor& visitor) {
    TutorialStep::Reflect(visitor);
    visitor.Field("_freezeBtn", _freezeBtn);
    visitor.Field("_unfreezeBtn", _unfreezeBtn);
}

} // namespace game::tutorial
