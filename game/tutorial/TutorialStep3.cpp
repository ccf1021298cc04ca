/*
 * Steers the player to drop a card on a pet of the same name. CheckUpgradePetHint leaves only the
 * occupied slots open and plays the drag hint for the first matching pair; it runs on activation
 * and again shortly after each purchase. A merge stops the hint, opens the next card and all
 * slots, and types a new text. Both events go through Advance, which leaves the step once enough
 * mana is spent.
 */
#include "game/tutorial/TutorialStep3.h"

#include "game/shop/DeckController.h"
#include "game/shop/LineUpShop.h"
#include "game/shop/PetCardUI.h"
#include "game/shop/PetDragController.h"
#include "game/shop/PetSlotBlockHandler.h"
#include "game/shop/ShopGameManager.h"
#include "game/shop/SlotContainer.h"
#include "game/tutorial/HandDragHintAnim.h"
#include "game/tutorial/TutorialShop.h"

namespace game::tutorial {

void TutorialStep3::SetParts(HandDragHintAnim* handDragAnim, engine::ui::Text* contentText,
                             game::shop::PetSlotBlockHandler* slotBlockHandler) {
    _handDragAnim = handDragAnim;
    _contentText = contentText;
    _slotBlockHandler = slotBlockHandler;
}

void TutorialStep3::Awake() {
    BindInvoke("CheckUpgradePetHint", &TutorialStep3::CheckUpgradePetHint);
}

void TutorialStep3::OnActivated() {
    TutorialStep::OnActivated();
    if (game::shop::ShopGameManager* shop = TutorialShop::Shop()) {
        shop->OnBuyPetInTutorial.Subscribe(this, &TutorialStep3::OnBuyPet);
        shop->OnMergePetInTutorial.Subscribe(this, &TutorialStep3::OnMergePet);
    }
    // Runs at once, because a pet bought in an earlier step may already stand in the line-up.
    CheckUpgradePetHint();
}

void TutorialStep3::CheckUpgradePetHint() {
    if (game::shop::PetSlotBlockHandler* blocker = _slotBlockHandler.Get()) {
        // Slots that hold a pet stay open and empty ones are blocked, so a card can only go onto a
        // pet.
        blocker->BlockSlots([](game::shop::SlotContainer* slot) { return slot->HasPet(); });
    }
    HandDragHintAnim* hint = _handDragAnim.Get();
    game::shop::LineUpShop* lineUp = TutorialShop::LineUp();
    game::shop::DeckController* deck = TutorialShop::Deck();
    if (lineUp && deck) {
        for (const auto& id : lineUp->GetCurrentFormations()) {
            // An entry without an id stands for no pet and is passed over.
            if (!id) {
                continue;
            }
            game::shop::PetDragController* pet = lineUp->GetPet(*id);
            if (!pet) {
                continue;
            }
            const auto& petRecord = pet->PetModel()->PetModelRes();
            for (const auto& card : deck->LstCards()) {
                // A missing card gives a null record, which the test below rejects.
                const auto& cardRecord = card ? card->PetModel()->PetModelRes() : nullptr;
                // The names must match and the ids must differ. With a Scootie in the line-up, the
                // other Scootie card matches, a Woofle Squire fails on the name, and a card with
                // the pet's own id is passed over, so a pet is not paired with itself.
                if (cardRecord && cardRecord->Name == petRecord->Name && cardRecord->Id != petRecord->Id) {
                    if (hint) {
                        // Where the pet stands: a pet just bought is still on its way into the slot.
                        engine::Vector3 to = pet->GetTransform()->Position();
                        for (const auto& slot : lineUp->SlotContainers()) {
                            if (slot && slot->MyPet() == pet) {
                                to = slot->GetTransform()->Position();
                            }
                        }
                        hint->PlayAnim(card->GetTransform()->Position(), to, true);
                    }
                    // Leaves at the first pair; going on would reach the StopAnim below and end
                    // the hint just started.
                    return;
                }
            }
        }
    }
    // Reached when no pair was found, so a hint from an earlier check does not keep playing.
    if (hint) {
        hint->StopAnim();
    }
}

void TutorialStep3::Advance() {
    // OnNextStep ignores repeats by itself; testing IsLeaving here also keeps the tag from being
    // logged again during the fade.
    if (TutorialShop::Mana() <= AdvanceMana && !IsLeaving()) {
        OnNextStep();
        LogTag("tut_dialogue_1_3");
    }
}

void TutorialStep3::OnBuyPet(const std::string&) {
    Advance();
    // The bought card leaves the deck after the event.
    Invoke("CheckUpgradePetHint", HintCheckDelay);
}

void TutorialStep3::OnMergePet(const std::string&) {
    Advance();
    if (HandDragHintAnim* hint = _handDragAnim.Get()) {
        hint->StopAnim();
    }
    if (game::shop::PetCardUI* card = TutorialShop::CardNamed("Woofle Squire")) {
        // The Woofle Squire becomes available only after the merge, which keeps the player on the
        // Scootie pair until then.
        card->SetInteractable(true);
    }
    if (game::shop::PetSlotBlockHandler* blocker = _slotBlockHandler.Get()) {
        blocker->UnblockAllSlots();
    }
    // Goes to the writer directly and leaves the page index alone; a tap can still finish this
    // text, since CompleteTextWriter asks the same writer.
    WriteTerm(_contentText.Get(), "tutorial_title_3b");
}

void TutorialStep3::OnPointerClick(engine::ui::PointerEventData&) {
    // Taps only work the text; leaving depends on the mana test in Advance.
    if (!IsLeaving()) {
        CompleteTextWriter();
    }
}

void TutorialStep3::OnDeactivated() {
    // Undoes the subscriptions of OnActivated, so that later purchases do not restart the hint
    // check from here.
    if (game::shop::ShopGameManager* shop = TutorialShop::Shop()) {
        shop->OnBuyPetInTutorial.Unsubscribe(this, &TutorialStep3::OnBuyPet);
        shop->OnMergePetInTutorial.Unsubscribe(this, &TutorialStep3::OnMergePet);
    }
}

void TutorialStep3::Reflect(engine::Visitor& visitor) {
    TutorialStep::Reflect(visitor);
    visitor.Field("_handDragAnim", _handDragAnim);
    visitor.Field("_contentText", _contentText);
    visitor.Field("_slotBlockHandler", _slotBlockHandler);
}

} // namespace game::tutorial
