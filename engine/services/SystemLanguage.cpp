/*
 * Turns a language value into fixed text that spells its enumerator. Each result is a view of a
 * string literal, so it stays valid for the whole run and needs no freeing.
 */
#include "engine/services/SystemLanguage.h"

namespace engine::services {

std::string_view SystemLanguageName(SystemLanguage language) {
    // Without a default case, compilers that warn about unhandled enumerators can point here when
    // a language is added.
    switch (language) {
    case SystemLanguage::Unknown:
        return "Unknown";
    case SystemLanguage::English:
        return "English";
    case SystemLanguage::Chinese:
        return "Chinese";
    case SystemLanguage::ChineseSimplified:
        return "ChineseSimplified";
    case SystemLanguage::ChineseTraditional:
        return "ChineseTraditional";
    case SystemLanguage::Vietnamese:
        return "Vietnamese";
    case SystemLanguage::French:
        return "French";
    case SystemLanguage::German:
        return "German";
    case SystemLanguage::Spanish:
        return "Spanish";
    case SystemLanguage::Portuguese:
        return "Portuguese";
    case SystemLanguage::Italian:
        return "Italian";
    case SystemLanguage::Russian:
        return "Russian";
    case SystemLanguage::Japanese:
        return "Japanese";
    case SystemLanguage::Korean:
        return "Korean";
    case SystemLanguage::Thai:
        return "Thai";
    case SystemLanguage::Indonesian:
        return "Indonesian";
    case SystemLanguage::Turkish:
        return "Turkish";
    case SystemLanguage::Arabic:
        return "Arabic";
    }
    // Reached only by a value that matches no enumerator, such as one cast from an arbitrary
    // integer.
    return "Unknown";
}

} // namespace engine::services
