#pragma once

#include <string>

#include "game/net/Models/PetModel.h"
#include "game/net/WireTypes.h"
#include "game/net/requestdata/PetNameAndLevel.h"

namespace game::shop {
class DeckController;
class LineUpShop;
class PetCardUI;
class ShopGameManager;
class SlotContainer;
} // namespace game::shop

namespace game::tutorial {

// The scene's shop as the steps reach it, with the look-ups by catalogue name they share. Names compare
// exactly, as the server spells them.
class TutorialShop {
public:
    static game::shop::ShopGameManager* Shop();
    static game::shop::LineUpShop* LineUp();
    static game::shop::DeckController* Deck();
    // The tutorial's mana; 0 without a shop.
    static int Mana();
    static void SetGold(int gold);
    // The shop card in deck order whose pet has that name, the first one or the one after `skip` others of
    // that name; none when there is no such card.
    static game::shop::PetCardUI* CardNamed(const std::string& name, size_t skip = 0);
    // True when the server's pets hold every pet asked for by name, as many times as asked, in any order:
    // the steps find their cards by those names.
    static bool HoldsEveryPetAsked(const game::net::ModelList<game::net::Models::PetModel>& pets,
                                   const game::net::ModelList<game::net::PetNameAndLevel>& asked);
    // The card at that place in the deck, or none.
    static game::shop::PetCardUI* CardAt(size_t index);
    static void SetCardsInteractable(bool interactable);
    // The first line-up slot, in slot order, whose pet has that name, or none.
    static game::shop::SlotContainer* SlotWithPetNamed(const std::string& name);
};

} // namespace game::tutorial
