/*
 * Steps a small app by hand and checks in which tick coroutine tasks resume, named calls fire and
 * actions posted from another thread run; the event tests need no app. Most bodies write the frame
 * count into a log, so one string comparison covers both order and timing. Pending reads the task
 * source through a global pointer that the fixture sets before each test. A result, a due call or
 * a posted action takes effect in a later Step, so the expectations before and after a Step differ
 * on purpose.
 */
#include <gtest/gtest.h>

#include "engine/core/Event.h"
#include "engine/core/MainThread.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "support/TestApp.h"

using namespace engine;

namespace {

// Points at the running fixture's source, so Pending may only be called from a TaskTest, after
// SetUp.
TaskSource<int>* g_source = nullptr;

Task<int> Ready(int v) { co_return v; }

Task<int> Pending() {
    // Adding one shows that the value passed through this coroutine: a source set to 41 is logged
    // by the client as 42.
    int v = co_await *g_source;
    co_return v + 1;
}

struct Client : Component {
    std::vector<std::string> log;
    Task<> Run() {
        log.push_back("before");
        int a = co_await Ready(1); // finished: goes on inline
        log.push_back("inline " + std::to_string(a));
        int b = co_await Pending();
        log.push_back("resumed " + std::to_string(b) + " at " + std::to_string(Time::FrameCount()));
    }
    Task<> Waits(double s) {
        co_await Delay(s);
        log.push_back("delayed at " + std::to_string(Time::FrameCount()));
    }
};

class TaskTest : public ::testing::Test {
protected:
    void SetUp() override { g_source = &source; }
    // Declared first because members are built in order: the app must exist before client's
    // initializer creates a game object, and it is destroyed after the source.
    testing_support::TestApp app{0.1};
    TaskSource<int> source;
    Client* client = GameObject::Create("C")->AddComponent<Client>();
    using Log_t = std::vector<std::string>;
};

TEST_F(TaskTest, EagerInlineWhenFinishedAndResumedInALaterTick) {
    Task<> t = client->Run();
    EXPECT_EQ(client->log, (Log_t{"before", "inline 1"}));
    EXPECT_FALSE(t.IsDone());
    // Moves to frame 1 before the result is set, so that the resume is logged at 2, one tick after
    // the completion.
    app.Step(1);
    source.SetResult(41); // completion never resumes inside the call that completed it
    EXPECT_EQ(client->log.size(), 2u);
    app.Step(1);
    EXPECT_EQ(client->log.back(), "resumed 42 at 2");
    EXPECT_TRUE(t.IsDone());
}

TEST_F(TaskTest, UnawaitedTaskRunsToItsEnd) {
    client->Run(); // Task dropped at once
    source.SetResult(1);
    app.Step(1);
    EXPECT_EQ(client->log.back(), "resumed 2 at 1");
}

TEST_F(TaskTest, DestroyingTheOwnerCancelsItsTask) {
    Task<> t = client->Run();
    Destroy(client->GetGameObject());
    // A tick passes between the destroy and the result, so the answer arrives when the owner has
    // already gone. Setting it earlier would test another case.
    app.Step(1);
    source.SetResult(1);
    app.Step(2);
    EXPECT_TRUE(t.IsCancelled());
    EXPECT_FALSE(t.IsFaulted());
    // The owner's memory is gone; nothing resumed into it (ASan would object).
}

TEST_F(TaskTest, DeactivationDoesNotStopTasks) {
    // With steps of 0.1 the elapsed time is 0.1, 0.2, then 0.3, so a delay of 0.25 ends in the
    // third tick.
    client->Waits(0.25);
    client->GetGameObject()->SetActive(false);
    app.Step(3);
    EXPECT_EQ(client->log, (Log_t{"delayed at 3"}));
}

TEST_F(TaskTest, FailureOfAnUnawaitedTaskIsLogged) {
    struct Failing : Component {
        Task<> Go() {
            // Puts the throw in a later tick, when the Task that Go returned has been dropped and
            // no caller is left to catch it.
            co_await NextTick();
            throw std::runtime_error("task failed loudly");
        }
    };
    GameObject::Create("F")->AddComponent<Failing>()->Go();
    app.Step(2);
    EXPECT_TRUE(app.Logs().Contains("task failed loudly"));
}

TEST_F(TaskTest, AwaitedFailureReachesTheAwaiter) {
    struct Pair : Component {
        std::string caught;
        Task<int> Inner() {
            co_await NextTick();
            throw std::runtime_error("inner");
            co_return 0;
        }
        Task<> Outer() {
            try {
                // The exception thrown in Inner comes out of this co_await, in a later tick than
                // the call but still inside the try block.
                co_await Inner();
            } catch (const std::exception& e) {
                caught = e.what();
            }
        }
    };
    auto* p = GameObject::Create("P")->AddComponent<Pair>();
    p->Outer();
    app.Step(2);
    EXPECT_EQ(p->caught, "inner");
}

struct Caller : Component {
    std::vector<std::string> calls;
    void Awake() override {
        // Invoke, IsInvoking and CancelInvoke find a method by this string, so it must match the
        // name the tests pass.
        BindInvoke("Ping", &Caller::Ping);
        BindInvoke("Pong", &Caller::Pong);
    }
    void Ping() { calls.push_back("Ping@" + std::to_string(Time::FrameCount())); }
    void Pong() { calls.push_back("Pong@" + std::to_string(Time::FrameCount())); }
};

TEST(InvokeTest, PendingCallsFireInDueThenCallOrderAndCanBeCancelledByName) {
    testing_support::TestApp app(0.1);
    auto* c = GameObject::Create("C")->AddComponent<Caller>();
    // Pong is asked for before Ping with the same delay, so call order decides between them in
    // tick 3. The Ping due at 0.05 is asked for last yet fires first, in tick 1.
    c->Invoke("Pong", 0.25f);
    c->Invoke("Ping", 0.25f);
    c->Invoke("Ping", 0.05f);
    EXPECT_TRUE(c->IsInvoking("Ping"));
    app.Step(1);
    EXPECT_EQ(c->calls, (std::vector<std::string>{"Ping@1"}));
    app.Step(2);
    EXPECT_EQ(c->calls, (std::vector<std::string>{"Ping@1", "Pong@3", "Ping@3"}));
    c->Invoke("Ping", 0.1f);
    c->Invoke("Pong", 0.1f);
    c->CancelInvoke("Ping");
    EXPECT_FALSE(c->IsInvoking("Ping"));
    EXPECT_TRUE(c->IsInvoking("Pong"));
    c->CancelInvoke();
    EXPECT_FALSE(c->IsInvoking());
}

// Two calls due in one tick: the first cancels the second, by name or all of them, and sees it still pending.
TEST(InvokeTest, ACallCancelledByAnEarlierCallOfTheSameTickDoesNotRun) {
    for (bool byName : {true, false}) {
        SCOPED_TRACE(byName ? "by name" : "all");
        testing_support::TestApp app(0.1);
        auto* c = GameObject::Create("C")->AddComponent<Caller>();
        bool pendingSeen = false;
        c->BindInvoke("First", [&] {
            // Runs while First is being fired: the other calls must still count as pending, even
            // the one due in this same tick.
            pendingSeen = c->IsInvoking("Pong") && c->IsInvoking();
            byName ? c->CancelInvoke("Pong") : c->CancelInvoke();
            c->Ping();
        });
        c->Invoke("First", 0.1f);
        c->Invoke("Pong", 0.1f);
        c->Invoke("Pong", 0.15f); // and one due in a later tick
        app.Step(1);
        EXPECT_TRUE(pendingSeen);
        EXPECT_EQ(c->calls, (std::vector<std::string>{"Ping@1"}));
        EXPECT_FALSE(c->IsInvoking());
        // Passes the time at which the second Pong was due (0.15, so tick 2), to show that it was
        // cancelled as well.
        app.Step(2);
        EXPECT_EQ(c->calls.size(), 1u);
    }
}

TEST(InvokeTest, FiresOnInactiveObjectsAndIsDroppedWithTheObject) {
    testing_support::TestApp app(0.1);
    auto* c = GameObject::Create("C")->AddComponent<Caller>();
    c->Invoke("Ping", 0.1f);
    c->GetGameObject()->SetActive(false);
    app.Step(1);
    EXPECT_EQ(c->calls.size(), 1u);
    auto* d = GameObject::Create("D")->AddComponent<Caller>();
    // Due after two ticks; the three steps below go past that, so a call that had been kept would
    // have fired.
    d->Invoke("Ping", 0.2f);
    Destroy(d->GetGameObject());
    app.Step(3); // would be a use after free if the call were kept
    c->Invoke("Nothing", 0.0f); // an unbound name only warns
    app.Step(1);
    EXPECT_TRUE(app.Logs().Contains("no method named 'Nothing'"));
}

TEST(EventTest, InvokedOverASnapshotAndAHandlerMayUnsubscribeItself) {
    Event<int> e;
    std::vector<std::string> seen;
    // Declared ahead of the handler, which captures it by reference and reads the token that
    // Subscribe returns only later.
    Event<int>::Token self = 0;
    self = e.Subscribe([&](int v) {
        seen.push_back("once " + std::to_string(v));
        e.Unsubscribe(self);
    });
    e.Subscribe([&](int v) {
        seen.push_back("always " + std::to_string(v));
        e.Subscribe([&](int) { seen.push_back("late"); }); // joins from the next invoke on
    });
    // The first invoke goes over the two handlers present at its start. The second finds "once"
    // gone and one "late" added, while the "late" subscribed during it waits for a third.
    e.Invoke(1);
    EXPECT_EQ(seen, (std::vector<std::string>{"once 1", "always 1"}));
    seen.clear();
    e.Invoke(2);
    EXPECT_EQ(seen, (std::vector<std::string>{"always 2", "late"}));
    EXPECT_TRUE(e.HasSubscribers());
    e.UnsubscribeAll();
    EXPECT_FALSE(e.HasSubscribers());
}

TEST(EventTest, UnsubscribeByObjectAndMember) {
    // Both objects subscribe the same member, so a match on the member alone would remove b's
    // handler too.
    struct Listener {
        int hits = 0;
        void On(int) { ++hits; }
    } a, b;
    Event<int> e;
    e.Subscribe(&a, &Listener::On);
    e.Subscribe(&b, &Listener::On);
    e.Unsubscribe(&a, &Listener::On);
    e.Invoke(0);
    EXPECT_EQ(a.hits, 0);
    EXPECT_EQ(b.hits, 1);
}

TEST(MainThreadTest, ActionsPostedFromAnotherThreadRunInTheTick) {
    testing_support::TestApp app;
    int ran = 0;
    std::thread worker([&] { MainThread::Post([&] { ++ran; }); });
    // Joining first means the action is certainly posted when ran is read, so the zero shows that
    // posting does not run it.
    worker.join();
    EXPECT_EQ(ran, 0);
    app.Step(1);
    EXPECT_EQ(ran, 1);
}

} // namespace
