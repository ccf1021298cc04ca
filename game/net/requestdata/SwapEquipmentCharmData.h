/*
 * Pairs two charm ids whose keys differ from the member names: FromCharmId travels as
 * equip_charm_id, ToCharmId as target_charm_id.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "game/net/BaseRequestModel.h"
#include "game/net/WireTypes.h"

namespace game::net {

// The equipped charm and the charm that takes its place.
struct SwapEquipmentCharmData : BaseRequestModel {
    Text FromCharmId;
    Text ToCharmId;

    // Needs declaring because the constructor below suppresses the implicit one.
    SwapEquipmentCharmData() = default;
    SwapEquipmentCharmData(Text fromCharmId, Text toCharmId)
        : FromCharmId(std::move(fromCharmId)), ToCharmId(std::move(toCharmId)) {}

    template <class V> static void Wire(V& v) {
        v.Key("equip_charm_id", &SwapEquipmentCharmData::FromCharmId);
        v.Key("target_charm_id", &SwapEquipmentCharmData::ToCharmId);
    }
};

} // namespace game::net
