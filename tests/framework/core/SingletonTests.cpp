/*
 * Follows three kinds of singleton through creation, duplication and destruction: one tied to its
 * scene, one that survives scene loads, and a plain object that needs no app. For the two
 * component kinds, the result of Instance depends on how the previous object ended. After Purged
 * the next access makes a new object; after plain destruction the accessor gives null until
 * another instance wakes or a new app starts. Destroyed objects go away during the next step, so
 * the tests step the app before they look for them.
 */
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "framework/core/DefaultInstance.h"
#include "framework/core/PersistentSingleton.h"
#include "framework/core/SceneInstance.h"
#include "support/TestApp.h"

using namespace framework::core;

namespace framework_tests {

class SceneThing : public SceneInstance<SceneThing> {};
// The registered name becomes part of the name of a created object, so changing it breaks the name
// checks below.
MENAGERIE_TYPE(SceneThing, "framework_tests::SceneThing", engine::Component)

class LastingThing : public PersistentSingleton<LastingThing> {};
MENAGERIE_TYPE(LastingThing, "framework_tests::LastingThing", engine::Component)

class PlainThing : public DefaultInstance<PlainThing> {
public:
    // Counts calls on this object, so a new instance starts again from 0.
    void Init() override { ++inits; }
    int inits = 0;
};

} // namespace framework_tests

namespace {

using framework_tests::LastingThing;
using framework_tests::PlainThing;
using framework_tests::SceneThing;

// Compared as text with the log, so the space before the comma has to stay.
const char* const kDuplicateError =
    "There is more than 1 instance of this class in scene view , please check it";

class SingletonTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::SceneManager::Register("Empty", [] {});
        engine::SceneManager::Register("TwoThings", [] {
            engine::GameObject::Create("First")->AddComponent<SceneThing>();
            engine::GameObject::Create("Second")->AddComponent<SceneThing>();
        });
        engine::SceneManager::Register("LaterThing", [this] {
            later = engine::GameObject::Create("Later");
            later->AddComponent<SceneThing>();
            // Switched off before the scene has finished loading, so the component does not wake
            // and does not become the instance until a test activates the object.
            later->SetActive(false);
        });
    }
    testing_support::TestApp app;
    // Null until the LaterThing scene has been loaded.
    engine::GameObject* later = nullptr;
};

TEST_F(SingletonTest, FirstAccessCreatesAnObjectNamedAfterTheFullTypeName) {
    SceneThing* thing = SceneThing::Instance();
    ASSERT_NE(thing, nullptr);
    EXPECT_EQ(thing->GetGameObject()->Name(), "[framework_tests::SceneThing]");
    EXPECT_TRUE(thing->HasAwoken()); // its wake hook ran under the accessor's lock
    EXPECT_EQ(SceneThing::Instance(), thing);
    EXPECT_EQ(engine::FindObjectsOfType<SceneThing>().size(), 1u);
    EXPECT_FALSE(thing->GetGameObject()->SurvivesSceneLoads());

    LastingThing* lasting = LastingThing::Instance();
    EXPECT_EQ(lasting->GetGameObject()->Name(), "[framework_tests::LastingThing]");
    EXPECT_TRUE(lasting->GetGameObject()->SurvivesSceneLoads());
    app.LoadScene("Empty");
    EXPECT_EQ(LastingThing::Instance(), lasting);
}

TEST_F(SingletonTest, TwoInOneSceneLogOnceAndTheSecondRemovesItself) {
    app.LoadScene("TwoThings");
    // First wakes first and becomes the instance; the one error comes from Second, which finds the
    // place taken.
    EXPECT_EQ(app.Logs().CountContaining(kDuplicateError), 1);
    SceneThing* instance = SceneThing::Instance();
    ASSERT_NE(instance, nullptr);
    EXPECT_EQ(instance->GetGameObject()->Name(), "First");
    app.Step(1);
    // The duplicate takes its whole game object with it, not just the component.
    EXPECT_EQ(engine::FindGameObject("Second"), nullptr);
    EXPECT_EQ(SceneThing::Instance(), instance);
}

