/*
 * Reports the tier reached, the mana and the new offer, with Wire joining members to keys that are
 * named quite differently.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "game/net/BaseResponseModel.h"
#include "game/net/Models/PetModel.h"
#include "game/net/WireTypes.h"

namespace game::net {

// The reply to a tier-up: the new shop offer.
struct UpgradeTierModel : BaseResponseModel {
    std::int32_t Tier = 0;
    std::int32_t Mana = 0;
    std::int32_t HealthLosePerLost = 0;
    ModelList<::game::net::Models::PetModel> Pets;

    template <class V> static void Wire(V& v) {
        // Tier is the unlocked pet tier on the wire, not a key called "tier".
        v.Key("unlocked_pet_tier", &UpgradeTierModel::Tier);
        v.Key("mana", &UpgradeTierModel::Mana);
        v.Key("health_lost_per_defeat", &UpgradeTierModel::HealthLosePerLost);
        // The offer comes as "shop_pets", as in StartRoundModel.
        v.Key("shop_pets", &UpgradeTierModel::Pets);
    }
};

} // namespace game::net
