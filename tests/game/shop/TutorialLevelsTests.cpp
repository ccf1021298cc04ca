/*
 * Checks the two TutorialLevels calculations on pets built from a level and an experience share,
 * current over max. FightLevel adds the share to the level and rounds to a tenth, and MergeLevel
 * sorts a pair of pets into fixed result bands. Several cases sit right on a rounding or band
 * edge.
 */
#include <gtest/gtest.h>

#include <memory>

#include "game/shop/TutorialLevels.h"

namespace {

using game::net::Models::PetModel;
using game::net::Models::ValueModel;
using game::shop::TutorialLevels;

PetModel Pet(int level, int current, int max) {
    PetModel pet;
    pet.Level = level;
    pet.Experience = std::make_shared<ValueModel>();
    pet.Experience->Current = current;
    pet.Experience->Max = max;
    return pet;
}

TEST(TutorialLevelsTest, FightLevelIsTheSinglePrecisionShareRoundedToATenthHalvesToEven) {
    struct Case {
        int level, current, max;
        double expected;
    };
    // 1/4 gives 1.25 and 3/4 gives 1.75; both are halves and go to the even tenth, 1.2 and 1.8. A
    // 0/0 share adds nothing, so level 3 stays 3.0.
    for (const Case& c : {Case{1, 0, 2, 1.0}, Case{1, 1, 2, 1.5}, Case{1, 1, 3, 1.3}, Case{1, 2, 3, 1.7},
                          Case{1, 1, 4, 1.2}, Case{1, 3, 4, 1.8}, Case{2, 1, 3, 2.3}, Case{3, 0, 0, 3.0}}) {
        // The comparison is exact, so the result must be the double nearest to the decimal; a
        // float 1.3 widened to double would fail.
        EXPECT_EQ(TutorialLevels::FightLevel(Pet(c.level, c.current, c.max)), c.expected)
            << c.level << " " << c.current << "/" << c.max;
    }
    PetModel noExperience;
    noExperience.Level = 2;
    EXPECT_EQ(TutorialLevels::FightLevel(noExperience), 2.0);
}

TEST(TutorialLevelsTest, MergeLevelBandsMeetTheSinglePrecisionBoundsAndThe13BoundInDouble) {
    struct Case {
        int current, max;
        double expected;
    };
    // Two level-1 pets with the same experience.
    for (const Case& c : {Case{0, 2, 1.5}, Case{1, 4, 2.0}, Case{3, 10, 2.0}, Case{1, 2, 2.3}, Case{3, 5, 2.6},
                          Case{7, 10, 2.6}, Case{4, 5, 3.0}, Case{0, 0, 3.0}}) {
        // Two equal level-1 pets have a mean of 1 plus their share: 3/10 gives 1.3 and still falls
        // in the 2.0 band, while 1/2 gives 1.5 and falls in the 2.3 band.
        EXPECT_EQ(TutorialLevels::MergeLevel(Pet(1, c.current, c.max), Pet(1, c.current, c.max)), c.expected)
            << c.current << "/" << c.max;
    }
    // Any pet whose share cannot be formed gives the top level; a level-2 target lifts the mean.
    EXPECT_EQ(TutorialLevels::MergeLevel(Pet(1, 0, 2), Pet(1, 1, 0)), 3.0);
    // Levels 2 and 1 without experience average 1.5, the same mean as two level-1 pets at 1/2, so
    // the result is 2.3 again.
    EXPECT_EQ(TutorialLevels::MergeLevel(Pet(2, 0, 3), Pet(1, 0, 2)), 2.3);
}

} // namespace
