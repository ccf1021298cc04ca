#pragma once

#include <cstdint>
#include <memory>

#include "game/net/WireTypes.h"

namespace game::net {

// Progress toward one requirement; Requirement is a localization key.
struct MissionProgress {
    std::int32_t Current = 0;
    std::int32_t Max = 0;
    Text Requirement;

    template <class V> static void Wire(V& v) {
        v.Key("current", &MissionProgress::Current);
        v.Key("max", &MissionProgress::Max);
        v.Key("requirement", &MissionProgress::Requirement);
    }
};

} // namespace game::net
