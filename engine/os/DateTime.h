#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/os/TimeSpan.h"

namespace engine::os {

enum class DateTimeKind { Unspecified, Utc, Local };
enum class DateCulture : uint8_t; // DateFormat.h
enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

// A calendar moment in ticks of 100 ns since 0001-01-01 00:00:00 (proleptic Gregorian), with a
// kind. A Local value holds wall-clock ticks; conversions use the C library's time-zone rules
// (TZ), so call RefreshTimeZone() after changing TZ in a running process.
//
// Arithmetic and comparisons work on the ticks alone and ignore the kind, so adding a day to a
// local time keeps its wall-clock time across a daylight-saving change. Results outside
// MinValue..MaxValue are clamped, since callers treat "earliest" and "latest" as ordinary values.
class DateTime {
public:
    static constexpr int64_t MaxTicks = 3'155'378'975'999'999'999; // 9999-12-31 23:59:59.9999999
    static constexpr int64_t UnixEpochTicks = 621'355'968'000'000'000;
    static constexpr int64_t FileTimeEpochTicks = 504'911'232'000'000'000; // 1601-01-01

    // The device format, "MM/dd/yyyy HH:mm:ss": fixed rather than taken from the system locale, so
    // text stored in preferences reads back on any machine.
    static constexpr const char* DeviceFormat = "MM/dd/yyyy HH:mm:ss";

    constexpr DateTime() = default;
    constexpr explicit DateTime(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified)
        : _ticks(Clamp(ticks)), _kind(kind) {}
    // An invalid combination (month 13, February 30th...) gives MinValue with the kind.
    DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
             DateTimeKind kind);

    static DateTime Local(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                          int millisecond = 0);
    static DateTime Utc(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                        int millisecond = 0);
    static constexpr DateTime MinValue() { return DateTime(0); }
    static constexpr DateTime MaxValue() { return DateTime(MaxTicks); }

    // The current moment, through Clock (which tests can set).
    static DateTime Now();
    static DateTime UtcNow();
    static DateTime Today();

    static bool IsValid(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                        int millisecond = 0);
    static bool IsLeapYear(int year);
    static int DaysInMonth(int year, int month);
    // Re-reads TZ for the conversions below.
    static void RefreshTimeZone();

    constexpr int64_t Ticks() const { return _ticks; }
    constexpr DateTimeKind Kind() const { return _kind; }
    int Year() const;
    int Month() const;
    int Day() const;
    constexpr int Hour() const { return static_cast<int>((_ticks / TimeSpan::TicksPerHour) % 24); }
    constexpr int Minute() const { return static_cast<int>((_ticks / TimeSpan::TicksPerMinute) % 60); }
    constexpr int Second() const { return static_cast<int>((_ticks / TimeSpan::TicksPerSecond) % 60); }
    constexpr int Millisecond() const {
        return static_cast<int>((_ticks / TimeSpan::TicksPerMillisecond) % 1000);
    }
    DayOfWeek GetDayOfWeek() const;
    int DayOfYear() const;
    // Midnight at the start of this value's calendar day, same kind (for a local value: local midnight).
    constexpr DateTime Date() const { return DateTime(_ticks - _ticks % TimeSpan::TicksPerDay, _kind); }
    constexpr TimeSpan TimeOfDay() const { return TimeSpan(_ticks % TimeSpan::TicksPerDay); }

    DateTime Add(TimeSpan span) const { return AddTicks(span.Ticks()); }
    DateTime AddTicks(int64_t ticks) const;
    DateTime AddMilliseconds(double ms) const { return Add(TimeSpan::FromMilliseconds(ms)); }
    DateTime AddSeconds(double seconds) const { return Add(TimeSpan::FromSeconds(seconds)); }
    DateTime AddMinutes(double minutes) const { return Add(TimeSpan::FromMinutes(minutes)); }
    DateTime AddHours(double hours) const { return Add(TimeSpan::FromHours(hours)); }
    DateTime AddDays(double days) const { return Add(TimeSpan::FromDays(days)); }
    // Keeps the time of day; the day is clamped to the target month's length (Jan 31 + 1 month = Feb 28/29).
    DateTime AddMonths(int months) const;
    DateTime AddYears(int years) const { return AddMonths(years * 12); }

    DateTime SpecifyKind(DateTimeKind kind) const { return DateTime(_ticks, kind); }
    // Unspecified counts as local here, as for the file time below.
    DateTime ToUniversalTime() const;
    // Unspecified counts as UTC here.
    DateTime ToLocalTime() const;
    // The local zone's offset from UTC at this moment (local and unspecified values as wall-clock time).
    TimeSpan UtcOffset() const;

    // 100 ns intervals since 1601-01-01 UTC. ToFileTime converts local and unspecified values from
    // local time; ToFileTimeUtc converts only local values. Moments before 1601 give negative numbers.
    int64_t ToFileTime() const;
    int64_t ToFileTimeUtc() const;
    // Out-of-range file times are clamped.
    static DateTime FromFileTime(int64_t fileTime);    // a local value
    static DateTime FromFileTimeUtc(int64_t fileTime); // a UTC value

    // The device format (see DeviceFormat).
    std::string ToString() const;
    // A custom pattern such as "yyyy-MM-dd_HH-mm-ss" or "MMMM dd'th,'yyyy", with month and day
    // names in the culture's language (English by default); see FormatDateTime in DateFormat.h.
    std::string ToString(std::string_view pattern) const;
    std::string ToString(std::string_view pattern, DateCulture culture) const;
    // "yyyy-MM-ddTHH:mm:ss.fffffff" + "Z" (UTC), the zone offset "+hh:mm" (local) or nothing (unspecified).
    std::string ToInvariantString() const;

    // Device format: "M/d/yyyy H:mm[:ss]" or "M/d/yyyy"; the result has the given kind.
    static std::optional<DateTime> ParseDevice(std::string_view text,
                                               DateTimeKind kind = DateTimeKind::Local);
    // Invariant format; the fraction (1 to 7 digits), seconds and the time part are optional. A "Z"
    // suffix gives UTC, an offset gives the local time of that moment, none gives unspecified.
    static std::optional<DateTime> ParseInvariant(std::string_view text);
    // Either format (invariant first); device text reads as local.
    static std::optional<DateTime> Parse(std::string_view text);
    static bool TryParse(std::string_view text, DateTime& result);

    DateTime operator+(TimeSpan span) const { return Add(span); }
    DateTime operator-(TimeSpan span) const { return Add(-span); }
    TimeSpan operator-(DateTime other) const { return TimeSpan(_ticks - other._ticks); }
    DateTime& operator+=(TimeSpan span) { return *this = Add(span); }
    DateTime& operator-=(TimeSpan span) { return *this = Add(-span); }
    friend constexpr bool operator==(DateTime a, DateTime b) { return a._ticks == b._ticks; }
    friend constexpr auto operator<=>(DateTime a, DateTime b) { return a._ticks <=> b._ticks; }

private:
    static constexpr int64_t Clamp(int64_t ticks) {
        return ticks < 0 ? 0 : (ticks > MaxTicks ? MaxTicks : ticks);
    }
    int64_t _ticks = 0;
    DateTimeKind _kind = DateTimeKind::Unspecified;
};

} // namespace engine::os
