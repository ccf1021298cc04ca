/*
 * Checks how a mission manager routes reported events to handlers, raises its progress and
 * completion callbacks, and stores, queries and removes missions. The fixture registers one kill
 * handler and records the callbacks as strings, so a test can compare both what was raised and in
 * which order. A report goes from the manager to the handler, which changes the progress object,
 * and the callbacks follow from the state it left. The handler has to be registered before
 * AddMission, since a config without one is refused.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/modules/mission/BaseMissionHandler.h"
#include "framework/modules/mission/MissionConfig.h"
#include "framework/modules/mission/MissionConfigDatabase.h"
#include "framework/modules/mission/MissionManager.h"
#include "framework/modules/mission/MissionType.h"
#include "framework/modules/mission/UserMissionProgress.h"
#include "support/LogCapture.h"

using namespace framework::modules::mission;

namespace missiontest {

// A mission counted up to its target.
class CountConfig : public MissionConfig {
public:
    float target = 3;
    float Total() const override { return target; }
};
// A second config kind that shares the progress type.
class TimedConfig : public CountConfig {};
class KillEvent : public IMissionUpdateEvent {
public:
    int count = 1;
};
class BossKillEvent : public KillEvent {};
class OtherProgress : public UserMissionProgress {};
class TalkEvent : public IMissionUpdateEvent {};

// Adds the event's count to the progress and derives the state from the sum. With target 3 and
// progress 2, a count of 1 gives 3 >= 3, so Completed; from 0 the same event gives 1 and
// InProgress. The sum isn't capped, so progress can run past the target.
class KillHandler : public BaseMissionHandler<KillEvent, UserMissionProgress, CountConfig> {
public:
    void HandleEvent(const IMissionUpdateEvent& updateEvent, IUserMissionProgress& progress) override {
        // Counted ahead of the early return, so tests see the call even when it changes nothing.
        ++handled;
        // A rewarded mission must stay as it is; going on would turn its state back into Completed
        // or InProgress.
        if (progress.State() == MissionState::RewardReceived) {
            return;
        }
        // Unchecked cast: it is valid as long as the manager hands this handler KillEvent objects
        // or ones derived from it.
        const auto& kill = static_cast<const KillEvent&>(updateEvent);
        auto config = progress.Config();
        // A mission with no linked config gets a target of 1, so one default event completes it.
        float total = config ? config->Total() : 1;
        progress.SetProgress(progress.Progress() + kill.count);
        progress.SetState(progress.Progress() >= total ? MissionState::Completed : MissionState::InProgress);
    }
    int handled = 0;
};
class TimedHandler : public BaseMissionHandler<BossKillEvent, UserMissionProgress, TimedConfig> {
public:
    void HandleEvent(const IMissionUpdateEvent&, IUserMissionProgress&) override {}
};
// Its progress type belongs to no mission in these tests, which is why handled is expected to stay
// 0.
class TalkHandler : public BaseMissionHandler<TalkEvent, OtherProgress, TimedConfig> {
public:
    void HandleEvent(const IMissionUpdateEvent&, IUserMissionProgress&) override { ++handled; }
    int handled = 0;
};

} // namespace missiontest

using namespace missiontest;

namespace {

// The id doubles as the mission id when AddMission gets the config alone.
std::shared_ptr<CountConfig> MakeConfig(const std::string& id, const std::string& type, float target = 3) {
    auto config = std::make_shared<CountConfig>();
    config->SetId(id);
    config->missionType = type;
    config->target = target;
    return config;
}

std::shared_ptr<MissionType> MakeType(const std::string& name) {
    auto type = std::make_shared<MissionType>();
    type->SetName(name);
    return type;
}

// Keeps the list's order, so comparisons against the result check order as well as membership.
std::vector<std::string> Ids(const MissionProgressList& list) {
    std::vector<std::string> ids;
    for (const auto& progress : list) {
        ids.push_back(progress->Id());
    }
    return ids;
}

class MissionManagerTest : public ::testing::Test {
protected:
    MissionManagerTest() : kills(std::make_shared<KillHandler>()) {
        manager.AddHandler(kills);
        manager.OnProgressUpdated().Subscribe(
            [this](const auto& p) { calls.push_back("updated:" + p->Id()); });
        manager.OnCompleted().Subscribe([this](const auto& p) { calls.push_back("completed:" + p->Id()); });
    }
    testing_support::LogCapture logs;
    MissionManager manager;
    std::shared_ptr<KillHandler> kills;
    std::vector<std::string> calls;
};

} // namespace

TEST_F(MissionManagerTest, AddMissionStartsTrackingOnce) {
    auto config = MakeConfig("kill3", "daily");
    auto progress = manager.AddMission(config);
    ASSERT_NE(progress, nullptr);
    EXPECT_EQ(progress->Id(), "kill3");
    EXPECT_EQ(progress->ConfigId(), "kill3");
    EXPECT_EQ(progress->Config(), config);
    EXPECT_EQ(progress->State(), MissionState::NotStarted);
    EXPECT_FALSE(progress->HasUpdatedValue());

    // A non-zero value marks this object: the refused second add below must neither replace nor
    // reset it.
    progress->SetProgress(2);
    EXPECT_EQ(manager.AddMission("kill3", MakeConfig("other", "daily")), nullptr);
    EXPECT_TRUE(logs.ContainsExact("Mission with Id kill3 already exist!!!"));
    EXPECT_EQ(manager.GetUserMissionProgress("kill3"), progress);
    EXPECT_EQ(progress->Progress(), 2);

    // A second id for the same config is its own mission.
    EXPECT_NE(manager.AddMission("kill3-again", config), nullptr);
    EXPECT_EQ(manager.UserProgressMap()->size(), 2u);
}

TEST_F(MissionManagerTest, RefusedHandlersAndConfigsAreLogged) {
    // TimedConfig derives from CountConfig, which has a handler, yet the add is refused: the
    // look-up goes by the exact config type, not by its bases.
    auto timed = std::make_shared<TimedConfig>();
    timed->SetId("timed");
    EXPECT_EQ(manager.AddMission(timed), nullptr);
    EXPECT_TRUE(logs.ContainsExact("Handler for missiontest::TimedConfig isnt exist!!!"));

    // Has the same event type as the fixture's handler, so the first registration stays and this
    // one isn't called for the kill reported below.
    auto second = std::make_shared<KillHandler>();
    manager.AddHandler(second);
    EXPECT_TRUE(logs.ContainsExact("Mission Handler already exist : missiontest::KillEvent!!!"));
    EXPECT_EQ(manager.Handlers().size(), 1u);
    manager.AddMission(MakeConfig("kill3", "daily"));
    manager.ReportProgress(KillEvent{});
    EXPECT_EQ(kills->handled, 1);
    EXPECT_EQ(second->handled, 0);
}

TEST_F(MissionManagerTest, ReportsReachExactlyTheHandlerOfTheEventType) {
    manager.AddMission(MakeConfig("kill3", "daily"));
    manager.ReportProgress(BossKillEvent{}); // a derived event type has no handler of its own
    manager.ReportProgress(TalkEvent{});     // no handler at all
    EXPECT_EQ(kills->handled, 0);
    EXPECT_TRUE(calls.empty());

    // A handler whose progress type no mission uses raises nothing.
    auto talk = std::make_shared<TalkHandler>();
    manager.AddHandler(talk);
    manager.ReportProgress(TalkEvent{});
    EXPECT_EQ(talk->handled, 0);
    EXPECT_TRUE(calls.empty());
}

TEST_F(MissionManagerTest, CompletedMissionsAreReportedOnEveryReport) {
    manager.AddMission(MakeConfig("kill2", "daily", 2));
    manager.AddMission(MakeConfig("kill9", "weekly", 9));
    KillEvent kill;
    // Two per report: kill2 goes 0, 2, 4 and kill9 goes 0, 2, 4, 6. kill2 meets its target on the
    // first report and is still Completed on the second, so completed is raised again; kill9 stays
    // short of 9.
    kill.count = 2;
    manager.ReportProgress(kill);
    EXPECT_EQ(calls, (std::vector<std::string>{"updated:kill2", "completed:kill2", "updated:kill9"}));
    calls.clear();
    manager.ReportProgress(kill);
    EXPECT_EQ(calls, (std::vector<std::string>{"updated:kill2", "completed:kill2", "updated:kill9"}));

    calls.clear();
    // The handler now returns early for kill2 and its state is no longer Completed, so updated is
    // still raised for it but completed is not.
    manager.GetUserMissionProgress("kill2")->SetState(MissionState::RewardReceived);
    manager.ReportProgress(kill);
    EXPECT_EQ(calls, (std::vector<std::string>{"updated:kill2", "updated:kill9"}));
}

TEST_F(MissionManagerTest, CallbacksMayRemoveMissionsDuringAReport) {
    manager.AddMission(MakeConfig("a", "daily"));
    manager.AddMission(MakeConfig("b", "daily"));
    // Clears the missions after a's update and before b's turn, while the report is still running.
    manager.OnProgressUpdated().Subscribe([this](const auto& p) {
        if (p->Id() == "a") {
            manager.Clear();
        }
    });
    manager.ReportProgress(KillEvent{});
    EXPECT_EQ(kills->handled, 2); // b was in the snapshot
    EXPECT_TRUE(manager.UserProgressMap()->empty());
}

TEST_F(MissionManagerTest, QueriesAndRemovalsFollowTypeAndState) {
    auto daily = MakeType("daily");
    manager.AddMission(MakeConfig("a", "daily"));
    manager.AddMission(MakeConfig("b", "weekly"));
    manager.AddMission(MakeConfig("c", "daily"));
    manager.AddMission(MakeConfig("d", "daily"));
    manager.GetUserMissionProgress("a")->SetState(MissionState::RewardReceived);
    manager.GetUserMissionProgress("c")->SetState(MissionState::InProgress);

    EXPECT_EQ(Ids(manager.GetAllMissionProgressByType(*daily)), (std::vector<std::string>{"a", "c", "d"}));
    EXPECT_EQ(Ids(manager.GetAllMissionProgressByState(MissionState::NotStarted)),
              (std::vector<std::string>{"b", "d"}));
    EXPECT_EQ(Ids(manager.GetMissions(*daily, MissionState::InProgress)), (std::vector<std::string>{"c"}));
    // Type names are compared with case: c is daily and InProgress, but Daily doesn't match it.
    EXPECT_TRUE(manager.GetMissions(*MakeType("Daily"), MissionState::InProgress).empty());

    // Holding the old map keeps it alive, so a replacement can't be allocated at the same address
    // and the pointer comparison below means something.
    std::shared_ptr<MissionProgressMap> before = manager.UserProgressMap();
    manager.RemoveMissionsByState(MissionState::RewardReceived);
    EXPECT_NE(manager.UserProgressMap(), before); // a new map object
    std::vector<std::string> remaining;
    for (const auto& [id, progress] : *manager.UserProgressMap()) {
        remaining.push_back(id + "=" + progress->Id());
    }
    EXPECT_EQ(remaining, (std::vector<std::string>{"b=b", "c=c", "d=d"}));

    manager.RemoveMissionsByType(*daily);
    EXPECT_EQ(manager.UserProgressMap()->size(), 1u);
    manager.RemoveMission("b");
    EXPECT_EQ(manager.GetUserMissionProgress("b"), nullptr);
}

TEST_F(MissionManagerTest, InitializeLinksSavedProgressToTheTable) {
    auto table = std::make_shared<MissionConfigDatabase>();
    auto config = MakeConfig("kill3", "daily");
    table->AddRecord(config);
    auto map = std::make_shared<MissionProgressMap>();
    // kill3 has a record in the table and gone has none, which covers both outcomes of the
    // linking.
    for (const char* id : {"kill3", "gone"}) {
        auto saved = std::make_shared<UserMissionProgress>();
        saved->id = id;
        saved->configId = id;
        map->TryAdd(id, saved);
    }
    // The saved map goes in before Initialize, so that its missions are there to be linked to
    // their configs.
    manager.SetUserProgressMap(map);
    manager.Initialize(table);
    EXPECT_EQ(manager.ConfigDatabase(), table);
    EXPECT_EQ(manager.GetUserMissionProgress("kill3")->Config(), config);
    EXPECT_EQ(manager.GetUserMissionProgress("gone")->Config(), nullptr);
    // Without its config a mission matches no type but is still offered to its handler.
    EXPECT_EQ(Ids(manager.GetAllMissionProgressByType(*MakeType("daily"))),
              (std::vector<std::string>{"kill3"}));
    manager.ReportProgress(KillEvent{});
    EXPECT_EQ(kills->handled, 2);
}

TEST(UserMissionProgressTest, LastValueKeepsTheValueBeforeTheFirstChange) {
    UserMissionProgress progress;
    progress.SetProgress(0); // as AddMission does: clears the updated mark
    // With the mark set, the next SetProgress stores the old value as LastValue and clears the
    // mark, so further changes leave LastValue alone: 0 to 4 stores 0, and 4 to 7 still leaves 0.
    // Marking again lets 7 to 9 store 7.
    progress.SetHasUpdatedValue(true);
    progress.SetProgress(4);
    progress.SetProgress(7);
    EXPECT_EQ(progress.LastValue(), 0);
    EXPECT_EQ(progress.Progress(), 7);
    progress.SetHasUpdatedValue(true);
    progress.SetProgress(9);
    EXPECT_EQ(progress.LastValue(), 7);

    progress.SetState(MissionState::Completed);
    // Returns state and progress to their start but leaves LastValue at 7.
    progress.Reset();
    EXPECT_EQ(progress.State(), MissionState::NotStarted);
    EXPECT_EQ(progress.Progress(), 0);
    EXPECT_EQ(progress.LastValue(), 7);
    EXPECT_FALSE(progress.HasUpdatedValue());
}
