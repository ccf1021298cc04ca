/*
 * Describes one particular pet as plain data, with its current statistics, prices, places and
 * lasting buffs. Combatants hold it in their line-up and turn members hold it as the summoned pet,
 * so a change to a key here reaches both fights and shop replies.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "game/net/BaseResponseModel.h"
#include "game/net/Models/EffectDescription.h"
#include "game/net/Models/ValueModel.h"
#include "game/net/WireTypes.h"

namespace game::net::Models {

// One pet instance: a shop card, a line-up pet, a fighter or a summoned pet.
struct PetModel : BaseResponseModel {
    Text Id;
    Text ShopId;
    Text Name;
    // The effect text of this pet alone, held by pointer; null until filled, so test it before
    // calling GetArrayParams.
    std::shared_ptr<::game::net::Models::EffectDescription> Description;
    Text ImageUrl;
    std::int32_t Tier = 0;
    std::int32_t Level = 0;
    Text PetTag;
    bool IsMaxLevel = false;
    std::shared_ptr<::game::net::Models::ValueModel> Experience;
    std::int32_t AttackPower = 0;
    std::int32_t Health = 0;
    std::int32_t BuyPrice = 0;
    std::int32_t SellPrice = 0;
    // Line-up and shop places are separate numbers, and both start at 0, so a 0 alone does not
    // tell which of the two the pet is in.
    std::int32_t SlotInFormation = 0;
    std::int32_t SlotInShop = 0;
    bool Frozen = false;
    Text MetaId;
    // The permanent buffs are carried beside AttackPower and Health; nothing here adds them
    // together.
    std::int32_t PermanentBuffedPower = 0;
    std::int32_t PermanentBuffedHealth = 0;

    // Names just the members declared in this struct, not those of BaseResponseModel.
    template <class V> static void Wire(V& v) {
        v.Key("id", &PetModel::Id);
        v.Key("shop_id", &PetModel::ShopId);
        v.Key("name", &PetModel::Name);
        v.Key("effect_description", &PetModel::Description);
        v.Key("image_url", &PetModel::ImageUrl);
        v.Key("tier", &PetModel::Tier);
        v.Key("level", &PetModel::Level);
        v.Key("tag", &PetModel::PetTag);
        v.Key("is_max_level", &PetModel::IsMaxLevel);
        v.Key("exp", &PetModel::Experience);
        v.Key("power", &PetModel::AttackPower);
        v.Key("health", &PetModel::Health);
        v.Key("buying_price", &PetModel::BuyPrice);
        v.Key("selling_price", &PetModel::SellPrice);
        v.Key("formation_slot", &PetModel::SlotInFormation);
        v.Key("shop_slot", &PetModel::SlotInShop);
        v.Key("frozen", &PetModel::Frozen);
        v.Key("meta_id", &PetModel::MetaId);
        v.Key("permanent_buffed_power", &PetModel::PermanentBuffedPower);
        v.Key("permanent_buffed_health", &PetModel::PermanentBuffedHealth);
    }
};

} // namespace game::net::Models
