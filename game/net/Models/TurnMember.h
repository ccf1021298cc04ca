/*
 * Records what an action did to one participant, as plain data. Turn uses the same type for its
 * sender and its recipients, so many members matter only for some actions and otherwise keep their
 * defaults. Wire binds the members to the server's keys for a visitor.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "game/net/Models/PetModel.h"
#include "game/net/WireTypes.h"

namespace game::net::Models {

// One participant of a turn with the values to show after the action. TeamIndex: 0 own team or line-up,
// 1 opponent, 2 shop card, 3 charm.
struct TurnMember {
    Text PetId;
    std::int32_t FormationOrder = 0;
    // Starts at 0 like the other numbers, so an unfilled value looks the same as a 0 that was
    // sent.
    std::int32_t DamageTaken = 0;
    std::int32_t RemainingHealth = 0;
    std::int32_t RemainingPower = 0;
    // The default 0 is also a real value, own team, so a member whose index was not filled counts
    // as one of the player's own.
    std::int32_t TeamIndex = 0;
    std::int32_t BuffedPower = 0;
    std::int32_t BuffedHealth = 0;
    // Null when there is no summoned pet. The key is "summoner", although the object is read as a
    // pet in its own right.
    std::shared_ptr<::game::net::Models::PetModel> SummonPet;
    std::int32_t ReceivedAmount = 0;
    Text Status;
    bool IsAffected = false;
    // A flag of its own; it is not derived here from RemainingHealth reaching 0.
    bool IsDead = false;
    std::int32_t DisplayDamage = 0;
    std::int32_t DisplayTurn = 0;
    bool CanDualStrike = false;
    std::int32_t RollCost = 0;
    std::int32_t TierUpCost = 0;
    bool Activated = false;
    // CurrentCharge and MaxCharge are plain numbers here, not a ValueModel, so there is no pointer
    // to check.
    std::int32_t CurrentCharge = 0;
    std::int32_t MaxCharge = 0;
    bool Unusable = false;

    template <class V> static void Wire(V& v) {
        v.Key("pet_id", &TurnMember::PetId);
        v.Key("formation_order", &TurnMember::FormationOrder);
        v.Key("damage_taken", &TurnMember::DamageTaken);
        v.Key("remaining_health", &TurnMember::RemainingHealth);
        v.Key("remaining_power", &TurnMember::RemainingPower);
        v.Key("team_index", &TurnMember::TeamIndex);
        v.Key("buffed_power", &TurnMember::BuffedPower);
        v.Key("buffed_health", &TurnMember::BuffedHealth);
        v.Key("summoner", &TurnMember::SummonPet);
        v.Key("received_amount", &TurnMember::ReceivedAmount);
        v.Key("status", &TurnMember::Status);
        v.Key("is_affected", &TurnMember::IsAffected);
        v.Key("is_dead", &TurnMember::IsDead);
        v.Key("display_damage", &TurnMember::DisplayDamage);
        v.Key("display_turn", &TurnMember::DisplayTurn);
        v.Key("can_dual_strike", &TurnMember::CanDualStrike);
        v.Key("roll_cost", &TurnMember::RollCost);
        v.Key("tier_up_cost", &TurnMember::TierUpCost);
        v.Key("activated", &TurnMember::Activated);
        v.Key("current_charge", &TurnMember::CurrentCharge);
        v.Key("max_charge", &TurnMember::MaxCharge);
        v.Key("unusable", &TurnMember::Unusable);
    }
};

} // namespace game::net::Models
