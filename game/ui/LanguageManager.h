#pragma once

#include <string>
#include <string_view>

#include "engine/services/SystemLanguage.h"

namespace game::ui {

// Localized text by key, in front of the localization service. Callers supply their own fallback for
// an empty result.
class LanguageManager {
public:
    // The text of the key in the current language; the empty text when the key has none.
    static std::string GetResourceByKey(std::string_view key);
    // Makes the named language current.
    static void SetGameLanguage(const std::string& language);
    // Chinese and Chinese Simplified -> "Chinese", Vietnamese -> "Vietnamese", anything else -> "English".
    static void SetGameLanguage(engine::services::SystemLanguage language);
    static std::string LanguageFor(engine::services::SystemLanguage language);
    // The device's language.
    static void SetDefaultLanguage();
};

} // namespace game::ui
