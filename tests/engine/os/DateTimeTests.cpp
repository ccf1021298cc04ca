/*
 * Checks dates, time spans and the replaceable clock: calendar fields, arithmetic, file times,
 * zone conversion and text forms. A date is a count of 100 ns ticks plus a kind (UTC, local or
 * unspecified), and the kind steers conversion and printing. Tests whose result depends on the
 * zone use a fixture that sets TZ, refreshes the zone and afterwards restores both zone and clock.
 * Kinds are asserted separately from values where they matter.
 */
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "engine/os/Clock.h"
#include "engine/os/DateTime.h"

using engine::os::Clock;
using engine::os::DateTime;
using engine::os::DateTimeKind;
using engine::os::DayOfWeek;
using engine::os::TimeSpan;

namespace engine::os {
// GoogleTest finds PrintTo through the argument's namespace, so both overloads have to live in
// engine::os. They make failed comparisons print readable times.
void PrintTo(const DateTime& t, std::ostream* out) {
    *out << t.ToInvariantString();
}
void PrintTo(const TimeSpan& t, std::ostream* out) {
    *out << t.ToString();
}
} // namespace engine::os

namespace {

// Sets TZ for one test and puts the old value back.
class DateTimeZoneTest : public ::testing::Test {
protected:
    // A named zone, or the same rules as a POSIX TZ string where the zone database is not installed.
    void UseZone(const std::string& zone) {
        // In a POSIX TZ string the offset counts hours west of Greenwich, so EST5 is UTC-5 and
        // CET-1 is UTC+1. M3.2.0 means the second Sunday of March and week 5 means the last one;
        // the change comes at 02:00 unless a time such as /3 is given.
        static const std::map<std::string, std::string> rules = {
            {"America/New_York", "EST5EDT,M3.2.0,M11.1.0"},
            {"Europe/Berlin", "CET-1CEST,M3.5.0,M10.5.0/3"},
        };
        // The C library can treat an unknown zone name as UTC without reporting an error, so the
        // file is looked for first.
        bool installed = std::filesystem::exists("/usr/share/zoneinfo/" + zone);
        // The table is consulted only when the zone is not installed. There, at() throws for a
        // name it lacks, so a new zone in a test needs an entry above.
        setenv("TZ", installed ? zone.c_str() : rules.at(zone).c_str(), 1);
        // Has to come after setenv so that the refresh picks up the new value.
        DateTime::RefreshTimeZone();
    }
    // The value is copied because a later setenv may invalidate the pointer from getenv. An unset
    // variable is kept apart from one set to an empty text, as the two are restored differently.
    void SetUp() override {
        const char* old = std::getenv("TZ");
        _oldTz = old ? std::optional<std::string>(old) : std::nullopt;
    }
    // GoogleTest runs this even after a failed assertion has ended the test early. TZ and the
    // clock are shared by the whole process, so leaving either changed would affect later tests.
    void TearDown() override {
        if (_oldTz) {
            setenv("TZ", _oldTz->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        DateTime::RefreshTimeZone();
        Clock::UseSystem();
    }

private:
    std::optional<std::string> _oldTz;
};

} // namespace

TEST(DateTimeTest, CalendarFieldsRoundTripThroughTicks) {
    struct Case {
        int y, mo, d, h, mi, s, ms;
    };
    // Covers both ends of the range, the Unix epoch, the leap day of a century year and the last
    // day of a leap year.
    for (Case c :
         {Case{1, 1, 1, 0, 0, 0, 0}, Case{1970, 1, 1, 0, 0, 0, 0}, Case{2000, 2, 29, 23, 59, 59, 999},
          Case{2024, 12, 31, 12, 30, 15, 250}, Case{9999, 12, 31, 23, 59, 59, 999}}) {
        DateTime t(c.y, c.mo, c.d, c.h, c.mi, c.s, c.ms, DateTimeKind::Utc);
        SCOPED_TRACE(t.ToInvariantString());
        EXPECT_EQ(t.Year(), c.y);
        EXPECT_EQ(t.Month(), c.mo);
        EXPECT_EQ(t.Day(), c.d);
        EXPECT_EQ(t.Hour(), c.h);
        EXPECT_EQ(t.Minute(), c.mi);
        EXPECT_EQ(t.Second(), c.s);
        EXPECT_EQ(t.Millisecond(), c.ms);
    }
    EXPECT_EQ(DateTime::Utc(1970, 1, 1).Ticks(), DateTime::UnixEpochTicks);
    EXPECT_EQ(DateTime::Utc(1970, 1, 1).GetDayOfWeek(), DayOfWeek::Thursday);
    EXPECT_EQ(DateTime::Utc(2024, 12, 31).DayOfYear(), 366);
    // Milliseconds reach only .999, which leaves 9999 ticks of 100 ns up to the very last
    // representable one.
    EXPECT_EQ(DateTime(9999, 12, 31, 23, 59, 59, 999, DateTimeKind::Utc).AddTicks(9999).Ticks(),
              DateTime::MaxTicks);
}

// An impossible date does not throw; it becomes MinValue, so the caller cannot tell it from a real
// earliest date. 1900 is divisible by 100 but not by 400 and has no 29 February, whereas 2000 has
// one. Hour 24 is refused as well.
TEST(DateTimeTest, InvalidDatesGiveMinValue) {
    EXPECT_EQ(DateTime::Utc(2023, 2, 29), DateTime::MinValue());
    EXPECT_EQ(DateTime::Utc(1900, 2, 29), DateTime::MinValue());
    EXPECT_EQ(DateTime::Utc(2026, 13, 1), DateTime::MinValue());
    EXPECT_EQ(DateTime::Utc(2026, 4, 31), DateTime::MinValue());
    EXPECT_EQ(DateTime::Utc(2026, 1, 1, 24), DateTime::MinValue());
    EXPECT_NE(DateTime::Utc(2000, 2, 29), DateTime::MinValue());
}

TEST(DateTimeTest, ArithmeticClampsAndKeepsKind) {
    DateTime t = DateTime::Local(2024, 1, 31, 10, 0, 0);
    // A day that the target month lacks is cut to that month's last day: 31 January plus one month
    // is 29 February in 2024, and minus two months is 30 November.
    EXPECT_EQ(t.AddMonths(1), DateTime::Local(2024, 2, 29, 10, 0, 0));
    EXPECT_EQ(t.AddMonths(-2), DateTime::Local(2023, 11, 30, 10, 0, 0));
    // The first step gives 31 January 2025, and only the second cuts the day, to 28.
    EXPECT_EQ(t.AddYears(1).AddMonths(1), DateTime::Local(2025, 2, 28, 10, 0, 0));
    // Fractions count: 1.5 days are 36 hours, from 10:00 on 31 January to 22:00 on 1 February.
    EXPECT_EQ(t.AddDays(1.5), DateTime::Local(2024, 2, 1, 22, 0, 0));
    EXPECT_EQ(t.AddMinutes(-90).Kind(), DateTimeKind::Local);
    EXPECT_EQ((t.AddHours(26) - t).TotalHours(), 26.0);
    EXPECT_LT(t, t.AddTicks(1));
    EXPECT_EQ(t.Date(), DateTime::Local(2024, 1, 31));
    EXPECT_EQ(t.TimeOfDay(), TimeSpan(10, 0, 0));
    // Earliest and latest are ordinary values: stepping past them stays on them.
    EXPECT_EQ(DateTime::MinValue().AddSeconds(-1), DateTime::MinValue());
    EXPECT_EQ(DateTime::MaxValue().AddDays(1), DateTime::MaxValue());
    EXPECT_EQ(DateTime::MinValue().AddMonths(-1), DateTime::MinValue());
    // MinValue is 1 January of year 1: 719162 days to 1970 and 20454 more to 2026.
    EXPECT_EQ((DateTime::Utc(2026, 1, 1) - DateTime::MinValue()).Days(), 739616);
}

TEST(DateTimeTest, FileTimeOfTheUnixEpoch) {
    // File times count 100 ns steps from 1 January 1601 UTC. The Unix epoch is 134774 days later,
    // and one day is 864000000000 steps.
    const int64_t epochFileTime = 116444736000000000;
    EXPECT_EQ(DateTime::Utc(1970, 1, 1).ToFileTimeUtc(), epochFileTime);
    EXPECT_EQ(DateTime::Utc(1601, 1, 1).ToFileTimeUtc(), 0);
    DateTime back = DateTime::FromFileTimeUtc(epochFileTime);
    EXPECT_EQ(back, DateTime::Utc(1970, 1, 1));
    EXPECT_EQ(back.Kind(), DateTimeKind::Utc);
    // Negative file times reach back before 1601. At the other end, adding the ticks of 1601 to
    // INT64_MAX would overflow, so the result has to stop at MaxValue.
    EXPECT_EQ(DateTime::FromFileTimeUtc(-1), DateTime::Utc(1601, 1, 1).AddTicks(-1));
    EXPECT_EQ(DateTime::FromFileTimeUtc(INT64_MAX), DateTime::MaxValue());
}

TEST_F(DateTimeZoneTest, FileTimesConvertThroughTheLocalZone) {
    UseZone("Europe/Berlin");
    const int64_t epochFileTime = 116444736000000000;
    DateTime local = DateTime::FromFileTime(epochFileTime);
    EXPECT_EQ(local.Kind(), DateTimeKind::Local);
    // Berlin is one hour ahead of UTC in January, so the epoch reads 01:00 there.
    EXPECT_EQ(local, DateTime::Local(1970, 1, 1, 1, 0, 0));
    EXPECT_EQ(local.ToFileTime(), epochFileTime);
    EXPECT_EQ(local.ToFileTimeUtc(), epochFileTime);
    // Unspecified counts as local for ToFileTime and as UTC for ToFileTimeUtc.
    DateTime unspecified = local.SpecifyKind(DateTimeKind::Unspecified);
    EXPECT_EQ(unspecified.ToFileTime(), epochFileTime);
    // 01:00 taken as UTC is one hour after the epoch, hence the extra hour.
    EXPECT_EQ(unspecified.ToFileTimeUtc(), epochFileTime + TimeSpan(1, 0, 0).Ticks());
    // A file time taken in summer reads back in summer time.
    DateTime summer = DateTime::Local(2026, 7, 1, 12, 0, 0);
    EXPECT_EQ(DateTime::FromFileTime(summer.ToFileTime()), summer);
    // In July Berlin is two hours ahead, so local noon is stored as 10:00 UTC.
    EXPECT_EQ(DateTime::FromFileTimeUtc(summer.ToFileTime()), DateTime::Utc(2026, 7, 1, 10, 0, 0));
}

TEST_F(DateTimeZoneTest, ConversionsFollowDaylightSavingChanges) {
    struct Case {
        const char* zone;
        DateTime utc;
        DateTime local;
    };
    // New York springs forward on 2026-03-08 02:00 and falls back on 2026-11-01 02:00;
    // Berlin on 2026-03-29 02:00 and 2026-10-25 03:00.
    const Case cases[] = {
        {"America/New_York", DateTime::Utc(2026, 3, 8, 6, 59, 59), DateTime::Local(2026, 3, 8, 1, 59, 59)},
        {"America/New_York", DateTime::Utc(2026, 3, 8, 7, 0, 0), DateTime::Local(2026, 3, 8, 3, 0, 0)},
        {"America/New_York", DateTime::Utc(2026, 11, 1, 4, 59, 59), DateTime::Local(2026, 11, 1, 0, 59, 59)},
        {"America/New_York", DateTime::Utc(2026, 11, 1, 7, 0, 0), DateTime::Local(2026, 11, 1, 2, 0, 0)},
        {"Europe/Berlin", DateTime::Utc(2026, 3, 29, 0, 59, 59), DateTime::Local(2026, 3, 29, 1, 59, 59)},
        {"Europe/Berlin", DateTime::Utc(2026, 3, 29, 1, 0, 0), DateTime::Local(2026, 3, 29, 3, 0, 0)},
        {"Europe/Berlin", DateTime::Utc(2026, 10, 24, 23, 59, 59), DateTime::Local(2026, 10, 25, 1, 59, 59)},
        {"Europe/Berlin", DateTime::Utc(2026, 10, 25, 2, 0, 0), DateTime::Local(2026, 10, 25, 3, 0, 0)},
        {"Europe/Berlin", DateTime::Utc(2026, 1, 15, 12, 0, 0), DateTime::Local(2026, 1, 15, 13, 0, 0)},
    };
    // The pairs around a change sit one second before it and at or just past it: in New York
    // 06:59:59 UTC is 01:59:59, and one second later the wall clock shows 03:00:00. None of the
    // local times lies in a skipped or repeated hour, so converting back must give exactly the
    // starting moment. Switching zones inside the loop also exercises the refresh.
    for (const Case& c : cases) {
        UseZone(c.zone);
        SCOPED_TRACE(std::string(c.zone) + " " + c.utc.ToInvariantString());
        DateTime local = c.utc.ToLocalTime();
        EXPECT_EQ(local, c.local);
        EXPECT_EQ(local.Kind(), DateTimeKind::Local);
        EXPECT_EQ(local.ToUniversalTime(), c.utc);
        EXPECT_EQ(local.ToUniversalTime().Kind(), DateTimeKind::Utc);
    }
    // The repeated hour: two moments an hour apart show the same wall-clock time.
    UseZone("America/New_York");
    // 05:30 UTC is still four hours ahead of local time, 06:30 already five. Only this direction
    // is checked, as 01:30 alone does not say which of the two moments is meant.
    EXPECT_EQ(DateTime::Utc(2026, 11, 1, 5, 30, 0).ToLocalTime(), DateTime::Local(2026, 11, 1, 1, 30, 0));
    EXPECT_EQ(DateTime::Utc(2026, 11, 1, 6, 30, 0).ToLocalTime(), DateTime::Local(2026, 11, 1, 1, 30, 0));
    // The offset is local time minus UTC, so it is negative west of Greenwich.
    EXPECT_EQ(DateTime::Local(2026, 1, 15, 12, 0, 0).UtcOffset(), TimeSpan(-5, 0, 0));
    EXPECT_EQ(DateTime::Local(2026, 7, 15, 12, 0, 0).UtcOffset(), TimeSpan(-4, 0, 0));
    // A wall-clock time that the change skips is read with the offset before the change.
    EXPECT_EQ(DateTime::Local(2026, 3, 8, 2, 30, 0).ToUniversalTime(), DateTime::Utc(2026, 3, 8, 7, 30, 0));
}

TEST_F(DateTimeZoneTest, LocalMidnightAcrossADaylightSavingChange) {
    UseZone("America/New_York");
    DateTime afternoon = DateTime::Local(2026, 3, 8, 15, 0, 0);
    DateTime midnight = afternoon.Date();
    DateTime nextMidnight = midnight.AddDays(1);
    EXPECT_EQ(midnight, DateTime::Local(2026, 3, 8));
    EXPECT_EQ(midnight.Kind(), DateTimeKind::Local);
    // The first midnight is still at UTC-5 and the next one at UTC-4, so the UTC hours differ
    // although both read 00:00 locally.
    EXPECT_EQ(midnight.ToUniversalTime(), DateTime::Utc(2026, 3, 8, 5, 0, 0));
    EXPECT_EQ(nextMidnight.ToUniversalTime(), DateTime::Utc(2026, 3, 9, 4, 0, 0));
    // The day of the change is 23 real hours long, though 24 on the wall clock.
    EXPECT_EQ(nextMidnight - midnight, TimeSpan(24, 0, 0));
    // File times are based on UTC, so their difference is elapsed time: from 05:00 on the 8th to
    // 04:00 on the 9th.
    EXPECT_EQ(TimeSpan(nextMidnight.ToFileTime() - midnight.ToFileTime()), TimeSpan(23, 0, 0));
}

TEST(DateTimeTest, DeviceFormat) {
    DateTime t = DateTime::Local(2026, 3, 8, 14, 5, 9);
    // Month first, with two digits for each part and a 24-hour clock.
    EXPECT_EQ(t.ToString(), "03/08/2026 14:05:09");
    auto back = DateTime::ParseDevice(t.ToString());
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, t);
    EXPECT_EQ(back->Kind(), DateTimeKind::Local);
    // Reading is looser than writing: month, day and hour may have one digit, and the seconds may
    // be left out. The next line also drops the time and adds outer spaces.
    EXPECT_EQ(DateTime::ParseDevice("3/8/2026 2:05"), DateTime::Local(2026, 3, 8, 2, 5, 0));
    EXPECT_EQ(DateTime::ParseDevice(" 12/31/1999 "), DateTime::Local(1999, 12, 31));
    EXPECT_EQ(DateTime::ParseDevice("03/08/2026 14:05:09", DateTimeKind::Utc)->Kind(), DateTimeKind::Utc);
    // Sub-second ticks are not part of the device text.
    EXPECT_EQ(DateTime::ParseDevice(t.AddMilliseconds(700).ToString()), t);
}

TEST(DateTimeTest, InvariantFormat) {
    DateTime utc = DateTime::Utc(2026, 3, 8, 7, 0, 0).AddTicks(1234567);
    // Seven fraction digits hold single ticks, so this form loses nothing. The ending carries the
    // kind: Z for UTC, nothing for unspecified, an offset for local.
    EXPECT_EQ(utc.ToInvariantString(), "2026-03-08T07:00:00.1234567Z");
    EXPECT_EQ(DateTime::ParseInvariant(utc.ToInvariantString()), utc);
    EXPECT_EQ(DateTime::ParseInvariant(utc.ToInvariantString())->Kind(), DateTimeKind::Utc);
    DateTime plain = DateTime(utc.Ticks());
    EXPECT_EQ(plain.ToInvariantString(), "2026-03-08T07:00:00.1234567");
    EXPECT_EQ(DateTime::ParseInvariant(plain.ToInvariantString())->Kind(), DateTimeKind::Unspecified);
    // The digits are a decimal fraction, not a count of ticks: .5 is half a second, or 5000000
    // ticks.
    EXPECT_EQ(DateTime::ParseInvariant("2026-01-01T00:00:00.5Z")->Ticks(),
              DateTime::Utc(2026, 1, 1).Ticks() + 5'000'000);
    EXPECT_EQ(DateTime::ParseInvariant("2026-01-01"), DateTime::Utc(2026, 1, 1));
    EXPECT_EQ(DateTime::ParseInvariant("2026-01-01T10:30")->Minute(), 30);
}

TEST_F(DateTimeZoneTest, InvariantFormatOfLocalTimesCarriesTheOffset) {
    UseZone("America/New_York");
    DateTime summer = DateTime::Local(2026, 7, 1, 12, 0, 0);
    // New York is at UTC-4 in July; the time is written as local with that offset, not converted
    // to UTC.
    EXPECT_EQ(summer.ToInvariantString(), "2026-07-01T12:00:00.0000000-04:00");
    auto back = DateTime::ParseInvariant(summer.ToInvariantString());
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, summer);
    EXPECT_EQ(back->Kind(), DateTimeKind::Local);
    // Another zone's offset names the same moment, shown in local time.
    EXPECT_EQ(DateTime::ParseInvariant("2026-07-01T18:00:00+02:00"), summer);
}

