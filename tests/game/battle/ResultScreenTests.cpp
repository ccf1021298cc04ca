#include <gtest/gtest.h>

#include "game/battle/BattleRewardStepController.h"
#include "game/battle/ResultViewPrefab.h"
#include "tests/game/battle/ScreensFixture.h"

namespace battle_tests {
namespace {

using localserver::Failure;

class ResultScreenTest : public ScreensFixture {
protected:
    // Plays a fight on the board to its result screen.
    std::shared_ptr<game::net::FightModel> PlayToResult(const json& fight) {
        LogIn({fight});
        auto played = FightOnBoard();
        EXPECT_TRUE(Play([&] { return Shown(resultView); }, 30));
        return played;
    }
    game::battle::WinRoundView* Won() { return resultView->WinRound(); }
    game::battle::LoseRoundView* Lost() { return resultView->LoseRound(); }
    // The steps of a track: lit, and the bonus when its group shows.
    static std::string Steps(game::battle::BattleRewardStepController* track) {
        std::string out;
        for (const auto& item : track->Items()) {
            out += item->ActiveStepBg()->ActiveSelf() ? "#" : ".";
            if (item->BonusRewardGroup()->ActiveSelf()) {
                out += item->ContentText()->GetText();
            }
        }
        return out;
    }
};

TEST_F(ResultScreenTest, TheRoundPanelFollowsTheHealthAndTheResult) {
    struct Case {
        const char* result;
        int before, after;
        bool wonPanel;
        const char* title;
        bool cupGroup;
    };
    const Case cases[] = {
        {" victory ", 10, 10, true, "Round Won", true},
        {"DEFEAT", 10, 10, true, "DRAW", false},
        {"DRAW", 10, 10, true, "DRAW", false},
        {"VICTORY", 10, 7, false, "", false},
    };
    server.SetState("/player/inventory/health", {{"current", 10}, {"max", 10}});
    std::vector<json> fights;
    for (const Case& c : cases) {
        fights.push_back(ShortFight(c.result, c.before, c.after, 2, 3));
    }
    LogIn(fights);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.result + std::to_string(c.after));
        ASSERT_NE(FightOnBoard(), nullptr);
        ASSERT_TRUE(Play([&] { return Shown(resultView); }, 30));
        EXPECT_EQ(Shown(Won()), c.wonPanel);
        EXPECT_EQ(Shown(Lost()), !c.wonPanel);
        EXPECT_TRUE(Busy());
        if (c.wonPanel) {
            EXPECT_EQ(Won()->Title()->GetText(), c.title);
            EXPECT_EQ(Won()->CupGroup()->ActiveSelf(), c.cupGroup);
            EXPECT_EQ(Won()->CurrentCupText()->GetText(), "3");
            EXPECT_EQ(Won()->MaxCupText()->GetText(), "/10");
        } else {
            EXPECT_EQ(Lost()->LostHealthText()->GetText(), "-3");
        }
        // Steps 1-3 of 10 lit, with the game configuration's bonuses of steps 2, 4, 7 and 10.
        game::battle::RoundResultPanel* panel =
            c.wonPanel ? static_cast<game::battle::RoundResultPanel*>(Won()) : Lost();
        EXPECT_EQ(Steps(panel->Track()), "##x10#.x20...x1...x50");
        ASSERT_TRUE(Play([&] { return !panel->IsFading(); }, 3));
        Tap(panel);
        ASSERT_TRUE(Play([&] { return Shown(shopView) && !BarShown() && !Busy(); }, 15));
    }
}

TEST_F(ResultScreenTest, ATapWhileFadingEndsThePanelAtOnceAndASecondTapContinuesOnlyOnce) {
    PlayToResult(ShortFight("VICTORY", 5, 5, 0, 1));
    // During the fade-in: the panel ends at once and the way back starts.
    ASSERT_TRUE(Won()->IsFading());
    Tap(Won());
    EXPECT_FALSE(Shown(Won()));
    EXPECT_FALSE(Shown(resultView));
    EXPECT_EQ(Won()->Group()->Alpha(), 0);
    EXPECT_TRUE(battleView->IsReturning());
    ASSERT_TRUE(Play([&] { return Shown(shopView) && !Busy(); }, 15));

    // An idle panel: the track goes at once, the panel fades out; a second tap ends it once.
    battle->InitBattleData(battle->LastFightData());
    views->ShowViewByName("battle_view");
    ASSERT_TRUE(Play([&] { return Shown(resultView); }, 30));
    ASSERT_TRUE(Play([&] { return !Won()->IsFading(); }, 3));
    int backs = shopView->reloads;
    Tap(Won());
    EXPECT_FALSE(Shown(Won()->Track()));
    EXPECT_TRUE(Shown(Won()));
    Tap(Won());
    EXPECT_FALSE(Shown(Won()));
    app.RunFor(1.5);
    ASSERT_TRUE(Play([&] { return Shown(shopView) && !Busy(); }, 15));
    EXPECT_EQ(shopView->reloads, backs + 1);
}

