/*
 * Looks up localized texts and fills numbered placeholders in them for the energy views. Format
 * goes through the pattern once and never scans inserted text again, so an argument that itself
 * contains "{0}" comes out unchanged.
 */
#include "game/net/EnergyHubText.h"

#include <cctype>

#include "engine/services/Localization.h"

namespace game::net {

std::string EnergyHubText::Localized(std::string_view key) {
    return engine::services::Localization::Get(key);
}

std::string EnergyHubText::Format(std::string_view pattern, const std::vector<std::string>& arguments) {
    std::string out;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '{') {
            std::size_t close = pattern.find('}', i);
            std::string_view inside =
                close == std::string_view::npos ? std::string_view() : pattern.substr(i + 1, close - i - 1);
            // One to three digits are accepted, which keeps stoul from throwing on an empty or
            // huge number. "{}", "{x}" and "{1234}" are copied as they stand.
            bool digits = !inside.empty() && inside.size() < 4;
            for (char c : inside) {
                digits = digits && std::isdigit(static_cast<unsigned char>(c));
            }
            if (digits) {
                std::size_t index = std::stoul(std::string(inside));
                // A number without an argument, such as "{5}" with four arguments, also stays in
                // the text.
                if (index < arguments.size()) {
                    out += arguments[index];
                    // Moves to the closing brace; the loop's own step then passes it.
                    i = close;
                    continue;
                }
            }
        }
        out += pattern[i];
    }
    return out;
}

std::string EnergyHubText::TwoDigits(int value) {
    if (value >= 0 && value < 10) {
        return "0" + std::to_string(value);
    }
    return std::to_string(value);
}

} // namespace game::net