TEST(DateTimeTest, ParseRejectsGarbage) {
    // Among the rules broken here: month 13, 30 February, hour 24, text after the value, a
    // two-digit year, a one-digit minute, no space before the time, an hour without minutes, eight
    // fraction digits and a one-digit offset hour.
    for (const char* text : {"", "garbage", "13/01/2026 00:00:00", "02/30/2026 00:00:00",
                             "01/01/2026 24:00:00", "01/01/2026 10:00:00 extra", "1/1/26", "01/01/2026 10:7",
                             "01/01/202610:00", "2026-02-30", "2026-01-01T10", "2026-01-01T10:00:00.12345678",
                             "2026-01-01T10:00:00+2:00", "2026-01-01T10:00:00Zjunk", "2026/01/01"}) {
        SCOPED_TRACE(text);
        // Set to a known date anew for each text, so a partial write by a failed parse would be
        // noticed.
        DateTime result = DateTime::Utc(2000, 1, 1);
        EXPECT_FALSE(DateTime::TryParse(text, result));
        EXPECT_EQ(result, DateTime::Utc(2000, 1, 1)); // untouched
    }
    DateTime result;
    // TryParse accepts both the invariant and the device form.
    EXPECT_TRUE(DateTime::TryParse("2026-01-01T10:00:00Z", result));
    EXPECT_TRUE(DateTime::TryParse("01/01/2026 10:00:00", result));
}

