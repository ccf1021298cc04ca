/*
 * Carries an inventory item as plain data, and Wire pairs its members with the server's snake_case
 * keys for a visitor.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "game/net/WireTypes.h"

namespace game::net::Models {

// An item record of the inventory-item endpoint.
struct InventoryItem {
    Text Id;
    Text Name;
    Text ImageURL;
    Text Rarity;
    Text Description;
    // A plain text here, not the EffectDescription struct that the pet models use; inside this
    // struct the member's name hides that type.
    Text EffectDescription;
    std::int32_t Quantity = 0;
    std::int32_t Level = 0;
    // LevelUpExp and CurrentExp are two bare numbers, where the pet models put experience in a
    // ValueModel.
    std::int32_t LevelUpExp = 0;
    std::int32_t CurrentExp = 0;

    template <class V> static void Wire(V& v) {
        v.Key("id", &InventoryItem::Id);
        v.Key("name", &InventoryItem::Name);
        v.Key("image_url", &InventoryItem::ImageURL);
        v.Key("rarity", &InventoryItem::Rarity);
        v.Key("item_description", &InventoryItem::Description);
        v.Key("effect_description", &InventoryItem::EffectDescription);
        v.Key("quantity", &InventoryItem::Quantity);
        v.Key("level", &InventoryItem::Level);
        v.Key("level_up_exp", &InventoryItem::LevelUpExp);
        v.Key("current_exp", &InventoryItem::CurrentExp);
    }
};

} // namespace game::net::Models
