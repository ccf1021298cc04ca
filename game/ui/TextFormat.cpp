/*
 * Checks that every short numeric placeholder has an argument, then leaves the replacement to
 * EnergyHubText::Format.
 */
#include "game/ui/TextFormat.h"

#include <cctype>
#include <stdexcept>

#include "game/net/EnergyHubText.h"

namespace game::ui {

std::string TextFormat::Format(std::string_view pattern, const std::vector<std::string>& arguments) {
    // The search resumes one character after each brace, so in "{{0}" the first try sees "{0",
    // which is no number, and the second checks "0".
    for (std::size_t open = pattern.find('{'); open != std::string_view::npos;
         open = pattern.find('{', open + 1)) {
        std::size_t close = pattern.find('}', open);
        if (close == std::string_view::npos) {
            break;
        }
        std::string_view inside = pattern.substr(open + 1, close - open - 1);
        // At most three digits count as an index, which also keeps std::stoul within range.
        bool digits = !inside.empty() && inside.size() < 4;
        for (char c : inside) {
            digits = digits && std::isdigit(static_cast<unsigned char>(c));
        }
        // Indexes start at 0: with two arguments "{1}" passes and "{2}" throws.
        if (digits && std::stoul(std::string(inside)) >= arguments.size()) {
            throw std::invalid_argument("no argument for {" + std::string(inside) + "} in \"" +
                                        std::string(pattern) + "\"");
        }
    }
    return game::net::EnergyHubText::Format(pattern, arguments);
}

} // namespace game::ui
