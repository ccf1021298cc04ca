/*
 * Checks how the battle takes turns from its queue and hands them to actions, above all when a
 * turn is incomplete, unknown or unable to start. Two tests look at a single action and its
 * completion without a board; the others play short hand-written fights on the shared board. Most
 * expectations rest on the turn number, which counts the turns taken so far, and on logged
 * messages, so a changed message text breaks tests here. Times are in app seconds, with the
 * battle's time scale applied to the waits between actions.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/Log.h"
#include "game/battle/ActionCompletion.h"
#include "tests/game/battle/BoardFixture.h"

namespace battle_tests {
namespace {

// The name is matched with its case: "CloseUp" waits 0.5 seconds, while "closeup" falls back to
// the 0.35 that unknown names get. "PreAttack" has a wait of 0, which must not be taken for a
// missing value and replaced by the fallback.
TEST(ActionDetailTest, TheWaitComesFromTheExactActionName) {
    struct Case {
        const char* name;
        float wait;
    };
    for (const Case& c : std::vector<Case>{{"CloseUp", 0.5f},
                                           {"PreAttack", 0},
                                           {"BuffStat", 1.0f},
                                           {"Move", 0.35f},
                                           {"Attack", 0.35f},
                                           {"closeup", 0.35f},
                                           {"Whatever", 0.35f}}) {
        auto action = ActionOf(Turn(c.name, nullptr, json::array({Member("a", 0, 0, 1, 1)})));
        ASSERT_NE(action, nullptr);
        EXPECT_FLOAT_EQ(action->TimeToWait, c.wait) << c.name;
        EXPECT_FALSE(action->IsComplete());
    }
    // Built by hand with an empty list instead of decoded, so that the test has the original list
    // at hand to compare with the action's.
    game::net::Models::Turn turn;
    turn.ActionType = "Dmg";
    turn.Recipients = game::net::MakeList<std::shared_ptr<game::net::Models::TurnMember>>();
    game::battle::ActionDetail action(turn);
    EXPECT_EQ(action.Recipients, turn.Recipients); // the same list, not a copy
    EXPECT_EQ(action.Sender, nullptr);
}

TEST(ActionCompletionTest, AnErrorInALaterStepIsLoggedAndEndsTheActionOnce) {
    testing_support::LogCapture logs;
    auto action = ActionOf(Turn("Dmg", nullptr, json::array({Member("a", 0, 0, 1, 1)})));
    int calls = 0;
    auto completion = game::battle::ActionCompletion::Make(
        nullptr, action, [&](engine::Object*, const game::battle::EventArgs*) { ++calls; });
    // Guard wraps a step so that what it throws is logged and completes the action instead of
    // reaching the caller. The step runs twice and Complete follows, which makes three attempts to
    // end the action: both errors are logged, yet the callback runs once.
    auto step = completion->Guard([] { throw std::runtime_error("a step failed"); });
    step();
    step();
    completion->Complete();
    EXPECT_TRUE(action->IsComplete());
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(logs.CountContaining("a step failed"), 2);
}

class DispatchTest : public BoardFixture {
protected:
    // One pet on each side, "own" in team 0 and "foe" in team 1, both in slot 0 with power 2 and
    // health 5. The turns refer to them by these ids.
    std::shared_ptr<game::net::FightModel> TwoPets(json turns) {
        return FightOf(json::array({Pet("own", 0, 2, 5)}), json::array({Pet("foe", 0, 2, 5)}),
                       std::move(turns));
    }
};

// An empty recipient list makes other turns count as broken, but the round's end is exempt: it
// ends the battle and logs no missing recipients. Its action stays incomplete while the result is
// pending, and 1.05 seconds is just past the one-second delay.
TEST_F(DispatchTest, TheRoundsEndWithoutRecipientsOpensTheResultASecondLater) {
    Start(TwoPets(json::array({Turn("EndRound", nullptr, json::array())})));
    battle->NextStep();
    EXPECT_TRUE(battle->IsEndBattle());
    EXPECT_FALSE(battle->CurrentAction()->IsComplete());
    EXPECT_FALSE(app->Logs().Contains("cant found receipents"));
    EXPECT_TRUE(battle->IsInvoking("ShowBattleResult"));
    app->RunFor(1.05);
    EXPECT_FALSE(battle->IsInvoking("ShowBattleResult"));
}

// A single NextStep takes both turns: the first is logged and dropped, and the second becomes the
// current action. That is why the turn number goes from 0 to 2.
TEST_F(DispatchTest, ATurnWithoutRecipientsIsSkippedAndTheNextPlaysAtOnce) {
    Start(TwoPets(json::array({Turn("Dmg", Member("own", 0, 0, 5, 2), json::array()),
                               Turn("CloseUp", nullptr, json::array({Member("own", 0, 0, 5, 2)}))})));
    battle->NextStep();
    EXPECT_EQ(battle->TurnNumber(), 2);
    EXPECT_EQ(battle->CurrentAction()->ActionType, "CloseUp");
    EXPECT_EQ(app->Logs().CountContaining("Dmg action cant found receipents"), 1);
}

TEST_F(DispatchTest, AnUnknownNameIsLoggedAndAutoPlayGoesOnAfterTheUsualWait) {
    auto turns =
        json::array({Turn("attack", Member("own", 0, 0, 5, 2), json::array({Member("foe", 1, 0, 5, 2)})),
                     Turn("CloseUp", nullptr, json::array({Member("own", 0, 0, 5, 2)}))});
    // Normal speed has a time scale of 0.6, so the fallback wait of 0.35 lasts 0.21 seconds. The
    // checks below stand on both sides of it: at 0.16 seconds the turn number is still 1, at 0.26
    // it is 2. Fast speed would shorten the wait to 0.14 and fail the first check.
    battle->SetFastSpeed(false);
    Start(TwoPets(turns));
    // Turning auto-play on for a fight that is ready plays the first turn at once, so the turn
    // number is 1 with no time run.
    battle->SetAutoPlay(true);
    EXPECT_EQ(battle->TurnNumber(), 1);
    EXPECT_EQ(app->Logs().CountContaining("Not found action type = attack"), 1);
    app->RunFor(0.35 * 0.6 - 0.05);
    EXPECT_EQ(battle->TurnNumber(), 1);
    app->RunFor(0.1);
    EXPECT_EQ(battle->TurnNumber(), 2);
}

TEST_F(DispatchTest, AnActionThatCannotStartIsLoggedAndThePlaybackGoesOn) {
    // A scene whose controller lacks the attack component: the dispatch fails, and the fight still moves on.
    game::battle::BattleManager::Scene scene;
    // The parts not copied stay null, the attack component among them; the line-ups and the area
    // are enough for the fight to be set up.
    scene.myLineUp = battle->MyLineUp();
    scene.opponentLineUp = battle->OpponentLineUp();
    scene.battleArea = battle->BattleArea();
    battle->SetScene(scene);
    auto turns =
        json::array({Turn("Attack", Member("own", 0, 0, 5, 2), json::array({Member("foe", 1, 0, 3, 2)})),
                     Turn("CloseUp", nullptr, json::array({Member("own", 0, 0, 5, 2)}))});
    Start(TwoPets(turns), true);
    EXPECT_TRUE(app->Logs().Contains("The battle has no attack action"));
    EXPECT_TRUE(app->RunUntil([&] { return battle->TurnNumber() == 2; }, 2));
}

// A sender that is not on the board cancels its whole exchange, so "own" keeps 5 health although
// the turn says 3. A missing recipient drops just its own hit, and "foe" still goes from 5 to 4.
// Both actions must complete all the same, or PlayNext would run into its limit.
TEST_F(DispatchTest, AMissingFigureSkipsTheExchangeAndIsReportedOnce) {
    auto turns =
        json::array({Turn("Attack", Member("ghost", 1, 0, 5, 2), json::array({Member("own", 0, 0, 3, 2)})),
                     Turn("Dmg", Member("own", 0, 0, 5, 2),
                          json::array({Member("nobody", 1, 0, 1, 1, {{"damage_taken", 1}}),
                                       Member("foe", 1, 0, 4, 2, {{"damage_taken", 1}})}))});
    Start(TwoPets(turns));
    ASSERT_TRUE(PlayNext());
    EXPECT_EQ(Figure("own", 0)->PetModel()->Health(), 5); // nothing was exchanged
    ASSERT_TRUE(PlayNext());
    app->RunFor(1);
    EXPECT_EQ(Figure("foe", 1)->PetModel()->Health(), 4); // the other recipient still got its hit
    EXPECT_EQ(app->Logs().CountContaining("Khong tim thay pet co id la: ghost"), 1);
    EXPECT_EQ(app->Logs().CountContaining("Khong tim thay pet co id la: nobody"), 1);
}

// Three equal turns are needed: the first is played during Start, the second is already scheduled
// when auto-play goes off, and the third shows that nothing further gets scheduled. The last two
// seconds are well beyond the 0.5-second wait of a CloseUp.
TEST_F(DispatchTest, AScheduledStepSurvivesAutoPlayOffButNotTheNextOne) {
    auto turn = Turn("CloseUp", nullptr, json::array({Member("own", 0, 0, 5, 2)}));
    Start(TwoPets(json::array({turn, turn, turn})), true);
    EXPECT_EQ(battle->TurnNumber(), 1);
    battle->SetAutoPlay(false); // the step already scheduled still plays
    app->RunFor(1);
    EXPECT_EQ(battle->TurnNumber(), 2);
    app->RunFor(2);
    EXPECT_EQ(battle->TurnNumber(), 2);
}

TEST_F(DispatchTest, AFightWhoseTurnsRunOutBeforeTheEndLeavesTheBoardASecondAfterItsLastAction) {
    auto closeUp = Turn("CloseUp", nullptr, json::array({Member("own", 0, 0, 5, 2)}));
    // turnsPlayed includes the round's end, so the last case counts 2. cutShort marks a fight that
    // ran out of turns, and the checks expect it to be the opposite of IsEndBattle.
    struct Case {
        const char* name;
        json turns;
        bool autoPlay;
        int turnsPlayed;
        bool cutShort;
    };
    for (const Case& c : std::vector<Case>{
             {"no turns, step mode", json::array(), false, 0, true},
             {"no turns, auto-play", json::array(), true, 0, true},
             {"no end, auto-play", json::array({closeUp, closeUp}), true, 2, true},
             {"no end, step mode", json::array({closeUp}), false, 1, true},
             {"with its end", json::array({closeUp, Turn("EndRound", nullptr, json::array())}), true, 2,
              false},
         }) {
        SCOPED_TRACE(c.name);
        // The cases share one board, so what the previous fight left behind is cleared before the
        // next one starts.
        battle->ResetBattleData();
        Start(TwoPets(c.turns), c.autoPlay);
        if (!c.autoPlay && c.turnsPlayed > 0) {
            EXPECT_FALSE(battle->IsCutShort()); // the press for the last action is still to come
            ASSERT_TRUE(PlayNext());
        }
        // Covers the last action's wait and the second that follows it before the board is left.
        app->RunFor(2);
        EXPECT_EQ(battle->TurnNumber(), c.turnsPlayed);
        EXPECT_EQ(battle->IsCutShort(), c.cutShort);
        EXPECT_EQ(battle->IsEndBattle(), !c.cutShort);
        EXPECT_EQ(app->Logs().CountContaining("The fight's turns ran out before the round's end"),
                  c.cutShort ? 1 : 0);
        // The message is counted per case, so what this case logged must not carry over to the
        // next.
        app->Logs().Clear();
    }
    // A reset takes back a way off the board that has not run yet.
    battle->ResetBattleData();
    // With no turns the way out is scheduled as soon as the fight could begin, and it is still
    // pending when Start returns.
    Start(TwoPets(json::array()));
    EXPECT_TRUE(battle->IsInvoking("LeaveUnfinishedBattle"));
    battle->ResetBattleData();
    EXPECT_FALSE(battle->IsCutShort());
    EXPECT_FALSE(battle->IsInvoking("LeaveUnfinishedBattle"));
}

TEST_F(DispatchTest, AHundredThousandTurnsThatEndAtOncePlayFromOneLoop) {
    // Turns without recipients, and pre-attacks without a sender in auto-play, each hand on to the next at
    // once; so many in a row must neither deepen the stack nor stop the playback.
    constexpr int count = 100000;
    // Built as records rather than as a reply to decode, which alone would take most of the time.
    auto fight = TwoPets(json::array({Turn("Dmg", nullptr, json::array()),
                                      Turn("PreAttack", nullptr, json::array({Member("foe", 1, 0, 5, 2)})),
                                      Turn("EndRound", nullptr, json::array())}));
    ASSERT_NE(fight, nullptr);
    auto& turns = *fight->Battle->Turns;
    // The three records are taken by value because clear() below would leave references into the
    // list dangling.
    const auto skipped = turns[0];
    const auto windUp = turns[1];
    const auto end = turns[2];
    turns.clear();
    for (int i = 0; i < count; ++i) {
        // Even places get the turn without recipients and odd places the pre-attack, 50,000 of
        // each, so both ways of handing on at once alternate.
        turns.push_back(i % 2 == 0 ? skipped : windUp);
    }
    turns.push_back(end);
    // The 50,000 skipped turns each log a message; printing them would flood the output. The app's
    // own log still receives them, as the count at the end shows.
    engine::Log::SetStderrEnabled(false);
    Start(fight, true);
    engine::Log::SetStderrEnabled(true);
    // The whole queue is played inside Start: 100,000 turns and the round's end make 100,001.
    EXPECT_EQ(battle->TurnNumber(), count + 1);
    EXPECT_EQ(battle->QueuedActions(), 0u);
    EXPECT_TRUE(battle->IsEndBattle());
    EXPECT_FALSE(battle->IsCutShort());
    // Just the Dmg half logs missing recipients, which gives 50,000; a turn skipped twice or lost
    // would change the count.
    EXPECT_EQ(app->Logs().CountContaining("Dmg action cant found receipents"), count / 2);
}

} // namespace
} // namespace battle_tests
