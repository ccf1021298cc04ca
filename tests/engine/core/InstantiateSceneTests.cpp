/*
 * Tests copying objects and prefabs, and the scene changes, quit and pause that the app passes on
 * to components. Recorder components append their lifecycle calls to one shared list, named by
 * label or else by object, and tests compare that list in full, so both the calls and their order
 * are fixed. A Take without a comparison drops the calls made while setting up. Loads asked of
 * SceneManager and quitting take effect at the end of a tick, so those tests step the app before
 * checking.
 */
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "support/TestApp.h"
#include "tests/engine/core/Recorder.h"

using namespace engine;
using namespace core_tests;
using Calls_t = std::vector<std::string>;

namespace {

class InstantiateTest : public ::testing::Test {
protected:
    // The list outlives a test, so calls left by an earlier one must be dropped here.
    void SetUp() override { Calls().clear(); }
    testing_support::TestApp app;
};

TEST_F(InstantiateTest, CopyOfInactiveTemplateStaysUnwokenUntilActivated) {
    auto* templ = GameObject::Create("Slot");
    // Deactivated before the Recorder is added, so neither the template nor its copy wakes.
    templ->SetActive(false);
    auto* r = templ->AddComponent<Recorder>();
    r->label = "slot";
    auto* copy = Instantiate(templ, nullptr);
    ASSERT_NE(copy, nullptr);
    EXPECT_FALSE(copy->ActiveSelf());
    EXPECT_TRUE(Take().empty());
    auto* copied = copy->GetComponent<Recorder>();
    ASSERT_NE(copied, nullptr);
    EXPECT_NE(copied, r);
    EXPECT_EQ(copied->label, "slot");
    copy->SetActive(true);
    EXPECT_EQ(Take(), (Calls_t{"slot.Awake", "slot.OnEnable"}));
}

TEST_F(InstantiateTest, ReferencesIntoTheSubtreeAreRemappedOthersKept) {
    auto* outside = GameObject::Create("Outside");
    auto* root = GameObject::Create("Root");
    auto* child = GameObject::Create("Child", root->GetTransform());
    child->GetTransform()->SetLocalPosition({3, 4, 0});
    auto* rootRec = root->AddComponent<Recorder>();
    rootRec->buddy = child;
    auto* childRec = child->AddComponent<Recorder>();
    childRec->buddy = outside;
    childRec->SetEnabled(false);
    auto* parent = GameObject::Create("Parent");
    Take();

    // Instantiate takes the component, copies Root and everything below it, and puts the copy
    // under parent; only the top object gets the (Clone) suffix.
    auto* copiedRec = Instantiate(rootRec, parent->GetTransform());
    ASSERT_NE(copiedRec, nullptr);
    GameObject* copy = copiedRec->GetGameObject();
    EXPECT_EQ(copy->Name(), "Root(Clone)");
    EXPECT_EQ(copy->Parent(), parent);
    ASSERT_EQ(copy->GetTransform()->ChildCount(), 1);
    GameObject* copiedChild = copy->GetTransform()->GetChild(0)->GetGameObject();
    EXPECT_EQ(copiedChild->Name(), "Child");
    EXPECT_EQ(copiedRec->buddy.Get(), copiedChild);
    auto* copiedChildRec = copiedChild->GetComponent<Recorder>();
    EXPECT_EQ(copiedChildRec->buddy.Get(), outside);
    EXPECT_FALSE(copiedChildRec->Enabled());
    EXPECT_EQ(copiedChild->GetTransform()->LocalPosition(), Vector3(3, 4, 0));
    // The whole copy woke together after it was built, parent first; the disabled copy only awoke.
    EXPECT_EQ(Take(), (Calls_t{"Root(Clone).Awake", "Root(Clone).OnEnable", "Child.Awake"}));
}

TEST_F(InstantiateTest, PrefabBuildsAFreshCopyThatWakesAsAWhole) {
    // The Recorders are added inside the builder, yet built must come before any Awake, so waking
    // is held back until the builder returns.
    Prefab prefab("Card", [](Transform* parent) {
        auto* o = GameObject::Create("Card", parent);
        o->AddComponent<Recorder>();
        GameObject::Create("Icon", o->GetTransform())->AddComponent<Recorder>();
        Calls().push_back("built");
        return o;
    });
    auto* a = Instantiate(prefab);
    auto* b = Instantiate(prefab);
    EXPECT_NE(a, b);
    EXPECT_EQ(Take(), (Calls_t{"built", "Card.Awake", "Card.OnEnable", "Icon.Awake", "Icon.OnEnable", "built",
                               "Card.Awake", "Card.OnEnable", "Icon.Awake", "Icon.OnEnable"}));
}

class SceneTest : public InstantiateTest {};

TEST_F(SceneTest, LoadTakesEffectAtTheTickEndDestroyingTheOldSceneAndKeepingSurvivors) {
    std::vector<std::string> events;
    SceneManager::SceneUnloaded().Subscribe([&](const std::string& n) { events.push_back("unloaded " + n); });
    SceneManager::SceneLoaded().Subscribe([&](const std::string& n) { events.push_back("loaded " + n); });
    SceneManager::Register("First", [] {
        GameObject::Create("Old")->AddComponent<Recorder>();
        auto* keep = GameObject::Create("Keeper");
        keep->AddComponent<Recorder>();
        GameObject::Create("KeeperChild", keep->GetTransform());
        // KeeperChild is kept along with Keeper, though only the parent is marked.
        GameObject::DontDestroyOnLoad(keep);
    });
    SceneManager::Register("Second", [] { GameObject::Create("New")->AddComponent<Recorder>(); });
    app.LoadScene("First");
    EXPECT_TRUE(app.Logs().ContainsExact("Scene loaded: First"));
    // A Ref can be asked later whether its object still lives; a raw pointer to Old could not be
    // checked after the scene is gone.
    Ref<GameObject> old = FindGameObject("Old");
    Ref<GameObject> keeper = FindGameObject("Keeper");
    // Lets the first Starts happen now, so Take can drop them and only the scene change is left to
    // compare.
    app.Step(1);
    Take();

    struct Loader : Component {
        void Update() override {
            if (!asked) {
                // Loader survives the change and is updated again; without the flag each later
                // tick would ask for Second anew.
                asked = true;
                SceneManager::LoadScene("Second");
                stillHere = static_cast<bool>(FindGameObject("Old"));
            }
        }
        bool asked = false;
        bool stillHere = false;
    };
    auto* loader = keeper->AddComponent<Loader>();
    app.Step(1);
    EXPECT_TRUE(loader->stillHere); // nothing changed inside the tick that asked
    EXPECT_FALSE(old);
    EXPECT_TRUE(keeper);
    EXPECT_NE(keeper->GetTransform()->Find("KeeperChild"), nullptr);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Second");
    // The old scene is destroyed before the new one is built. Keeper has no entry because it is
    // neither disabled nor destroyed.
    EXPECT_EQ(TakeHooks(), (Calls_t{"Old.OnDisable", "Old.OnDestroy", "New.Awake", "New.OnEnable"}));
    EXPECT_EQ(events, (Calls_t{"loaded First", "unloaded First", "loaded Second"}));
    app.Step(1);
    EXPECT_EQ(TakeHooks(), (Calls_t{"New.Start"})); // Start waits for the next tick
    // Index 0 is the scene registered first, here First.
    SceneManager::LoadScene(0);
    app.Step(1);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "First");
}

