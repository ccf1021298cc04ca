/*
 * Holds the state of a run, from currencies and health to slot limits and prices, as plain data.
 * Wire binds the members to the server's keys, several of which differ from the member names, so
 * search for both when tracing a value.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "game/net/Models/ValueModel.h"
#include "game/net/WireTypes.h"

namespace game::net::Models {

// The player's state in the current run.
struct InventoryModel {
    std::int32_t Mana = 0;
    std::int32_t Gold = 0;
    // Null until filled, as is CupWon; code that reads Current or Max must check the pointer
    // first.
    std::shared_ptr<::game::net::Models::ValueModel> Health;
    std::int32_t HealthLosePerLost = 0;
    std::shared_ptr<::game::net::Models::ValueModel> CupWon;
    std::int32_t Round = 0;
    std::int32_t RollTier = 0;
    std::int32_t MaxPetInFormationSlot = 0;
    std::int32_t MaxPetInShopSlot = 0;
    // MaxEquipmentSlot, MaxSlotCharm and CharmSlotQuota come under three different keys, and
    // nothing here makes them agree, so one cannot stand in for another.
    std::int32_t MaxEquipmentSlot = 0;
    std::int32_t TierUpCost = 0;
    std::int32_t RollCost = 0;
    std::int32_t NextRoundTierUpCost = 0;
    // Sent as its own flag; it is not worked out here from Gold and TierUpCost.
    bool TierUpgradeable = false;
    std::int32_t MaxSlotCharm = 0;
    Text GameMode;
    std::int32_t CharmSlotQuota = 0;
    bool CharmConfirmed = false;
    bool HasArenaMatch = false;
    bool HasRankMatch = false;

    template <class V> static void Wire(V& v) {
        v.Key("mana", &InventoryModel::Mana);
        v.Key("gold", &InventoryModel::Gold);
        v.Key("health", &InventoryModel::Health);
        v.Key("health_lost_per_defeat", &InventoryModel::HealthLosePerLost);
        v.Key("cup", &InventoryModel::CupWon);
        v.Key("round", &InventoryModel::Round);
        // RollTier travels as unlocked_pet_tier, which shares no word with the member but "tier".
        v.Key("unlocked_pet_tier", &InventoryModel::RollTier);
        v.Key("max_formation_pet_slot", &InventoryModel::MaxPetInFormationSlot);
        v.Key("max_shop_pet_slot", &InventoryModel::MaxPetInShopSlot);
        v.Key("max_equipment_slot", &InventoryModel::MaxEquipmentSlot);
        v.Key("tier_up_cost", &InventoryModel::TierUpCost);
        v.Key("roll_cost", &InventoryModel::RollCost);
        v.Key("next_round_tier_up_cost", &InventoryModel::NextRoundTierUpCost);
        v.Key("tier_upgradeable", &InventoryModel::TierUpgradeable);
        v.Key("max_slot_charm", &InventoryModel::MaxSlotCharm);
        v.Key("game_mode", &InventoryModel::GameMode);
        v.Key("charm_slot_quota", &InventoryModel::CharmSlotQuota);
        v.Key("charm_confirmed", &InventoryModel::CharmConfirmed);
        v.Key("has_arena_match", &InventoryModel::HasArenaMatch);
        // The key says ranked, the member Rank; the string is what has to match the server.
        v.Key("has_ranked_match", &InventoryModel::HasRankMatch);
    }
};

} // namespace game::net::Models
