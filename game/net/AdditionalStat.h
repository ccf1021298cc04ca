/*
 * Carries one buff offer and, through Wire, pairs each field with its key for whichever visitor is
 * passed in.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "game/net/WireTypes.h"

namespace game::net {

// A permanent stat buff on offer for a pet tag.
struct AdditionalStat {
    Text ToTag;
    Text ToTier;
    std::int32_t PermanentBuffedPower = 0;
    std::int32_t PermanentBuffedHealth = 0;
    std::int32_t BuyPrice = 0;

    template <class V> static void Wire(V& v) {
        v.Key("to_tag", &AdditionalStat::ToTag);
        v.Key("to_tier", &AdditionalStat::ToTier);
        v.Key("permanent_buffed_power", &AdditionalStat::PermanentBuffedPower);
        v.Key("permanent_buffed_health", &AdditionalStat::PermanentBuffedHealth);
        // The key differs from the field's name; the key text is the wire contract, so renaming
        // the field must leave it unchanged.
        v.Key("buying_price", &AdditionalStat::BuyPrice);
    }
};

} // namespace game::net
