/*
 * Checks alarm clocks by their time arithmetic, the manager that raises an alarm for expired ones,
 * and saving and loading them. Time comes from the static Clock, which is set by hand and moved
 * with Advance; stepping the app makes the manager check its clocks but does not move that time. A
 * test therefore advances the clock first and then steps. Each manager has to be registered with
 * the FrameEventRunner before frames reach it.
 */
#include <gtest/gtest.h>

#include "engine/os/Clock.h"
#include "framework/core/AlarmClock.h"
#include "framework/core/AlarmClockExtensions.h"
#include "framework/core/AlarmClockSaveData.h"
#include "framework/core/AlarmManager.h"
#include "framework/core/FrameEventRunner.h"
#include "framework/core/StorageTestSupport.h"
#include "support/TestApp.h"

using namespace framework::core;
using engine::os::Clock;
using engine::os::DateTime;
using engine::os::TimeSpan;

namespace {

class AlarmClockTest : public ::testing::Test {
protected:
    // A clock left in manual mode would stand still for every later test in the process.
    void TearDown() override { Clock::UseSystem(); }
};

TEST_F(AlarmClockTest, NewDayClockEndsAtTheLocalMidnightOfTheTargetDay) {
    DateTime lateEvening = DateTime::Local(2026, 5, 10, 23, 59);
    // The last argument counts calendar days, not spans of 24 hours: one day on from 23:59 is the
    // midnight a minute later. With 0 the target is the midnight that began the same day, so that
    // clock has expired from the start.
    auto tomorrow = AlarmClock::CreateNewDayAlarmClock("daily", lateEvening, 1);
    EXPECT_EQ(tomorrow->EndTime(), DateTime::Local(2026, 5, 11));
    EXPECT_EQ(tomorrow->GetExpireTime(lateEvening), TimeSpan::FromMinutes(1));
    auto today = AlarmClock::CreateNewDayAlarmClock("daily", lateEvening, 0);
    EXPECT_TRUE(today->Expired(lateEvening));
}

TEST_F(AlarmClockTest, ExpiresStrictlyAfterItsEnd) {
    DateTime now = DateTime::Local(2026, 1, 2, 3, 4, 5);
    // Minutes and seconds: 1 and 30 make the 90 s used below.
    auto clock = AlarmClock::CreateAlarmClock("c", 1, 30.0, now);
    DateTime end = now + TimeSpan::FromSeconds(90);
    EXPECT_EQ(clock->StartTime(), now);
    EXPECT_EQ(clock->EndTime(), end);
    EXPECT_FALSE(clock->Expired(end));
    // One tick is the smallest step past the end, and it is enough.
    EXPECT_TRUE(clock->Expired(end.AddTicks(1)));
    // Despite its name this is the time since the start: 10 s in, it gives 10 and not the 80 that
    // remain. GetExpireTime gives what remains and goes negative after the end.
    EXPECT_EQ(clock->GetCountdownTime(now + TimeSpan::FromSeconds(10)), TimeSpan::FromSeconds(10));
    EXPECT_EQ(clock->GetExpireTime(end + TimeSpan::FromSeconds(5)), TimeSpan::FromSeconds(-5));

    EXPECT_EQ(AlarmClock::CreateAlarmClock("h", 1, 2, 3.0, now)->EndTime(), now + TimeSpan(1, 2, 3));
    EXPECT_EQ(AlarmClock::CreateDayAlarmClock("d", 2, now)->EndTime(), now.AddDays(2));
    EXPECT_EQ(AlarmClock::CreateAlarmClock("s", TimeSpan::FromHours(5), now)->EndTime(), now.AddHours(5));

    Clock::SetManual(now);
    // A default clock takes both start and end from the Clock, which is why the time is fixed
    // first, and gets an id of its own.
    AlarmClock made;
    EXPECT_EQ(made.Id().size(), 36u);
    EXPECT_NE(made.Id(), AlarmClock().Id());
    EXPECT_EQ(made.StartTime(), now);
    EXPECT_EQ(made.EndTime(), now);
}

// The manager, driven by the frame runner, against a stepped wall clock.
class AlarmManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Clock::SetManual(start);
        FrameEventRunner::Instance()->Register(manager);
        manager->OnAlarm().Subscribe(
            [this](std::shared_ptr<IAlarmClock> clock) { alarms.push_back(clock->Id()); });
    }
    void TearDown() override { Clock::UseSystem(); }
    // The end is counted from the manual time at the moment of the call, so 0 seconds makes a
    // clock that ends right now and expires once time moves.
    void Add(const std::string& id, double seconds) {
        manager->AddAlarm(AlarmClock::CreateAlarmClock(id, seconds, DateTime::Now()));
    }

    testing_support::TestApp app;
    DateTime start = DateTime::Local(2026, 7, 1, 12, 0, 0);
    std::shared_ptr<AlarmManager> manager = std::make_shared<AlarmManager>();
    std::vector<std::string> alarms;
};

