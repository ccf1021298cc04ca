/*
 * Keeps the screen from sleeping once the start-up step runs, and shows the energy tuning values
 * to a visitor after the base class's fields.
 */
#include "game/net/EnergySystemInitializer.h"

#include "engine/os/ScreenAwake.h"

namespace game::net {

engine::Routine EnergySystemInitializer::InitializeBody() {
    engine::os::ScreenAwake::SetNeverSleep(true);
    // Makes the body a coroutine that ends without waiting.
    co_return;
}

void EnergySystemInitializer::Reflect(engine::Visitor& visitor) {
    ApplicationStartLoader::Reflect(visitor);
    visitor.Field("initCreateEnergy", initCreateEnergy);
    visitor.Field("maxEnergy", maxEnergy);
    visitor.Field("energyGainPerCooldown", energyGainPerCooldown);
    // Visited as it is; EnergySystem raises values below 1 when it reads them.
    visitor.Field("cooldownTimeInMinute", cooldownTimeInMinute);
}

} // namespace game::net
