/*
 * Turns an id into one canonical spelling, so " ab1 " and "AB1" both become "AB1" and compare
 * equal.
 */
#include "game/net/IdText.h"

#include <cctype>

namespace game::net {

std::string IdText::Normalize(std::string_view id) {
    // Without the cast, a negative char would be undefined behaviour in isspace.
    auto space = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!id.empty() && space(id.front())) {
        id.remove_prefix(1);
    }
    while (!id.empty() && space(id.back())) {
        id.remove_suffix(1);
    }
    std::string out(id);
    for (char& c : out) {
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return out;
}

} // namespace game::net
