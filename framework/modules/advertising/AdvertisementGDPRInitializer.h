#pragma once

#include "framework/core/ApplicationStartLoader.h"

namespace framework::modules::advertising {

// Forwards the player's data-privacy consent to every ad network, then initializes the networks.
class AdvertisementGDPRInitializer : public core::ApplicationStartLoader {
public:
    engine::Routine InitializeBody() override;
    std::vector<engine::Type> DependenciesType() const override;
};

MENAGERIE_TYPE(AdvertisementGDPRInitializer, "framework::modules::advertising::AdvertisementGDPRInitializer",
               core::ApplicationStartLoader)

} // namespace framework::modules::advertising
