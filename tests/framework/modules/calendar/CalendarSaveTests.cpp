/*
 * Checks that calendar progress survives a restart through the profile file. Load ties a manager
 * to the storage's record, Initialize fills in the months around the manual clock's date, and Save
 * writes the result. The order matters: a manager that skipped Load has nothing of the storage's
 * to save.
 */
#include <filesystem>

#include <gtest/gtest.h>

#include "engine/os/Clock.h"
#include "framework/modules/calendar/CalendarChallengeManager.h"
#include "framework/modules/calendar/CalendarChallengeManagerExtensions.h"
#include "tests/framework/modules/LiveOpsTestStorage.h"

using namespace framework::modules::calendar;
using engine::os::Clock;
using engine::os::DateTime;

namespace {

class CalendarSaveTest : public ::testing::Test {
protected:
    // Noon on 10 March 2027 fixes which days are open and which month comes last in a twelve-month
    // calendar.
    void SetUp() override { Clock::SetManual(DateTime::Local(2027, 3, 10, 12)); }
    void TearDown() override { Clock::UseSystem(); }
    std::filesystem::path RecordFile() const {
        return std::filesystem::path(storage.Root()) / "Profile/Default/CalendarUserData.dat";
    }
    liveops_tests::TestStorage storage;
};

} // namespace

TEST_F(CalendarSaveTest, ACalendarMadeWithoutLoadIsNotWritten) {
    CalendarChallengeManager manager;
    manager.Initialize(ChallengePopulateType::ThisYearOnly);
    // Save answers false and leaves no file behind, because this manager's data never came from
    // the storage.
    EXPECT_FALSE(CalendarChallengeManagerExtensions::Save(manager, storage.Get()));
    EXPECT_FALSE(std::filesystem::exists(RecordFile()));
}

TEST_F(CalendarSaveTest, TheNextStartKeepsTheYearAndTheDayStates) {
    CalendarChallengeManager manager;
    // A first start has no saved record, so Load answers false, yet it still has to run for the
    // Save below to succeed.
    EXPECT_FALSE(CalendarChallengeManagerExtensions::Load(manager, storage.Get()));
    manager.Initialize(ChallengePopulateType::TwelveMonths);
    manager.UserData()->Months[11].days[4].state = DayState::Completed;    // 5 March 2027
    manager.UserData()->Months[0].days[0].state = DayState::ClaimedReward; // 1 April 2026
    EXPECT_TRUE(CalendarChallengeManagerExtensions::Save(manager, storage.Get()));
    EXPECT_TRUE(std::filesystem::exists(RecordFile()));

    storage.Reopen();
    // One day later, so exactly one more day should have opened since the save.
    Clock::SetManual(DateTime::Local(2027, 3, 11, 9));
    CalendarChallengeManager next;
    CalendarChallengeManagerExtensions::Load(next, storage.Get());
    EXPECT_EQ(next.UserData()->year, 2027);
    next.Initialize(ChallengePopulateType::TwelveMonths);
    CalendarUserData& data = *next.UserData();
    ASSERT_EQ(data.Months.size(), 12u);
    EXPECT_EQ(data.Months[11].days[4].state, DayState::Completed);
    EXPECT_EQ(data.Months[0].days[0].state, DayState::ClaimedReward);
    // Index 10 is the 11th, as days count from 0; index 11, the 12th, is still ahead of the clock.
    EXPECT_EQ(data.Months[11].days[10].state, DayState::Normal); // 11 March has come
    EXPECT_EQ(data.Months[11].days[11].state, DayState::Locked);
}
