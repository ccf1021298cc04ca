/*
 * Describes a pet of the catalogue as plain data. Its members run closely parallel to those of
 * PetModel, but the effect texts form a list instead of a single object, and the permanent buffs
 * are absent. Wire passes the members to a visitor, keeping the client's own selection mark apart
 * from the server's keys.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "game/net/BaseResponseModel.h"
#include "game/net/Models/EffectDescription.h"
#include "game/net/Models/ValueModel.h"
#include "game/net/WireTypes.h"

namespace game::net::Models {

// One entry of the pet catalogue, with the effect text of every level.
struct PetGenesisModel : BaseResponseModel {
    Text Id;
    Text ShopId;
    Text Name;
    // A list under effect_descriptions, where PetModel has one object under effect_description;
    // the keys differ by a single letter.
    ModelList<::game::net::Models::EffectDescription> Descriptions;
    Text ImageUrl;
    std::int32_t Tier = 0;
    std::int32_t Level = 0;
    Text PetTag;
    bool IsMaxLevel = false;
    // Null until filled, so check it before reading the current or maximum experience.
    std::shared_ptr<::game::net::Models::ValueModel> Experience;
    std::int32_t AttackPower = 0;
    std::int32_t Health = 0;
    std::int32_t BuyPrice = 0;
    std::int32_t SellPrice = 0;
    std::int32_t SlotInFormation = 0;
    std::int32_t SlotInShop = 0;
    bool Frozen = false;
    Text MetaId;
    bool IsSelected = false;

    // Names just the members declared in this struct, not those of BaseResponseModel.
    template <class V> static void Wire(V& v) {
        v.Key("id", &PetGenesisModel::Id);
        v.Key("shop_id", &PetGenesisModel::ShopId);
        v.Key("name", &PetGenesisModel::Name);
        v.Key("effect_descriptions", &PetGenesisModel::Descriptions);
        v.Key("image_url", &PetGenesisModel::ImageUrl);
        v.Key("tier", &PetGenesisModel::Tier);
        v.Key("level", &PetGenesisModel::Level);
        v.Key("tag", &PetGenesisModel::PetTag);
        v.Key("is_max_level", &PetGenesisModel::IsMaxLevel);
        v.Key("exp", &PetGenesisModel::Experience);
        v.Key("power", &PetGenesisModel::AttackPower);
        v.Key("health", &PetGenesisModel::Health);
        v.Key("buying_price", &PetGenesisModel::BuyPrice);
        v.Key("selling_price", &PetGenesisModel::SellPrice);
        v.Key("formation_slot", &PetGenesisModel::SlotInFormation);
        v.Key("shop_slot", &PetGenesisModel::SlotInShop);
        v.Key("frozen", &PetGenesisModel::Frozen);
        v.Key("meta_id", &PetGenesisModel::MetaId);
        // Client instead of Key marks a value that belongs to this program and not to the server's
        // data.
        v.Client("IsSelected", &PetGenesisModel::IsSelected);
    }
};

} // namespace game::net::Models
