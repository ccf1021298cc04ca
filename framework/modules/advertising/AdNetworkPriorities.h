/*
 * Wraps a list of network priorities in one object, so that a visitor reaches it through a single
 * named field.
 */
#pragma once

#include <vector>

#include "framework/modules/advertising/AdNetworkPriority.h"

namespace framework::modules::advertising {

// The remote "ads_priority" value: {"adNetworkPriorities": [{"adNetworkName": ..., "priority": ...}]}.
class AdNetworkPriorities : public engine::Reflectable {
public:
    // A plain list: order is kept, and two entries may name the same network.
    std::vector<AdNetworkPriority> adNetworkPriorities;

    void Reflect(engine::Visitor& visitor) override {
        visitor.Field("adNetworkPriorities", adNetworkPriorities);
    }
};

MENAGERIE_TYPE(AdNetworkPriorities, "framework::modules::advertising::AdNetworkPriorities")

} // namespace framework::modules::advertising
