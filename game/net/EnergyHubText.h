#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace game::net {

// Texts of the energy views: localized look-ups and "{0}"-style placeholders.
class EnergyHubText {
public:
    // The localized text of a key; the empty text when the key has none.
    static std::string Localized(std::string_view key);
    // Replaces "{0}", "{1}", ... with the arguments; other braces stay as they are.
    static std::string Format(std::string_view pattern, const std::vector<std::string>& arguments);
    // At least two digits, zero-padded ("05", "-3" stays "-3").
    static std::string TwoDigits(int value);
};

} // namespace game::net
