#pragma once

#include <memory>

#include "engine/world/Sprite.h"
#include "framework/core/VirtualItem.h"

namespace game::shop {

// A pet tier: its sprite (icon) and the card or library background.
class PetTierData : public framework::core::VirtualItem {
public:
    std::shared_ptr<engine::world::Sprite> tierBgMini;

    void Reflect(engine::Visitor& visitor) override {
        VirtualItem::Reflect(visitor);
        visitor.Field("tierBgMini", tierBgMini);
    }
};

MENAGERIE_TYPE(PetTierData, "game::shop::PetTierData", framework::core::VirtualItem)

} // namespace game::shop
