#pragma once

#include <cstdint>
#include <memory>

#include "game/net/CharmHint.h"
#include "game/net/WireTypes.h"

namespace game::net {

// The effect of a charm: its class ("ACTIVE" or "PASSIVE"), text key and hints.
struct CharmEffect {
    Text Class;
    Text DescriptionKey;
    Text EffectProcessor;
    std::int32_t Target = 0;
    std::int32_t MaxCharge = 0;
    ModelList<::game::net::CharmHint> Hints;

    template <class V> static void Wire(V& v) {
        v.Key("class", &CharmEffect::Class);
        v.Key("description_key", &CharmEffect::DescriptionKey);
        v.Key("effect_processor", &CharmEffect::EffectProcessor);
        v.Key("target", &CharmEffect::Target);
        v.Key("max_charge", &CharmEffect::MaxCharge);
        v.Key("hints", &CharmEffect::Hints);
    }
};

} // namespace game::net
