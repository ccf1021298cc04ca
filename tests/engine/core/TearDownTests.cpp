/*
 * Checks that the runtime reports a teardown only when the whole world goes, at the app's end or
 * on quit, and not for one object or a scene change. Each probe writes the flag it sees in
 * OnDestroy through a pointer to a local of the test, which outlives the probe.
 */
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "support/TestApp.h"

using namespace engine;

namespace {

// Records whether the world was going as a whole when it was destroyed.
class TearDownProbe : public Component {
public:
    bool* sawTearDown = nullptr;
    void OnDestroy() override { *sawTearDown = Runtime::Get().IsTearingDown(); }
};

TEST(TearDownTest, OnlyTheWholeWorldGoingCountsAsTearingDown) {
    // Each flag starts as the opposite of what is expected, so a probe whose OnDestroy never ran
    // fails the test too.
    bool single = true, sceneChange = true, whole = false;
    {
        testing_support::TestApp app;
        SceneManager::Register("Next", [] {});
        GameObject::Create("single")->AddComponent<TearDownProbe>()->sawTearDown = &single;
        GameObject::Create("inScene")->AddComponent<TearDownProbe>()->sawTearDown = &sceneChange;
        GameObject* survivor = GameObject::Create("survivor");
        GameObject::DontDestroyOnLoad(survivor);
        survivor->AddComponent<TearDownProbe>()->sawTearDown = &whole;
        Destroy(GameObject::Create("marker")); // an ordinary destroy does not count
        DestroyImmediate(FindGameObject("single"));
        // Destroys inScene but not survivor, whose probe reports only when app leaves this block.
        app.LoadScene("Next");
        EXPECT_FALSE(Runtime::Get().IsTearingDown());
    }
    EXPECT_FALSE(single);
    EXPECT_FALSE(sceneChange);
    EXPECT_TRUE(whole);
    SceneManager::ClearRegistrations();
}

TEST(TearDownTest, QuittingTearsTheWorldDown) {
    bool whole = false;
    testing_support::TestApp app;
    GameObject::Create("probe")->AddComponent<TearDownProbe>()->sawTearDown = &whole;
    Application::Quit();
    app.Step();
    EXPECT_TRUE(whole);
    Application::ResetState();
}

} // namespace
