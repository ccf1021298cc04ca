/*
 * Turns a DateTime into text from a pattern of repeated letters, with month, day and AM/PM names
 * in English, Vietnamese or Chinese. FormatDateTime walks the pattern run by run: the letter picks
 * the field and the run length its form. The helpers append padded numbers and offsets, and
 * NamesOf supplies the tables. Both DateTime::ToString overloads end up here, the one without a
 * culture using English.
 */
#include "engine/os/DateFormat.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>

namespace engine::os {
namespace {

// Months are indexed from 0, so callers subtract 1 from the month; days are indexed by DayOfWeek.
// The texts are views of string literals and stay valid for the whole run.
struct CultureNames {
    std::array<std::string_view, 12> months;
    std::array<std::string_view, 12> shortMonths;
    std::array<std::string_view, 7> days; // Sunday first
    std::array<std::string_view, 7> shortDays;
    std::string_view am, pm;
};

// The tables are function statics, so the returned reference never dangles. A culture without its
// own case gets English.
const CultureNames& NamesOf(DateCulture culture) {
    static const CultureNames english{
        {"January", "February", "March", "April", "May", "June", "July", "August", "September", "October",
         "November", "December"},
        {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"},
        {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"},
        {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"},
        "AM",
        "PM"};
    static const CultureNames vietnamese{
        {"Tháng 1", "Tháng 2", "Tháng 3", "Tháng 4", "Tháng 5", "Tháng 6", "Tháng 7", "Tháng 8", "Tháng 9",
         "Tháng 10", "Tháng 11", "Tháng 12"},
        {"Thg 1", "Thg 2", "Thg 3", "Thg 4", "Thg 5", "Thg 6", "Thg 7", "Thg 8", "Thg 9", "Thg 10", "Thg 11",
         "Thg 12"},
        {"Chủ Nhật", "Thứ Hai", "Thứ Ba", "Thứ Tư", "Thứ Năm", "Thứ Sáu", "Thứ Bảy"},
        {"CN", "Th 2", "Th 3", "Th 4", "Th 5", "Th 6", "Th 7"},
        "SA",
        "CH"};
    static const CultureNames chinese{
        {"一月", "二月", "三月", "四月", "五月", "六月", "七月", "八月", "九月", "十月", "十一月", "十二月"},
        {"1月", "2月", "3月", "4月", "5月", "6月", "7月", "8月", "9月", "10月", "11月", "12月"},
        {"星期日", "星期一", "星期二", "星期三", "星期四", "星期五", "星期六"},
        {"周日", "周一", "周二", "周三", "周四", "周五", "周六"},
        "上午",
        "下午"};
    switch (culture) {
    case DateCulture::Vietnamese:
        return vietnamese;
    case DateCulture::Chinese:
        return chinese;
    default:
        return english;
    }
}

// Pads with zeros to minDigits, not counting the sign: -5 with two digits gives "-05".
void AppendNumber(std::string& out, long long value, int minDigits) {
    char buffer[32];
    bool negative = value < 0;
    // Negated as unsigned, because the smallest long long has no positive counterpart.
    unsigned long long magnitude = negative ? 0ull - static_cast<unsigned long long>(value) : value;
    // At most 20 digits, which also fits the longest 64-bit value, so the buffer cannot overflow.
    std::snprintf(buffer, sizeof buffer, "%0*llu", std::clamp(minDigits, 1, 20), magnitude);
    if (negative) {
        out += '-';
    }
    out += buffer;
}

// The first character of UTF-8 text (a whole code point).
std::string_view FirstCharacter(std::string_view text) {
    if (text.empty()) {
        return text;
    }
    auto lead = static_cast<unsigned char>(text[0]);
    // The lead byte tells the length: "上" starts with 0xE4, whose top four bits are 0xE, so three
    // bytes are taken. A stray continuation byte counts as one.
    size_t length = lead < 0x80           ? 1
                    : (lead >> 5) == 0x6  ? 2
                    : (lead >> 4) == 0xE  ? 3
                    : (lead >> 3) == 0x1E ? 4
                                          : 1;
    // The minimum covers text that breaks off within a character.
    return text.substr(0, std::min(length, text.size()));
}

void AppendOffset(std::string& out, const DateTime& value, int digits, bool withMinutes) {
    int64_t minutes =
        value.Kind() == DateTimeKind::Utc ? 0 : value.UtcOffset().Ticks() / TimeSpan::TicksPerMinute;
    // The sign is written before dividing, since -30 minutes has 0 whole hours and would lose it.
    // An offset of -210 minutes gives "-03:30" with two digits.
    out += minutes < 0 ? '-' : '+';
    minutes = minutes < 0 ? -minutes : minutes;
    AppendNumber(out, minutes / 60, digits);
    if (withMinutes) {
        out += ':';
        AppendNumber(out, minutes % 60, 2);
    }
}

} // namespace

DateCulture DateCultureFromName(std::string_view name) {
    std::string lower;
    for (char c : name) {
        lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    // Accepts a name that starts with the language word, or the code alone or followed by a
    // separator: "vi", "vi-VN" and "vi_VN.UTF-8" match, "video" does not.
    auto is = [&](std::string_view language, std::string_view code) {
        return lower.starts_with(language) ||
               (lower.starts_with(code) && (lower.size() == code.size() || lower[code.size()] == '-' ||
                                            lower[code.size()] == '_' || lower[code.size()] == '.'));
    };
    if (is("vietnamese", "vi")) {
        return DateCulture::Vietnamese;
    }
    if (is("chinese", "zh")) {
        return DateCulture::Chinese;
    }
    return DateCulture::English;
}

// A month outside 1 to 12 gives an empty view instead of reading past the table.
std::string_view MonthName(int month, DateCulture culture) {
    return month >= 1 && month <= 12 ? NamesOf(culture).months[month - 1] : std::string_view();
}
std::string_view AbbreviatedMonthName(int month, DateCulture culture) {
    return month >= 1 && month <= 12 ? NamesOf(culture).shortMonths[month - 1] : std::string_view();
}
std::string_view DayName(DayOfWeek day, DateCulture culture) {
    return NamesOf(culture).days[static_cast<int>(day) % 7];
}
std::string_view AbbreviatedDayName(DayOfWeek day, DateCulture culture) {
    return NamesOf(culture).shortDays[static_cast<int>(day) % 7];
}
std::string_view AmDesignator(DateCulture culture) {
    return NamesOf(culture).am;
}
std::string_view PmDesignator(DateCulture culture) {
    return NamesOf(culture).pm;
}

std::string FormatDateTime(const DateTime& value, std::string_view pattern, DateCulture culture) {
    std::string out;
    const CultureNames& names = NamesOf(culture);
    size_t i = 0;
    while (i < pattern.size()) {
        char c = pattern[i];
        size_t run = 1;
        while (i + run < pattern.size() && pattern[i + run] == c) {
            ++run;
        }
        // Caps only the count used for formatting; i still moves on by the full run, so a very
        // long run is consumed whole.
        int n = static_cast<int>(std::min<size_t>(run, 64));
        switch (c) {
        case 'd':
            if (n <= 2) {
                AppendNumber(out, value.Day(), n);
            } else {
                out += n == 3 ? AbbreviatedDayName(value.GetDayOfWeek(), culture)
                              : DayName(value.GetDayOfWeek(), culture);
            }
            break;
        case 'M':
            if (n <= 2) {
                AppendNumber(out, value.Month(), n);
            } else {
                out += n == 3 ? names.shortMonths[value.Month() - 1] : names.months[value.Month() - 1];
            }
            break;
        case 'y':
            if (n <= 2) {
                // Year 2005 gives "5" for y and "05" for yy. Longer runs print the full year,
                // padded to the run length.
                AppendNumber(out, value.Year() % 100, n);
            } else {
                AppendNumber(out, value.Year(), n);
            }
            break;
        case 'h': {
            // On the 12-hour clock both 0 and 12 read as 12, and 13 reads as 1.
            int hour = value.Hour() % 12;
            AppendNumber(out, hour == 0 ? 12 : hour, std::min(n, 2));
            break;
        }
        case 'H':
            AppendNumber(out, value.Hour(), std::min(n, 2));
            break;
        case 'm':
            AppendNumber(out, value.Minute(), std::min(n, 2));
            break;
        case 's':
            AppendNumber(out, value.Second(), std::min(n, 2));
            break;
        case 'f':
        case 'F': {
            int digits = std::min(n, 7);
            // The ticks within the second, 0 to 9,999,999, which make seven decimal places.
            long long fraction = value.Ticks() % TimeSpan::TicksPerSecond;
            // Drops the places not asked for, without rounding: 1,234,567 ticks under fff lose
            // four digits and give 123.
            for (int k = digits; k < 7; ++k) {
                fraction /= 10;
            }
            std::string text;
            // The padding matters here: 50 ms is 500,000 ticks, cut to 50 and written as "050".
            // Under FFF the trailing zero goes too, leaving "05".
            AppendNumber(text, fraction, digits);
            if (c == 'F') {
                while (!text.empty() && text.back() == '0') {
                    text.pop_back();
                }
                if (text.empty() && !out.empty() && out.back() == '.') {
                    out.pop_back(); // "ss.FFF" on a whole second reads "ss"
                }
            }
            out += text;
            break;
        }
        case 't': {
            std::string_view designator = value.Hour() < 12 ? names.am : names.pm;
            // A single t gives the first whole character, "A" or "上", rather than the first byte.
            out += n == 1 ? FirstCharacter(designator) : designator;
            break;
        }
        case 'z':
            // For an offset of seven hours, z gives "+7", zz "+07" and zzz "+07:00".
            AppendOffset(out, value, n == 1 ? 1 : 2, n >= 3);
            break;
        case 'K':
            for (int k = 0; k < n; ++k) {
                // A value of unspecified kind matches neither branch and writes nothing.
                if (value.Kind() == DateTimeKind::Utc) {
                    out += 'Z';
                } else if (value.Kind() == DateTimeKind::Local) {
                    AppendOffset(out, value, 2, true);
                }
            }
            break;
        case '\'':
        case '"': {
            // Quoted text is copied unchanged, pattern letters included. Without a closing quote,
            // the rest of the pattern counts as quoted.
            size_t end = pattern.find(c, i + 1);
            size_t stop = end == std::string_view::npos ? pattern.size() : end;
            out.append(pattern.substr(i + 1, stop - i - 1));
            // Sets the position itself and skips the step by run, which would be wrong here: in ''
            // the run is 2, but the second quote closes the first.
            i = end == std::string_view::npos ? pattern.size() : end + 1;
            continue;
        }
        case '\\':
            if (i + 1 < pattern.size()) {
                out += pattern[i + 1];
            }
            // Takes two characters whatever the run, so a doubled backslash writes one. A lone one
            // at the end writes nothing, and the loop stops although i is past the size.
            i += 2;
            continue;
        case '%':
            // Skips only the sign; the letter after it is then formatted as usual, so "%d" gives
            // the plain day number.
            i += 1;
            continue;
        default:
            // Separators, other letters and the bytes of non-ASCII characters pass through
            // unchanged.
            out.append(run, c);
            break;
        }
        i += run;
    }
    return out;
}

std::string DateTime::ToString(std::string_view pattern) const {
    return FormatDateTime(*this, pattern, DateCulture::English);
}

std::string DateTime::ToString(std::string_view pattern, DateCulture culture) const {
    return FormatDateTime(*this, pattern, culture);
}

} // namespace engine::os
