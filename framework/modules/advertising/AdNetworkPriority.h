#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Reflect.h"

namespace framework::modules::advertising {

// A remote priority for the entries of one network.
class AdNetworkPriority : public engine::Reflectable {
public:
    std::string adNetworkName;
    int32_t priority = 0;

    void Reflect(engine::Visitor& visitor) override {
        visitor.Field("adNetworkName", adNetworkName);
        visitor.Field("priority", priority);
    }
};

MENAGERIE_TYPE(AdNetworkPriority, "framework::modules::advertising::AdNetworkPriority")

} // namespace framework::modules::advertising
