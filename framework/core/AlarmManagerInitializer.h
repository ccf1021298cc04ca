#pragma once

#include "framework/core/ApplicationStartLoader.h"

namespace framework::core {

// Creates the alarm manager with the profile's saved clocks, drives it from the FrameEventRunner
// and registers it as IAlarmManager. Runs after the storage step.
class AlarmManagerInitializer : public ApplicationStartLoader {
public:
    engine::Routine InitializeBody() override;
    std::vector<engine::Type> DependenciesType() const override;
};

MENAGERIE_TYPE(AlarmManagerInitializer, "framework::core::AlarmManagerInitializer", ApplicationStartLoader)

} // namespace framework::core
