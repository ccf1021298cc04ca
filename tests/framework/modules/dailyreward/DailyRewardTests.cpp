/*
 * Tests the reward rules directly on DailyReward, with explicit local times in place of a running
 * app. CheckForReward decides whether a reward is due and marks it pending, ClaimReward hands out
 * the entry at the counter and records the time, and the setting's flags decide what happens at
 * the end of the list or after a missed day. A reward is due either on a new local date or after a
 * fixed number of seconds. Because dates depend on the time zone, the fixture controls TZ for each
 * test.
 */
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/os/Clock.h"
#include "engine/os/DateTime.h"
#include "framework/modules/dailyreward/DailyReward.h"

using namespace framework::modules::dailyreward;
using engine::os::Clock;
using engine::os::DateTime;
using engine::os::TimeSpan;

namespace {

// Builds a setting with one reward per id, in claim order; the fields not set here keep their
// defaults, under which a reward is due on each new local day.
std::shared_ptr<DailyRewardSetting> MakeSetting(std::vector<std::string> ids, bool repeatable = false,
                                                bool infinite = false) {
    auto setting = std::make_shared<DailyRewardSetting>();
    for (auto& id : ids) {
        DailyInfo info;
        info.RewardId = id;
        setting->Rewards.push_back(info);
    }
    setting->Repeatable = repeatable;
    setting->Infinite = infinite;
    return setting;
}

// Runs each test in a time zone of its own and puts the old one back.
class DailyRewardTest : public ::testing::Test {
protected:
    void SetUp() override {
        const char* old = std::getenv("TZ");
        // Copied at once, because the setenv call in UseZone may invalidate the pointer from
        // getenv. The optional keeps an unset TZ apart from one set to an empty string.
        _oldTz = old ? std::optional<std::string>(old) : std::nullopt;
        UseZone("UTC0");
    }
    void TearDown() override {
        // A variable that was not set before must be removed again, not left empty.
        if (_oldTz) {
            setenv("TZ", _oldTz->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        // DateTime has to be told to read the zone again once TZ is back, or later tests would go
        // on in this test's zone.
        DateTime::RefreshTimeZone();
        Clock::UseSystem();
    }
    // Sets TZ first and refreshes second; in the other order DateTime would pick up the previous
    // zone.
    static void UseZone(const char* zone) {
        setenv("TZ", zone, 1);
        DateTime::RefreshTimeZone();
    }
    // Claims a pending reward at a local moment.
    static std::string ClaimAt(DailyReward& reward, DateTime local) {
        // Marks a reward pending without asking whether one is due, so a test can claim at any
        // moment. ClaimReward alone would answer an empty string.
        reward.BroadcastNewReward();
        return reward.ClaimReward(local);
    }

private:
    std::optional<std::string> _oldTz;
};

} // namespace

// Claims on five days from a list of three, for each pair of flags. After r2 a plain list gives
// empty strings, a repeatable one wraps to r0 and an infinite one stays on r2. With both flags
// set, infinite wins.
TEST_F(DailyRewardTest, ClaimsWalkTheListByItsFlags) {
    struct Case {
        bool repeatable, infinite;
        std::vector<std::string> expected;
    };
    for (const Case& c :
         {Case{false, false, {"r0", "r1", "r2", "", ""}}, Case{true, false, {"r0", "r1", "r2", "r0", "r1"}},
          Case{false, true, {"r0", "r1", "r2", "r2", "r2"}},
          Case{true, true, {"r0", "r1", "r2", "r2", "r2"}}}) {
        // Names the failing pair in the output, such as "10" for repeatable without infinite.
        SCOPED_TRACE(std::to_string(c.repeatable) + std::to_string(c.infinite));
        DailyReward reward;
        reward.Configuration(MakeSetting({"r0", "r1", "r2"}, c.repeatable, c.infinite));
        std::vector<std::string> claimed;
        for (int day = 0; day < 5; ++day) {
            claimed.push_back(ClaimAt(reward, DateTime::Local(2027, 3, 10 + day, 9)));
        }
        EXPECT_EQ(claimed, c.expected);
    }
}

TEST_F(DailyRewardTest, AClaimNeedsASettingAndAPendingReward) {
    DailyReward reward;
    reward.BroadcastNewReward();
    EXPECT_EQ(reward.ClaimReward(DateTime::Local(2027, 3, 10, 9)), ""); // no setting
    // -1 stands for never claimed; the refused claim must leave it so, or the first real reward
    // would be held back.
    EXPECT_EQ(reward.UserData()->lastReceivedDay, -1);

    DailyReward idle;
    idle.Configuration(MakeSetting({"r0"}));
    // A setting alone is not enough: neither CheckForReward nor BroadcastNewReward has run, so the
    // counter stays at 0.
    EXPECT_EQ(idle.ClaimReward(DateTime::Local(2027, 3, 10, 9)), ""); // nothing pending
    EXPECT_EQ(idle.UserData()->currentDay, 0);

    // No rewards configured: the claim is spent and its time recorded.
    DailyReward empty;
    empty.Configuration(MakeSetting({}));
    DateTime at = DateTime::Local(2027, 3, 10, 9);
    EXPECT_EQ(ClaimAt(empty, at), "");
    EXPECT_EQ(empty.UserData()->lastReceivedDay, at.ToFileTime());
    EXPECT_FALSE(empty.HasReward());
    EXPECT_EQ(empty.UserData()->LastReceiveDay(), at);
}

// GetCurrentRewardIndex is not a plain read: while a reward is pending, each call moves the
// counter on and returns the new value, here 1 and then 2. The reward stays pending, so do not
// call it merely to look.
TEST_F(DailyRewardTest, CurrentRewardIndexAdvancesTheCounter) {
    DailyReward reward;
    reward.Configuration(MakeSetting({"r0", "r1", "r2"}));
    EXPECT_EQ(reward.GetCurrentRewardIndex(DateTime::Now()), -1); // nothing pending
    reward.BroadcastNewReward();
    EXPECT_EQ(reward.GetCurrentRewardIndex(DateTime::Now()), 1);
    EXPECT_EQ(reward.GetCurrentRewardIndex(DateTime::Now()), 2);
    EXPECT_TRUE(reward.HasReward());
}

TEST_F(DailyRewardTest, DurationUntilTheNextReward) {
    DailyReward daily;
    daily.Configuration(MakeSetting({"r0", "r1", "r2"}));
    EXPECT_EQ(daily.DurationBeforeRewardInSeconds(DateTime::Local(2027, 3, 10, 9)), 0); // never claimed
    ClaimAt(daily, DateTime::Local(2027, 3, 10, 23));
    // From 23:30 to midnight is 30 minutes, or 1800 seconds, however recent the claim was.
    EXPECT_EQ(daily.DurationBeforeRewardInSeconds(DateTime::Local(2027, 3, 10, 23, 30)), 1800);
    EXPECT_EQ(daily.DurationBeforeRewardInSeconds(DateTime::Local(2027, 3, 11, 8)), 0);

    auto fixed = MakeSetting({"r0", "r1", "r2"});
    fixed->EnableDailyOnNewDay = false;
    fixed->DurationForNextReceiveInSeconds = 3600;
    DailyReward timed;
    timed.Configuration(fixed);
    ClaimAt(timed, DateTime::Local(2027, 3, 10, 10));
    // Claimed at 10:00 with an interval of 3600 seconds, so the reward is due at 11:00 and half of
    // the wait is left.
    EXPECT_EQ(timed.DurationBeforeRewardInSeconds(DateTime::Local(2027, 3, 10, 10, 30)), 1800);
    // Half a second is left; the answer is in whole seconds with the fraction dropped.
    EXPECT_EQ(timed.DurationBeforeRewardInSeconds(DateTime::Local(2027, 3, 10, 10, 59, 59, 500)), 0);
    EXPECT_EQ(timed.DurationBeforeRewardInSeconds(DateTime::Local(2027, 3, 10, 11)), 0);
    // An hour overdue still gives 0, not a negative number.
    EXPECT_EQ(timed.DurationBeforeRewardInSeconds(DateTime::Local(2027, 3, 10, 12)), 0);

    DailyReward unset;
    // Without a setting there is nothing to wait for, and the answer is 0.
    EXPECT_EQ(unset.DurationBeforeRewardInSeconds(DateTime::Local(2027, 3, 10, 10)), 0);
}

TEST_F(DailyRewardTest, ARewardBecomesPendingOnTheNextLocalDay) {
    DailyReward reward;
    reward.Configuration(MakeSetting({"r0", "r1", "r2"}));
    int granted = 0;
    // The handler gets the very reward that raised the event, which the address check confirms.
    reward.SubscribeOnRewardGranted([&](IDailyReward& r) {
        EXPECT_EQ(&r, &reward);
        ++granted;
    });

    // Never claimed: pending at once, announced once.
    EXPECT_TRUE(reward.CheckForReward(DateTime::Local(2027, 3, 10, 9)));
    // Still true because the reward is pending, but the handler is not called a second time.
    EXPECT_TRUE(reward.CheckForReward(DateTime::Local(2027, 3, 10, 9)));
    EXPECT_EQ(granted, 1);
    EXPECT_EQ(reward.ClaimReward(DateTime::Local(2027, 3, 10, 9)), "r0");

    EXPECT_FALSE(reward.CheckForReward(DateTime::Local(2027, 3, 10, 23, 59, 59)));
    // Two seconds after the refused check the local date is new, so dates are compared, not spans
    // of 24 hours.
    EXPECT_TRUE(reward.CheckForReward(DateTime::Local(2027, 3, 11, 0, 0, 1)));
    EXPECT_EQ(granted, 2);
    EXPECT_EQ(reward.ClaimReward(DateTime::Local(2027, 3, 11, 0, 0, 1)), "r1");

    // A clock set back reports nothing.
    EXPECT_FALSE(reward.CheckForReward(DateTime::Local(2027, 3, 9, 12)));
    EXPECT_FALSE(DailyReward().CheckForReward(DateTime::Local(2027, 3, 9, 12))); // no setting
}

// Runs the same claims with and without the reset; only the claim after the gap may differ.
TEST_F(DailyRewardTest, MissingADayStartsTheListOverOnlyWhenConfigured) {
    for (bool reset : {false, true}) {
        SCOPED_TRACE(reset);
        auto setting = MakeSetting({"r0", "r1", "r2"});
        setting->MissOneDayReset = reset;
        DailyReward reward;
        reward.Configuration(setting);
        ASSERT_TRUE(reward.CheckForReward(DateTime::Local(2027, 3, 10, 20)));
        EXPECT_EQ(reward.ClaimReward(DateTime::Local(2027, 3, 10, 20)), "r0");
        // Just 12 hours after the first claim, but on the next date, so no day counts as missed.
        ASSERT_TRUE(reward.CheckForReward(DateTime::Local(2027, 3, 11, 8)));
        EXPECT_EQ(reward.ClaimReward(DateTime::Local(2027, 3, 11, 8)), "r1");
        // 12 March is missed.
        ASSERT_TRUE(reward.CheckForReward(DateTime::Local(2027, 3, 13, 0, 5)));
        // From the 11th to the 13th is two dates on, one more than allowed, so a reset returns to
        // r0. Without it the counter is still 2 and gives r2.
        EXPECT_EQ(reward.ClaimReward(DateTime::Local(2027, 3, 13, 0, 5)), reset ? "r0" : "r2");
    }
}

// With EnableDailyOnNewDay off, the date plays no part: the reward is due once the set seconds
// have passed since the last claim, and a missed reward is measured in whole intervals.
TEST_F(DailyRewardTest, WithAnIntervalTheRewardIsDueAfterItsSeconds) {
    auto setting = MakeSetting({"r0", "r1", "r2"});
    setting->EnableDailyOnNewDay = false;
    setting->DurationForNextReceiveInSeconds = 3600;
    setting->MissOneDayReset = true;
    DailyReward reward;
    reward.Configuration(setting);
    DateTime start = DateTime::Local(2027, 3, 10, 10);
    ASSERT_TRUE(reward.CheckForReward(start));
    EXPECT_EQ(reward.ClaimReward(start), "r0");
    EXPECT_DOUBLE_EQ(reward.CalculateTimePassed(start.AddMinutes(30)), 1800.0);
    // One second short is refused and exactly 3600 is accepted, so the limit itself counts as due.
    EXPECT_FALSE(reward.CheckForReward(start.AddSeconds(3599)));
    ASSERT_TRUE(reward.CheckForReward(start.AddSeconds(3600)));
    EXPECT_EQ(reward.ClaimReward(start.AddSeconds(3600)), "r1");
    // Two whole intervals without a claim: one reward was missed.
    ASSERT_TRUE(reward.CheckForReward(start.AddSeconds(3600 + 7200)));
    // 7200 seconds since the claim of r1 is 7200 / 3600 = 2 intervals, so the list starts over
    // instead of giving r2.
    EXPECT_EQ(reward.ClaimReward(start.AddSeconds(3600 + 7200)), "r0");
    // With no setting and no claim there is no time to measure from, and -1 says so.
    EXPECT_DOUBLE_EQ(DailyReward().CalculateTimePassed(start), -1.0);
}

TEST_F(DailyRewardTest, NothingIsPendingOnceTheListHasRunOut) {
    DailyReward reward;
    reward.Configuration(MakeSetting({"r0"}));
    ASSERT_TRUE(reward.CheckForReward(DateTime::Local(2027, 3, 10, 9)));
    EXPECT_EQ(reward.ClaimReward(DateTime::Local(2027, 3, 10, 9)), "r0");
    // The counter is 1 and the list has one entry, so a new day brings nothing.
    EXPECT_FALSE(reward.CheckForReward(DateTime::Local(2027, 3, 11, 9)));

    // A finished one-time list was started over by the missed-day reset and handed out again.
    for (bool daily : {true, false}) {
        SCOPED_TRACE(daily);
        auto setting = MakeSetting({"r0", "r1"});
        setting->MissOneDayReset = true;
        setting->EnableDailyOnNewDay = daily;
        setting->DurationForNextReceiveInSeconds = 3600;
        DailyReward finished;
        finished.Configuration(setting);
        EXPECT_EQ(ClaimAt(finished, DateTime::Local(2027, 3, 10, 9)), "r0");
        EXPECT_EQ(ClaimAt(finished, DateTime::Local(2027, 3, 11, 9)), "r1");
        // Three days after the last claim is a miss under both rules, by dates and by 3600-second
        // intervals, but a finished list must stay finished.
        EXPECT_FALSE(finished.CheckForReward(DateTime::Local(2027, 3, 14, 9)));
        // The counter stays at 2, the length of the list, which marks it as used up.
        EXPECT_EQ(finished.UserData()->currentDay, 2);
    }

    DailyReward none;
    none.Configuration(MakeSetting({}));
    EXPECT_FALSE(none.CheckForReward(DateTime::Local(2027, 3, 10, 9)));
}

TEST_F(DailyRewardTest, DaysFollowTheLocalZoneNotUtc) {
    UseZone("JST-9"); // UTC+9
    DailyReward reward;
    reward.Configuration(MakeSetting({"r0", "r1"}));
    DateTime claim = DateTime::Local(2027, 3, 10, 23, 30); // 14:30 UTC
    ASSERT_TRUE(reward.CheckForReward(claim));
    EXPECT_EQ(reward.ClaimReward(claim), "r0");
    // The moment is stored in UTC, so 23:30 at UTC+9 is kept as 14:30 on the same date.
    EXPECT_EQ(reward.UserData()->lastReceivedDay, DateTime::Utc(2027, 3, 10, 14, 30).ToFileTimeUtc());
    // 15 minutes to local midnight are 900 seconds; a count to UTC midnight would be far longer.
    EXPECT_EQ(reward.DurationBeforeRewardInSeconds(DateTime::Local(2027, 3, 10, 23, 45)), 900);
    // Past local midnight the UTC date is still the 10th.
    EXPECT_TRUE(reward.CheckForReward(DateTime::Local(2027, 3, 11, 0, 10)));

    // The saved claim is read in the zone the device is in now.
    UseZone("UTC0");
    // The stored moment has not changed, only its local reading: the claim made at 23:30 now reads
    // as 14:30.
    EXPECT_EQ(reward.UserData()->LastReceiveDay(), DateTime::Local(2027, 3, 10, 14, 30));
}

TEST_F(DailyRewardTest, DaylightSavingChangesCountRealSeconds) {
    UseZone("EST5EDT,M3.2.0,M11.1.0"); // clocks go forward on 14 March 2027 and back on 7 November
    DailyReward daily;
    daily.Configuration(MakeSetting({"r0", "r1", "r2"}));
    ClaimAt(daily, DateTime::Local(2027, 3, 14, 1));
    // 23 wall-clock hours to midnight, one of them skipped.
    EXPECT_EQ(daily.DurationBeforeRewardInSeconds(DateTime::Local(2027, 3, 14, 1)), 22 * 3600);
    // The 23-hour day still ends at midnight.
    EXPECT_FALSE(daily.CheckForReward(DateTime::Local(2027, 3, 14, 23, 59)));
    // Only 22.5 real hours after the claim, yet the date is new, so the reward is due.
    EXPECT_TRUE(daily.CheckForReward(DateTime::Local(2027, 3, 15, 0, 30)));

    DailyReward autumn;
    autumn.Configuration(MakeSetting({"r0", "r1", "r2"}));
    ClaimAt(autumn, DateTime::Local(2027, 11, 7, 0, 30));
    // 23.5 hours by the wall clock to midnight, plus the hour that is repeated, makes 24.5 hours
    // or 88200 seconds.
    EXPECT_EQ(autumn.DurationBeforeRewardInSeconds(DateTime::Local(2027, 11, 7, 0, 30)), 24 * 3600 + 1800);

    auto fixed = MakeSetting({"r0", "r1", "r2"});
    fixed->EnableDailyOnNewDay = false;
    fixed->DurationForNextReceiveInSeconds = 3600;
    DailyReward timed;
    timed.Configuration(fixed);
    ClaimAt(timed, DateTime::Local(2027, 3, 14, 1, 30));
    // 03:00 daylight time is half an hour after 01:30 standard time.
    EXPECT_EQ(timed.DurationBeforeRewardInSeconds(DateTime::Local(2027, 3, 14, 3)), 1800);
    EXPECT_FALSE(timed.CheckForReward(DateTime::Local(2027, 3, 14, 3)));
    // 03:30 daylight time is a full real hour after 01:30 standard time, so the 3600 seconds are
    // up.
    EXPECT_TRUE(timed.CheckForReward(DateTime::Local(2027, 3, 14, 3, 30)));
}
