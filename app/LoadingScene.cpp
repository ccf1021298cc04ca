#include "app/LoadingScene.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/data/AssetDatabase.h"
#include "framework/core/LoaderContainer.h"
#include "framework/core/SceneLoader.h"
#include "game/ui/LoadingScreenPrefab.h"
#include "game/ui/SharedServicesPrefab.h"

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
    engine::GameObject* object = engine::GameObject::Create("SceneLoader");
    auto* loader = object->AddComponent<framework::core::SceneLoader>();
    loader->SetLoader(container);
    game::ui::LoadingScreenPrefab::Build(loader);
}

} // namespace app
