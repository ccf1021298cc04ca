/*
 * Checks action sequences by themselves and actions that the ActionManager keeps and updates. The
 * sequence tests call Execute and Update by hand and compare which probes wrote to a shared log in
 * each frame. The manager tests create actions under an id, execute them and let a TestApp with
 * frames of 0.1 s do the updating. A sequence holds groups of actions: those in one group start
 * together, and the next group starts once the current one has finished. The manager forgets an
 * action's id when the action finishes or throws.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "framework/core/ActionCallback.h"
#include "framework/core/ActionInterval.h"
#include "framework/core/ActionManager.h"
#include "framework/core/ActionSequence.h"
#include "support/TestApp.h"

using namespace framework::core;

namespace {

// Records its execution, finishes when told to (or at once).
class Probe : public ActionCallback {
public:
    // The name is copied into the callback but the log is held by reference, so the log must
    // outlive the probe. With finishAtOnce false nothing ever sets the finish flag.
    Probe(std::string name, std::vector<std::string>& log, bool finishAtOnce = true) {
        callback = [name, &log, finishAtOnce](IAction& self) {
            log.push_back(name);
            if (finishAtOnce) {
                self.SetIsFinish(true);
            }
        };
    }
};

std::shared_ptr<ActionInterval> Interval(float duration) {
    auto interval = std::make_shared<ActionInterval>();
    interval->duration = duration;
    return interval;
}

class ActionSequenceTest : public ::testing::Test {
protected:
    std::shared_ptr<Probe> P(const std::string& name, bool finishAtOnce = true) {
        return std::make_shared<Probe>(name, log, finishAtOnce);
    }
    // Executes the sequence and updates it frame by frame, noting which actions each frame started.
    std::vector<std::vector<std::string>> Play(ActionSequence& sequence, int frames = 5) {
        std::vector<std::vector<std::string>> perFrame;
        sequence.Execute();
        // Swapping in an empty log leaves each entry with only the names of its own frame. Entry 0
        // is what Execute started, entry 1 what the first update started, and so on.
        perFrame.push_back(std::exchange(log, {}));
        // Stops at the frame that finishes the sequence. That update starts nothing new, which is
        // the empty entry at the end of the expected lists.
        for (int i = 0; i < frames && !sequence.IsFinish(); ++i) {
            sequence.Update(0.1f);
            perFrame.push_back(std::exchange(log, {}));
        }
        return perFrame;
    }
    std::vector<std::string> log;
    using Frames = std::vector<std::vector<std::string>>;
};

TEST_F(ActionSequenceTest, AppendMakesGroupsAndJoinSharesTheNextGroup) {
    ActionSequence appended;
    appended.Append(P("a")).Append(P("b"));
    // Execute starts a, the first update finds its group finished and starts b, and the second
    // ends the sequence.
    EXPECT_EQ(Play(appended), (Frames{{"a"}, {"b"}, {}}));
    EXPECT_TRUE(appended.IsFinish());
    EXPECT_FALSE(appended.IsExecuting());

    ActionSequence joined;
    // Join adds to the group at the build index without moving on, and Append adds there and then
    // moves on. All three therefore land in group 0, whereas in the next case Append has already
    // moved on and b gets group 1.
    joined.Join(P("a")).Join(P("b")).Append(P("c"));
    EXPECT_EQ(Play(joined), (Frames{{"a", "b", "c"}, {}}));

    ActionSequence appendThenJoin;
    appendThenJoin.Append(P("a")).Join(P("b"));
    EXPECT_EQ(Play(appendThenJoin), (Frames{{"a"}, {"b"}, {}}));
}

TEST_F(ActionSequenceTest, InsertPlacesANewGroupBeforeTheBuildIndexOrAppends) {
    ActionSequence sequence;
    // After two appends the build index is 2. Inserting x at 1 shifts b to group 2, the index -1
    // is ignored, and 9 is past the end, so "last" is appended to group 2 beside b.
    sequence.Append(P("a")).Append(P("b")).Insert(1, P("x")).Insert(-1, P("never")).Insert(9, P("last"));
    // The insert leaves the build index where it was, so the next append joins the group now there.
    EXPECT_EQ(Play(sequence), (Frames{{"a"}, {"x"}, {"b", "last"}, {}}));
    // An index past the last group gives null, as does the current action once the sequence has
    // finished.
    EXPECT_EQ(sequence.GetActionsAtIndex(9), nullptr);
    EXPECT_EQ(sequence.GetCurrentAction(), nullptr);
}

TEST_F(ActionSequenceTest, IntervalsWaitTheirLengthAndZeroFinishesOnTheFirstUpdate) {
    ActionSequence sequence;
    // The callback starts in the very update that ends the wait: 0.1 and 0.2 are short of 0.25,
    // 0.3 is not.
    sequence.AppendInterval(0.25f).AppendCallback([&](IAction& self) {
        log.push_back("after wait");
        self.SetIsFinish(true);
    });
    // 0.1 s frames: the wait ends on the third update
    EXPECT_EQ(Play(sequence), (Frames{{}, {}, {}, {"after wait"}, {}}));

    auto zero = Interval(0);
    zero->Execute();
    // Even a frame of no length is enough to finish an interval of zero.
    zero->Update(0);
    EXPECT_TRUE(zero->IsFinish());
    EXPECT_FALSE(zero->IsExecuting());
}

TEST_F(ActionSequenceTest, ACallbackThatNeverFinishesHoldsTheSequence) {
    ActionSequence sequence;
    sequence.Append(P("stuck", false)).Append(P("never"));
    auto frames = Play(sequence, 20);
    EXPECT_EQ(frames.front(), (std::vector<std::string>{"stuck"}));
    EXPECT_FALSE(sequence.IsFinish());
    ASSERT_NE(sequence.GetCurrentAction(), nullptr);
    // The current action is a whole group, so its front is the probe that never finished.
    EXPECT_EQ(sequence.GetCurrentAction()->front()->IsFinish(), false);
}

TEST_F(ActionSequenceTest, BuildingDoesNothingWhileExecuting) {
    ActionSequence sequence;
    sequence.Append(P("a", false));
    sequence.Execute();
    // All three builder calls are ignored while the sequence executes, yet still return it for
    // chaining. No group 1 appears and group 0 keeps its single action.
    sequence.Append(P("late")).InsertInterval(0, 1).AppendInterval(1);
    EXPECT_EQ(sequence.GetActionsAtIndex(1), nullptr);
    EXPECT_EQ(sequence.GetActionsAtIndex(0)->size(), 1u);
}

class ActionManagerTest : public ::testing::Test {
protected:
    testing_support::TestApp app{0.1};
};

TEST_F(ActionManagerTest, CreatedActionsRunOnceExecutedAndAreDroppedWhenFinished) {
    auto interval = ActionManager::CreateAction<ActionInterval>("wait");
    interval->duration = 0.25f;
    EXPECT_EQ(interval->Id(), "wait");
    // The id is registered on creation, before the action is executed.
    EXPECT_EQ(ActionManager::GetAction("wait"), interval);
    ASSERT_NE(engine::FindGameObject("[ActionManager]"), nullptr);

    app.Step(3);
    EXPECT_FALSE(interval->IsFinish()); // not executed: it never runs
    interval->Execute();
    app.Step(2);
    EXPECT_FALSE(interval->IsFinish());
    // The third update after Execute brings the time to 0.3 s, past 0.25, and the same frame drops
    // the action.
    app.Step(1);
    EXPECT_TRUE(interval->IsFinish());
    EXPECT_EQ(ActionManager::GetAction("wait"), nullptr);
}

TEST_F(ActionManagerTest, ACallbackFinishedInsideExecuteIsUpdatedOnceMoreThenDropped) {
    int calls = 0;
    auto action = ActionManager::CreateAction<ActionCallback>("now");
    action->callback = [&](IAction& self) {
        ++calls;
        self.SetIsFinish(true);
    };
    action->Execute();
    // Execute has already run the callback, but the manager removes finished actions only while
    // updating, so the id is still found until the next frame. That last update does not call the
    // callback again.
    EXPECT_EQ(ActionManager::GetAction("now"), action);
    app.Step(1);
    EXPECT_EQ(ActionManager::GetAction("now"), nullptr);
    EXPECT_EQ(calls, 1);
}

TEST_F(ActionManagerTest, TwoActionsWithOneIdBothRunAndTheFirstToFinishClearsTheId) {
    auto first = ActionManager::CreateAction<ActionInterval>("same");
    first->duration = 0.1f;
    auto second = ActionManager::CreateAction<ActionInterval>("same");
    second->duration = 0.5f;
    // The later action takes over the id, though both go on being updated.
    EXPECT_EQ(ActionManager::GetAction("same"), second);
    first->Execute();
    second->Execute();
    app.Step(1);
    EXPECT_TRUE(first->IsFinish());
    // Finishing clears by id, not by action, so the lookup gives null while the second action is
    // still running. A null result does not prove that nothing with that id runs.
    EXPECT_EQ(ActionManager::GetAction("same"), nullptr);
    app.Step(5);
    EXPECT_TRUE(second->IsFinish());
}

TEST_F(ActionManagerTest, ASequenceRunsThroughTheManagerAndSurvivesSceneLoads) {
    engine::SceneManager::Register("Next", [] {});
    std::vector<std::string> log;
    auto sequence = ActionManager::CreateAction<ActionSequence>("seq");
    sequence->AppendInterval(0.15f).AppendCallback([&](IAction& self) {
        log.push_back("done");
        self.SetIsFinish(true);
    });
    sequence->Execute();
    app.LoadScene("Next");
    // The wait of 0.15 s ends on the second update, which starts the callback; one more update
    // finishes the sequence.
    app.Step(3);
    EXPECT_EQ(log, (std::vector<std::string>{"done"}));
    EXPECT_TRUE(sequence->IsFinish());
    EXPECT_EQ(ActionManager::GetAction("seq"), nullptr);
}

// Throws on every update, so the number of logged errors tells how often the manager updated it.
class Faulty : public ActionInterval {
public:
    void Update(float) override { throw std::runtime_error("action broke"); }
};

TEST_F(ActionManagerTest, AnActionThatThrowsIsLoggedAndDroppedWithoutStoppingTheOthers) {
    auto faulty = ActionManager::CreateAction<Faulty>("faulty");
    auto good = ActionManager::CreateAction<ActionInterval>("good");
    good->duration = 0.15f;
    faulty->Execute();
    good->Execute();
    app.Step(3);
    // One entry after three frames shows that the action was dropped at its first throw and not
    // tried again.
    EXPECT_EQ(app.Logs().CountContaining("action broke"), 1);
    EXPECT_EQ(ActionManager::GetAction("faulty"), nullptr);
    EXPECT_TRUE(good->IsFinish());
}

} // namespace