TEST_F(ResultScreenTest, TheChampionTestComesFirstAndEachEndOfRunIsReported) {
    engine::os::Preferences::SetInt("total_match_number", 4);
    PlayToResult(ShortFight("VICTORY", 5, 5, 9, 10, {{"is_champion", true}, {"is_elimination", true}}));
    ASSERT_TRUE(Play([&] { return !Won()->IsFading(); }, 3));
    Tap(Won());
    ASSERT_TRUE(Play([&] { return Shown(resultView->WinGame()); }, 3));
    EXPECT_FALSE(Shown(resultView->LoseGame()));
    EXPECT_TRUE(Shown(resultView));
    EXPECT_TRUE(Busy());
    std::vector<engine::services::AnalyticsParameter> won = {{"match_number", 4},
                                                             {"opponent_player_id", "rival-7"}};
    EXPECT_EQ(LastEvent("match_won"), won);
    EXPECT_EQ(Events("match_lost"), 0);
    EXPECT_FALSE(battleView->IsReturning());
}

TEST_F(ResultScreenTest, TheCupTrackShowsTheStepsReachedTheirBonusesAndBlinksTheOneJustWon) {
    auto* track = game::battle::ResultViewPrefab::BuildTrack(views->GetTransform(), 0);
    auto details = [](std::vector<std::pair<int, int>> steps) {
        auto list = std::make_shared<std::vector<std::shared_ptr<game::net::BattleStepDetail>>>();
        for (auto [index, value] : steps) {
            auto step = std::make_shared<game::net::BattleStepDetail>();
            step->Index = index;
            step->Value = value;
            list->push_back(step);
        }
        return list;
    };
    // A first call before the run's maximum is known builds nothing; the next builds the steps.
    track->SetData(false, nullptr, 0, 0);
    EXPECT_TRUE(track->Items().empty());
    track->SetData(true, details({{2, 50}, {2, 70}}), 2, 3);
    EXPECT_EQ(Steps(track), "##x50.");
    // After a win the step just reached blinks every half second while the track shows.
    track->Show();
    app.Step(1);
    auto* reached = track->Items()[1].Get();
    EXPECT_TRUE(reached->IsBlinking());
    EXPECT_FALSE(track->Items()[0]->IsBlinking());
    app.RunFor(0.55);
    EXPECT_FALSE(reached->ActiveStepBg()->ActiveSelf());
    app.RunFor(0.5);
    EXPECT_TRUE(reached->ActiveStepBg()->ActiveSelf());
    track->Hide();
    EXPECT_FALSE(reached->IsBlinking());

    struct Case {
        bool win;
        int cup, max;
        const char* steps;
        int blinking; // step number, 0 for none
    };
    const Case cases[] = {
        {false, 2, 3, "##.", 0}, // a draw or a loss: lit, nothing blinks
        {true, 0, 3, "...", 0},  // no cup yet
        {true, 5, 3, "###", 0},  // above the maximum: all lit, no step of that number
        {true, 1, 4, "#...", 1}, // another maximum resizes the track
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.steps);
        track->SetData(c.win, nullptr, c.cup, c.max);
        track->Show();
        app.Step(1);
        EXPECT_EQ(Steps(track), c.steps);
        for (const auto& item : track->Items()) {
            EXPECT_EQ(item->IsBlinking(), item->StepIndex() == c.blinking);
        }
        track->Hide();
    }
    // The server's maximum is capped.
    track->SetData(false, nullptr, 0, 500);
    EXPECT_EQ(track->Items().size(), static_cast<size_t>(game::battle::BattleRewardStepController::MaxSteps));
}

} // namespace
} // namespace battle_tests
