#pragma once

#include <cstdint>
#include <memory>

#include "game/net/Models/TurnMember.h"
#include "game/net/WireTypes.h"

namespace game::net::Models {

// One action of a fight or of a shop reply.
struct Turn {
    Text ActionType;
    std::shared_ptr<::game::net::Models::TurnMember> Sender;
    ModelList<::game::net::Models::TurnMember> Recipients;

    template <class V> static void Wire(V& v) {
        v.Key("action_type", &Turn::ActionType);
        v.Key("sender", &Turn::Sender);
        v.Key("recipients", &Turn::Recipients);
    }
};

} // namespace game::net::Models
