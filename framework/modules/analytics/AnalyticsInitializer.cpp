/*
 * Start-up step that registers an analytics manager and lets the configured settings create their
 * back ends. The body hands the manager to each setting, starts two helper routines and waits
 * frame by frame for _hasCompleteProcess, whose address UpdateRoutine passes on. The back ends are
 * initialized after that wait; without consent this step leaves them registered but uninitialized.
 */
#include "framework/modules/analytics/AnalyticsInitializer.h"

#include <algorithm>

#include "framework/core/IManifest.h"
#include "framework/core/ManifestInitializer.h"
#include "framework/core/PrivacyManager.h"
#include "framework/core/ServiceLocator.h"
#include "framework/core/SettingRoutines.h"
#include "framework/modules/analytics/AnalyticManager.h"

namespace framework::modules::analytics {

std::vector<engine::Type> AnalyticsInitializer::DependenciesType() const {
    return {engine::Type::Of<core::ManifestInitializer>()};
}

std::vector<std::shared_ptr<BaseAnalyticNetworkSetting>> AnalyticsInitializer::Settings() const {
    return core::PresentSettings(_setting->moduleSettings);
}

engine::Routine AnalyticsInitializer::InitializeBody() {
    auto manager = std::make_shared<AnalyticManager>();
    auto* manifest = core::ServiceLocator::Get<core::IManifest>("default");
    _setting = manifest ? manifest->GetConfig<AnalyticSetting>() : nullptr;
    if (!_setting) {
        // An empty setting stands in, because Settings() dereferences _setting without a check.
        _setting = std::make_shared<AnalyticSetting>();
    }
    core::ServiceLocator::Add<IAnalyticManager>(manager, true, "default");
    manager->Initialize({});

    std::vector<std::shared_ptr<BaseAnalyticNetworkSetting>> settings = Settings();
    // Two passes: each setting has its manager and a reset state before the first OnLoaded runs.
    for (const auto& setting : settings) {
        setting->analyticManager = manager;
        setting->Reset();
    }
    for (const auto& setting : settings) {
        setting->OnLoaded();
    }

    // Cleared before the routines start; clearing it later could wipe out a completion already
    // reported, and the loop below would not end.
    _hasCompleteProcess = false;
    RunRoutine(UpdateRoutine());
    RunRoutine(ProgressRoutine());
    while (!_hasCompleteProcess) {
        co_await engine::NextFrame();
    }
    if (core::PrivacyManager::IsEnableGDPR()) {
        manager->InitializeAnalyticNetworks();
    }
}

engine::Routine AnalyticsInitializer::UpdateRoutine() {
    return core::InitializeSettings(Settings(), &_hasCompleteProcess);
}

engine::Routine AnalyticsInitializer::ProgressRoutine() {
    std::function<void(float)> report = [this](float progress) { SetProgress(progress); };
    return core::ReportSettingsProgress(Settings(), report);
}

} // namespace framework::modules::analytics