TEST_F(SingletonTest, APerSceneSingletonAfterASceneChangeIsReachedOnlyThroughTheNextOnesWake) {
    SceneThing* first = SceneThing::Instance();
    ASSERT_NE(first, nullptr);
    app.LoadScene("LaterThing"); // destroys the first without purging it
    // The accessor does not look for the sleeping object either, though one is in the scene.
    EXPECT_EQ(SceneThing::Instance(), nullptr);
    // The argument includes inactive objects, so the one found is the sleeping Later object.
    EXPECT_EQ(engine::FindObjectsOfType<SceneThing>(true).size(), 1u); // nothing was created

    ASSERT_NE(later, nullptr);
    // Waking is what makes this component the instance; the accessor then returns it without a
    // search.
    later->SetActive(true);
    SceneThing* current = SceneThing::Instance();
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(current->GetGameObject(), later);
}

TEST_F(SingletonTest, PurgedMakesTheNextAccessCreateAFreshObject) {
    LastingThing* old = LastingThing::Instance();
    old->Purged();
    LastingThing* fresh = LastingThing::Instance(); // in the same frame, before the old one is gone
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh, old);
    // The old object is really destroyed here. Its end must not touch the state of the type, or
    // the fresh instance would be lost.
    app.Step(1);
    EXPECT_EQ(LastingThing::Instance(), fresh);
    EXPECT_EQ(engine::FindObjectsOfType<LastingThing>().size(), 1u);
}

TEST_F(SingletonTest, ADuplicateThatRemovedItselfDoesNotStopLaterPurgeAndCreate) {
    LastingThing* held = LastingThing::Instance();
    engine::GameObject::Create("Extra")->AddComponent<LastingThing>(); // wakes as a duplicate
    app.Step(1);
    EXPECT_EQ(engine::FindGameObject("Extra"), nullptr);

    // A Ref turns false once its object is destroyed, which a plain pointer could not show.
    engine::Ref<LastingThing> heldRef = held;
    held->Purged();
    app.Step(1);
    EXPECT_FALSE(heldRef);
    LastingThing* fresh = LastingThing::Instance();
    ASSERT_NE(fresh, nullptr); // not stopped by a quitting flag the duplicate could have set
    EXPECT_EQ(fresh->GetGameObject()->Name(), "[framework_tests::LastingThing]");
}

TEST_F(SingletonTest, DestroyedWithoutPurgeTheTypeNeitherSearchesNorCreatesAgain) {
    LastingThing* held = LastingThing::Instance();
    // Destroyed directly, without Purged, so the type treats it as the end and does not replace
    // it.
    engine::Destroy(held->GetGameObject());
    app.Step(1);
    EXPECT_EQ(LastingThing::Instance(), nullptr);
    EXPECT_TRUE(engine::FindObjectsOfType<LastingThing>().empty());
}

TEST(SingletonWorldTest, ANewAppStartsWithFreshSingletonState) {
    {
        testing_support::TestApp first;
        LastingThing::Instance();
    } // quitting destroys it without purging
    // State carried over from the first app would make the accessor give null here, as in the test
    // before; starting an app has to reset it.
    testing_support::TestApp second;
    EXPECT_NE(LastingThing::Instance(), nullptr);
}

TEST(SingletonWorldTest, WithoutAnAppTheAccessorGivesNone) {
    // Without an app there is nowhere to create the object, so the answer is null and not an
    // error.
    EXPECT_EQ(SceneThing::Instance(), nullptr);
}

TEST(DefaultInstanceTest, CreatedAndInitialisedOnceUntilDestroyed) {
    auto first = PlainThing::Default();
    EXPECT_TRUE(first->HasInit());
    EXPECT_EQ(first->inits, 1);
    EXPECT_EQ(PlainThing::Default(), first);
    EXPECT_EQ(first->inits, 1);

    // Drops the shared instance, so the next access makes and initialises another. Its count is 1,
    // not 2, because the counter belongs to the object.
    first->DestroyInstance();
    auto second = PlainThing::Default();
    EXPECT_NE(second, first);
    EXPECT_EQ(second->inits, 1);
    // No app resets this kind of singleton here, so the test removes its own instance to leave
    // none for later tests.
    second->DestroyInstance();
}

} // namespace
