/*
 * Finds the shop's cards, slots and counters for the steps, starting from the shop manager's
 * current instance on every call. Nothing is cached, so a result reflects the shop as it is at
 * that moment, and an absent shop, deck or line-up gives null, 0 or no action. The pointers
 * returned are plain ones that do not own what they point to.
 */
#include "game/tutorial/TutorialShop.h"

#include "game/shop/DeckController.h"
#include "game/shop/LineUpShop.h"
#include "game/shop/PetCardUI.h"
#include "game/shop/PetDragController.h"
#include "game/shop/ShopGameManager.h"
#include "game/shop/SlotContainer.h"

namespace game::tutorial {

using namespace game::shop;

ShopGameManager* TutorialShop::Shop() {
    return ShopGameManager::Instance();
}

LineUpShop* TutorialShop::LineUp() {
    ShopGameManager* shop = Shop();
    return shop ? shop->GetLineUpShop() : nullptr;
}

DeckController* TutorialShop::Deck() {
    ShopGameManager* shop = Shop();
    return shop ? shop->GetDeckController() : nullptr;
}

int TutorialShop::Mana() {
    ShopGameManager* shop = Shop();
    return shop ? shop->ManaTutorial : 0;
}

void TutorialShop::SetGold(int gold) {
    // Without a shop the amount is dropped, not kept for later.
    if (ShopGameManager* shop = Shop()) {
        shop->SetGoldTutorial(gold);
    }
}

PetCardUI* TutorialShop::CardNamed(const std::string& name, size_t skip) {
    DeckController* deck = Deck();
    if (!deck) {
        return nullptr;
    }
    for (const auto& card : deck->LstCards()) {
        if (card && card->PetModel() && card->PetModel()->PetModelRes() &&
            card->PetModel()->PetModelRes()->Name == name) {
            if (skip == 0) {
                return card.Get();
            }
            // Only matches use up the skip count. In a deck of A, B, A, asking for A with skip 1
            // passes the first card, ignores B and returns the third.
            --skip;
        }
    }
    return nullptr;
}

bool TutorialShop::HoldsEveryPetAsked(const game::net::ModelList<game::net::Models::PetModel>& pets,
                                      const game::net::ModelList<game::net::PetNameAndLevel>& asked) {
    if (!pets || !asked) {
        return false;
    }
    // Marks pets already matched, so that one pet cannot answer two requests. With pets A and B,
    // asking for A twice fails on the second A. An empty request list succeeds, while a null list
    // on either side fails.
    std::vector<bool> taken(pets->size(), false);
    for (const auto& wanted : *asked) {
        // A null entry asks for nothing and does not count against the result.
        if (!wanted) {
            continue;
        }
        bool found = false;
        for (size_t i = 0; i < pets->size() && !found; ++i) {
            const auto& pet = (*pets)[i];
            if (!taken[i] && pet && pet->Name == wanted->Name) {
                taken[i] = found = true;
            }
        }
        if (!found) {
            return false;
        }
    }
    return true;
}

PetCardUI* TutorialShop::CardAt(size_t index) {
    DeckController* deck = Deck();
    if (!deck || index >= deck->LstCards().size()) {
        return nullptr;
    }
    // The result can be null even for a valid index, if that place in the deck holds no card.
    return deck->LstCards()[index].Get();
}

void TutorialShop::SetCardsInteractable(bool interactable) {
    if (DeckController* deck = Deck()) {
        for (const auto& card : deck->LstCards()) {
            if (card) {
                card->SetInteractable(interactable);
            }
        }
    }
}

SlotContainer* TutorialShop::SlotWithPetNamed(const std::string& name) {
    LineUpShop* lineUp = LineUp();
    if (!lineUp) {
        return nullptr;
    }
    for (const auto& slot : lineUp->SlotContainers()) {
        // HasPet has to come first: the chain after it is followed without further checks, so a
        // slot that reports a pet must have its model and catalogue entry set.
        if (slot && slot->HasPet() && slot->MyPet()->PetModel()->PetModelRes()->Name == name) {
            return slot.Get();
        }
    }
    return nullptr;
}

} // namespace game::tutorial
