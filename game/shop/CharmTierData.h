#pragma once

#include <memory>

#include "engine/world/Sprite.h"
#include "framework/core/VirtualItem.h"

namespace game::shop {

// A charm rarity: the small frame (icon) and the large frame.
class CharmTierData : public framework::core::VirtualItem {
public:
    std::shared_ptr<engine::world::Sprite> LargeSprite;

    void Reflect(engine::Visitor& visitor) override {
        VirtualItem::Reflect(visitor);
        visitor.Field("LargeSprite", LargeSprite);
    }
};

MENAGERIE_TYPE(CharmTierData, "game::shop::CharmTierData", framework::core::VirtualItem)

} // namespace game::shop
