/*
 * Puts static helpers in front of the localization service: the ways of choosing a language all
 * end in the overload that takes a name, and a system language is first mapped to one of three
 * names.
 */
#include "game/ui/LanguageManager.h"

#include "engine/services/Localization.h"

namespace game::ui {

using engine::services::Localization;
using engine::services::SystemLanguage;

std::string LanguageManager::GetResourceByKey(std::string_view key) {
    // The three languages of the tables are written left to right, so no bidirectional fixing applies.
    return Localization::Get(key);
}

void LanguageManager::SetGameLanguage(const std::string& language) {
    Localization::SetLanguage(language);
}

std::string LanguageManager::LanguageFor(SystemLanguage language) {
    switch (language) {
    // A Chinese value not listed here would fall through to English.
    case SystemLanguage::Chinese:
    case SystemLanguage::ChineseSimplified:
        return "Chinese";
    case SystemLanguage::Vietnamese:
        return "Vietnamese";
    default:
        return "English";
    }
}

void LanguageManager::SetGameLanguage(SystemLanguage language) {
    SetGameLanguage(LanguageFor(language));
}

void LanguageManager::SetDefaultLanguage() {
    SetGameLanguage(Localization::DeviceLanguage());
}

} // namespace game::ui
