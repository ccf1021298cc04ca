/*
 * Splits the parameter text of an effect into the arguments of its format string.
 */
#include "game/net/Models/EffectDescription.h"

namespace game::net::Models {

std::vector<std::string> EffectDescription::GetArrayParams() const {
    if (!Params || Params->empty()) {
        return {std::string()};
    }
    std::vector<std::string> pieces;
    std::size_t start = 0;
    while (true) {
        std::size_t comma = Params->find(',', start);
        if (comma == std::string::npos) {
            // The rest after the last comma is a piece too: "3,,5" gives "3", "" and "5", and "3,"
            // gives "3" and "".
            pieces.push_back(Params->substr(start));
            return pieces;
        }
        pieces.push_back(Params->substr(start, comma - start));
        start = comma + 1;
    }
}

} // namespace game::net::Models
