/*
 * Ties the singular "charm" key to one CharmModel; the pointer is null until assigned, so test it
 * before use.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "game/net/BaseResponseModel.h"
#include "game/net/CharmModel.h"
#include "game/net/WireTypes.h"

namespace game::net {

// The charm taken off.
struct RemoveEquipmentCharmModel : BaseResponseModel {
    std::shared_ptr<::game::net::CharmModel> Charm;

    template <class V> static void Wire(V& v) { v.Key("charm", &RemoveEquipmentCharmModel::Charm); }
};

} // namespace game::net
