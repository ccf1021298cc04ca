/*
 * Converts between a count of 100 ns ticks since 0001-01-01 and calendar dates, time zones, file
 * times and text. Calendar fields come from two inverse day-number helpers, so reading a year
 * recomputes the whole date. Zone conversions go through the C library in whole seconds, with the
 * sub-second ticks added back, and depend on process-wide zone data that RefreshTimeZone reloads.
 * Sums saturate first and are then clamped by the tick constructor; the plain divisions rely on
 * stored ticks not being negative. Parsing collects the fields, checks them with IsValid and then
 * builds the value.
 */
#include "engine/os/DateTime.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <ctime>

#include "engine/os/Clock.h"

namespace engine::os {
namespace {

constexpr int64_t DaysTo1970 = 719'162; // from 0001-01-01

// Rounds toward negative infinity, where plain division rounds toward zero: FloorDiv(-1, 12) is
// -1, not 0. b must not be zero.
int64_t FloorDiv(int64_t a, int64_t b) {
    int64_t q = a / b;
    return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}

// Days since 1970-01-01 of a proleptic Gregorian date.
int64_t DaysFromCivil(int64_t y, int m, int d) {
    // Years start in March here, so January and February belong to the year before and a leap day
    // falls at the end. For 1970-01-01, y becomes 1969.
    y -= m <= 2;
    int64_t era = (y >= 0 ? y : y - 399) / 400;
    int64_t yoe = y - era * 400;
    // The division reproduces the 30/31-day pattern of months counted from March: March 1st gives
    // 0, January 1st (1530 + 2) / 5 = 306.
    int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // An era is 400 years, or 146097 days, and 719468 days separate 0000-03-01 from 1970-01-01.
    // For 1970-01-01: 4 * 146097 + 135080 - 719468 = 0.
    return era * 146097 + doe - 719468;
}

struct Civil {
    int year, month, day;
};

// The inverse of DaysFromCivil, through the same March-based years.
Civil CivilFromDays(int64_t z) {
    z += 719468;
    int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    int64_t doe = z - era * 146097;
    // Takes out the leap days before dividing by 365, so the last day of a leap year doesn't spill
    // into the next. Day 135080 of an era gives (135080 - 92 + 3 - 0) / 365 = 369.
    int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    int64_t y = yoe + era * 400;
    int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    int64_t mp = (5 * doy + 2) / 153;
    int d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    return {static_cast<int>(y + (m <= 2)), m, d};
}

Civil CivilOf(int64_t ticks) {
    return CivilFromDays(ticks / TimeSpan::TicksPerDay - DaysTo1970);
}

int64_t SaturatingAdd(int64_t a, int64_t b) {
    int64_t r;
    // Overflow needs both operands to have the same sign, so the sign of b alone tells which limit
    // was passed.
    if (__builtin_add_overflow(a, b, &r)) {
        return b > 0 ? INT64_MAX : INT64_MIN;
    }
    return r;
}

// The zone's offset, in ticks, at a UTC moment.
int64_t OffsetAtUtc(int64_t utcTicks) {
    // Rounded down, so half a second before 1970 is second -1 rather than second 0.
    time_t t = static_cast<time_t>(FloorDiv(utcTicks - DateTime::UnixEpochTicks, TimeSpan::TicksPerSecond));
    std::tm tm{};
    if (!localtime_r(&t, &tm)) {
        return 0;
    }
    return static_cast<int64_t>(tm.tm_gmtoff) * TimeSpan::TicksPerSecond;
}

// A wall-clock time to UTC ticks. A time in a spring-forward gap takes the offset before the change;
// an ambiguous time in the repeated hour takes whichever the C library picks.
int64_t LocalToUtc(int64_t localTicks) {
    Civil c = CivilOf(localTicks);
    int64_t timeOfDay = localTicks % TimeSpan::TicksPerDay;
    std::tm tm{};
    tm.tm_year = c.year - 1900;
    tm.tm_mon = c.month - 1;
    tm.tm_mday = c.day;
    tm.tm_hour = static_cast<int>(timeOfDay / TimeSpan::TicksPerHour);
    tm.tm_min = static_cast<int>(timeOfDay / TimeSpan::TicksPerMinute % 60);
    tm.tm_sec = static_cast<int>(timeOfDay / TimeSpan::TicksPerSecond % 60);
    tm.tm_isdst = -1;
    // A result of -1 is also the valid second 1969-12-31 23:59:59 UTC, so errno, cleared first,
    // tells a failure apart.
    errno = 0;
    time_t t = mktime(&tm);
    if (t == static_cast<time_t>(-1) && errno != 0) {
        return localTicks - OffsetAtUtc(localTicks);
    }
    return SaturatingAdd(DateTime::UnixEpochTicks + static_cast<int64_t>(t) * TimeSpan::TicksPerSecond,
                         localTicks % TimeSpan::TicksPerSecond);
}

// A small cursor over parse input.
struct Scanner {
    std::string_view text;
    size_t pos = 0;

