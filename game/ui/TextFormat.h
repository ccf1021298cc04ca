#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace game::ui {

// "{0}"-style formats of localized texts.
class TextFormat {
public:
    // Replaces "{0}", "{1}", ... with the arguments. A placeholder without its argument is an error
    // (std::invalid_argument), which callers catch and log, keeping what they showed before.
    static std::string Format(std::string_view pattern, const std::vector<std::string>& arguments);
};

} // namespace game::ui
