/*
 * Leads the player to a first purchase by narrowing what can be touched. Activation marks the
 * scene busy, blinks the slots, plays the drag hint and locks the cards. StopBlink then ends the
 * busy state and opens one card and one slot. OnBuyPet lifts the remaining limits and, like
 * OnMergePet, moves on when the mana is low enough. The shop's events drive this path; taps only
 * work the text.
 */
#include "game/tutorial/TutorialStep2b.h"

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

namespace {

// Handed to the blink as a function, so the line-up is read afresh at each flip; it gives an empty
// list when there is no line-up.
std::vector<engine::GameObject*> SlotObjects() {
    std::vector<engine::GameObject*> objects;
    if (game::shop::LineUpShop* lineUp = TutorialShop::LineUp()) {
        for (const auto& slot : lineUp->SlotContainers()) {
            if (slot) {
                objects.push_back(slot->GetGameObject());
            }
        }
    }
    return objects;
}

// The card the first purchase is made with: the second "Scootie" of the deck, wherever the server put it.
game::shop::PetCardUI* SecondScootie() {
    return TutorialShop::CardNamed("Scootie", 1);
}

} // namespace

void TutorialStep2b::SetParts(HandDragHintAnim* handDragAnim, game::shop::DeckController* deck,
                              game::shop::PetSlotBlockHandler* slotBlockHandler) {
    _handDragAnim = handDragAnim;
    _deckController = deck;
    _slotBlockHandler = slotBlockHandler;
}

void TutorialStep2b::Awake() {
    BindInvoke("StopBlink", &TutorialStep2b::StopBlink);
}

void TutorialStep2b::OnActivated() {
    TutorialStep::OnActivated();
    if (game::shop::ShopGameManager* shop = TutorialShop::Shop()) {
        shop->OnBuyPetInTutorial.Subscribe(this, &TutorialStep2b::OnBuyPet);
        shop->OnMergePetInTutorial.Subscribe(this, &TutorialStep2b::OnMergePet);
    }
    if (game::shop::LineUpShop* lineUp = TutorialShop::LineUp()) {
        lineUp->Show();
    }
    // The line-up's pointer handlers wait while the slots blink.
    SetBusy(true);
    engine::Ref<TutorialStep2b> self(this);
    _blinkRoutine =
        StartRoutine(BlinkLineUpSlot(SlotObjects, [self] { return !self || self->_isBuyPetSuccess; }));
    Invoke("StopBlink", StopBlinkSeconds);
    if (HandDragHintAnim* hint = _handDragAnim.Get()) {
        if (game::shop::PetCardUI* card = SecondScootie()) {
            // To the one slot that will be open; the world origin when there is none.
            engine::Vector3 to{0, 0, 0};
            game::shop::LineUpShop* lineUp = TutorialShop::LineUp();
            if (game::shop::SlotContainer* slot = lineUp ? lineUp->GetSlot(0) : nullptr) {
                to = slot->GetTransform()->Position();
            }
            hint->PlayAnim(card->GetTransform()->Position(), to, true);
        }
    }
    // Locks the cards for the length of the blink; StopBlink opens the one to be bought.
    TutorialShop::SetCardsInteractable(false);
}

// Runs from the timer as well as from OnBuyPet, so the flag set here tells that the blink is over,
// not that a pet was bought.
void TutorialStep2b::StopBlink() {
    _isBuyPetSuccess = true;
    SetBusy(false);
    StopRoutine(_blinkRoutine);
    if (game::shop::PetCardUI* card = SecondScootie()) {
        card->SetInteractable(true);
    }
    for (engine::GameObject* slot : SlotObjects()) {
        // An odd number of flips leaves the slots inactive, so they are all switched on whatever
        // state the blink ended in.
        slot->SetActive(true);
    }
    if (game::shop::PetSlotBlockHandler* blocker = _slotBlockHandler.Get()) {
        // The test picks the slot that stays open, here index 0, which is also where the drag hint
        // points.
        blocker->BlockSlots([](game::shop::SlotContainer* slot) { return slot->Index() == 0; });
    }
}

void TutorialStep2b::OnBuyPet(const std::string&) {
    // Has to come before UnblockAllSlots below, since StopBlink blocks every slot but the first.
    StopBlink();
    // From the 10 mana set in TutorialStep2, at least 3 must be spent: a balance of 7 moves on,
    // while 8 stays here for another purchase or merge.
    if (TutorialShop::Mana() <= AdvanceMana) {
        OnNextStep();
    }
    if (HandDragHintAnim* hint = _handDragAnim.Get()) {
        hint->StopAnim();
    }
    if (game::shop::PetCardUI* card = TutorialShop::CardNamed("Scootie")) {
        card->SetInteractable(true);
    }
    if (game::shop::PetSlotBlockHandler* blocker = _slotBlockHandler.Get()) {
        blocker->UnblockAllSlots();
    }
}

void TutorialStep2b::OnMergePet(const std::string&) {
    if (TutorialShop::Mana() <= AdvanceMana) {
        // Calling this while the step is already fading does no harm to the order of steps, as
        // OnNextStep ignores repeated calls.
        OnNextStep();
    }
    if (HandDragHintAnim* hint = _handDragAnim.Get()) {
        hint->StopAnim();
    }
}

void TutorialStep2b::OnPointerDown(engine::ui::PointerEventData&) {
    // A tap finishes or turns a page but never leaves the step, even after the last page.
    if (!IsLeaving()) {
        CompleteTextWriter();
    }
}

void TutorialStep2b::OnDeactivated() {
    // Without this, purchases made in later steps would still reach this one and call its
    // OnNextStep.
    if (game::shop::ShopGameManager* shop = TutorialShop::Shop()) {
        shop->OnBuyPetInTutorial.Unsubscribe(this, &TutorialStep2b::OnBuyPet);
        shop->OnMergePetInTutorial.Unsubscribe(this, &TutorialStep2b::OnMergePet);
    }
}

void TutorialStep2b::Reflect(engine::Visitor& visitor) {
    TutorialStep::Reflect(visitor);
    visitor.Field("_handDragAnim", _handDragAnim);
    visitor.Field("_deckController", _deckController);
    visitor.Field("_slotBlockHandler", _slotBlockHandler);
    visitor.Field("_isBuyPetSuccess", _isBuyPetSuccess);
}

} // namespace game::tutorial
