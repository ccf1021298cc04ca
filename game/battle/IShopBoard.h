#pragma once

#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "game/shop/GameplayModel/PetModel.h"

namespace game::ui {
class CharmItem;
}

namespace game::battle {

class PetView;

// A shop card as the shop form of the stat buff reaches it.
class IShopCard {
public:
    virtual ~IShopCard() = default;
    virtual engine::Vector3 CardPosition() const = 0;
    // The card's pet state; its record's attack and health are written when a buff lands.
    virtual std::shared_ptr<game::shop::GameplayModel::PetModel> CardPetModel() const = 0;
    virtual void ShakeScaleAnim() = 0;
    virtual void ReloadView(bool isReloadImg) = 0;
};

// Where the battle's actions find pets and charms outside a fight: the shop phase's line-up, its slots, its
// charm bar and its deck. The shop gives it to BattleManager::SetShopBoard; without one, shop-side look-ups
// find nothing.
class IShopBoard {
public:
    virtual ~IShopBoard() = default;
    // The figure of the line-up pet whose record id equals petId exactly, or none.
    virtual PetView* GetLineUpPet(const std::string& petId) = 0;
    // The world position of the line-up slot with that index; false when there is no such slot.
    virtual bool GetSlotPosition(int index, engine::Vector3& position) = 0;
    // The charm bar's icon of that charm (ids compared trimmed and upper-cased), or none.
    virtual game::ui::CharmItem* GetCharmItem(const std::string& charmId) = 0;
    // The deck card whose record id equals petId exactly, or none.
    virtual IShopCard* GetPetCard(const std::string& petId) = 0;
};

} // namespace game::battle
