#pragma once

#include "framework/core/BaseLoader.h"
#include "framework/modules/advertising/AdNetworkPriorities.h"

namespace framework::modules::advertising {

// Applies the remote "ads_turn_off" switch and the remote "ads_priority" network priorities, when
// a remote-configuration service is registered.
class RemoteAdvertiserInitializer : public core::BaseLoader {
public:
    static constexpr const char* AdsTurnOffKey = "ads_turn_off";
    static constexpr const char* AdsPriorityKey = "ads_priority";

    // An example of the remote priorities value; only ExportToJson reads it.
    AdNetworkPriorities setting;

    engine::Routine InitializeBody() override;
    std::vector<engine::Type> DependenciesType() const override;
    // A developer aid: writes the JSON text of `setting` to the error log.
    void ExportToJson();

    void Reflect(engine::Visitor& visitor) override;
};

MENAGERIE_TYPE(RemoteAdvertiserInitializer, "framework::modules::advertising::RemoteAdvertiserInitializer",
               core::BaseLoader)

} // namespace framework::modules::advertising
