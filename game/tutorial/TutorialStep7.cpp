/*
 * Waits for the player to spend the mana. Bought and merged pets both arrive at OnBuyPet, so
 * either can reach the limit; the deck is then barred from selling and the step hands over. A
 * click only finishes the text and never advances.
 */
#include "game/tutorial/TutorialStep7.h"

#include "game/shop/DeckController.h"
#include "game/shop/ShopGameManager.h"
#include "game/tutorial/TutorialShop.h"

namespace game::tutorial {

void TutorialStep7::OnActivated() {
    TutorialStep::OnActivated();
    if (game::shop::ShopGameManager* shop = TutorialShop::Shop()) {
        shop->OnBuyPetInTutorial.Subscribe(this, &TutorialStep7::OnBuyPet);
        shop->OnMergePetInTutorial.Subscribe(this, &TutorialStep7::OnBuyPet);
    }
}

void TutorialStep7::OnBuyPet(const std::string&) {
    // AdvanceMana is 2: with 3 mana left the step goes on waiting, with 2 it moves on.
    if (TutorialShop::Mana() > AdvanceMana || IsLeaving()) {
        return;
    }
    if (game::shop::DeckController* deck = TutorialShop::Deck()) {
        deck->cantSellPet = true;
    }
    OnNextStep();
    LogTag("tut_dialogue_2_3");
}

void TutorialStep7::OnPointerClick(engine::ui::PointerEventData&) {
    if (!IsWriterComplete() && !IsLeaving()) {
        CompleteTextWriter();
    }
}

void TutorialStep7::OnDeactivated() {
    if (game::shop::ShopGameManager* shop = TutorialShop::Shop()) {
        shop->OnBuyPetInTutorial.Unsubscribe(this, &TutorialStep7::OnBuyPet);
        shop->OnMergePetInTutorial.Unsubscribe(this, &TutorialStep7::OnBuyPet);
    }
}

} // namespace game::tutorial