TEST_F(SceneTest, UnknownSceneIsAnErrorAndChangesNothing) {
    SceneManager::Register("Only", [] {});
    app.LoadScene("Only");
    app.LoadScene("Missing");
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Only");
    EXPECT_EQ(app.Logs().Count(LogLevel::Error), 1);
}

TEST_F(SceneTest, QuitRunsQuitHooksThenDestroysEverythingAtTheTickEnd) {
    struct Quitter : Recorder {
        void OnApplicationQuit() override { Calls().push_back(Label() + ".Quit"); }
    };
    auto* keep = GameObject::Create("Keep");
    keep->AddComponent<Quitter>();
    // Marked to survive scene changes, yet quitting must destroy it too.
    GameObject::DontDestroyOnLoad(keep);
    GameObject::Create("Plain")->AddComponent<Quitter>();
    Take();
    Application::Quit();
    app.Step(1);
    EXPECT_TRUE(app.GetApp().HasQuit());
    // Start still runs in the tick that quits, and both Quit hooks come before the first
    // OnDisable, so each hook runs while the other objects still exist.
    EXPECT_EQ(TakeHooks(), (Calls_t{"Keep.Start", "Plain.Start", "Keep.Quit", "Plain.Quit", "Keep.OnDisable",
                                    "Keep.OnDestroy", "Plain.OnDisable", "Plain.OnDestroy"}));
}

TEST_F(SceneTest, PauseNoticeReachesEveryComponent) {
    struct Pausable : Component {
        // Keeps every notice in order, so a repeated, lost or swapped one would show.
        std::vector<bool> seen;
        void OnApplicationPause(bool p) override { seen.push_back(p); }
    };
    auto* a = GameObject::Create("A")->AddComponent<Pausable>();
    auto* b = GameObject::Create("B")->AddComponent<Pausable>();
    app.GetApp().SetPaused(true);
    app.GetApp().SetPaused(false);
    EXPECT_EQ(a->seen, (std::vector<bool>{true, false}));
    EXPECT_EQ(b->seen, (std::vector<bool>{true, false}));
}

} // namespace