    bool AtEnd() const { return pos >= text.size(); }
    bool Peek(char c) const { return !AtEnd() && text[pos] == c; }
    bool Take(char c) {
        if (Peek(c)) {
            ++pos;
            return true;
        }
        return false;
    }
    // Between minDigits and maxDigits decimal digits.
    bool Number(int minDigits, int maxDigits, int& value, int* digits = nullptr) {
        // On failure the output is untouched but pos may have moved, so callers give up instead of
        // trying another form. maxDigits must be small enough for an int; the callers here ask for
        // 7 at most.
        int n = 0;
        int v = 0;
        while (n < maxDigits && !AtEnd() && text[pos] >= '0' && text[pos] <= '9') {
            v = v * 10 + (text[pos] - '0');
            ++pos;
            ++n;
        }
        if (n < minDigits) {
            return false;
        }
        // A longer run of digits fails instead of leaving its tail for the next field: "123" read
        // with maxDigits 2 is refused.
        if (!AtEnd() && text[pos] >= '0' && text[pos] <= '9') {
            return false; // too many digits
        }
        value = v;
        if (digits) {
            *digits = n;
        }
        return true;
    }
    void SkipSpaces() {
        while (!AtEnd() && (text[pos] == ' ' || text[pos] == '\t')) {
            ++pos;
        }
    }
};

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\n' || s.front() == '\r')) {
        s.remove_prefix(1);
    }
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\n' || s.back() == '\r')) {
        s.remove_suffix(1);
    }
    return s;
}

} // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
                   DateTimeKind kind)
    : _kind(kind) {
    if (!IsValid(year, month, day, hour, minute, second, millisecond)) {
        return;
    }
    int64_t days = DaysFromCivil(year, month, day) + DaysTo1970;
    _ticks = days * TimeSpan::TicksPerDay + hour * TimeSpan::TicksPerHour +
             minute * TimeSpan::TicksPerMinute + second * TimeSpan::TicksPerSecond +
             millisecond * TimeSpan::TicksPerMillisecond;
}

DateTime DateTime::Local(int year, int month, int day, int hour, int minute, int second, int millisecond) {
    return DateTime(year, month, day, hour, minute, second, millisecond, DateTimeKind::Local);
}

DateTime DateTime::Utc(int year, int month, int day, int hour, int minute, int second, int millisecond) {
    return DateTime(year, month, day, hour, minute, second, millisecond, DateTimeKind::Utc);
}

DateTime DateTime::Now() {
    return Clock::Now();
}
DateTime DateTime::UtcNow() {
    return Clock::UtcNow();
}
DateTime DateTime::Today() {
    return Clock::Now().Date();
}

bool DateTime::IsLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DateTime::DaysInMonth(int year, int month) {
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) {
        return 0;
    }
    return month == 2 && IsLeapYear(year) ? 29 : days[month - 1];
}

// The year limits match the range 0 to MaxTicks, so valid fields need no clamping. A leap second,
// 60, is refused.
bool DateTime::IsValid(int year, int month, int day, int hour, int minute, int second, int millisecond) {
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
           day <= DaysInMonth(year, month) && hour >= 0 && hour < 24 && minute >= 0 && minute < 60 &&
           second >= 0 && second < 60 && millisecond >= 0 && millisecond < 1000;
}

// localtime_r need not reread TZ by itself, so without this call OffsetAtUtc could go on using the
// former zone.
void DateTime::RefreshTimeZone() {
    tzset();
}

int DateTime::Year() const {
    return CivilOf(_ticks).year;
}
int DateTime::Month() const {
    return CivilOf(_ticks).month;
}
int DateTime::Day() const {
    return CivilOf(_ticks).day;
}

