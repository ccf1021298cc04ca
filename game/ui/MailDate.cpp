/*
 * Turns the server's date text into the text on screen by parsing it, moving UTC to local time and
 * formatting it with the language's pattern. The ordinal suffix is put in last, because the
 * formatter passes the quoted marker through unchanged.
 */
#include "game/ui/MailDate.h"

#include <optional>

#include "engine/core/Log.h"
#include "engine/os/DateFormat.h"
#include "engine/os/DateTime.h"
#include "engine/services/Localization.h"
#include "game/ui/LanguageManager.h"

namespace game::ui {

namespace {
// The pattern when the language has none; "{0}" stands for the day's ordinal suffix.
constexpr const char* EnglishPattern = "MMMM dd'{0},'yyyy";
} // namespace

const char* MailDate::OrdinalSuffix(int day) {
    // 11 to 13 take "th" despite their last digit: 12 stops here, while 22 goes on to the switch
    // and gets "nd".
    if (day % 100 >= 11 && day % 100 <= 13) {
        return "th";
    }
    switch (day % 10) {
    case 1:
        return "st";
    case 2:
        return "nd";
    case 3:
        return "rd";
    default:
        return "th";
    }
}

std::string MailDate::ParseToFormatDate(std::string_view text) {
    std::optional<engine::os::DateTime> parsed = engine::os::DateTime::Parse(text);
    engine::os::DateTime date;
    if (parsed) {
        // Other kinds are shown as they were read.
        date = parsed->Kind() == engine::os::DateTimeKind::Utc ? parsed->ToLocalTime() : *parsed;
    } else {
        engine::Log::Error("The mail date \"" + std::string(text) + "\" cannot be read");
        date = engine::os::DateTime::Now();
    }
    std::string pattern = LanguageManager::GetResourceByKey("mainmenu_mail_date_pattern");
    if (pattern.empty()) {
        pattern = EnglishPattern;
    }
    engine::os::DateCulture culture =
        engine::os::DateCultureFromName(engine::services::Localization::CurrentLanguage());
    std::string formatted = engine::os::FormatDateTime(date, pattern, culture);
    // "March 14{0},2024" becomes "March 14th,2024"; a pattern without the marker stays as it is.
    if (std::size_t at = formatted.find("{0}"); at != std::string::npos) {
        formatted.replace(at, 3, OrdinalSuffix(date.Day()));
    }
    return formatted;
}

} // namespace game::ui
