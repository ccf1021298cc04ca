#pragma once

#include <string>
#include <string_view>

#include "engine/services/SystemLanguage.h"

namespace engine::services {

// Localized texts: one table per language, assets/localization/<language>.json, a flat JSON object
// of key -> text. The current language starts as "English" and its table loads on first use.
// A key without a text (or a language without a table) gives the empty text. Main thread only.
class Localization {
public:
    static constexpr const char* DefaultLanguage = "English";

    static std::string Folder();
    // An empty folder restores the default; the current table is read again on next use.
    static void SetFolder(std::string folder);

    static const std::string& CurrentLanguage();
    // Makes the language current and loads its table. A name that is not a plain file name is
    // refused (false, nothing changes); a missing or malformed table is logged, leaves the language
    // current with no texts, and gives false.
    static bool SetLanguage(const std::string& language);

    // The text of the key in the current language, or the empty text.
    static const std::string& Get(std::string_view key);
    static bool Has(std::string_view key);

    // The device's language: the locale of LC_ALL, LC_MESSAGES or LANG (the first one set and not
    // "C"/"POSIX"), else the first entry of LANGUAGE.
    static SystemLanguage DeviceLanguage();
    static std::string DeviceLocale();
    // "zh_TW.UTF-8", "vi-VN", "en"... to a language; Unknown for anything else.
    static SystemLanguage ParseLocale(std::string_view locale);

    // Forgets the tables and returns to the default language and folder (tests).
    static void Reset();
};

} // namespace engine::services
