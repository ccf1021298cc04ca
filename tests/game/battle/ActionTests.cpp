/*
 * Plays battle actions from fights written as JSON and checks what the board shows during and
 * after each one. A test lists its turns, starts the fight, and then either calls NextStep and
 * looks at the action while it runs, or uses PlayNext and looks at the result. Damage numbers are
 * caught by polling as the clock runs, while health, slots, statuses and positions are read from
 * the pet figures. Turns play in the order listed, and later ones build on the line-up that
 * earlier ones leave behind.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Transform.h"
#include "game/battle/PetLevelUI.h"
#include "game/ui/GameConstant.h"
#include "tests/game/battle/BoardFixture.h"

namespace battle_tests {
namespace {

using game::ui::GameConstant;

class ActionTest : public BoardFixture {
protected:
    int Count(const std::vector<std::string>& numbers, const std::string& text) {
        return static_cast<int>(std::count(numbers.begin(), numbers.end(), text));
    }
};

TEST_F(ActionTest, AnAttackShowsBothHitsAndAZeroHitAsMinusZero) {
    // Member gives id, team and slot, then health and damage as they stand after the turn; Pet
    // gives id, slot, damage and health at the start. Here foe starts with 5 health, takes 4 and
    // is left with 1.
    auto turns = json::array({Turn("Attack", Member("own", 0, 0, 5, 2, {{"damage_taken", 0}}),
                                   json::array({Member("foe", 1, 0, 1, 3, {{"damage_taken", 4}})}))});
    Start(FightOf(json::array({Pet("own", 0, 2, 5), Pet("mate", 1, 1, 1)}),
                  json::array({Pet("foe", 0, 3, 5)}), turns));
    battle->NextStep();
    ASSERT_TRUE(app->RunUntil([&] { return !Numbers().empty(); }, 5));
    auto numbers = Numbers();
    EXPECT_EQ(Count(numbers, "-0"), 1);
    EXPECT_EQ(Count(numbers, "-4"), 1);
    ASSERT_TRUE(app->RunUntil([&] { return battle->CurrentAction()->IsComplete(); }, 5));
    EXPECT_EQ(Figure("foe", 1)->PetModel()->Health(), 1);
    // Both pets hopped back: the pictures are home again.
    app->RunFor(1);
    EXPECT_EQ(Figure("own", 0)->MainAvatarTrans()->LocalPosition(), engine::Vector3::Zero());
    EXPECT_EQ(Figure("foe", 1)->MainAvatarTrans()->LocalPosition(), engine::Vector3::Zero());
}

TEST_F(ActionTest, ADualStrikeShowsHalfHitsAndTwoOnTheTargetOfAPetThatStrikesTwice) {
    auto turns = json::array(
        {Turn("DualStrike", Member("own", 0, 0, 3, 2, {{"damage_taken", 2}, {"can_dual_strike", true}}),
              json::array({Member("foe", 1, 0, 1, 3, {{"damage_taken", 7}})})),
         Turn("DualStrike", Member("own", 0, 0, 1, 2, {{"damage_taken", 5}}),
              json::array({Member("foe", 1, 0, 0, 3, {{"damage_taken", 3}})}))});
    Start(FightOf(json::array({Pet("own", 0, 2, 5)}), json::array({Pet("foe", 0, 3, 8)}), turns));
    std::vector<std::string> seen;
    battle->NextStep();
    auto first = battle->CurrentAction();
    ASSERT_TRUE(app->RunUntil(
        [&] {
            // Other texts are kept once however long they stay up, but -3 is added for each number
            // showing it on each poll, so its count is given only a lower bound.
            for (auto& n : Numbers()) {
                if (std::find(seen.begin(), seen.end(), n) == seen.end() || n == "-3") {
                    seen.push_back(n);
                }
            }
            return first->IsComplete();
        },
        10));
    // The sender's 2 shows "-1" once; the target's 7 shows "-3", twice because the sender strikes twice.
    EXPECT_EQ(Count(seen, "-1"), 1);
    EXPECT_GE(Count(seen, "-3"), 2);
    // The first action's numbers must be gone before the second starts, or they would end the next
    // wait at once and be counted with the new ones.
    app->RunFor(1);
    // Neither strikes twice: one number each, half of each damage (5 / 2 is 2, 3 / 2 is 1).
    battle->NextStep();
    ASSERT_TRUE(app->RunUntil([&] { return !Numbers().empty(); }, 5));
    auto numbers = Numbers();
    EXPECT_EQ(numbers.size(), 2u);
    EXPECT_EQ(Count(numbers, "-2"), 1);
    EXPECT_EQ(Count(numbers, "-1"), 1);
}

TEST_F(ActionTest, ASneakAttackHurtsOnlyItsTargetAndLeavesTheAttackerAsShown) {
    // The attacker's entry carries 99 health and 9 damage taken, and neither may reach the screen:
    // the only number is -3, and its health stays at the 5 it started with.
    auto turns = json::array({Turn("SneakAttack", Member("own", 0, 0, 99, 2, {{"damage_taken", 9}}),
                                   json::array({Member("foe", 1, 0, 2, 3, {{"damage_taken", 3}})}))});
    Start(FightOf(json::array({Pet("own", 0, 2, 5)}), json::array({Pet("foe", 0, 3, 5)}), turns));
    battle->NextStep();
    ASSERT_TRUE(app->RunUntil([&] { return !Numbers().empty(); }, 5));
    EXPECT_EQ(Numbers(), std::vector<std::string>{"-3"});
    ASSERT_TRUE(app->RunUntil([&] { return battle->CurrentAction()->IsComplete(); }, 5));
    EXPECT_EQ(Figure("own", 0)->PetModel()->Health(), 5);
    EXPECT_EQ(Figure("foe", 1)->PetModel()->Health(), 2);
}

TEST_F(ActionTest, SummonsTakeTheirSlotsAndPushOnlyLivingUnsummonedPetsOutward) {
    auto summon = [](const std::string& id, int slot) {
        return Member(id, 1, slot, 1, 1, {{"summoner", Pet(id, slot, 1, 1)}});
    };
    auto turns = json::array({Turn("Summon", nullptr, json::array({summon("s1", 1)})),
                              Turn("Summon", nullptr, json::array({summon("s3", 1), summon("s2", 1)})),
                              Turn("Summon", nullptr, json::array({summon("s4", 0)}))});
    Start(FightOf(json::array(), json::array({Pet("a", 0, 1, 1), Pet("b", 1, 1, 1), Pet("c", 2, 1, 1)}),
                  turns));
    ASSERT_TRUE(PlayNext());
    // Pet a stands before the summon's slot 1 and keeps its place, while b and c stand at or after
    // it and each move one outward, from 1 to 2 and from 2 to 3.
    EXPECT_EQ(Figure("a", 1)->IndexInView(), 0);
    EXPECT_EQ(Figure("b", 1)->IndexInView(), 2);
    EXPECT_EQ(Figure("c", 1)->IndexInView(), 3);
    EXPECT_EQ(Figure("s1", 1)->IndexInView(), 1);
    EXPECT_TRUE(Figure("s1", 1)->PetModel()->IsSummonPet());
    // Two summons of one slot come in list order; the earlier summoned pet stays where it is.
    ASSERT_TRUE(PlayNext());
    const auto& views = battle->GetLineUp(1)->PetViews();
    EXPECT_EQ(views[views.size() - 2]->PetId(), "s3");
    EXPECT_EQ(views.back()->PetId(), "s2");
    EXPECT_EQ(Figure("s1", 1)->IndexInView(), 1);
    // Pushed once by each of the two summons, from 2 to 4.
    EXPECT_EQ(Figure("b", 1)->IndexInView(), 4);
    // A dead pet's slot is free: nothing moves.
    Figure("a", 1)->GetGameObject()->SetActive(false);
    // Pet a has lost no health; switching off its object is all it takes for its slot to count as
    // free.
    ASSERT_TRUE(PlayNext());
    EXPECT_EQ(Figure("s1", 1)->IndexInView(), 1);
    EXPECT_EQ(Figure("b", 1)->IndexInView(), 4);
    EXPECT_EQ(Figure("s4", 1)->IndexInView(), 0);
}

TEST_F(ActionTest, AnUnknownStatusGoesBackToThePoisonedPoolAndATickWithoutSenderEndsNextFrame) {
    // Three turns: a status with an unknown name, then two known ones that take hold, then the
    // same two without is_affected, which ends them.
    auto turns = json::array(
        {Turn("Status", Member("foe", 1, 0, 5, 3),
              json::array({Member("own", 0, 0, 5, 2, {{"status", "sleepy"}, {"is_affected", true}})})),
         Turn("Status", nullptr,
              json::array({Member("own", 0, 0, 4, 2,
                                  {{"status", "poisoned"},
                                   {"is_affected", true},
                                   {"damage_taken", 1},
                                   {"display_damage", 1},
                                   {"display_turn", 2}}),
                           Member("foe", 1, 0, 5, 3, {{"status", "shield"}, {"is_affected", true}})})),
         Turn("Status", nullptr,
              json::array({Member("foe", 1, 0, 5, 3, {{"status", "shield"}}),
                           Member("own", 0, 0, 4, 2, {{"status", "poisoned"}})}))});
    Start(FightOf(json::array({Pet("own", 0, 2, 5)}), json::array({Pet("foe", 0, 3, 5)}), turns));
    ASSERT_TRUE(PlayNext());
    // Gives the effect time to finish and return to its pool; while it is still out, the count
    // below would be one short.
    app->RunFor(1);
    size_t pooled = pools->PooledObjectCount(GameConstant::P_POISONED_EFFECT);
    EXPECT_EQ(pooled, static_cast<size_t>(game::ui::PoolingManager::ObjectBatch) +
                          1); // all ten spares and the one used
    EXPECT_FALSE(Figure("own", 0)->IsStatusShown("poisoned"));

    // NextStep rather than PlayNext, because the checks need the moment before the action ends:
    // the statuses and the health are set at once, yet completion comes only in a later frame.
    battle->NextStep();
    EXPECT_FALSE(battle->CurrentAction()->IsComplete());
    EXPECT_EQ(Figure("own", 0)->PetModel()->Health(), 4); // shown at once
    EXPECT_TRUE(Figure("own", 0)->IsStatusShown("poisoned"));
    EXPECT_TRUE(Figure("own", 0)->PoisonInfo()->ActiveSelf());
    EXPECT_TRUE(Figure("foe", 1)->IsStatusShown("shield"));
    app->Step(2);
    EXPECT_TRUE(battle->CurrentAction()->IsComplete());
    ASSERT_TRUE(PlayNext());
    EXPECT_FALSE(Figure("foe", 1)->IsStatusShown("shield"));
    EXPECT_FALSE(Figure("own", 0)->IsStatusShown("poisoned"));
    EXPECT_FALSE(Figure("own", 0)->PoisonInfo()->ActiveSelf());
}

TEST_F(ActionTest, AResurrectionBringsBackItsPetsAndSkipsOneThatIsNotThere) {
    // The missing pet is listed between a and b, so b coming back shows that the action carries on
    // after the failed lookup.
    auto turns = json::array(
        {Turn("Dmg", Member("foe", 1, 0, 5, 3),
              json::array({Member("a", 0, 3, 0, 1, {{"damage_taken", 9}, {"is_dead", true}}),
                           Member("b", 0, 1, 0, 1, {{"damage_taken", 9}, {"is_dead", true}})})),
         Turn("ResurrectPet", Member("foe", 1, 0, 5, 3),
              json::array({Member("a", 0, 3, 2, 4), Member("gone", 0, 2, 1, 1), Member("b", 0, 1, 1, 1)}))});
    Start(FightOf(json::array({Pet("a", 0, 1, 3), Pet("b", 1, 1, 3)}), json::array({Pet("foe", 0, 3, 5)}),
                  turns));
    ASSERT_TRUE(PlayNext());
    app->RunFor(2);
    EXPECT_FALSE(Figure("a", 0)->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(Figure("b", 0)->GetGameObject()->ActiveSelf());
    ASSERT_TRUE(PlayNext());
    for (const char* id : {"a", "b"}) {
        EXPECT_TRUE(Figure(id, 0)->GetGameObject()->ActiveSelf()) << id;
    }
    // The turn entries decide these values, not the starting line-up: a began in slot 0 with 3
    // health and 1 damage, and returns in slot 3 with 2 health and 4 damage.
    EXPECT_EQ(Figure("a", 0)->IndexInView(), 3);
    EXPECT_EQ(Figure("a", 0)->PetModel()->Health(), 2);
    EXPECT_EQ(Figure("a", 0)->PetModel()->Damage(), 4);
    EXPECT_EQ(app->Logs().CountContaining("Khong tim thay pet co id la: gone"), 1);
}

TEST_F(ActionTest, APreAttackNeverEndsInStepModeAndTheAttackStopsBothVibrates) {
    auto turns =
        json::array({Turn("PreAttack", Member("own", 0, 0, 5, 2), json::array({Member("foe", 1, 0, 5, 3)})),
                     Turn("Attack", Member("own", 0, 0, 5, 2),
                          json::array({Member("foe", 1, 0, 3, 3, {{"damage_taken", 2}})}))});
    Start(FightOf(json::array({Pet("own", 0, 2, 5)}), json::array({Pet("foe", 0, 3, 5)}), turns));
    battle->NextStep();
    // Kept in a variable because NextStep replaces the current action, and the old one is checked
    // again at the end. The test runs for a fixed time here, since waiting for completion would
    // only reach the limit.
    auto preAttack = battle->CurrentAction();
    app->RunFor(2);
    EXPECT_FALSE(preAttack->IsComplete());
    battle->NextStep();
    EXPECT_EQ(battle->CurrentAction()->ActionType, "Attack");
    ASSERT_TRUE(app->RunUntil([&] { return battle->CurrentAction()->IsComplete(); }, 5));
    app->RunFor(1);
    EXPECT_FALSE(preAttack->IsComplete()); // the stopped vibrate never ran its end
    // The vibrate is cut off midway, so the picture has to be put back home and not left at an
    // offset.
    EXPECT_EQ(Figure("own", 0)->MainAvatarTrans()->LocalPosition(), engine::Vector3::Zero());
}

TEST_F(ActionTest, ASweepMakesTheLivingHopAndTheDeadFlyToTheirOwnEdge) {
    // The pet called nobody is in neither line-up; the sweep has to pass over it and still
    // complete.
    auto turns = json::array({Turn("SweepDeath", nullptr,
                                   json::array({Member("own", 0, 3, 0, 2, {{"is_dead", true}}),
                                                Member("foe", 1, 0, 5, 3), Member("nobody", 1, 0, 5, 3)}))});
    Start(FightOf(json::array({Pet("own", 3, 2, 5)}), json::array({Pet("foe", 0, 3, 5)}), turns));
    battle->NextStep();
    app->Step(1);
    EXPECT_NE(Figure("foe", 1)->MainAvatarTrans()->LocalPosition(), engine::Vector3::Zero()); // hopping
    ASSERT_TRUE(app->RunUntil([&] { return battle->CurrentAction()->IsComplete(); }, 5));
    EXPECT_FALSE(Figure("own", 0)->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(Figure("foe", 1)->GetGameObject()->ActiveSelf());
    // The shake is still going when the action completes, so completion does not wait for it.
    EXPECT_TRUE(board.cameraShake->IsShaking());
}

} // namespace
} // namespace battle_tests
