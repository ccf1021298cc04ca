#pragma once

#include <string>
#include <string_view>

namespace game::ui {

// The sending date of a mail as the mail screens show it, in the current language: English writes
// "March 14th,2024" with the day's own ordinal ("01st", "02nd", "22nd"), the other languages their own
// pattern from the localization table.
class MailDate {
public:
    // The server's date-time text (ISO 8601 with a zone is shown in local time). A text that cannot be read
    // is logged and shows today's date.
    static std::string ParseToFormatDate(std::string_view text);
    // "st", "nd", "rd" or "th" for a day of the month.
    static const char* OrdinalSuffix(int day);
};

} // namespace game::ui
