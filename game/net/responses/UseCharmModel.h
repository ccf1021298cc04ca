/*
 * Returns the mana, the charm and the effects of using it, so the caller can update all three from
 * one reply.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "game/net/BaseResponseModel.h"
#include "game/net/CharmModel.h"
#include "game/net/Models/Turn.h"
#include "game/net/WireTypes.h"

namespace game::net {

// The reply to a charm use.
struct UseCharmModel : BaseResponseModel {
    std::int32_t Mana = 0;
    std::shared_ptr<::game::net::CharmModel> Charm;
    // Read from "effects", the key other replies use for a member called Effects.
    ModelList<::game::net::Models::Turn> Turns;

    template <class V> static void Wire(V& v) {
        v.Key("mana", &UseCharmModel::Mana);
        v.Key("charm", &UseCharmModel::Charm);
        v.Key("effects", &UseCharmModel::Turns);
    }
};

} // namespace game::net
