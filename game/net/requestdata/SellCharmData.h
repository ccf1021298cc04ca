/*
 * Writes CharmId under genesis_charm_id, whereas RemoveEquipmentCharmData uses charm_id for its
 * member of the same name.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "game/net/BaseRequestModel.h"
#include "game/net/WireTypes.h"

namespace game::net {

// The charm's id (CharmModel::Id).
struct SellCharmData : BaseRequestModel {
    Text CharmId;

    template <class V> static void Wire(V& v) { v.Key("genesis_charm_id", &SellCharmData::CharmId); }
};

} // namespace game::net
