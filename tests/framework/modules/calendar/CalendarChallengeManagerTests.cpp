/*
 * Checks how the calendar manager builds months of days from today's date and how it brings an
 * existing calendar up to date. Each calendar test pins the clock, calls Initialize with a
 * populate type and compares a short text form of the months. A second Initialize on the same
 * manager works on the data it already holds, while clearing that data first forces a new build.
 * The manual clock is shared state, so the fixture restores the system clock after each test.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/os/Clock.h"
#include "engine/os/DateTime.h"
#include "framework/modules/calendar/CalendarChallengeManager.h"

using namespace framework::modules::calendar;
using engine::os::Clock;
using engine::os::DateTime;
using engine::os::TimeSpan;

namespace {

// Minimal day content, used to check that the same object stays attached to its day after an
// update.
class StarChallenge : public IChallengeData {
public:
    int stars = 0;
    void Reflect(engine::Visitor& visitor) override { visitor.Field("stars", stars); }
};

class CalendarTest : public ::testing::Test {
protected:
    void TearDown() override { Clock::UseSystem(); }

    static void Today(int year, int month, int day) {
        // Noon keeps the time far from midnight, so a small shift in time cannot change the date.
        Clock::SetManual(DateTime::Local(year, month, day, 12));
    }

    // "month:days:first locked day (0 = none)" per month, oldest first.
    static std::vector<std::string> Shape(const CalendarUserData& data) {
        std::vector<std::string> shape;
        for (const MonthData& month : data.Months) {
            // Days count from 1, which leaves 0 free to mean that no day is locked.
            int firstLocked = 0;
            for (const DayData& day : month.days) {
                if (day.state == DayState::Locked && firstLocked == 0) {
                    firstLocked = day.day;
                }
                // Locked days must form one block at the end of the month. A breach is recorded as
                // a failure but does not stop the loop, so the shape is still returned.
                if (firstLocked != 0 && day.state != DayState::Locked) {
                    ADD_FAILURE() << "day " << day.day << " of month " << month.month
                                  << " open after a locked day";
                }
            }
            shape.push_back(std::to_string(month.month) + ":" + std::to_string(month.days.size()) + ":" +
                            std::to_string(firstLocked));
        }
        return shape;
    }

    // The month is a position from 0 and the day a number from 1: Day(data, 2, 9) reads days[8] of
    // the third month. An index out of range throws instead of reading past the end.
    static DayData& Day(CalendarUserData& data, int monthIndex, int day) {
        return data.Months.at(monthIndex).days.at(day - 1);
    }
};

} // namespace

TEST_F(CalendarTest, ThisYearRunsFromJanuaryToTheCurrentMonth) {
    Today(2027, 3, 10);
    CalendarChallengeManager manager;
    manager.Initialize(ChallengePopulateType::ThisYearOnly);
    ASSERT_NE(manager.UserData(), nullptr);
    // Today itself is open: on 10 March the first locked day is the 11th, and the two earlier
    // months have none.
    EXPECT_EQ(Shape(*manager.UserData()), (std::vector<std::string>{"1:31:0", "2:28:0", "3:31:11"}));
    EXPECT_EQ(manager.UserData()->year, 2027);
    for (const MonthData& month : manager.UserData()->Months) {
        EXPECT_EQ(month.state, MonthState::None);
    }
}

TEST_F(CalendarTest, TwelveMonthsLockOnlyDaysStillToCome) {
    Today(2027, 3, 10);
    CalendarChallengeManager manager;
    // The window ends with the current month and reaches back eleven more, so March 2027 starts it
    // at April 2026.
    manager.Initialize(ChallengePopulateType::TwelveMonths);
    // April to December 2026 have all passed: open.
    EXPECT_EQ(Shape(*manager.UserData()),
              (std::vector<std::string>{"4:30:0", "5:31:0", "6:30:0", "7:31:0", "8:31:0", "9:30:0", "10:31:0",
                                        "11:30:0", "12:31:0", "1:31:0", "2:28:0", "3:31:11"}));

    Today(2027, 12, 5);
    // Without this the next Initialize would update the kept calendar instead of building a new
    // one.
    manager.SetUserData(nullptr);
    manager.Initialize(ChallengePopulateType::TwelveMonths);
    std::vector<std::string> shape = Shape(*manager.UserData());
    ASSERT_EQ(shape.size(), 12u);
    // In December the twelve-month window is the same as the calendar year, so it starts at
    // January.
    EXPECT_EQ(shape.front(), "1:31:0");
    EXPECT_EQ(shape.back(), "12:31:6");

    Today(2028, 3, 1);
    manager.SetUserData(nullptr);
    manager.Initialize(ChallengePopulateType::TwelveMonths);
    // The window runs from April 2027 to March 2028, so position 10 is February 2028.
    EXPECT_EQ(Shape(*manager.UserData())[10], "2:29:0"); // leap year
}

TEST_F(CalendarTest, AKeptCalendarKeepsItsStatesAndFollowsTheDate) {
    Today(2027, 3, 10);
    CalendarChallengeManager manager;
    manager.Initialize(ChallengePopulateType::ThisYearOnly);
    // This reference is used after later Initialize calls, so the test depends on the manager
    // updating this object in place.
    CalendarUserData& data = *manager.UserData();
    Day(data, 2, 9).state = DayState::Completed;
    Day(data, 2, 10).state = DayState::InProgress;
    auto content = std::make_shared<StarChallenge>();
    content->stars = 2;
    Day(data, 2, 10).challengeData = content;
    data.Months[1].state = MonthState::ClaimedReward;

    // Same day: nothing changes.
    manager.Initialize(ChallengePopulateType::ThisYearOnly);
    EXPECT_EQ(Day(data, 2, 9).state, DayState::Completed);
    EXPECT_EQ(Day(data, 2, 10).state, DayState::InProgress);
    EXPECT_EQ(Day(data, 2, 11).state, DayState::Locked);

    // A month later: April is added, the days up to today open, every state stays.
    Today(2027, 4, 2);
    manager.Initialize(ChallengePopulateType::ThisYearOnly);
    // The rest of March opens once April begins, and in April the 1st and 2nd are open, so the
    // first locked day is the 3rd.
    EXPECT_EQ(Shape(data), (std::vector<std::string>{"1:31:0", "2:28:0", "3:31:0", "4:30:3"}));
    EXPECT_EQ(Day(data, 2, 9).state, DayState::Completed);
    EXPECT_EQ(Day(data, 2, 10).state, DayState::InProgress);
    EXPECT_EQ(Day(data, 2, 10).challengeData, content);
    EXPECT_EQ(data.Months[1].state, MonthState::ClaimedReward);
    // Only 9 March counts; the 10th is still in progress.
    EXPECT_EQ(data.Months[2].GetProgress(), 1);
}

TEST_F(CalendarTest, TwelveMonthsCarryStatesAcrossTheNewYear) {
    Today(2027, 12, 20);
    CalendarChallengeManager manager;
    manager.Initialize(ChallengePopulateType::TwelveMonths);
    Day(*manager.UserData(), 0, 1).state = DayState::Completed;  // 1 January 2027
    Day(*manager.UserData(), 11, 3).state = DayState::Completed; // 3 December 2027

    // The window moves from January to December 2027 on to February 2027 to January 2028, so
    // December shifts from position 11 to 10.
    Today(2028, 1, 2);
    manager.Initialize(ChallengePopulateType::TwelveMonths);
    // Taken after the update, so the checks read the data that the manager holds now.
    CalendarUserData& data = *manager.UserData();
    EXPECT_EQ(data.year, 2028);
    std::vector<std::string> shape = Shape(data);
    EXPECT_EQ(shape.front(), "2:28:0"); // February 2027: January 2027 left the window
    EXPECT_EQ(shape.back(), "1:31:3");
    EXPECT_EQ(Day(data, 10, 3).state, DayState::Completed); // December 2027 kept its day

    // The this-year form starts the new year over.
    Today(2027, 12, 20);
    CalendarChallengeManager thisYear;
    thisYear.Initialize(ChallengePopulateType::ThisYearOnly);
    Day(*thisYear.UserData(), 11, 3).state = DayState::Completed;
    Today(2028, 1, 2);
    thisYear.Initialize(ChallengePopulateType::ThisYearOnly);
    // Only January 2028 is left, so the day completed in December is gone with its month.
    EXPECT_EQ(Shape(*thisYear.UserData()), (std::vector<std::string>{"1:31:3"}));
}

TEST_F(CalendarTest, ACalendarOfALaterYearIsLeftAlone) {
    Today(2027, 3, 10);
    CalendarChallengeManager manager;
    manager.Initialize(ChallengePopulateType::ThisYearOnly);
    Day(*manager.UserData(), 0, 1).state = DayState::Completed;
    Today(2026, 6, 1); // the clock went back
    // The kept year, 2027, is later than the clock's 2026, so the whole call has no effect: the
    // months are not rebuilt, the other populate type is not applied and no day is locked again.
    manager.Initialize(ChallengePopulateType::TwelveMonths);
    EXPECT_EQ(manager.UserData()->year, 2027);
    EXPECT_EQ(Shape(*manager.UserData()), (std::vector<std::string>{"1:31:0", "2:28:0", "3:31:11"}));
    EXPECT_EQ(Day(*manager.UserData(), 0, 1).state, DayState::Completed);
}

TEST(MonthDataTest, ProgressCountsCompletedDaysOnly) {
    MonthData month;
    // Two of the six days are Completed, so the result is 2; a day whose reward was claimed does
    // not add to it.
    for (DayState state : {DayState::Completed, DayState::ClaimedReward, DayState::Completed,
                           DayState::InProgress, DayState::Normal, DayState::Locked}) {
        DayData day;
        day.state = state;
        month.days.push_back(day);
    }
    EXPECT_EQ(month.GetProgress(), 2);
}
