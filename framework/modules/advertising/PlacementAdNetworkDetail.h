#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Reflect.h"

namespace framework::modules::advertising {

// One network entry of a placement: which registered network, which of its ads, and its rank
// under priority choice (smaller first).
class PlacementAdNetworkDetail : public engine::Reflectable {
public:
    std::string adNetwork;
    std::string adName;
    int32_t priority = 0;

    void Reflect(engine::Visitor& visitor) override {
        visitor.Field("adNetwork", adNetwork);
        visitor.Field("adName", adName);
        visitor.Field("priority", priority);
    }
};

MENAGERIE_TYPE(PlacementAdNetworkDetail, "framework::modules::advertising::PlacementAdNetworkDetail")

} // namespace framework::modules::advertising
