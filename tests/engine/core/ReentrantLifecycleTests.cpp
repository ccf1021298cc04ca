/*
 * Checks that lifecycle hooks stay ordered and balanced when objects are reparented, created,
 * enabled or reactivated at awkward moments, often from inside another hook. Hooked components
 * carry one-shot actions that change the world during OnDisable or OnDestroy, while the inherited
 * Recorder behaviour logs every call. Tests then compare the log exactly, or pass it to
 * ExpectBalanced where the pairing of hooks matters more than their order. The last test uses its
 * own component and list, as quit and pause notices are not recorded by Recorder.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "engine/core/App.h"
#include "engine/core/Application.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "support/TestApp.h"
#include "tests/engine/core/Recorder.h"

using namespace engine;
using namespace core_tests;
using Calls_t = std::vector<std::string>;

namespace {

// Every OnEnable is matched by one OnDisable, and OnDestroy never comes while enabled (calls from the
// component's creation on).
void ExpectBalanced(const Calls_t& calls) {
    // State is kept per name, and a name not seen before reads as false, meaning not enabled. Two
    // components with the same label would be mixed up, so tests label components that share an
    // object.
    std::map<std::string, bool> enabled;
    for (const std::string& call : calls) {
        // Splits at the first dot: "Self.OnDestroy" gives "Self" and "OnDestroy". A label
        // containing a dot would be cut in the wrong place.
        std::string who = call.substr(0, call.find('.'));
        std::string hook = call.substr(call.find('.') + 1);
        if (hook == "OnEnable") {
            EXPECT_FALSE(enabled[who]) << "a second OnEnable for " << who;
            enabled[who] = true;
        } else if (hook == "OnDisable") {
            EXPECT_TRUE(enabled[who]) << "OnDisable without OnEnable for " << who;
            enabled[who] = false;
        } else if (hook == "OnDestroy") {
            EXPECT_FALSE(enabled[who]) << "OnDestroy while enabled for " << who;
        }
    }
}

// A recorder that runs an action in one of its hooks.
struct Hooked : Recorder {
    // Actions to run once, after the hook has been recorded, so the calls they cause appear behind
    // the hook that caused them.
    std::function<void()> onDisable, onDestroy;
    void OnDisable() override {
        Recorder::OnDisable();
        // The action is moved out of the member before it runs. When it re-enables its own
        // component, the resulting second OnDisable finds nothing to run, which ends the cycle.
        if (auto f = std::exchange(onDisable, nullptr)) {
            f();
        }
    }
    void OnDestroy() override {
        Recorder::OnDestroy();
        if (auto f = std::exchange(onDestroy, nullptr)) {
            f();
        }
    }
};

class ReentrantLifecycleTest : public ::testing::Test {
protected:
    void SetUp() override { Calls().clear(); }
    testing_support::TestApp app{0.1};
};

TEST_F(ReentrantLifecycleTest, AChildCreatedBeforeItsParentWakesAfterIt) {
    SceneManager::Register("Order", [] {
        auto* child = GameObject::Create("Child");
        child->AddComponent<Recorder>();
        auto* parent = GameObject::Create("Parent");
        parent->AddComponent<Recorder>();
        GameObject::Create("Other")->AddComponent<Recorder>();
        // Child is older than Parent, but reparenting it during the build puts Parent's hooks
        // first. Child then follows directly, still ahead of Other.
        child->GetTransform()->SetParent(parent->GetTransform());
    });
    app.LoadScene("Order");
    EXPECT_EQ(TakeHooks(), (Calls_t{"Parent.Awake", "Parent.OnEnable", "Child.Awake", "Child.OnEnable",
                                    "Other.Awake", "Other.OnEnable"}));

    // The same when an inactive parent is activated, and for the notices on deactivation.
    auto* child = GameObject::Create("C");
    child->SetActive(false);
    child->AddComponent<Recorder>();
    auto* parent = GameObject::Create("P");
    parent->SetActive(false);
    parent->AddComponent<Recorder>();
    child->GetTransform()->SetParent(parent->GetTransform());
    // Sets just the child's own flag. Its parent is still inactive, so no hook may run yet.
    child->SetActive(true);
    EXPECT_TRUE(Take().empty());
    parent->SetActive(true);
    EXPECT_EQ(TakeHooks(), (Calls_t{"P.Awake", "P.OnEnable", "C.Awake", "C.OnEnable"}));
    parent->SetActive(false);
    EXPECT_EQ(TakeHooks(), (Calls_t{"P.OnDisable", "C.OnDisable"}));
}

TEST_F(ReentrantLifecycleTest, ObjectsCreatedWhileASceneUnloadsGoWithIt) {
    SceneManager::Register("First", [] {
        auto* a = GameObject::Create("A")->AddComponent<Hooked>();
        // Runs while scene First is being unloaded, so the new object appears in the middle of the
        // tear-down.
        a->onDisable = [] { GameObject::Create("FromDisable")->AddComponent<Recorder>(); };
        auto* b = GameObject::Create("B")->AddComponent<Hooked>();
        // Created during the unload, and itself creating another one as it goes.
        b->onDestroy = [] {
            GameObject::Create("FromDestroy")->AddComponent<Hooked>()->onDestroy = [] {
                GameObject::Create("Grandchild")->AddComponent<Recorder>();
            };
        };
    });
    SceneManager::Register("Second", [] { GameObject::Create("Fresh"); });
    app.LoadScene("First");
    app.LoadScene("Second");
    std::vector<std::string> names;
    for (GameObject* o : Runtime::Get().Objects()) {
        names.push_back(o->Name());
    }
    // Nothing spawned during the unload may leak into the next scene; Fresh is the sole object
    // left in the runtime.
    EXPECT_EQ(names, (std::vector<std::string>{"Fresh"}));
    Calls_t calls = TakeHooks();
    ExpectBalanced(calls);
    // An empty world is not enough: each spawned object must also have received OnDestroy,
    // including Grandchild, which is created from the OnDestroy of an object that was itself
    // created during the unload.
    for (const char* spawned : {"FromDisable", "FromDestroy", "Grandchild"}) {
        EXPECT_NE(std::find(calls.begin(), calls.end(), std::string(spawned) + ".OnDestroy"), calls.end())
            << spawned;
    }
}

// A sibling enabled inside another component's OnDisable while the object (or that component) is being
// destroyed: its OnEnable must be matched before its OnDestroy.
TEST_F(ReentrantLifecycleTest, AComponentEnabledDuringADestroyIsStillBalanced) {
    // The two rounds differ in what happens to the sibling: it is destroyed along with the object
    // in the first, and outlives the trigger in the second.
    for (bool wholeObject : {true, false}) {
        SCOPED_TRACE(wholeObject ? "object destroyed" : "component destroyed");
        auto* o = GameObject::Create("O");
        o->SetActive(false); // labelled before they wake
        auto* sibling = o->AddComponent<Recorder>();
        sibling->label = "Sibling";
        sibling->SetEnabled(false);
        auto* trigger = o->AddComponent<Hooked>();
        trigger->label = "Trigger";
        // The sibling starts disabled, so this gives it an OnEnable in the middle of the
        // destruction, which then needs an OnDisable of its own.
        trigger->onDisable = [sibling] { sibling->SetEnabled(true); };
        auto* self = o->AddComponent<Hooked>();
        self->label = "Self"; // re-enables itself as it is destroyed
        self->onDisable = [self] { self->SetEnabled(true); };
        o->SetActive(true);
        if (wholeObject) {
            Destroy(o);
        } else {
            Destroy(trigger);
            Destroy(self);
        }
        app.Step(1);
        Calls_t calls = TakeHooks();
        // Self was added last and is destroyed last. Its OnDestroy must close the log even though
        // it switched itself on again during OnDisable.
        EXPECT_EQ(calls.back(), "Self.OnDestroy");
        if (!wholeObject) {
            Destroy(o); // the sibling, legitimately enabled, is disabled as its object goes
            app.Step(1);
            Calls_t more = TakeHooks();
            // The logs are joined because the sibling's OnEnable lies in the first part and its
            // matching OnDisable in the second; checked separately, the second would look
            // unbalanced.
            calls.insert(calls.end(), more.begin(), more.end());
        }
        ExpectBalanced(calls);
    }
}

TEST_F(ReentrantLifecycleTest, AnObjectReactivatedInsideOnDisableSendsNoFurtherOnDisable) {
    auto* o = GameObject::Create("O");
    auto* first = o->AddComponent<Hooked>();
    first->label = "First";
    first->onDisable = [o] { o->SetActive(true); };
    o->AddComponent<Recorder>()->label = "Later";
    Take();
    o->SetActive(false);
    EXPECT_TRUE(o->ActiveInHierarchy());
    // The reactivation happens before Later has been told of the deactivation. Later stays enabled
    // throughout, so it gets neither OnDisable nor a second OnEnable.
    EXPECT_EQ(Take(), (Calls_t{"First.OnDisable", "First.OnEnable"}));
    o->SetActive(false); // and the state it is left in is consistent
    EXPECT_EQ(Take(), (Calls_t{"First.OnDisable", "Later.OnDisable"}));
}

// Quit and pause notices go to every component that has woken (disabled ones and ones on objects
// deactivated since included), never to one that never woke.
TEST_F(ReentrantLifecycleTest, QuitAndPauseNoticesReachEveryWokenComponent) {
    struct Notified : Component {
        // Points to the test's local list and is set after AddComponent, which is early enough
        // because the notices are not sent until later.
        std::vector<std::string>* seen;
        std::string name;
        void OnApplicationPause(bool p) override { seen->push_back(name + (p ? ".Pause" : ".Resume")); }
        void OnApplicationQuit() override { seen->push_back(name + ".Quit"); }
    };
    std::vector<std::string> seen;
    auto add = [&](const char* name) {
        auto* n = GameObject::Create(name)->AddComponent<Notified>();
        n->seen = &seen;
        n->name = name;
        return n;
    };
    add("Active");
    add("Disabled")->SetEnabled(false);
    add("Deactivated")->GetGameObject()->SetActive(false);
    auto* hidden = GameObject::Create("Hidden");
    // Deactivated before the component is added, so it never wakes. The Deactivated object above
    // takes the opposite order: its component wakes first and keeps receiving notices.
    hidden->SetActive(false);
    auto* never = hidden->AddComponent<Notified>();
    never->seen = &seen;
    never->name = "NeverWoke";
    app.GetApp().SetPaused(true);
    app.GetApp().SetPaused(false);
    Application::Quit();
    app.Step(1);
    EXPECT_EQ(seen, (std::vector<std::string>{"Active.Pause", "Disabled.Pause", "Deactivated.Pause",
                                              "Active.Resume", "Disabled.Resume", "Deactivated.Resume",
                                              "Active.Quit", "Disabled.Quit", "Deactivated.Quit"}));
}

} // namespace
