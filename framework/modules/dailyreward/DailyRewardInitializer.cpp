/*
 * Builds the daily reward once the alarm, storage and manifest initializers it depends on are
 * named to the loader. The steps run from setting to saved progress to frame runner to registry,
 * so whoever fetches the service finds it configured and loaded.
 */
#include "framework/modules/dailyreward/DailyRewardInitializer.h"

#include "framework/core/AlarmManagerInitializer.h"
#include "framework/core/FrameEventRunner.h"
#include "framework/core/IManifest.h"
#include "framework/core/IPersistentStorage.h"
#include "framework/core/ManifestInitializer.h"
#include "framework/core/PersistentStorageInitializer.h"
#include "framework/core/ServiceLocator.h"
#include "framework/modules/dailyreward/DailyReward.h"
#include "framework/modules/dailyreward/DailyRewardExtensions.h"

namespace framework::modules::dailyreward {

std::vector<engine::Type> DailyRewardInitializer::DependenciesType() const {
    return {engine::Type::Of<core::AlarmManagerInitializer>(),
            engine::Type::Of<core::PersistentStorageInitializer>(),
            engine::Type::Of<core::ManifestInitializer>()};
}

engine::Routine DailyRewardInitializer::InitializeBody() {
    auto* manifest = core::ServiceLocator::Get<core::IManifest>("default");
    std::shared_ptr<DailyRewardSetting> setting =
        manifest ? manifest->GetConfig<DailyRewardSetting>() : nullptr;
    if (!setting) {
        // The default setting has an empty reward list, so the service exists but nothing becomes
        // pending.
        setting = std::make_shared<DailyRewardSetting>();
    }
    auto reward = std::make_shared<DailyReward>();
    reward->Configuration(setting);
    // Loaded before the runner gets the reward, so that its first check sees the saved counter and
    // claim time. Without a storage the fresh record from the constructor stays in use.
    if (auto* storage = core::ServiceLocator::Get<core::IPersistentStorage>("default")) {
        DailyRewardExtensions::Load(*reward, *storage);
    }
    if (auto* runner = core::FrameEventRunner::Instance()) {
        runner->Register(reward);
    }
    core::ServiceLocator::Add<IDailyReward>(reward, true, "default");
    co_return;
}

} // namespace framework::modules::dailyreward
