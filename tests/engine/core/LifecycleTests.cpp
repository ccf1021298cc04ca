/*
 * Runs scenes and objects through a TestApp and compares the exact order of lifecycle hooks with
 * an expected list. Recorder components append "name.Hook" to one shared list as the engine calls
 * them, and Take or TakeHooks drains that list so each check sees just the calls since the
 * previous drain. A bare Take() in the middle of a test therefore throws away the set-up calls.
 * Frames advance through app.Step, which separates hooks that run inside the triggering call from
 * those that wait for a tick.
 */
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "support/TestApp.h"
#include "tests/engine/core/Recorder.h"

using namespace engine;
using namespace core_tests;
using Calls_t = std::vector<std::string>;

namespace {

class LifecycleTest : public ::testing::Test {
protected:
    // The call list is a static that outlives a test, so entries left by an earlier test would
    // otherwise show up in this one's first comparison.
    void SetUp() override { Calls().clear(); }
    testing_support::TestApp app;
};

TEST_F(LifecycleTest, SceneBuildWakesInCreationOrderAfterTheWholeTreeExists) {
    SceneManager::Register("Built", [] {
        auto* a = GameObject::Create("A");
        a->AddComponent<Recorder>();
        auto* b = GameObject::Create("B");
        b->AddComponent<Recorder>();
        auto* child = GameObject::Create("A1", a->GetTransform());
        child->AddComponent<Recorder>();
        // Wiring during the build sees no hook yet.
        EXPECT_TRUE(Calls().empty());
        auto* hidden = GameObject::Create("Hidden");
        hidden->AddComponent<Recorder>();
        // Deactivating after AddComponent is early enough here, because hooks wait until the build
        // function returns. Hidden never wakes and is missing from both expected lists.
        hidden->SetActive(false);
    });
    app.LoadScene("Built");
    EXPECT_EQ(TakeHooks(), (Calls_t{"A.Awake", "A.OnEnable", "B.Awake", "B.OnEnable", "A1.Awake", "A1.OnEnable"}));
    app.Step(1);
    // Start keeps creation order (A, B, A1), but Update follows the hierarchy: A1 comes directly
    // after its parent A and before B, although B was created first.
    EXPECT_EQ(Take(), (Calls_t{"A.Start", "B.Start", "A1.Start", "A.Update", "A1.Update", "B.Update"}));
}

TEST_F(LifecycleTest, SetActiveSettlesTheSubtreeThenWakesParentBeforeChild) {
    auto* parent = GameObject::Create("P");
    parent->SetActive(false);
    parent->AddComponent<Recorder>();
    auto* child = GameObject::Create("C", parent->GetTransform());
    auto* seen = child->AddComponent<Recorder>();
    EXPECT_TRUE(Take().empty()); // an inactive object does not wake
    EXPECT_FALSE(seen->HasAwoken());

    // The child's own active flag was never cleared, so activating the parent is enough to make it
    // active in the hierarchy. Both wake within this call, with no tick needed.
    parent->SetActive(true);
    EXPECT_TRUE(child->ActiveInHierarchy());
    EXPECT_EQ(Take(), (Calls_t{"P.Awake", "P.OnEnable", "C.Awake", "C.OnEnable"}));

    parent->SetActive(false);
    EXPECT_EQ(Take(), (Calls_t{"P.OnDisable", "C.OnDisable"}));
    parent->SetActive(true);
    EXPECT_EQ(Take(), (Calls_t{"P.OnEnable", "C.OnEnable"})); // Awake only once
}

TEST_F(LifecycleTest, AwakeAndOnEnableRunSynchronouslyOutsideBuilds) {
    auto* o = GameObject::Create("O");
    o->AddComponent<Recorder>();
    EXPECT_EQ(Take(), (Calls_t{"O.Awake", "O.OnEnable"}));
}

TEST_F(LifecycleTest, EnabledFlagCallsHooksAtOnceAndGatesStartAndUpdate) {
    auto* o = GameObject::Create("O");
    auto* r = o->AddComponent<Recorder>();
    // Drops O.Awake and O.OnEnable, which AddComponent has already triggered on the active object.
    Take();
    r->SetEnabled(false);
    EXPECT_EQ(Take(), (Calls_t{"O.OnDisable"}));
    app.Step(2);
    EXPECT_TRUE(Take().empty()); // neither Start nor Update while disabled
    EXPECT_FALSE(r->HasStarted());
    r->SetEnabled(true);
    EXPECT_EQ(Take(), (Calls_t{"O.OnEnable"}));
    app.Step(1);
    // The Start held back while disabled comes in the first tick after enabling, ahead of that
    // tick's Update. The next step shows that it does not repeat.
    EXPECT_EQ(Take(), (Calls_t{"O.Start", "O.Update"}));
    app.Step(1);
    EXPECT_EQ(Take(), (Calls_t{"O.Update"}));
}

// Awake depends on the object being active, whereas OnEnable also needs the component's own
// enabled flag. Clearing that flag before activation therefore leaves Awake as the one call.
TEST_F(LifecycleTest, DisabledComponentStillAwakesButGetsNoOnEnable) {
    auto* o = GameObject::Create("O");
    o->SetActive(false);
    auto* r = o->AddComponent<Recorder>();
    r->SetEnabled(false);
    o->SetActive(true);
    EXPECT_EQ(Take(), (Calls_t{"O.Awake"}));
}

TEST_F(LifecycleTest, DestroyIsDeferredAndOnDestroyOnlyForWokenComponents) {
    struct Killer : Component {
        // The Ref tests false once its object is destroyed, so later Updates skip the Destroy
        // call. A raw pointer could not tell.
        Ref<GameObject> victim;
        bool sawAliveAfterDestroy = false;
        void Update() override {
            if (victim) {
                Destroy(victim.Get());
                sawAliveAfterDestroy = static_cast<bool>(victim); // still there until the deferred point
            }
        }
    };
    auto* victim = GameObject::Create("V");
    victim->AddComponent<Recorder>();
    auto* child = GameObject::Create("VC", victim->GetTransform());
    child->AddComponent<Recorder>();
    auto* sleeper = GameObject::Create("S", victim->GetTransform());
    sleeper->SetActive(false);
    sleeper->AddComponent<Recorder>(); // never woke
    auto* killer = GameObject::Create("K")->AddComponent<Killer>();
    killer->victim = victim;
    // Refs are taken before the step because the raw pointers can't be examined once the objects
    // are gone.
    Ref<GameObject> victimRef = victim, childRef = child, sleeperRef = sleeper;
    Take();

    app.Step(1);
    EXPECT_TRUE(killer->sawAliveAfterDestroy);
    EXPECT_FALSE(victimRef);
    EXPECT_FALSE(childRef); // children go with their parent
    EXPECT_FALSE(sleeperRef);
    // The whole subtree is disabled before the first OnDestroy: V and VC both get OnDisable, then
    // both get OnDestroy. S appears nowhere because it never woke. The Start calls come first
    // since the destruction is requested from an Update in the same tick.
    EXPECT_EQ(TakeHooks(), (Calls_t{"V.Start", "VC.Start", "V.OnDisable", "VC.OnDisable", "V.OnDestroy", "VC.OnDestroy"}));
}

TEST_F(LifecycleTest, DestroyingOneComponentLeavesTheObject) {
    auto* o = GameObject::Create("O");
    auto* r = o->AddComponent<Recorder>();
    Ref<Recorder> ref = r;
    Take();
    // Destroy called between ticks is deferred too, so the component still gets its Start in the
    // coming step before it is disabled and destroyed.
    Destroy(r);
    EXPECT_TRUE(ref);
    app.Step(1);
    EXPECT_FALSE(ref);
    EXPECT_EQ(o->GetComponent<Recorder>(), nullptr);
    EXPECT_FALSE(o->IsDestroyed());
    EXPECT_EQ(TakeHooks(), (Calls_t{"O.Start", "O.OnDisable", "O.OnDestroy"}));
}

TEST_F(LifecycleTest, DestroyImmediateRunsHooksAtOnce) {
    auto* o = GameObject::Create("O");
    o->AddComponent<Recorder>();
    Ref<GameObject> ref = o;
    Take();
    DestroyImmediate(o);
    EXPECT_FALSE(ref);
    EXPECT_EQ(Take(), (Calls_t{"O.OnDisable", "O.OnDestroy"}));
    app.Step(1); // memory is released at the tick's end without touching the hooks again
    EXPECT_TRUE(Take().empty());
}

TEST_F(LifecycleTest, AddComponentToActiveObjectWakesItAtOnceAndStartsBeforeFirstUpdate) {
    struct Adder : Component {
        bool added = false;
        void Update() override {
            if (!added) {
                // Set before creating the object so that exactly one "late" is made, however many
                // ticks run.
                added = true;
                GameObject::Create("late", GetTransform())->AddComponent<Recorder>();
            }
        }
    };
    auto* o = GameObject::Create("O");
    o->AddComponent<Adder>();
    app.Step(1);
    // Awake and OnEnable run inside the Update that created the object, but its Start and first
    // Update wait for the next tick, even though its parent is being updated at that moment.
    EXPECT_EQ(Take(), (Calls_t{"late.Awake", "late.OnEnable"}));
    app.Step(1);
    EXPECT_EQ(Take(), (Calls_t{"late.Start", "late.Update"}));
}

TEST_F(LifecycleTest, FindObjectsOfTypeCoversScenesAndSurvivorsInCreationOrder) {
    SceneManager::Register("One", [] {
        auto* keep = GameObject::Create("Keep");
        keep->AddComponent<Recorder>();
        // Takes Keep out of the fate of scene One, so it must still be found after scene Two has
        // replaced it.
        GameObject::DontDestroyOnLoad(keep);
        GameObject::Create("X")->AddComponent<Recorder>();
        auto* off = GameObject::Create("Off");
        off->AddComponent<Recorder>();
        off->SetActive(false);
    });
    SceneManager::Register("Two", [] { GameObject::Create("Y")->AddComponent<Recorder>(); });
    app.LoadScene("One");
    auto names = [] {
        std::vector<std::string> out;
        for (auto* r : FindObjectsOfType<Recorder>()) {
            out.push_back(r->GetGameObject()->Name());
        }
        return out;
    };
    // Off is inactive and so is left out of the search, even though its component exists.
    EXPECT_EQ(names(), (Calls_t{"Keep", "X"}));
    EXPECT_EQ(FindObjectsOfType<Component>().size(), 4u); // base types match too: 2 transforms + 2 recorders
    app.LoadScene("Two");
    // X went with its scene. Keep still comes before Y because it is the older object.
    EXPECT_EQ(names(), (Calls_t{"Keep", "Y"}));
}

} // namespace
