/*
 * Builds the alarm manager at start-up, fills it, then publishes it to the frame runner and the
 * service locator.
 */
#include "framework/core/AlarmManagerInitializer.h"

#include "framework/core/AlarmClockExtensions.h"
#include "framework/core/AlarmManager.h"
#include "framework/core/FrameEventRunner.h"
#include "framework/core/PersistentStorageInitializer.h"
#include "framework/core/ServiceLocator.h"

namespace framework::core {

std::vector<engine::Type> AlarmManagerInitializer::DependenciesType() const {
    // The storage step must complete first, or the lookup below could find no storage and the
    // manager would start empty.
    return {engine::Type::Of<PersistentStorageInitializer>()};
}

engine::Routine AlarmManagerInitializer::InitializeBody() {
    auto manager = std::make_shared<AlarmManager>();
    if (auto* storage = ServiceLocator::Get<IPersistentStorage>("default")) {
        // Loading replaces the manager's map, so it comes before others can reach the manager and
        // add clocks.
        AlarmClockExtensions::Load(*manager, *storage);
    }
    if (FrameEventRunner* runner = FrameEventRunner::Instance()) {
        runner->Register(manager);
    }
    ServiceLocator::Add<IAlarmManager>(std::shared_ptr<IAlarmManager>(manager), true, "default");
    co_return;
}

} // namespace framework::core
