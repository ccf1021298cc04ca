/*
 * Brings up the social services in a fixed order: the manager is registered, the settings are
 * prepared and run, and the networks are initialized. A setting registers the network it builds
 * with the manager, which is why the networks come last. UpdateRoutine and ProgressRoutine run
 * beside InitializeBody, which waits for _hasCompleteProcess.
 */
#include "framework/modules/social/SocialNetworkInitializer.h"

#include <algorithm>

#include "framework/core/IManifest.h"
#include "framework/core/ManifestInitializer.h"
#include "framework/core/PersistentStorageInitializer.h"
#include "framework/core/ServiceLocator.h"
#include "framework/core/SettingRoutines.h"
#include "framework/modules/social/SocialManager.h"

namespace framework::modules::social {

// InitializeBody reads the manifest, and settings such as RateAndReviewSetting read the storage.
std::vector<engine::Type> SocialNetworkInitializer::DependenciesType() const {
    return {engine::Type::Of<core::PersistentStorageInitializer>(),
            engine::Type::Of<core::ManifestInitializer>()};
}

// Reads through _setting, so it may be called only after InitializeBody has filled it.
std::vector<std::shared_ptr<BaseSocialNetworkSetting>> SocialNetworkInitializer::Settings() const {
    return core::PresentSettings(_setting->moduleSettings);
}

engine::Routine SocialNetworkInitializer::InitializeBody() {
    auto manager = std::make_shared<SocialManager>();
    auto* manifest = core::ServiceLocator::Get<core::IManifest>("default");
    _setting = manifest ? manifest->GetConfig<SocialSetting>() : nullptr;
    // Without a manifest or a social configuration a default setting stands in, so _setting is not
    // null from here on.
    if (!_setting) {
        _setting = std::make_shared<SocialSetting>();
    }
    core::ServiceLocator::Add<ISocialManager>(manager, true, "default");
    manager->Initialize(_setting, {});

    std::vector<std::shared_ptr<BaseSocialNetworkSetting>> settings = Settings();
    for (const auto& setting : settings) {
        setting->socialManager = manager;
        setting->Reset();
    }
    // A second loop, so that every setting has its manager and is reset before the first OnLoaded
    // runs.
    for (const auto& setting : settings) {
        setting->OnLoaded();
    }

    // Cleared before the routines start, since clearing it later could wipe out a completion
    // already reported.
    _hasCompleteProcess = false;
    RunRoutine(UpdateRoutine());
    RunRoutine(ProgressRoutine());
    while (!_hasCompleteProcess) {
        co_await engine::NextFrame();
    }
    manager->InitializeSocialNetworks();
}

engine::Routine SocialNetworkInitializer::UpdateRoutine() {
    return core::InitializeSettings(Settings(), &_hasCompleteProcess);
}

engine::Routine SocialNetworkInitializer::ProgressRoutine() {
    std::function<void(float)> report = [this](float progress) { SetProgress(progress); };
    return core::ReportSettingsProgress(Settings(), report);
}

} // namespace framework::modules::social