TEST_F(DateTimeZoneTest, ManualClockDrivesNow) {
    UseZone("Europe/Berlin");
    // Half an hour before Berlin's spring change, which falls at 01:00 UTC. Advancing one hour
    // therefore moves the wall clock by two, from 01:30 to 03:30.
    Clock::SetManual(DateTime::Utc(2026, 3, 29, 0, 30, 0));
    EXPECT_TRUE(Clock::IsManual());
    EXPECT_EQ(DateTime::UtcNow(), DateTime::Utc(2026, 3, 29, 0, 30, 0));
    EXPECT_EQ(DateTime::Now(), DateTime::Local(2026, 3, 29, 1, 30, 0));
    Clock::Advance(TimeSpan(1, 0, 0));
    EXPECT_EQ(DateTime::Now(), DateTime::Local(2026, 3, 29, 3, 30, 0)); // over the change
    EXPECT_EQ(DateTime::Today(), DateTime::Local(2026, 3, 29));
    // A local moment given to the clock is taken as local time.
    Clock::SetManual(DateTime::Local(2026, 7, 1, 12, 0, 0));
    // Noon in Berlin's summer time is 10:00 UTC.
    EXPECT_EQ(DateTime::UtcNow(), DateTime::Utc(2026, 7, 1, 10, 0, 0));

    Clock::UseSystem();
    EXPECT_FALSE(Clock::IsManual());
    auto system = std::chrono::system_clock::now().time_since_epoch();
    // Nanoseconds divided by 100 are ticks; the epoch constant moves the start from 1970 to year
    // 1.
    int64_t systemTicks =
        DateTime::UnixEpochTicks + std::chrono::duration_cast<std::chrono::nanoseconds>(system).count() / 100;
    // The two clock reads happen at different moments, so they may differ by up to a minute;
    // Duration drops the sign.
    EXPECT_LT((DateTime::UtcNow() - DateTime(systemTicks)).Duration(), TimeSpan(0, 1, 0));
}

