#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/os/DateTime.h"

namespace engine::os {

// The languages the game ships, for month and day names and the AM/PM designators.
enum class DateCulture : uint8_t { English, Vietnamese, Chinese };

// A language name ("English", "Vietnamese", "Chinese", "ChineseSimplified"...) or a locale code
// ("en-US", "vi_VN", "zh-Hans-CN"...); English for anything else.
DateCulture DateCultureFromName(std::string_view name);

// Month 1-12; empty text outside that range.
std::string_view MonthName(int month, DateCulture culture);
std::string_view AbbreviatedMonthName(int month, DateCulture culture);
std::string_view DayName(DayOfWeek day, DateCulture culture);
std::string_view AbbreviatedDayName(DayOfWeek day, DateCulture culture);
std::string_view AmDesignator(DateCulture culture);
std::string_view PmDesignator(DateCulture culture);

// Formats with a custom pattern. Specifiers (a run of one letter):
//   d dd        day of month, 1-31 / 01-31;     ddd dddd   day name, abbreviated / full
//   M MM        month, 1-12 / 01-12;            MMM MMMM   month name, abbreviated / full
//   y yy        year % 100, unpadded / two digits;  yyy... year padded to the run's length
//   h hh, H HH  hour on the 12-hour / 24-hour clock, unpadded / two digits
//   m mm, s ss  minute, second, unpadded / two digits
//   f...        the fraction of a second to as many digits as the run (1-7)
//   F...        the same without trailing zeros; nothing at all (and no '.' before it) for zero
//   t tt        the first character of the AM/PM designator / all of it
//   z zz zzz    the offset from UTC: "+7", "+07", "+07:00" (UTC values +0; others the local zone)
//   K           "Z" for UTC, the offset "+07:00" for local values, nothing for unspecified
// 'text' and "text" are literal (an unclosed quote runs to the end), \c is the character c, '%'
// only marks a one-letter pattern as custom, and every other character is copied.
std::string FormatDateTime(const DateTime& value, std::string_view pattern,
                           DateCulture culture = DateCulture::English);

} // namespace engine::os