// Day 0 gives (0 + 1) % 7 = 1, Monday; 1970-01-01 is day 719162, and 719163 % 7 = 4, Thursday.
DayOfWeek DateTime::GetDayOfWeek() const {
    // 0001-01-01 was a Monday.
    return static_cast<DayOfWeek>((_ticks / TimeSpan::TicksPerDay + 1) % 7);
}

int DateTime::DayOfYear() const {
    Civil c = CivilOf(_ticks);
    return static_cast<int>(DaysFromCivil(c.year, c.month, c.day) - DaysFromCivil(c.year, 1, 1)) + 1;
}

// Without the saturating step, a huge span could wrap round to a negative number and be clamped to
// the wrong end.
DateTime DateTime::AddTicks(int64_t ticks) const {
    return DateTime(SaturatingAdd(_ticks, ticks), _kind);
}

DateTime DateTime::AddMonths(int months) const {
    Civil c = CivilOf(_ticks);
    // Months counted from year 0, in 64 bits so that no int argument overflows. January 2024 minus
    // one month: 24288 + 0 - 1 = 24287, which is year 2023 with remainder 11, December.
    int64_t index = static_cast<int64_t>(c.year) * 12 + (c.month - 1) + months;
    int64_t year = FloorDiv(index, 12);
    int month = static_cast<int>(index - year * 12) + 1;
    if (year < 1) {
        return DateTime(0, _kind);
    }
    if (year > 9999) {
        return DateTime(MaxTicks, _kind);
    }
    // Going back doesn't undo this clamp: March 31st minus one month is February 28th or 29th, and
    // plus one month gives March 28th or 29th.
    int day = std::min(c.day, DaysInMonth(static_cast<int>(year), month));
    int64_t days = DaysFromCivil(year, month, day) + DaysTo1970;
    return DateTime(days * TimeSpan::TicksPerDay + _ticks % TimeSpan::TicksPerDay, _kind);
}

DateTime DateTime::ToUniversalTime() const {
    if (_kind == DateTimeKind::Utc) {
        return *this;
    }
    return DateTime(LocalToUtc(_ticks), DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const {
    if (_kind == DateTimeKind::Local) {
        return *this;
    }
    return DateTime(SaturatingAdd(_ticks, OffsetAtUtc(_ticks)), DateTimeKind::Local);
}

TimeSpan DateTime::UtcOffset() const {
    if (_kind == DateTimeKind::Utc) {
        return TimeSpan(OffsetAtUtc(_ticks));
    }
    // Uses the raw result of LocalToUtc: ToUniversalTime would clamp it, and near MinValue or
    // MaxValue the difference would no longer be the offset.
    return TimeSpan(_ticks - LocalToUtc(_ticks));
}

int64_t DateTime::ToFileTime() const {
    return ToUniversalTime().Ticks() - FileTimeEpochTicks;
}

int64_t DateTime::ToFileTimeUtc() const {
    DateTime utc = _kind == DateTimeKind::Local ? ToUniversalTime() : *this;
    return utc.Ticks() - FileTimeEpochTicks;
}

DateTime DateTime::FromFileTimeUtc(int64_t fileTime) {
    return DateTime(SaturatingAdd(fileTime, FileTimeEpochTicks), DateTimeKind::Utc);
}

DateTime DateTime::FromFileTime(int64_t fileTime) {
    return FromFileTimeUtc(fileTime).ToLocalTime();
}

std::string DateTime::ToString() const {
    Civil c = CivilOf(_ticks);
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%02d/%02d/%04d %02d:%02d:%02d", c.month, c.day, c.year, Hour(),
                  Minute(), Second());
    return buffer;
}

std::string DateTime::ToInvariantString() const {
    Civil c = CivilOf(_ticks);
    char buffer[48];
    int fraction = static_cast<int>(_ticks % TimeSpan::TicksPerSecond);
    int n = std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02dT%02d:%02d:%02d.%07d", c.year, c.month, c.day,
                          Hour(), Minute(), Second(), fraction);
    std::string text(buffer, n);
    if (_kind == DateTimeKind::Utc) {
        text += 'Z';
    } else if (_kind == DateTimeKind::Local) {
        int64_t minutes = UtcOffset().Ticks() / TimeSpan::TicksPerMinute;
        // The sign is taken before the split into hours and minutes: -30 minutes would divide to 0
        // hours and lose it, where this gives "-00:30".
        char sign = minutes < 0 ? '-' : '+';
        minutes = minutes < 0 ? -minutes : minutes;
        std::snprintf(buffer, sizeof buffer, "%c%02d:%02d", sign, static_cast<int>(minutes / 60),
                      static_cast<int>(minutes % 60));
        text += buffer;
    }
    return text;
}