TEST(TimeSpanTest, PartsAndTotals) {
    // The five arguments are days, hours, minutes, seconds and milliseconds: 86400 + 7200 + 180 +
    // 4.005 = 93784.005 seconds.
    TimeSpan span(1, 2, 3, 4, 5);
    EXPECT_EQ(span.Days(), 1);
    EXPECT_EQ(span.Hours(), 2);
    EXPECT_EQ(span.Minutes(), 3);
    EXPECT_EQ(span.Seconds(), 4);
    EXPECT_EQ(span.Milliseconds(), 5);
    EXPECT_DOUBLE_EQ(span.TotalSeconds(), 93784.005);
    EXPECT_EQ(span.ToString(), "1.02:03:04.0050000");

    // Parts of a negative span carry its sign; totals are the whole span.
    TimeSpan back = -TimeSpan::FromMinutes(90);
    EXPECT_EQ(back.Hours(), -1);
    EXPECT_EQ(back.Minutes(), -30);
    EXPECT_DOUBLE_EQ(back.TotalMinutes(), -90.0);
    // With no days and no fraction, both parts are left out of the text, and the sign appears once
    // in front.
    EXPECT_EQ(back.ToString(), "-01:30:00");

    EXPECT_EQ(TimeSpan::FromSeconds(1.5).Ticks(), 15'000'000);
    EXPECT_EQ(TimeSpan::FromHours(1), TimeSpan(1, 0, 0));
    // Converting a double this large to an integer is undefined in C++, so the range has to be
    // checked before the cast; the result stops at the nearest end.
    EXPECT_EQ(TimeSpan::FromDays(1e300), TimeSpan::MaxValue());
    EXPECT_EQ(TimeSpan::FromDays(-1e300), TimeSpan::MinValue());
    // Parts beyond their range carry over: 75 minutes become 1 hour and 15 minutes.
    EXPECT_EQ(TimeSpan(0, 75, 0).Hours(), 1);
    EXPECT_EQ(TimeSpan(0, 75, 0).Minutes(), 15);
    // The lowest 64-bit value has no positive counterpart, so printing by negating first would not
    // work for a span that holds it.
    EXPECT_EQ(TimeSpan::MinValue().ToString().front(), '-');
}
