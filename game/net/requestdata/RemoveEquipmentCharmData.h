/*
 * Carries one optional text under the key charm_id, written as null while CharmId is unset.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "game/net/BaseRequestModel.h"
#include "game/net/WireTypes.h"

namespace game::net {

// The charm's id.
struct RemoveEquipmentCharmData : BaseRequestModel {
    Text CharmId;

    template <class V> static void Wire(V& v) { v.Key("charm_id", &RemoveEquipmentCharmData::CharmId); }
};

} // namespace game::net
