#pragma once

#include <string>
#include <string_view>

namespace game::net {

// The comparison of charm and mission ids: trimmed of surrounding white space and upper-cased.
class IdText {
public:
    static std::string Normalize(std::string_view id);
    static bool Equal(std::string_view a, std::string_view b) { return Normalize(a) == Normalize(b); }
};

} // namespace game::net
