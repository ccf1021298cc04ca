/*
 * Passes the current GDPR setting to the advertiser and then starts its networks, all in one step
 * without waiting.
 */
#include "framework/modules/advertising/AdvertisementGDPRInitializer.h"

#include "framework/core/PrivacyManager.h"
#include "framework/core/ServiceLocator.h"
#include "framework/modules/advertising/AdvertiseInitializer.h"
#include "framework/modules/advertising/IAdvertiser.h"

namespace framework::modules::advertising {

// AdvertiseInitializer registers the advertiser that is looked up below, so it has to run first.
std::vector<engine::Type> AdvertisementGDPRInitializer::DependenciesType() const {
    return {engine::Type::Of<AdvertiseInitializer>()};
}

engine::Routine AdvertisementGDPRInitializer::InitializeBody() {
    if (auto* advertiser = core::ServiceLocator::Get<IAdvertiser>("default")) {
        if (core::PrivacyManager::IsEnableGDPR()) {
            advertiser->GrantGlobalDataPrivacyConsent();
        } else {
            advertiser->RevokeGlobalDataPrivacyConsent();
        }
        // Comes after the consent call, so each network has been told the choice before its
        // Initialize runs.
        advertiser->InitializeAdNetworks();
    }
    co_return;
}

} // namespace framework::modules::advertising
