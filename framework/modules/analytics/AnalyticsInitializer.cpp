#include "framework/modules/analytics/AnalyticsInitializer.h"

#include <algorithm>

#include "framework/core/IManifest.h"
#include "framework/core/ManifestInitializer.h"
#include "framework/core/PrivacyManager.h"
#include "framework/core/ServiceLocator.h"
#include "framework/modules/analytics/AnalyticManager.h"

namespace framework::modules::analytics {

std::vector<engine::Type> AnalyticsInitializer::DependenciesType() const {
    return {engine::Type::Of<core::ManifestInitializer>()};
}

std::vector<std::shared_ptr<BaseAnalyticNetworkSetting>> AnalyticsInitializer::Settings() const {
    std::vector<std::shared_ptr<BaseAnalyticNetworkSetting>> settings;
    for (const auto& setting : _setting->moduleSettings) {
        if (setting) { // an entry whose asset is missing has nothing to create
            settings.push_back(setting);
        }
    }
    return settings;
}

engine::Routine AnalyticsInitializer::InitializeBody() {
    auto manager = std::make_shared<AnalyticManager>();
    auto* manifest = core::ServiceLocator::Get<core::IManifest>("default");
    _setting = manifest ? manifest->GetConfig<AnalyticSetting>() : nullptr;
    if (!_setting) {
        _setting = std::make_shared<AnalyticSetting>();
    }
    core::ServiceLocator::Add<IAnalyticManager>(manager, true, "default");
    manager->Initialize({});

    std::vector<std::shared_ptr<BaseAnalyticNetworkSetting>> settings = Settings();
    for (const auto& setting : settings) {
        setting->analyticManager = manager;
        setting->Reset();
    }
    for (const auto& setting : settings) {
        setting->OnLoaded();
    }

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
    std::vector<std::shared_ptr<BaseAnalyticNetworkSetting>> settings = Settings();
    while (true) {
        bool all = true;
        for (const auto& setting : settings) {
            bool done = setting->Completed;
            if (!done && !setting->Running) {
                setting->Running = true;
                setting->RunRoutine(setting->Initialize());
                done = setting->Completed;
            }
            all = all && done;
        }
        if (all) {
            _hasCompleteProcess = true;
            co_return;
        }
        co_await engine::NextFrame();
    }
}

engine::Routine AnalyticsInitializer::ProgressRoutine() {
    std::vector<std::shared_ptr<BaseAnalyticNetworkSetting>> settings = Settings();
    float total = static_cast<float>(settings.size());
    while (true) {
        auto completed =
            std::count_if(settings.begin(), settings.end(), [](const auto& s) { return s->Completed; });
        if (static_cast<size_t>(completed) == settings.size()) {
            co_return;
        }
        SetProgress(static_cast<float>(completed) / total);
        co_await engine::NextFrame();
    }
}

} // namespace framework::modules::analytics
