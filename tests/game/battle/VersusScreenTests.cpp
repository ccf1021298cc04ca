#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "game/battle/MatchingInfoViewPrefab.h"
#include "game/battle/RewindTimeView.h"
#include "game/battle/RewindTimeViewPrefab.h"
#include "tests/game/battle/ScreensFixture.h"

namespace battle_tests {
namespace {

using game::battle::MatchingInfoViewPrefab;

class VersusScreenTest : public ScreensFixture {
protected:
    MatchingInfoView* Versus() { return screens.versus; }
    // The pet catalogue the avatars are looked up in.
    void LoadCatalogue() {
        auto load = game->InitPetGenesisData();
        ASSERT_TRUE(Await(load));
    }
    static constexpr double Sequence = MatchingInfoViewPrefab::TimeToFadeIn +
                                       3 * MatchingInfoViewPrefab::AnimationDuration +
                                       MatchingInfoViewPrefab::TimeToFadeOut;
};

TEST_F(VersusScreenTest, BothPlayersShowWithTheModesRankPointsAndTheBattleFollowsTheSequence) {
    LogIn({ShortFight("VICTORY", 5, 5, 0, 1), ShortFight("VICTORY", 5, 5, 1, 2)});
    LoadCatalogue();
    ASSERT_NE(Fight(), nullptr);
    double start = engine::Time::GetTimeAsDouble();
    ASSERT_TRUE(Shown(Versus()));
    EXPECT_TRUE(Busy());
    EXPECT_EQ(Versus()->PlayerName()->GetText(), "Tester");
    EXPECT_EQ(Versus()->EnemyName()->GetText(), "Rival");
    // A ranked run shows the ranked points of both sides.
    EXPECT_EQ(Versus()->PlayerRankPoint()->GetText(), "1200");
    EXPECT_EQ(Versus()->EnemyRankPoint()->GetText(), "1300");
    // Presses on the board meanwhile do nothing: the busy flag holds for the whole sequence.
    app.RunFor(0.6);
    EXPECT_TRUE(Busy());
    ASSERT_TRUE(Play([&] { return !Shown(Versus()); }, 5));
    double elapsed = engine::Time::GetTimeAsDouble() - start;
    EXPECT_NEAR(elapsed, Sequence, 3 * app.FrameSeconds());
    EXPECT_TRUE(Shown(battleView));
    EXPECT_TRUE(battle->IsInBattle());
    EXPECT_FALSE(Busy());
    EXPECT_NE(Versus()->PlayerAvatar()->GetTexture(), nullptr);
    EXPECT_NE(Versus()->EnemyAvatar()->GetTexture(), nullptr);

    // An arena run shows the plain rating.
    server.SetState("/player/inventory/game_mode", "ARENA");
    auto refresh = network->GetPlayerData();
    ASSERT_TRUE(Await(refresh));
    battle->ResetBattleData();
    ASSERT_NE(Fight(), nullptr);
    EXPECT_EQ(Versus()->PlayerRankPoint()->GetText(), "900");
    EXPECT_EQ(Versus()->EnemyRankPoint()->GetText(), "950");
}

TEST_F(VersusScreenTest, ATapSkipsToTheClosingFadeAndATapDuringItHandsOverAtOnce) {
    json unknownAvatar = ShortFight("VICTORY", 5, 5, 0, 1);
    unknownAvatar["player"]["avatar"] = "Nobody";
    LogIn({unknownAvatar, ShortFight("VICTORY", 5, 5, 1, 2)});
    LoadCatalogue();
    ASSERT_NE(Fight(), nullptr);
    app.Step(3);
    Tap(Versus());
    Tap(Versus()); // one skip only
    EXPECT_TRUE(Versus()->IsSkipping());
    double start = engine::Time::GetTimeAsDouble();
    ASSERT_TRUE(Play([&] { return !Shown(Versus()); }, 5));
    EXPECT_NEAR(engine::Time::GetTimeAsDouble() - start, MatchingInfoViewPrefab::TimeToFadeOut,
                3 * app.FrameSeconds());
    EXPECT_TRUE(battle->IsInBattle());
    // A player avatar not in the catalogue keeps its picture; the opponent's still comes.
    EXPECT_EQ(Versus()->PlayerAvatar()->GetTexture(), nullptr);
    EXPECT_NE(Versus()->EnemyAvatar()->GetTexture(), nullptr);

    // During the closing fade one tap hands over at once.
    battle->ResetBattleData();
    ASSERT_NE(Fight(), nullptr);
    app.RunFor(MatchingInfoViewPrefab::TimeToFadeIn + 3 * MatchingInfoViewPrefab::AnimationDuration + 0.1);
    ASSERT_TRUE(Shown(Versus()));
    Tap(Versus());
    EXPECT_FALSE(Shown(Versus()));
    EXPECT_TRUE(battle->IsInBattle());
}

TEST_F(VersusScreenTest, TheTimeWarpSplashShowsOpaqueAndFadesOutAfterItsClip) {
    game::battle::RewindTimeView* splash = screens.rewindTime;
    splash->GetGameObject()->SetActive(true);
    EXPECT_EQ(splash->Group()->Alpha(), 1);
    app.RunFor(game::battle::RewindTimeViewPrefab::ClipSeconds + 0.1);
    EXPECT_LT(splash->Group()->Alpha(), 1);
    // Shown again while fading: opaque again, and it stays up for its own clip.
    splash->GetGameObject()->SetActive(false);
    splash->GetGameObject()->SetActive(true);
    EXPECT_EQ(splash->Group()->Alpha(), 1);
    app.RunFor(game::battle::RewindTimeViewPrefab::FadeSeconds + 0.1);
    EXPECT_TRUE(Shown(splash));
    EXPECT_EQ(splash->Group()->Alpha(), 1);
    ASSERT_TRUE(Play([&] { return !Shown(splash); }, 3));
}

} // namespace
} // namespace battle_tests
