#pragma once

#include <cstdint>

#include "framework/core/ApplicationStartLoader.h"

namespace game::net {

// The energy start-up step; its asset carries the energy tuning values.
class EnergySystemInitializer : public framework::core::ApplicationStartLoader {
public:
    std::int32_t initCreateEnergy = 0;
    std::int32_t maxEnergy = 0;
    std::int32_t energyGainPerCooldown = 0;
    // At least 1: the tick divides by it.
    std::int32_t cooldownTimeInMinute = 1;

    engine::Routine InitializeBody() override;
    void Reflect(engine::Visitor& visitor) override;
};

MENAGERIE_TYPE(EnergySystemInitializer, "game::net::EnergySystemInitializer",
               framework::core::ApplicationStartLoader)

} // namespace game::net
