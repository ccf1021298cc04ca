#include "game/shop/TutorialLevels.h"

#include <cmath>

namespace game::shop {

namespace {

// The experience share, or false when it cannot be formed (a maximum of 0). No experience record is no
// experience.
bool ExperienceShare(const game::net::Models::PetModel& pet, float& share) {
    if (!pet.Experience) {
        share = 0;
        return true;
    }
    if (pet.Experience->Max == 0) {
        return false;
    }
    share = static_cast<float>(pet.Experience->Current) / static_cast<float>(pet.Experience->Max);
    return true;
}

} // namespace

double TutorialLevels::RoundToTenth(float value) {
    // Scaled by ten and rounded to nearest, ties to even (the default rounding mode), as a decimal rounding
    // of the widened value does.
    double scaled = static_cast<double>(value) * 10.0;
    return std::nearbyint(scaled) / 10.0;
}

double TutorialLevels::FightLevel(const game::net::Models::PetModel& pet) {
    float share = 0;
    float level = static_cast<float>(pet.Level);
    if (ExperienceShare(pet, share)) {
        level = share + level;
    }
    return RoundToTenth(level);
}

double TutorialLevels::MergeLevel(const game::net::Models::PetModel& target,
                                  const game::net::Models::PetModel& source) {
    float targetShare = 0;
    float sourceShare = 0;
    if (!ExperienceShare(target, targetShare) || !ExperienceShare(source, sourceShare)) {
        return RoundToTenth(3.0f);
    }
    float b = ((targetShare + static_cast<float>(target.Level)) +
               (sourceShare + static_cast<float>(source.Level))) *
              0.5f;
    float chosen;
    if (b <= 1.0f) {
        chosen = 1.5f;
    } else if (static_cast<double>(b) < 1.3) {
        // The one bound met in double precision: the single-precision 1.3 lies just below it.
        chosen = 2.0f;
    } else if (b < 1.6f) {
        chosen = 2.3f;
    } else if (b < 1.8f) {
        chosen = 2.6f;
    } else {
        chosen = 3.0f;
    }
    return RoundToTenth(chosen);
}

} // namespace game::shop
