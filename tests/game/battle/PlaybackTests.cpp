/*
 * Plays one scripted fight on the battle board and checks what playback leaves behind: figures,
 * logs, analytics events, haptics, effect pools, charm badges and the result screen. Every test
 * fetches the fight, chooses auto play or step mode, and only then hands it to InitBattleData; the
 * app is then advanced until a turn or the end is reached. Tests that play it twice call
 * ResetBattleData and step the app between rounds, because both rounds share one board. The
 * expected numbers all describe that single fight, so changing its turns means revisiting kFinal,
 * the log counts, the event table and the turns waited for.
 */
#include <gtest/gtest.h>

#include <variant>

#include "engine/os/Preferences.h"
#include "engine/services/HapticPreset.h"
#include "game/battle/CharmBagView.h"
#include "game/ui/CharmItem.h"
#include "tests/game/battle/BattleFixture.h"

namespace battle_tests {
namespace {

using engine::services::AnalyticsParameter;
using engine::services::HapticPreset;

// One figure's expected end state. Dead figures keep a row, since they must still be found by id
// and team; alive is compared with whether their object is switched on.
struct Final {
    const char* id;
    int team;
    int health;
    int attack;
    bool alive;
};

// Where the showcase fight leaves every figure.
const std::vector<Final> kFinal = {
    {"own-0", 0, 2, 4, true}, {"own-1", 0, 0, 2, false}, {"own-2", 0, 2, 2, true},  {"own-3", 0, 1, 2, true},
    {"own-4", 0, 4, 2, true}, {"foe-0", 1, 0, 4, false}, {"foe-1", 1, 0, 2, false}, {"foe-2", 1, 3, 3, true},
    {"foe-3", 1, 3, 1, true}, {"foe-5", 1, 0, 1, false},
};

// Holds the checks shared by auto play and step mode, so both ways of playing must end in the same
// board and the same logs.
class PlaybackTest : public BattleFixture {
protected:
    // A missing figure ends this helper at once, leaving later rows and the line-up sizes
    // unchecked, but the calling test carries on.
    void ExpectFinalBoard() {
        for (const Final& f : kFinal) {
            game::battle::PetView* view = Figure(f.id, f.team);
            ASSERT_NE(view, nullptr) << f.id;
            EXPECT_EQ(view->PetModel()->Health(), f.health) << f.id;
            EXPECT_EQ(view->PetModel()->Damage(), f.attack) << f.id;
            // The label is checked apart from the model: a correct model with a text that was not
            // refreshed still fails.
            EXPECT_EQ(view->HealthText()->GetText(), std::to_string(f.health)) << f.id;
            EXPECT_EQ(view->DamageText()->GetText(), std::to_string(f.attack)) << f.id;
            EXPECT_EQ(view->GetGameObject()->ActiveSelf(), f.alive) << f.id;
        }
        // The summoned spirit joined the opponent's team; the broken summon added nobody.
        EXPECT_EQ(battle->GetLineUp(1)->PetViews().size(), 5u);
        // Dead figures count too: own-1 ends at 0 health and switched off, yet the team still has
        // five views.
        EXPECT_EQ(battle->GetLineUp(0)->PetViews().size(), 5u);
    }
    // Each broken turn is reported once, and the fight still ended.
    void ExpectBrokenTurnsLoggedOnce() {
        EXPECT_EQ(LogCount("Khong tim thay pet co id la: pet-missing"), 1);
        EXPECT_EQ(LogCount("Not found action type = Teleport"), 1);
        EXPECT_EQ(LogCount("Dmg action cant found receipents"), 1);
        EXPECT_EQ(LogCount("Summon action has no pet to summon for foe-6"), 1);
        // The same message without an id: a total of one means pet-missing was the only pet that
        // could not be found.
        EXPECT_EQ(LogCount("Khong tim thay pet co id la:"), 1);
        EXPECT_EQ(LogCount("Khong tim thay charm"), 0);
    }
};

// Replays the same fight object at both speeds, so the second pass also fails if the first one
// altered the fight's data or left something on the board.
TEST_F(PlaybackTest, TheServersFightPlaysToItsEndAtBothSpeedsWithTheFightsLastValues) {
    auto fight = FetchFight();
    ASSERT_NE(fight, nullptr);
    for (bool fast : {false, true}) {
        SCOPED_TRACE(fast ? "fast" : "normal");
        // The log counts are per fight; without this the second pass would find each broken turn
        // twice.
        app.Logs().Clear();
        battle->SetFastSpeed(fast);
        battle->SetAutoPlay(true);
        double started = engine::Time::GetTimeAsDouble();
        battle->InitBattleData(fight);
        // The fast setting gives the smaller number, 0.4 against 0.6, so don't read this factor as
        // a rate where larger means faster.
        EXPECT_FLOAT_EQ(battle->TimeScale(), fast ? 0.4f : 0.6f);
        ASSERT_TRUE(PlayToTheEnd());
        double played = engine::Time::GetTimeAsDouble() - started;
        // The speed is the playback's own factor: the engine's clock runs as it always does.
        EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
        EXPECT_EQ(battle->TurnNumber(), 30);
        EXPECT_EQ(battle->QueuedActions(), 0u);
        ExpectFinalBoard();
        ExpectBrokenTurnsLoggedOnce();
        // The result screen opened a second after the round's end.
        EXPECT_TRUE(result->GetGameObject()->ActiveSelf());
        EXPECT_EQ(result->FightData(), fight);
        // The duration is only recorded in the test report, never compared. Each speed has its own
        // key because a repeated key would overwrite the earlier value.
        RecordProperty(fast ? "fast_seconds" : "normal_seconds", std::to_string(played));
        // Nobody taps the result screen here, so the test closes it and lifts the pending state
        // itself. Left open, it could satisfy the next pass's check without having opened again.
        result->GetGameObject()->SetActive(false);
        views->SetPendingShowViewStatus(false);
        battle->ResetBattleData();
        app.Step(2);
    }
}

// Drives the whole fight by hand. Each pass of the loop presses once, presses again while the
// action is still running, waits for it to complete, and then checks that no further turn starts.
TEST_F(PlaybackTest, StepModePlaysOneActionPerPressOfNextStep) {
    auto fight = FetchFight();
    ASSERT_NE(fight, nullptr);
    battle->SetAutoPlay(false);
    battle->InitBattleData(fight);
    ASSERT_TRUE(Play([&] { return battle->IsReadyStart(); }, 10));
    // Gives playback time to start wrongly by itself before the turn number is checked.
    app.RunFor(3);
    EXPECT_EQ(battle->TurnNumber(), 0); // nothing plays by itself
    int presses = 0;
    bool sawPreAttack = false;
    // The cap keeps a fight that never ends from looping forever; the IsEndBattle check after the
    // loop then fails.
    while (!battle->IsEndBattle() && presses < 100) {
        int before = battle->TurnNumber();
        battle->NextStep();
        ++presses;
        // One action per press; a turn without recipients is skipped on the way.
        ASSERT_GE(battle->TurnNumber(), before + 1);
        auto current = battle->CurrentAction();
        // An action may already be complete right after the press, which leaves nothing to press
        // against or wait for.
        if (current->IsComplete() || battle->IsEndBattle()) {
            continue; // the round's end is never marked complete
        }
        int playing = battle->TurnNumber();
        battle->NextStep(); // a press while an action plays does nothing...
        if (current->ActionType == "PreAttack") {
            // ...except during a pre-attack, which never ends by itself in step mode: the attack starts at
            // once.
            sawPreAttack = true;
            EXPECT_EQ(battle->TurnNumber(), playing + 1);
            EXPECT_EQ(battle->CurrentAction()->ActionType, "Attack");
            // current still refers to the pre-attack here, although the battle has moved on to the
            // attack. It has to be replaced below, or the wait for completion would run out on an
            // action that does not complete.
            EXPECT_FALSE(current->IsComplete());
            current = battle->CurrentAction();
        } else {
            EXPECT_EQ(battle->TurnNumber(), playing) << current->ActionType;
        }
        int pressed = battle->TurnNumber();
        ASSERT_TRUE(Play([&] { return current->IsComplete(); }, 20)) << current->ActionType;
        app.RunFor(1);
        EXPECT_EQ(battle->TurnNumber(), pressed); // nothing plays on its own
    }
    // Without a pre-attack in the fight, the special branch above would pass without ever being
    // tried.
    EXPECT_TRUE(sawPreAttack);
    EXPECT_TRUE(battle->IsEndBattle());
    // The loop stops as soon as the end is flagged, so whatever is still moving gets time to
    // settle before the board is compared.
    app.RunFor(3);
    ExpectFinalBoard();
    ExpectBrokenTurnsLoggedOnce();
}

using Value = AnalyticsParameter::Value;
// One row of the event table. The listed parameters may be a selection, while the count covers the
// whole event, so an extra or missing parameter fails even if no row names it.
struct Expected {
    const char* name;
    std::vector<std::pair<const char*, Value>> params; // checked by name, after the common three
    // The common parameters are included: attack_melee lists 8 and adds match, round and turn for
    // 11. round_end has no turn, so its 2 listed and 2 common ones give 4.
    size_t count;                                      // parameters in all
};

TEST_F(PlaybackTest, TheFightReportsItsRoundAndEveryActionAsTheTableSays) {
    auto fight = FetchFight();
    ASSERT_NE(fight, nullptr);
    // Drops events reported before the fight, since the table is matched from the first event on.
    sink->Clear();
    battle->SetAutoPlay(true);
    battle->InitBattleData(fight);
    ASSERT_TRUE(PlayToTheEnd());
    // These helpers spell out the integer and string types, so a literal can't end up as another
    // kind of value and fail the comparison.
    auto I = [](int64_t v) { return Value(v); };
    auto S = [](const char* v) { return Value(std::string(v)); };
    // Rows pair a turn number with an event, in the order the sink receives them, also within one
    // turn; 0 marks an event without a turn. round_end therefore stands first although it tells of
    // all 30 turns. Tags are compared exactly: " Cat" with its leading space and "cat" are
    // different tags.
    const std::vector<std::pair<int, Expected>> table = {
        {0, {"round_end", {{"turns_lasted", I(30)}, {"results", S("VICTORY")}}, 4}},
        {3,
         {"effect_activate",
          {{"from", S("player")},
           {"description", S("Start of battle: give friends +1 attack and +2 health.")},
           {"pet_tag", S("monkey")},
           {"pet_tier", I(2)},
           {"trigger", S("start_of_battle")}},
          8}},
        {3,
         {"buff_friendly",
          {{"attack_buff_amount", I(1)},
           {"life_buff_amount", I(1)},
           {"from_tag", S("monkey")},
           {"to_tag", S("dog")},
           {"to_tier", I(2)}},
          10}},
        {3,
         {"buff_friendly",
          {{"attack_buff_amount", I(0)}, {"life_buff_amount", I(2)}, {"to_tag", S(" Cat")}},
          10}},
        {3,
         {"buff_friendly",
          {{"attack_buff_amount", I(1)}, {"life_buff_amount", I(0)}, {"to_tag", S("pig")}, {"to_tier", I(3)}},
          10}},
        {5, {"effect_activate", {{"from", S("opponent")}, {"pet_tag", S("")}, {"pet_tier", I(1)}}, 8}},
        {5,
         {"buff_hostile",
          {{"attack_buff_amount", I(1)}, {"life_buff_amount", I(1)}, {"to_tag", S("cat")}},
          10}},
        {5,
         {"buff_hostile",
          {{"attack_buff_amount", I(0)}, {"life_buff_amount", I(2)}, {"to_tag", S("pig")}},
          10}},
        {5,
         {"buff_hostile",
          {{"attack_buff_amount", I(1)}, {"life_buff_amount", I(0)}, {"to_tag", S("lion")}},
          10}},
        {5,
         {"buff_hostile", {{"attack_buff_amount", I(0)}, {"life_buff_amount", I(1)}, {"to_tag", S("")}}, 10}},
        {6, {"effect_activate", {{"from", S("opponent")}}, 8}},
        {7, {"effect_activate", {{"from", S("player")}, {"pet_tag", S("monkey")}}, 8}},
        {8,
         {"effect_activate",
          {{"from", S("opponent")}, {"description", S("Start of battle: stun 1 enemy.")}},
          8}},
        {9,
         {"effect_activate",
          {{"description", S("Start of battle: poison the weakest enemy.")}, {"pet_tag", S("lion")}},
          8}},
        {11,
         {"effect_activate",
          {{"description", S("Start of battle: deal 2 damage to 1 enemy.")}, {"pet_tag", S(" Cat")}},
          8}},
        {11,
         {"deal_damage",
          {{"amount", I(2)},
           {"from_tag", S(" Cat")},
           {"from_tier", I(1)},
           {"to_tag", S("lion")},
           {"to_tier", I(2)},
           {"type", S("ranged")}},
          10}},
        {13,
         {"effect_activate",
          {{"description", S("Before attacking, gain 1 attack.")}, {"trigger", S("before_attack")}},
          8}},
        {14,
         {"attack_melee",
          {{"pet_tag_player", S("dog")},
           {"pet_tier_player", I(2)},
           {"pet_damage_player", I(3)},
           {"pet_health_player", I(5)},
           {"pet_tag_opponent", S("lion")},
           {"pet_tier_opponent", I(2)},
           {"pet_damage_opponent", I(3)},
           {"pet_health_opponent", I(4)}},
          11}},
        {17, {"effect_activate", {{"from", S("player")}, {"pet_tag", S(" Cat")}}, 8}},
        {17, {"deal_damage", {{"amount", I(5)}, {"to_tag", S("")}, {"type", S("melee")}}, 10}},
        {17, {"pet_die_hostile", {{"pet_tag", S("")}, {"pet_tier", I(1)}, {"type", S("melee")}}, 6}},
        {18, {"effect_activate", {{"from", S("opponent")}, {"pet_tag", S("cat")}}, 8}},
        {18,
         {"receive_damage",
          {{"amount", I(3)}, {"from_tag", S("cat")}, {"to_tag", S("monkey")}, {"type", S("melee")}},
          10}},
        {18, {"pet_die_friendly", {{"pet_tag", S("monkey")}, {"pet_tier", I(2)}, {"type", S("melee")}}, 6}},
        {19, {"effect_activate", {{"from", S("player")}, {"pet_tag", S("monkey")}}, 8}},
        {19,
         {"deal_damage",
          {{"amount", I(1)}, {"to_tag", S("lion")}, {"to_tier", I(1)}, {"type", S("ranged")}},
          10}},
        {19,
         {"pet_die_friendly", {{"pet_tag", S("monkey")}, {"pet_a_tier", I(2)}, {"type", S("ranged")}}, 6}},
        {19, {"pet_die_hostile", {{"pet_tag", S("lion")}, {"pet_tier", I(1)}, {"type", S("ranged")}}, 6}},
        {20,
         {"effect_activate",
          {{"description", S("Faint: bring back a friend with 1 health.")}, {"trigger", S("faint")}},
          8}},
        {24, {"effect_activate", {{"from", S("player")}, {"pet_tag", S("dog")}}, 8}},
        {26, {"effect_activate", {{"from", S("opponent")}, {"pet_tag", S("cat")}}, 8}},
        {27,
         {"attack_melee",
          {{"pet_tag_player", S("pig")},
           {"pet_damage_player", I(1)},
           {"pet_health_player", I(5)},
           {"pet_tag_opponent", S("dog")},
           {"pet_damage_opponent", I(3)}},
          11}},
        {28, {"effect_activate", {{"from", S("player")}, {"pet_tag", S("dog")}}, 8}},
    };
    auto events = sink->Events();
    // Must stop the test on a mismatch, because the loop indexes both lists with one counter. It
    // also catches events that have no row.
    ASSERT_EQ(events.size(), table.size());
    for (size_t i = 0; i < table.size(); ++i) {
        const auto& [turn, expected] = table[i];
        const auto& event = events[i];
        SCOPED_TRACE("event " + std::to_string(i) + " " + expected.name);
        EXPECT_EQ(event.name, expected.name);
        // Checked before the fixed positions are read: the smallest count is 4, so indexes 0 to 2
        // exist.
        ASSERT_EQ(event.parameters.size(), expected.count);
        EXPECT_EQ(event.parameters[0], AnalyticsParameter("match_number", 0));
        EXPECT_EQ(event.parameters[1], AnalyticsParameter("round_number", 1));
        if (turn > 0) {
            EXPECT_EQ(event.parameters[2], AnalyticsParameter("turn_number", turn));
        }
        for (const auto& [name, value] : expected.params) {
            // After the common parameters the order is free, so the rest are searched by name.
            auto it = std::find_if(event.parameters.begin(), event.parameters.end(),
                                   [&](const AnalyticsParameter& p) { return p.name == name; });
            ASSERT_NE(it, event.parameters.end()) << name;
            EXPECT_EQ(it->value, value) << name;
        }
    }
    // The hog's text asks for more than its pet gives: that action's events are dropped and the error shown.
    EXPECT_EQ(LogCount("asks for parameters it was not given"), 1);
}

// Plays the fight with the setting off and then on; the off pass must record no haptic of any
// preset.
TEST_F(PlaybackTest, HapticsPlayOnlyWithTheVibrationSettingOn) {
    auto fight = FetchFight();
    ASSERT_NE(fight, nullptr);
    battle->SetFastSpeed(true);
    battle->SetAutoPlay(true);
    for (int setting : {0, 1}) {
        SCOPED_TRACE(setting);
        engine::os::Preferences::SetInt(game::ui::GameConstant::SETTING_TYPE_VIBRATE, setting);
        // The record is shared and keeps growing, so it is emptied before each fight to make the
        // counts belong to one fight.
        engine::services::Haptics::ClearRecorded();
        battle->InitBattleData(fight);
        ASSERT_TRUE(PlayToTheEnd());
        const auto& played = engine::services::Haptics::Recorded();
        auto count = [&](HapticPreset p) { return std::count(played.begin(), played.end(), p); };
        if (setting == 0) {
            EXPECT_TRUE(played.empty());
        } else {
            // Four melee hits (two attacks, a dual strike, a sneak attack) and a heavy end for each, plus the
            // sweep.
            EXPECT_EQ(count(HapticPreset::RigidImpact), 4);
            EXPECT_EQ(count(HapticPreset::HeavyImpact), 5);
        }
        views->SetPendingShowViewStatus(false);
        battle->ResetBattleData();
        app.Step(2);
    }
}

// Compares the pools after the first and second fight rather than before and after one, since the
// first fight may fill pools that started empty. An effect that is not returned shows up as a
// difference.
TEST_F(PlaybackTest, EveryPoolHoldsTheSameAfterTwoFightsInARow) {
    auto fight = FetchFight();
    ASSERT_NE(fight, nullptr);
    battle->SetFastSpeed(true);
    battle->SetAutoPlay(true);
    std::vector<std::map<std::string, size_t>> after;
    for (int round = 0; round < 2; ++round) {
        battle->InitBattleData(fight);
        ASSERT_TRUE(PlayToTheEnd());
        battle->ResetBattleData();
        app.Step(2);
        after.push_back(PoolCounts());
    }
    // Map equality covers the keys as well, so a pool present after only one of the fights fails
    // too.
    EXPECT_EQ(after[0], after[1]);
    // Every effect the fight used came back: nothing is left switched on outside the pools.
    for (const auto& [key, count] : after[1]) {
        // These two pools may be empty after a fight; the comparison above still requires their
        // counts to stay equal.
        if (key == game::ui::GameConstant::P_GOLD_EFFECT || key == game::ui::GameConstant::P_LOSE_ENERGY) {
            continue;
        }
        EXPECT_GT(count, 0u) << key;
    }
}

TEST_F(PlaybackTest, TheCharmBagsHoldBothSidesCharmsAndTheirBadgesReachTheRightFigures) {
    auto fight = FetchFight();
    ASSERT_NE(fight, nullptr);
    battle->SetAutoPlay(true);
    battle->InitBattleData(fight);
    ASSERT_EQ(battle->MyCharmBag()->Items().size(), 2u);
    ASSERT_EQ(battle->OpponentCharmBag()->Items().size(), 1u);
    // The id is padded with spaces on purpose: the lookup has to find the charm regardless.
    EXPECT_EQ(battle->GetCharm(" charm-foe-1 ")->Model()->Name.value_or(""), "Night Lantern");
    ASSERT_TRUE(Play([&] { return battle->TurnNumber() >= 3; }, 30));
    app.RunFor(2); // the badges come with their pictures
    EXPECT_TRUE(Figure("own-0", 0)->CharmEquipGroup()->ActiveSelf());
    EXPECT_TRUE(Figure("own-1", 0)->CharmEquipGroup()->ActiveSelf());
    EXPECT_TRUE(Figure("foe-0", 1)->CharmEquipGroup()->ActiveSelf());
    EXPECT_FALSE(Figure("own-2", 0)->CharmEquipGroup()->ActiveSelf());
    // By turn 10 the stun of turn 8 and the poison of turn 9, as listed in the event table, have
    // had their turns. The test uses at least, not equal, because skipped turns can make the
    // number jump.
    ASSERT_TRUE(Play([&] { return battle->TurnNumber() >= 10; }, 30));
    app.RunFor(1);
    // Statuses: poison with its panel, shield, stun; the unknown status shows nothing.
    EXPECT_TRUE(Figure("own-1", 0)->IsStatusShown("poisoned"));
    EXPECT_TRUE(Figure("own-1", 0)->PoisonInfo()->ActiveSelf());
    EXPECT_TRUE(Figure("own-0", 0)->IsStatusShown("shield"));
    EXPECT_TRUE(Figure("own-2", 0)->IsStatusShown("stun"));
    EXPECT_FALSE(Figure("own-4", 0)->IsStatusShown("poisoned"));
    ASSERT_TRUE(PlayToTheEnd());
    // The summoned pet stands between the survivors it pushed outward.
    EXPECT_TRUE(Figure("foe-5", 1)->PetModel()->IsSummonPet());
    // Positions count only the living: foe-0, foe-1 and foe-5 are dead, leaving foe-2 at 0 and
    // foe-3 at 1. Likewise own-1 is gone, so own-3 comes after own-0 and own-2, at 2.
    EXPECT_EQ(Figure("foe-2", 1)->IndexInView(), 0);
    EXPECT_EQ(Figure("foe-3", 1)->IndexInView(), 1);
    EXPECT_EQ(Figure("own-3", 0)->IndexInView(), 2);
}

TEST_F(PlaybackTest, AResetCancelsTheResultScreenTheRoundsEndScheduled) {
    auto fight = FetchFight();
    ASSERT_NE(fight, nullptr);
    battle->SetFastSpeed(true);
    battle->SetAutoPlay(true);
    battle->InitBattleData(fight);
    // Stops at the end flag instead of using PlayToTheEnd, to reset within the second before the
    // result screen opens.
    ASSERT_TRUE(Play([&] { return battle->IsEndBattle(); }, 120));
    battle->ResetBattleData();
    // Longer than that one second delay, so a result screen still scheduled would have opened by
    // now.
    app.RunFor(2);
    EXPECT_FALSE(result->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(battle->BattleArea()->ActiveSelf());
    EXPECT_FALSE(battle->IsInBattle());
}

} // namespace
} // namespace battle_tests
