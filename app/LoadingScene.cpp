#include "app/LoadingScene.h"

#include "app/BuildVersion.h"

#include <string>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/data/AssetDatabase.h"
#include "framework/core/LoaderContainer.h"
#include "framework/core/SceneLoader.h"
#include "game/net/VersionBuildConfig.h"
#include "game/ui/LoadingScreenPrefab.h"
#include "game/ui/SharedServicesPrefab.h"
#ifdef MENAGERIE_DEV_TOOLS
#include "framework/devtools/CameraScreenCapture.h"
#endif

namespace app {

bool LoadClientData() {
    engine::data::AssetDatabase& assets = engine::data::AssetDatabase::Shared();
    assets.Clear();
    engine::data::AssetLoadReport report = assets.LoadContent();
    for (const std::string& error : report.errors) {
        engine::Log::Error(error);
    }
    return report.Ok();
}

void BuildLoadingScene() {
    auto container =
        engine::data::AssetDatabase::Shared().Get<framework::core::LoaderContainer>(StartupLoaderName);
    if (container) {
        // The step assets name their dependency types; the container pairs them with its steps here.
        container->UpdateDependencies();
    } else {
        engine::Log::Error(std::string("The start-up container asset \"") + StartupLoaderName +
                           "\" is missing");
    }
    game::ui::SharedServicesPrefab::Build(); // first: the loader screen plays music when it starts
    // The build's version and store pages, in the preferences before the login screen's version check.
    auto* version =
        engine::GameObject::Create("VersionBuildConfig")->AddComponent<game::net::VersionBuildConfig>();
    version->_versionCode = VersionCode;
    version->_versionDisplay = VersionDisplay;
    version->_androidStore =
        "https://play.google.com/store/apps/details?id=" + engine::Application::Identifier();
    version->_iosStore = "";     // no listing in that store yet
    version->_desktopStore = ""; // nor a download page for the desktop build
    engine::GameObject* object = engine::GameObject::Create("SceneLoader");
    auto* loader = object->AddComponent<framework::core::SceneLoader>();
    loader->SetLoader(container);
    game::ui::LoadingScreenPrefab::Build(loader);
#ifdef MENAGERIE_DEV_TOOLS
    // Developer builds: the key-combination capture of the main camera, for the whole run (a logout builds
    // this scene again).
    if (!engine::FindObjectOfType<framework::devtools::CameraScreenCapture>(true)) {
        engine::GameObject* capture = engine::GameObject::Create("CameraScreenCapture");
        capture->AddComponent<framework::devtools::CameraScreenCapture>();
        engine::GameObject::DontDestroyOnLoad(capture);
    }
#endif
}

} // namespace app
