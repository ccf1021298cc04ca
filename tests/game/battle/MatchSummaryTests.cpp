/*
 * Plays a run's last fight through to its closing summary and checks what the champion and
 * eliminated screens show, then follows the way home to the main menu. Fights are built as JSON,
 * handed to the local server at login and played on the board, so most checks cover the path from
 * wire data to text on screen. The rating test is the exception: it decodes a fight and gives it
 * to both views directly. The way home is also run against a set of server failures, and two last
 * tests save pictures of the screens.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/data/AssetDatabase.h"
#include "framework/core/BaseScriptableManifest.h"
#include "game/battle/LoseGameView.h"
#include "game/battle/WinGameView.h"
#include "game/ui/AudioManager.h"
#include "game/ui/CharmItem.h"
#include "tests/game/battle/ScreensFixture.h"

namespace battle_tests {
namespace {

using localserver::Failure;

class MatchSummaryTest : public ScreensFixture {
protected:
    // The base set-up comes first, then the content, then the services that depend on it.
    void SetUp() override {
        ScreensFixture::SetUp();
        // The shipped data: the score ranks of the item table.
        engine::data::AssetDatabase::Shared().Clear();
        // The manifest is looked up in this content, so loading has to come before the Get below;
        // clearing first leaves nothing from earlier tests in the shared database.
        engine::data::AssetDatabase::Shared().LoadContent();
        auto manifest = engine::data::AssetDatabase::Shared().Get<framework::core::BaseScriptableManifest>(
            "GameManifest");
        ASSERT_NE(manifest, nullptr);
        // The cast registers the manifest under its interface, which is the type the locator is
        // asked for; the concrete type would be a different entry.
        framework::core::ServiceLocator::Add<framework::core::IManifest>(
            std::static_pointer_cast<framework::core::IManifest>(manifest), true, "default");
        // The scene has an empty body: arriving there only has to leave the log line that
        // AtMainMenu looks for.
        engine::SceneManager::Register("MainMenu", [] {});
    }
    // The database is shared by the whole process, so the shipped data is taken out again before
    // the next test can see it.
    void TearDown() override {
        engine::data::AssetDatabase::Shared().Clear();
        ScreensFixture::TearDown();
    }

    // A run's last fight, played to its summary through the result screen.
    void PlayToSummary(const json& fight) {
        // The fight is queued at login, so it is the one that comes up on the board. The function
        // returns void because the ASSERT macros need that.
        LogIn({fight});
        ASSERT_NE(FightOnBoard(), nullptr);
        ASSERT_TRUE(Play([&] { return Shown(resultView); }, 30));
        TapRoundPanelWhenIdle();
        // Being shown is not enough: the summary fades in, and the tests read and tap it only once
        // the fade is over.
        ASSERT_TRUE(Play([&] { return Shown(Summary()) && !Summary()->IsFading(); }, 5));
    }
    // Gives the champion view if it is up and the eliminated view in every other case, even when
    // neither is shown yet; callers that wait therefore also test Shown. The cast gives both
    // branches one common type.
    game::battle::MatchSummaryView* Summary() {
        return Shown(resultView->WinGame())
                   ? static_cast<game::battle::MatchSummaryView*>(resultView->WinGame())
                   : resultView->LoseGame();
    }
    bool AtMainMenu() { return app.Logs().ContainsExact("Scene loaded: MainMenu"); }
    // Looks inside whichever summary is current, so it is meant to be called once one is up.
    engine::GameObject* HomeButton() {
        return Summary()->GetTransform()->Find("Box/HomeButton")->GetGameObject();
    }
};

// Each pet's numbers grow with its index, so no two are alike: foe-2 gets 2, 3 and 4. It is also
// the one marked as max level, which its card has to show in place of a number.
json FivePets() {
    json pets = json::array();
    for (int i = 0; i < 5; ++i) {
        pets.push_back(Pet("foe-" + std::to_string(i), i, i + 1, i + 2));
    }
    pets[2]["is_max_level"] = true;
    return pets;
}

TEST_F(MatchSummaryTest, TheChampionSummaryShowsTheRunItsTeamAndItsRewards) {
    // The two 4s are equal here, while the eliminated test passes 1 and 0 and expects a health of
    // 0: the summary shows the second value.
    json fight = ShortFight(
        "VICTORY", 4, 4, 9, 10,
        {{"is_champion", true},
         {"diff_mmr", 15},
         {"reward_gold", 120},
         {"reward_score", " Gold "},
         {"reward_charm",
          {{"id", "CHARM-1"}, {"name", "Lucky Clover"}, {"image_url", "/images/charms/clover.png"}}}});
    PlayToSummary(fight);
    auto* win = resultView->WinGame();
    ASSERT_TRUE(Shown(win));
    EXPECT_EQ(win->CupText()->GetText(), "10");
    EXPECT_EQ(win->MaxCupText()->GetText(), "/10");
    EXPECT_EQ(win->RoundText()->GetText(), "1"); // the round the run ended in
    EXPECT_EQ(win->HealthText()->GetText(), "4");
    EXPECT_EQ(win->RatingText()->GetText(), "+15");
    EXPECT_EQ(win->GoldText()->GetText(), "120");
    EXPECT_EQ(win->TeamNameText()->GetText(), "Tester");
    // The size is asserted before the cards are indexed. Cards are laid out 250 apart, so the
    // second one stands at x = 250.
    ASSERT_EQ(win->Cards().size(), 2u);
    EXPECT_EQ(win->Cards()[1]->NameText()->GetText(), "Pet mine-1");
    EXPECT_EQ(win->Cards()[1]->LevelText()->GetText(), "Lv 1");
    EXPECT_EQ(win->Cards()[1]->GetTransform()->LocalPosition().x, 250);
    // The player's own team faces its normal way; the opponent's cards in the eliminated summary
    // are turned by 180 degrees.
    EXPECT_EQ(win->Cards()[0]->Avatar()->GetTransform()->LocalEulerAngles().y, 0);
    ASSERT_EQ(win->RewardItems().size(), 1u);
    EXPECT_EQ(win->RewardItems()[0]->Model()->Id.value_or(""), "CHARM-1");
    // The reply said " Gold " with blanks and a capital, yet the sprite is ranks/gold, so the rank
    // is trimmed and lower-cased before the lookup.
    ASSERT_NE(win->ScoreRankImage()->GetSprite(), nullptr);
    EXPECT_EQ(win->ScoreRankImage()->GetSprite()->Name(), "ranks/gold");
    // A missing picture would still give a sprite, only a placeholder, so the name alone does not
    // prove that the picture was found.
    EXPECT_FALSE(win->ScoreRankImage()->GetSprite()->IsPlaceholder());
}

TEST_F(MatchSummaryTest, TheEliminatedSummaryShowsTheOpponentMirrored) {
    json fight = ShortFight("DEFEAT", 1, 0, 3, 3,
                            {{"is_elimination", true}, {"diff_mmr", -8}, {"reward_score", "none"}});
    // Replaces the opponent's team from ShortFight with five pets, so that a full row of cards is
    // laid out.
    fight["opponent"]["formation_pets"] = FivePets();
    PlayToSummary(fight);
    auto* lose = resultView->LoseGame();
    ASSERT_TRUE(Shown(lose));
    EXPECT_EQ(lose->RatingText()->GetText(), "-8");
    EXPECT_EQ(lose->DefeatedByText()->GetText(), "Rival");
    EXPECT_EQ(lose->HealthText()->GetText(), "0");
    ASSERT_EQ(lose->Cards().size(), 5u);
    // The row runs 0, 250, 500, 750, 1000.
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(lose->Cards()[i]->GetTransform()->LocalPosition().x, 250.0f * static_cast<float>(i));
        EXPECT_EQ(lose->Cards()[i]->Avatar()->GetTransform()->LocalEulerAngles().y, 180);
    }
    EXPECT_EQ(lose->Cards()[2]->LevelText()->GetText(), "MAX");
    // The fight carries no reward_charm, which has to give an empty list and not an empty item.
    EXPECT_TRUE(lose->RewardItems().empty());
    EXPECT_FALSE(lose->ScoreRankImage()->Enabled()); // no such rank: no picture
    EXPECT_EQ(Events("match_lost"), 1);
}

TEST_F(MatchSummaryTest, TheRatingChangeCarriesItsSignOnce) {
    struct Case {
        int diff;
        const char* champion;
        const char* eliminated;
    };
    // The champion view puts a plus before zero and gains, the eliminated view writes the bare
    // number. A loss keeps its own minus in both, so -8 never becomes +-8.
    for (const Case& c : {Case{15, "+15", "15"}, Case{-8, "-8", "-8"}, Case{0, "+0", "0"}}) {
        auto fight = game::net::WireCodec::Decode<game::net::FightModel>(
            ShortFight("VICTORY", 5, 5, 0, 1, {{"diff_mmr", c.diff}}).dump());
        resultView->WinGame()->SetData(fight);
        resultView->LoseGame()->SetData(fight);
        EXPECT_EQ(resultView->WinGame()->RatingText()->GetText(), c.champion);
        EXPECT_EQ(resultView->LoseGame()->RatingText()->GetText(), c.eliminated);
    }
}

TEST_F(MatchSummaryTest, TheWayHomeRefreshesThePlayerAndLoadsTheMainMenu) {
    PlayToSummary(ShortFight("VICTORY", 5, 5, 9, 10, {{"is_champion", true}}));
    // Forgets the requests made by login and fight, so the count below covers just the way home.
    server.ClearRequests();
    Tap(HomeButton());
    // These are read right after the tap: the bar is up, heading for 0.9, and the summary is
    // already invisible before any reply has come.
    EXPECT_TRUE(BarShown());
    EXPECT_FLOAT_EQ(bar->NextProcess(), 0.9f);
    EXPECT_EQ(Summary()->Group()->Alpha(), 0);
    Tap(HomeButton()); // the bar covers it; a second way home would start nothing anyway
    ASSERT_TRUE(Play([&] { return AtMainMenu(); }, 10));
    int refreshes = 0;
    // Each comparison adds 0 or 1. The total has to be 1 although the button was tapped twice.
    for (const auto& request : server.Requests()) {
        refreshes += request.method == "GET" && request.path == "/api/v1/player/me";
    }
    EXPECT_EQ(refreshes, 1);
    auto* audio = framework::core::ServiceLocator::Get<game::ui::AudioManager>("default");
    ASSERT_TRUE(audio && audio->BackgroundAudio()->Clip());
    // rfind with position 0 matches only at the start, so this checks the prefix and leaves the
    // rest of the clip's name open.
    EXPECT_EQ(audio->BackgroundAudio()->Clip()->Name().rfind("bgm_mainmenu_return_", 0), 0u);
}

// A way the refresh fails, printed by its name.
struct WayHomeFault {
    const char* name;
    Failure failure;
    // Found by the test library through the argument's type; without it a failing case would be
    // printed as raw bytes.
    friend void PrintTo(const WayHomeFault& fault, std::ostream* out) { *out << fault.name; }
};

// Every way the refresh can fail still takes the player home.
class WayHomeFailureTest : public MatchSummaryTest, public ::testing::WithParamInterface<WayHomeFault> {};

TEST_P(WayHomeFailureTest, StillReachesTheMainMenu) {
    PlayToSummary(ShortFight("DEFEAT", 1, 0, 3, 3, {{"is_elimination", true}}));
    // Set up after the summary is on screen, so login and fight run normally and only the refresh
    // meets the fault.
    server.AddFailure("GET", "/api/v1/player/me", GetParam().failure);
    Tap(HomeButton());
    ASSERT_TRUE(Play([&] { return AtMainMenu(); }, 15));
    // Reaching the menu would also happen after a good refresh; the log line proves that the
    // failure path was taken.
    EXPECT_TRUE(app.Logs().Contains("could not be refreshed on the way home"));
}

// The last argument turns each fault's name into the end of its test's name, so the names have to
// be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Faults, WayHomeFailureTest,
                         ::testing::Values(WayHomeFault{"closed", Failure::Of(Failure::Kind::Close)},
                                           WayHomeFault{"http500", Failure::Of(Failure::Kind::ServerError)},
                                           WayHomeFault{"html", Failure::Of(Failure::Kind::Html)},
                                           WayHomeFault{"empty", Failure::Of(Failure::Kind::EmptyBody)},
                                           WayHomeFault{"refused", Failure::Refuse("Not now", 400)},
                                           WayHomeFault{"nodata", Failure::Of(Failure::Kind::NoData)}),
                         [](const auto& info) { return std::string(info.param.name); });

// The summaries as the player sees them, for review (MENAGERIE_SCREENSHOTS keeps them).
TEST_F(MatchSummaryTest, ScreenshotOfTheChampionSummary) {
    json champion = ShortFight("VICTORY", 3, 3, 9, 10,
                               {{"is_champion", true},
                                {"diff_mmr", 24},
                                {"reward_gold", 150},
                                {"reward_score", "gold"},
                                {"reward_charm",
                                 {{"id", "CHARM-1"},
                                  {"name", "Lucky Clover"},
                                  {"rarity", "rare"},
                                  {"image_url", "/images/charms/clover.png"}}}});
    json own = json::array();
    const char* names[] = {"Scootie", "Woofle Squire", "Lab Rat", "Scootie", "Lab Rat"};
    // Levels run 1, 2, 3, 1, 2 through 1 + i % 3, and the last pet is then marked as max level, so
    // the picture shows both kinds of label.
    for (int i = 0; i < 5; ++i) {
        json pet = Pet("own-" + std::to_string(i), i, 2 + i, 3 + i);
        pet["name"] = names[i];
        pet["image_url"] = std::string("/images/pets/") +
                           (i % 3 == 0   ? "scootie"
                            : i % 3 == 1 ? "woofle-squire"
                                         : "lab-rat") +
                           ".png";
        pet["level"] = 1 + i % 3;
        own.push_back(pet);
    }
    own[4]["is_max_level"] = true;
    // The champion summary shows the player's team, so the pets go under player; the eliminated
    // one takes them from opponent.
    champion["player"]["formation_pets"] = own;
    PlayToSummary(champion);
    app.RunFor(1.0); // the pictures arrive
    // Nothing is compared here: the test fails only if the summary is not reached, and the printed
    // path tells where the picture went.
    std::string path = Screenshot("champion_summary");
    std::cout << "Champion summary: " << path << "\n";
}

TEST_F(MatchSummaryTest, ScreenshotOfTheEliminatedSummary) {
    json eliminated = ShortFight(
        "DEFEAT", 1, 0, 4, 4,
        {{"is_elimination", true}, {"diff_mmr", -18}, {"reward_gold", 40}, {"reward_score", "silver"}});
    json foe = json::array();
    // Even places get one animal and odd places the other, so neighbouring cards can be told
    // apart.
    for (int i = 0; i < 4; ++i) {
        json pet = Pet("foe-" + std::to_string(i), i, 3 + i, 2 + i);
        pet["name"] = i % 2 ? "Woofle Squire" : "Lab Rat";
        pet["image_url"] = i % 2 ? "/images/pets/woofle-squire.png" : "/images/pets/lab-rat.png";
        foe.push_back(pet);
    }
    eliminated["opponent"]["formation_pets"] = foe;
    PlayToSummary(eliminated);
    // As above, a second is left for the pictures to load before the screen is captured.
    app.RunFor(1.0);
    std::string path = Screenshot("eliminated_summary");
    std::cout << "Eliminated summary: " << path << "\n";
}

} // namespace
} // namespace battle_tests
