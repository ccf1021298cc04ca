/*
 * Start-up step that copies two remote values into the advertiser. The remove-ads switch is
 * applied first; then the priorities text is parsed and written straight into the network entries
 * of the placements the advertiser returns. A missing service, an empty or unparsable text or an
 * empty list ends the step with the priorities as they were.
 */
#include "framework/modules/advertising/RemoteAdvertiserInitializer.h"

#include "engine/core/Log.h"
#include "engine/data/JsonFields.h"
#include "framework/core/IRemoteConfigManager.h"
#include "framework/core/RemoteConfigInitializer.h"
#include "framework/core/ServiceLocator.h"
#include "framework/modules/advertising/AdvertiseInitializer.h"
#include "framework/modules/advertising/IAdvertiser.h"

namespace framework::modules::advertising {

std::vector<engine::Type> RemoteAdvertiserInitializer::DependenciesType() const {
    // The body looks its two services up once and does not wait for them, so it counts on earlier
    // steps.
    return {engine::Type::Of<core::RemoteConfigInitializer>(), engine::Type::Of<AdvertiseInitializer>()};
}

void RemoteAdvertiserInitializer::ExportToJson() {
    engine::Log::Error(engine::data::ToWire(setting).dump());
}

void RemoteAdvertiserInitializer::Reflect(engine::Visitor& visitor) {
    core::BaseLoader::Reflect(visitor);
    visitor.Field("setting", setting);
}

engine::Routine RemoteAdvertiserInitializer::InitializeBody() {
    auto* remoteConfig = core::ServiceLocator::Get<core::IRemoteConfigManager>("default");
    auto* advertiser = core::ServiceLocator::Get<IAdvertiser>("default");
    if (!remoteConfig || !advertiser) {
        co_return;
    }
    if (remoteConfig->GetBool(AdsTurnOffKey)) {
        advertiser->EnableRemoveAds(); // the remote switch never turns remove-ads off
    }
    std::string text = remoteConfig->GetString(AdsPriorityKey);
    if (text.empty()) {
        co_return;
    }
    auto priorities = engine::data::ParseWire<AdNetworkPriorities>(text);
    if (!priorities) {
        engine::Log::Warning(std::string("Remote ") + AdsPriorityKey +
                             " is not valid JSON; network priorities unchanged");
        co_return;
    }
    if (priorities->adNetworkPriorities.empty()) {
        co_return;
    }
    auto placements = advertiser->GetAllPlacement();
    // Items apply in list order, so a later item for the same network wins: priorities 2 and then
    // 5 for one name leave 5. Networks that are not named keep their priority.
    for (const auto& item : priorities->adNetworkPriorities) {
        for (const auto& placement : placements) {
            // Taken by reference: a copy of the entry would lose the new priority.
            for (auto& entry : placement->adNetworks) {
                if (entry.adNetwork == item.adNetworkName) {
                    entry.priority = item.priority;
                    break; // only the first entry of that network
                }
            }
        }
    }
}

} // namespace framework::modules::advertising
