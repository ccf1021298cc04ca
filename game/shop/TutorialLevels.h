#pragma once

#include "game/net/Models/PetModel.h"

namespace game::shop {

// The levels the tutorial sends to the server: a pet's level in a simulated fight and the level a merge asks
// for. Both are worked out in single precision, as the server's tutorial expects, and sent as a double
// rounded to one decimal with halves to the even digit.
class TutorialLevels {
public:
    // Level plus the filled share of the experience; the level alone when there is no experience maximum
    // (a division by it would send no number at all).
    static double FightLevel(const game::net::Models::PetModel& pet);
    // The level of the pet a merge of source into target becomes, from the mean of both pets' level and
    // experience share: 1.5, 2.0, 2.3, 2.6 or 3.0.
    static double MergeLevel(const game::net::Models::PetModel& target,
                             const game::net::Models::PetModel& source);
    // The single-precision value widened and rounded to one decimal, halves to even.
    static double RoundToTenth(float value);
};

} // namespace game::shop
