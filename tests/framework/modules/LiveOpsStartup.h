#pragma once

#include <memory>

#include "engine/os/Paths.h"
#include "framework/core/AlarmManagerInitializer.h"
#include "framework/core/BaseScriptableManifest.h"
#include "framework/core/LoaderContainer.h"
#include "framework/core/ManifestInitializer.h"
#include "framework/core/PersistentStorageInitializer.h"
#include "framework/core/ServiceLocator.h"
#include "support/TestApp.h"
#include "support/TempFolder.h"

namespace liveops_tests {

// A headless app over a temporary data folder with the framework core's storage, manifest and
// alarm steps in a loader container; tests add the module steps they start.
class StartupFixture {
public:
    StartupFixture() {
        engine::os::Paths::SetDataDir(folder.Path());
        framework::core::ServiceLocator::Clear();
        manifestStep->activeManifest = manifest;
        container->Register(storageStep);
        container->Register(manifestStep);
        container->Register(alarmStep);
    }
    ~StartupFixture() {
        framework::core::ServiceLocator::Clear();
        engine::os::Paths::SetDataDir("");
    }

    template <class S> std::shared_ptr<S> Add(std::shared_ptr<S> step = std::make_shared<S>()) {
        container->Register(step);
        return step;
    }

    // Runs the container as the loading scene does; false when it has not completed within the limit.
    bool Run(double limitSeconds = 5) {
        completed = false;
        container->OnInitializeComplete.UnsubscribeAll();
        container->OnInitializeComplete.Subscribe([this] { completed = true; });
        container->UpdateDependencies();
        container->RunInitialize();
        return app.RunUntil([this] { return completed; }, limitSeconds);
    }

    TempFolder folder;
    testing_support::TestApp app;
    std::shared_ptr<framework::core::BaseScriptableManifest> manifest =
        std::make_shared<framework::core::BaseScriptableManifest>();
    std::shared_ptr<framework::core::LoaderContainer> container =
        std::make_shared<framework::core::LoaderContainer>();
    std::shared_ptr<framework::core::PersistentStorageInitializer> storageStep =
        std::make_shared<framework::core::PersistentStorageInitializer>();
    std::shared_ptr<framework::core::ManifestInitializer> manifestStep =
        std::make_shared<framework::core::ManifestInitializer>();
    std::shared_ptr<framework::core::AlarmManagerInitializer> alarmStep =
        std::make_shared<framework::core::AlarmManagerInitializer>();
    bool completed = false;
};

} // namespace liveops_tests