TEST_F(AlarmManagerTest, ExpiredClocksAlarmOnceInMapOrderAndStoppedOnesLeaveSilently) {
    Add("b", 10);
    Add("a", 10);
    Add("later", 60);
    Add("stopped", 5);
    // A stopped clock is removed at the next check whether or not its end has come; here no time
    // has passed at all.
    manager->GetAlarm("stopped")->SetStopped(true);
    app.Step(1);
    EXPECT_TRUE(alarms.empty());
    EXPECT_EQ(manager->GetAlarm("stopped"), nullptr);

    Clock::Advance(TimeSpan::FromSeconds(10));
    app.Step(1);
    EXPECT_TRUE(alarms.empty()); // the end moment itself has not passed
    Clock::Advance(TimeSpan::FromSeconds(1));
    // The extra frames would repeat the alarms if expired clocks were not removed. The order is
    // that of adding, b before a, not that of the ids.
    app.Step(3);
    EXPECT_EQ(alarms, (std::vector<std::string>{"b", "a"}));
    EXPECT_EQ(manager->AlarmClockList()->size(), 1u);
    EXPECT_NE(manager->GetAlarm("later"), nullptr);
}

TEST_F(AlarmManagerTest, HandlersMayChangeTheClocksDuringTheCheck) {
    Add("first", 1);
    Add("second", 1);
    // The fixture subscribed earlier, so an id is already recorded when this handler runs.
    manager->OnAlarm().Subscribe([this](std::shared_ptr<IAlarmClock> clock) {
        if (clock->Id() == "first") {
            // Both clocks have expired by now, but one removed by a handler during the check no
            // longer alarms.
            manager->RemoveAlarm("second");
            Add("again", 0); // expires with the next tick of the clock
        }
    });
    Clock::Advance(TimeSpan::FromSeconds(2));
    app.Step(1);
    EXPECT_EQ(alarms, (std::vector<std::string>{"first"}));
    Clock::Advance(TimeSpan::FromSeconds(1));
    app.Step(1);
    EXPECT_EQ(alarms, (std::vector<std::string>{"first", "again"}));
}

TEST_F(AlarmManagerTest, AddingUnderAnExistingIdReplacesTheClock) {
    Add("x", 100);
    // Had the 100 s clock stayed, the 2 s advance below would raise nothing.
    Add("x", 1);
    // Null clocks and unknown ids are ignored and leave the map as it is.
    manager->AddAlarm(nullptr);
    manager->RemoveAlarm(std::shared_ptr<IAlarmClock>());
    manager->RemoveAlarm("unknown");
    EXPECT_EQ(manager->AlarmClockList()->size(), 1u);
    Clock::Advance(TimeSpan::FromSeconds(2));
    app.Step(1);
    EXPECT_EQ(alarms, (std::vector<std::string>{"x"}));
}

TEST_F(AlarmManagerTest, SavedClocksComeBackAndAlarmOnTheFirstFrameAfterTheirEndPassed) {
    storage_tests::StorageRoot root;
    auto storage = root.Open();
    // Nothing saved: the manager keeps its own map, and saving stores that map.
    EXPECT_FALSE(AlarmClockExtensions::Load(*manager, *storage));
    // Taken before the clock is added and compared as a pointer after saving: the save data holds
    // the manager's own map, not a copy.
    auto own = manager->AlarmClockList();
    Add("chest", 30);
    ASSERT_TRUE(AlarmClockExtensions::Save(*manager, *storage));
    EXPECT_EQ(storage->GetProfileData<AlarmClockSaveData>()->saveItems, own);

    // The app is closed for a minute.
    Clock::Advance(TimeSpan::FromMinutes(1));
    // Opening the same root again makes the clocks come from what was stored.
    storage = root.Open();
    auto restored = std::make_shared<AlarmManager>();
    restored->OnAlarm().Subscribe(
        [this](std::shared_ptr<IAlarmClock> clock) { alarms.push_back("restored." + clock->Id()); });
    ASSERT_TRUE(AlarmClockExtensions::Load(*restored, *storage));
    // After loading, the manager works on the map inside the storage's save data, so the two stay
    // the same object.
    EXPECT_EQ(restored->AlarmClockList(), storage->GetProfileData<AlarmClockSaveData>()->saveItems);
    // The end is kept as a point in time, so the minute away counts against it: 30 s have long
    // passed.
    EXPECT_EQ(restored->GetAlarm("chest")->EndTime(), start + TimeSpan::FromSeconds(30));
    // The old manager still holds "chest", now expired, and would add its own alarm if it kept
    // getting frames.
    FrameEventRunner::Instance()->UnRegister(manager.get());
    FrameEventRunner::Instance()->Register(restored);
    app.Step(1);
    EXPECT_EQ(alarms, (std::vector<std::string>{"restored.chest"}));
}

} // namespace
