/*
 * Overrides the server addresses in the loaded assets and picks the one to probe, so the assets
 * must be loaded first and the overrides applied before the probe address is read.
 */
#include "app/ServerAddresses.h"

#include "engine/data/AssetDatabase.h"
#include "game/net/NetworkInitializer.h"

namespace app {

void ApplyServerAddresses(const CommandLine& options) {
    for (auto& step : engine::data::AssetDatabase::Shared().All<game::net::NetworkInitializer>()) {
        if (!options.gameUrl.empty()) {
            step->baseUrl = step->baseProdUrl = options.gameUrl;
        }
        if (!options.accountUrl.empty()) {
            step->sdkUrl = step->sdkProUrl = options.accountUrl;
        }
        if (!options.maintenanceUrl.empty()) {
            step->maintenanceUrl = step->maintenanceProdUrl = options.maintenanceUrl;
        }
    }
}

std::string ReachabilityProbeUrl() {
    for (auto& step : engine::data::AssetDatabase::Shared().All<game::net::NetworkInitializer>()) {
        // Returns on the first pass, so the first step asset decides.
        return step->production ? step->maintenanceProdUrl : step->maintenanceUrl;
    }
    return {};
}

} // namespace app
