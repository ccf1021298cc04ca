#include "framework/modules/social/SocialNetworkInitializer.h"

#include <algorithm>

#include "framework/core/IManifest.h"
#include "framework/core/ManifestInitializer.h"
#include "framework/core/PersistentStorageInitializer.h"
#include "framework/core/ServiceLocator.h"
#include "framework/modules/social/SocialManager.h"

namespace framework::modules::social {

std::vector<engine::Type> SocialNetworkInitializer::DependenciesType() const {
    return {engine::Type::Of<core::PersistentStorageInitializer>(),
            engine::Type::Of<core::ManifestInitializer>()};
}

std::vector<std::shared_ptr<BaseSocialNetworkSetting>> SocialNetworkInitializer::Settings() const {
    std::vector<std::shared_ptr<BaseSocialNetworkSetting>> settings;
    for (const auto& setting : _setting->moduleSettings) {
        if (setting) { // an entry whose asset is missing has nothing to create
            settings.push_back(setting);
        }
    }
    return settings;
}

engine::Routine SocialNetworkInitializer::InitializeBody() {
    auto manager = std::make_shared<SocialManager>();
    auto* manifest = core::ServiceLocator::Get<core::IManifest>("default");
    _setting = manifest ? manifest->GetConfig<SocialSetting>() : nullptr;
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
    for (const auto& setting : settings) {
        setting->OnLoaded();
    }

    _hasCompleteProcess = false;
    RunRoutine(UpdateRoutine());
    RunRoutine(ProgressRoutine());
    while (!_hasCompleteProcess) {
        co_await engine::NextFrame();
    }
    manager->InitializeSocialNetworks();
}

engine::Routine SocialNetworkInitializer::UpdateRoutine() {
    std::vector<std::shared_ptr<BaseSocialNetworkSetting>> settings = Settings();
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

engine::Routine SocialNetworkInitializer::ProgressRoutine() {
    std::vector<std::shared_ptr<BaseSocialNetworkSetting>> settings = Settings();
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

} // namespace framework::modules::social