std::optional<DateTime> DateTime::ParseDevice(std::string_view text, DateTimeKind kind) {
    Scanner s{Trim(text)};
    int month = 0, day = 0, year = 0, hour = 0, minute = 0, second = 0;
    if (!s.Number(1, 2, month) || !s.Take('/') || !s.Number(1, 2, day) || !s.Take('/') ||
        !s.Number(4, 4, year)) {
        return std::nullopt;
    }
    if (!s.AtEnd()) {
        size_t before = s.pos;
        s.SkipSpaces();
        if (s.pos == before || !s.Number(1, 2, hour) || !s.Take(':') || !s.Number(2, 2, minute)) {
            return std::nullopt;
        }
        if (s.Take(':') && !s.Number(2, 2, second)) {
            return std::nullopt;
        }
    }
    if (!s.AtEnd() || !IsValid(year, month, day, hour, minute, second)) {
        return std::nullopt;
    }
    return DateTime(year, month, day, hour, minute, second, 0, kind);
}

std::optional<DateTime> DateTime::ParseInvariant(std::string_view text) {
    Scanner s{Trim(text)};
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    int64_t fraction = 0;
    if (!s.Number(4, 4, year) || !s.Take('-') || !s.Number(2, 2, month) || !s.Take('-') ||
        !s.Number(2, 2, day)) {
        return std::nullopt;
    }
    if (s.Take('T')) {
        if (!s.Number(2, 2, hour) || !s.Take(':') || !s.Number(2, 2, minute)) {
            return std::nullopt;
        }
        if (s.Take(':')) {
            if (!s.Number(2, 2, second)) {
                return std::nullopt;
            }
            if (s.Take('.')) {
                int value = 0, digits = 0;
                if (!s.Number(1, 7, value, &digits)) {
                    return std::nullopt;
                }
                fraction = value;
                // Scales the digits to ticks: ".5" is 5 with one digit and grows to 5,000,000,
                // while ".05" is 5 with two digits and becomes 500,000.
                for (int i = digits; i < 7; ++i) {
                    fraction *= 10;
                }
            }
        }
    }
    // Must come before the value is built, since the constructor would quietly turn bad fields
    // into MinValue.
    if (!IsValid(year, month, day, hour, minute, second)) {
        return std::nullopt;
    }
    int64_t wall =
        DateTime(year, month, day, hour, minute, second, 0, DateTimeKind::Unspecified).Ticks() + fraction;
    if (s.AtEnd()) {
        return DateTime(wall, DateTimeKind::Unspecified);
    }
    if (s.Take('Z')) {
        return s.AtEnd() ? std::optional(DateTime(wall, DateTimeKind::Utc)) : std::nullopt;
    }
    bool negative = s.Peek('-');
    if (!s.Take('+') && !s.Take('-')) {
        return std::nullopt;
    }
    int offsetHours = 0, offsetMinutes = 0;
    if (!s.Number(2, 2, offsetHours) || !s.Take(':') || !s.Number(2, 2, offsetMinutes) || !s.AtEnd() ||
        offsetHours > 14 || offsetMinutes > 59) {
        return std::nullopt;
    }
    int64_t offset = offsetHours * TimeSpan::TicksPerHour + offsetMinutes * TimeSpan::TicksPerMinute;
    // UTC is the wall time minus the offset: 00:00 at +07:00 is 17:00 UTC on the day before.
    return DateTime(wall - (negative ? -offset : offset), DateTimeKind::Utc).ToLocalTime();
}

// No text fits both formats: the invariant one needs four digits at the start, the device one
// accepts two at most.
std::optional<DateTime> DateTime::Parse(std::string_view text) {
    if (auto invariant = ParseInvariant(text)) {
        return invariant;
    }
    return ParseDevice(text);
}

// On failure, result keeps its old value.
bool DateTime::TryParse(std::string_view text, DateTime& result) {
    auto parsed = Parse(text);
    if (parsed) {
        result = *parsed;
    }
    return parsed.has_value();
}

} // namespace engine::os
