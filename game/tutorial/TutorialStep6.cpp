/*
 * Teaches selling by suggesting one drag and waiting for the shop's sale event. Activation lifts
 * the selling ban, subscribes OnSellPet, aims the hint from the Woofle Squire slot to the drag
 * target and disables the Scootie pet. OnSellPet stops the hint, moves on if the mana is high
 * enough, and then opens the Eliz card and the pinned pet. Deactivation drops the subscription.
 */
#include "game/tutorial/TutorialStep6.h"

#include "game/shop/DeckController.h"
#include "game/shop/PetCardUI.h"
#include "game/shop/PetDragController.h"
#include "game/shop/ShopGameManager.h"
#include "game/shop/SlotContainer.h"
#include "game/tutorial/HandDragHintAnim.h"
#include "game/tutorial/TutorialShop.h"

namespace game::tutorial {

void TutorialStep6::SetParts(engine::Transform* dragTarget, HandDragHintAnim* handDragAnim) {
    _dragTarget = dragTarget;
    _handDragAnim = handDragAnim;
}

void TutorialStep6::SetScootieDraggable(bool draggable) {
    if (game::shop::SlotContainer* slot = TutorialShop::SlotWithPetNamed("Scootie")) {
        slot->MyPet()->SetEnabled(draggable);
    }
}

void TutorialStep6::OnActivated() {
    TutorialStep::OnActivated();
    if (game::shop::DeckController* deck = TutorialShop::Deck()) {
        deck->cantSellPet = false;
    }
    if (game::shop::ShopGameManager* shop = TutorialShop::Shop()) {
        shop->OnSellPetInTutorial.Subscribe(this, &TutorialStep6::OnSellPet);
    }
    if (HandDragHintAnim* hint = _handDragAnim.Get()) {
        // If the slot or the target is missing, that end of the drag falls back to the origin.
        engine::Vector3 from{0, 0, 0};
        if (game::shop::SlotContainer* slot = TutorialShop::SlotWithPetNamed("Woofle Squire")) {
            from = slot->GetTransform()->Position();
        }
        engine::Vector3 to = _dragTarget ? _dragTarget->Position() : engine::Vector3{0, 0, 0};
        hint->PlayAnim(from, to, true);
    }
    SetScootieDraggable(false);
}

void TutorialStep6::OnSellPet(const std::string&) {
    if (HandDragHintAnim* hint = _handDragAnim.Get()) {
        hint->StopAnim();
    }
    // With AdvanceAboveMana at 2, a sale that leaves 2 mana keeps the step and one that leaves 3
    // ends it; the unlocking below runs in both cases.
    if (TutorialShop::Mana() > AdvanceAboveMana && !IsLeaving()) {
        OnNextStep();
        LogTag("tut_dialogue_2_2");
    }
    if (game::shop::PetCardUI* card = TutorialShop::CardNamed("Eliz")) {
        card->SetInteractable(true);
    }
    SetScootieDraggable(true);
}

void TutorialStep6::OnDeactivated() {
    if (game::shop::ShopGameManager* shop = TutorialShop::Shop()) {
        shop->OnSellPetInTutorial.Unsubscribe(this, &TutorialStep6::OnSellPet);
    }
}

void TutorialStep6::Reflect(engine::Visitor& visitor) {
    TutorialStep::Reflect(visitor);
    visitor.Field("_dragTarget", _dragTarget);
    visitor.Field("_handDragAnim", _handDragAnim);
}

} // namespace game::tutorial
