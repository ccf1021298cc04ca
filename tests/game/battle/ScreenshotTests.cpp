#include <gtest/gtest.h>

#include <iostream>

#include "game/battle/MatchingInfoViewPrefab.h"
#include "tests/game/battle/ScreensFixture.h"

namespace battle_tests {
namespace {

using game::battle::MatchingInfoViewPrefab;

class ScreenshotTest : public ScreensFixture {};

// The versus screen, the battle screen over the board and the round result as the player sees them, for
// review (MENAGERIE_SCREENSHOTS keeps them).
TEST_F(ScreenshotTest, VersusBattleAndRoundResult) {
    LogIn(); // the showcase fight
    auto catalogue = game->InitPetGenesisData();
    ASSERT_TRUE(Await(catalogue));
    ASSERT_NE(Fight(), nullptr);
    // Both sides in, before the closing fade.
    app.RunFor(MatchingInfoViewPrefab::TimeToFadeIn + 3 * MatchingInfoViewPrefab::AnimationDuration - 0.05);
    ASSERT_TRUE(Shown(screens.versus));
    std::cout << "Versus: " << Screenshot("versus") << "\n";

    ASSERT_TRUE(Play([&] { return battle->TurnNumber() >= 10; }, 60));
    battle->SetAutoPlay(false);
    app.RunFor(2);
    std::cout << "Battle: " << Screenshot("battle") << "\n";

    battle->SetAutoPlay(true);
    ASSERT_TRUE(Play(
        [&] {
            return Shown(resultView) && !resultView->LoseRound()->IsFading() &&
                   !resultView->WinRound()->IsFading();
        },
        120));
    app.RunFor(0.3);
    std::cout << "Round result: " << Screenshot("round_result") << "\n";
}

} // namespace
} // namespace battle_tests
