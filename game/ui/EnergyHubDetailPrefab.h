#pragma once

#include "engine/core/Transform.h"

namespace game::net {
class EnergyHubDetail;
}

namespace game::ui {

// The energy panel over a screen: the current energy and the time to the next gain, shown and hidden with
// the fade-and-scale effect. Built inactive.
class EnergyHubDetailPrefab {
public:
    static game::net::EnergyHubDetail* Build(engine::Transform* parent);
};

} // namespace game::ui
