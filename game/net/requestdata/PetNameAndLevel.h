#pragma once

#include <cstdint>
#include <memory>

#include "game/net/WireTypes.h"

namespace game::net {

// A pet by catalogue name with its level.
struct PetNameAndLevel {
    Text Name;
    double Level = 0;

    template <class V> static void Wire(V& v) {
        v.Key("name", &PetNameAndLevel::Name);
        v.Key("level", &PetNameAndLevel::Level);
    }
};

} // namespace game::net
