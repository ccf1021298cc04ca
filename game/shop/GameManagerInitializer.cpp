/*
 * Creates one GameManager, hands it the energy step and registers it in the service locator under
 * four types, all with the name "default".
 */
#include "game/shop/GameManagerInitializer.h"

#include "engine/os/ScreenAwake.h"
#include "framework/core/ServiceLocator.h"
#include "game/net/EnergySystemInitializer.h"
#include "game/shop/GameManager.h"

namespace game::shop {

std::vector<engine::Type> GameManagerInitializer::DependenciesType() const {
    // Names the step whose instance InitializeBody looks for at the front of dependencies.
    return {engine::Type::Of<game::net::EnergySystemInitializer>()};
}

engine::Routine GameManagerInitializer::InitializeBody() {
    using framework::core::ServiceLocator;
    engine::os::ScreenAwake::SetNeverSleep(true);
    std::shared_ptr<game::net::EnergySystemInitializer> energy;
    if (!dependencies.empty()) {
        // A first dependency of another type turns into null here, and the holder then receives a
        // null energy step.
        energy = std::dynamic_pointer_cast<game::net::EnergySystemInitializer>(dependencies.front());
    }
    auto holder = std::make_shared<GameManager>();
    holder->TestString = "default";
    holder->SetEnergySystemConfig(energy);
    // The casts share one object, so a change made through any of the four types shows through the
    // others.
    ServiceLocator::Add<GameManager>(holder, true, "default");
    ServiceLocator::Add<game::net::IGameDataHolder>(
        std::static_pointer_cast<game::net::IGameDataHolder>(holder), true, "default");
    ServiceLocator::Add<game::ui::IIpadDeviceHolder>(
        std::static_pointer_cast<game::ui::IIpadDeviceHolder>(holder), true, "default");
    ServiceLocator::Add<game::ui::IScreenDataHolder>(
        std::static_pointer_cast<game::ui::IScreenDataHolder>(holder), true, "default");
    co_return;
}

} // namespace game::shop
