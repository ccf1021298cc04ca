/*
 * Loads two steps and a container from JSON text, checks the fields and references they end up
 * with, then runs the same objects through a scene loader. The assets have to be loaded before the
 * container is handed to the loader, which reports the container's name once start-up is done.
 */
#include <gtest/gtest.h>

#include "engine/data/AssetDatabase.h"
#include "framework/core/LoaderContainer.h"
#include "framework/core/SceneLoader.h"
#include "support/TestApp.h"
#include "tests/framework/core/LoaderTestSteps.h"

using namespace framework::core;
using namespace framework_tests;

namespace {

// The authored fields of the steps and the container, read the way the data folder is.
TEST(LoaderAssetDataTest, StepsAndContainerReadTheirAuthoredFields) {
    engine::data::AssetDatabase db;
    auto report = db.LoadText(R"([
        {"$type": "framework_tests::StorageStep", "name": "Storage", "_progressWeight": 2},
        {"$type": "framework_tests::GameStep", "name": "Game", "dependencies": ["Storage"]},
        {"$type": "framework::core::LoaderContainer", "name": "StartupHub", "_initializers": ["Game", "Storage"]}
    ])",
                              "startup.json");
    ASSERT_TRUE(report.Ok());
    auto container = db.Get<LoaderContainer>("StartupHub");
    auto storage = db.Get<StorageStep>("Storage");
    auto game = db.Get<GameStep>("Game");
    ASSERT_TRUE(container && storage && game);
    EXPECT_FLOAT_EQ(storage->ProgressWeight(), 2.0f);
    // Game has no authored weight, so it keeps the default of 1.
    EXPECT_FLOAT_EQ(game->ProgressWeight(), 1.0f);
    EXPECT_EQ(game->dependencies, (std::vector<std::shared_ptr<BaseLoader>>{storage}));
    // The list keeps its authored order, with Game ahead of the Storage step it depends on.
    // Dependencies affect starting, not position.
    EXPECT_EQ(container->GetAllInitializers(), (std::vector<std::shared_ptr<BaseLoader>>{game, storage}));

    testing_support::TestApp app;
    auto* loader = engine::GameObject::Create("Loader")->AddComponent<SceneLoader>();
    loader->SetLoader(container);
    std::string hub;
    loader->OnCompleted.Subscribe([&](const std::string& id) { hub = id; });
    app.Step(3);
    EXPECT_EQ(hub, "StartupHub");
    EXPECT_TRUE(game->Completed());
}

} // namespace
