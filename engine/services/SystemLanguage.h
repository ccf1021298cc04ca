#pragma once

#include <string_view>

namespace engine::services {

// The device's language, as far as the game tells languages apart.
enum class SystemLanguage {
    Unknown,
    English,
    Chinese, // Chinese without a script or region
    ChineseSimplified,
    ChineseTraditional,
    Vietnamese,
    French,
    German,
    Spanish,
    Portuguese,
    Italian,
    Russian,
    Japanese,
    Korean,
    Thai,
    Indonesian,
    Turkish,
    Arabic,
};

std::string_view SystemLanguageName(SystemLanguage language);

} // namespace engine::services
