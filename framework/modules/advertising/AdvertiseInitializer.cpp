/*
 * Builds the advertiser at startup and then drives the module settings' own setup frame by frame.
 * InitializeBody registers the service, loads saved data, adds configured placements and
 * permissions, and binds each setting to the advertiser. It then starts two routines and waits:
 * DriveSettings launches the settings and raises the completion flag, while ReportProgress turns
 * the number of completed settings into a fraction.
 */
#include "framework/modules/advertising/AdvertiseInitializer.h"

#include "framework/core/IManifest.h"
#include "framework/core/IPersistentStorage.h"
#include "framework/core/ManifestInitializer.h"
#include "framework/core/PersistentStorageInitializer.h"
#include "framework/core/ServiceLocator.h"
#include "framework/modules/advertising/AdPermission.h"
#include "framework/modules/advertising/Advertiser.h"
#include "framework/modules/advertising/AdvertiserExtensions.h"

namespace framework::modules::advertising {

// InitializeBody reads both the manifest and the storage, so their initializers are declared as
// dependencies.
std::vector<engine::Type> AdvertiseInitializer::DependenciesType() const {
    return {engine::Type::Of<core::PersistentStorageInitializer>(),
            engine::Type::Of<core::ManifestInitializer>()};
}

engine::Routine AdvertiseInitializer::InitializeBody() {
    auto advertiser = std::make_shared<Advertiser>();
    auto* manifest = core::ServiceLocator::Get<core::IManifest>("default");
    _setting = manifest ? manifest->GetConfig<AdvertisingSetting>() : nullptr;
    if (!_setting) {
        _setting = std::make_shared<AdvertisingSetting>();
    }
    core::ServiceLocator::Add<IAdvertiser>(std::shared_ptr<IAdvertiser>(advertiser), true, "default");

    // Must precede the load and the loops below, because Permission() is null until this call.
    advertiser->Initialize(std::make_shared<AdPermission>());
    if (auto* storage = core::ServiceLocator::Get<core::IPersistentStorage>("default")) {
        AdvertiserExtensions::Load(*advertiser, *storage);
    }
    for (const auto& placement : _setting->placements) {
        advertiser->AddPlacement(placement);
    }
    for (const auto& key : _setting->permissions) {
        advertiser->Permission()->AddPermission(key); // a key loaded from the profile keeps its value
    }
    for (const auto& setting : _setting->moduleSettings) {
        if (setting) {
            setting->advertiser = advertiser;
            setting->Reset();
        }
    }
    // A second pass, so that each OnLoaded runs after all settings have their advertiser and have
    // been reset.
    for (const auto& setting : _setting->moduleSettings) {
        if (setting) {
            setting->OnLoaded();
        }
    }

    // Cleared before DriveSettings starts, since that routine may raise the flag in its first
    // step, for example with no settings.
    _hasCompleteProcess = false;
    RunRoutine(DriveSettings());
    RunRoutine(ReportProgress());
    auto allCompleted = [this] { return _hasCompleteProcess; };
    co_await engine::WaitUntil(allCompleted);
}

engine::Routine AdvertiseInitializer::DriveSettings() {
    while (true) {
        bool done = true;
        // Iterates over a copy, so a setting that changes the list while starting does not
        // invalidate the loop.
        auto settings = _setting->moduleSettings;
        for (const auto& setting : settings) {
            if (!setting || setting->Completed) {
                continue;
            }
            if (!setting->Running) {
                // Marked before the routine starts; on later frames the flag prevents a second
                // start.
                setting->Running = true;
                RunRoutine(setting->Initialize());
            }
            done = done && setting->Completed; // a routine that ends in its first step counts at once
        }
        if (done) {
            _hasCompleteProcess = true;
            co_return;
        }
        co_await engine::NextFrame();
    }
}

engine::Routine AdvertiseInitializer::ReportProgress() {
    size_t total = 0;
    for (const auto& setting : _setting->moduleSettings) {
        total += setting ? 1 : 0;
    }
    if (total == 0) {
        co_return;
    }
    while (true) {
        size_t completed = 0;
        for (const auto& setting : _setting->moduleSettings) {
            completed += setting && setting->Completed ? 1 : 0;
        }
        if (completed >= total) {
            co_return;
        }
        // With 1 of 4 settings completed this reports 0.25. A full 1 is not reported here, because
        // the loop returns first.
        SetProgress(static_cast<float>(completed) / static_cast<float>(total));
        co_await engine::NextFrame();
    }
}

} // namespace framework::modules::advertising
