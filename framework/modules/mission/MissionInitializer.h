#pragma once

#include <vector>

#include "framework/core/ApplicationStartLoader.h"

namespace framework::modules::mission {

// Registers the mission service over the manifest's mission table and the profile's saved
// progress; without a mission table there is no mission service.
class MissionInitializer : public core::ApplicationStartLoader {
public:
    engine::Routine InitializeBody() override;
    std::vector<engine::Type> DependenciesType() const override;
};

MENAGERIE_TYPE(MissionInitializer, "framework::modules::mission::MissionInitializer",
               core::ApplicationStartLoader)

} // namespace framework::modules::mission
