/*
 * Checks ShopGameManager in tutorial mode, where it keeps its own cups, health and gold.
 * CheckFightModelTutorial writes those cups and health into a fight record and moves them on by
 * the result, so the order of the fights matters. Gold goes to a label and decides what can be
 * afforded, while pending steps are passed on to an ITutorial.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/net/FightModel.h"
#include "game/shop/ITutorial.h"
#include "game/shop/ShopGameManager.h"
#include "support/TestApp.h"

using namespace game::shop;

namespace {

// Stands in for the real tutorial and records what the shop passes on: the last pending step and
// the number of play requests.
class RecordingTutorial : public engine::Component, public ITutorial {
public:
    void SetPendingNextStep(engine::Object* step) override { pending = step; }
    void PlayNextPendingStep() override { ++played; }
    engine::Object* pending = nullptr;
    int played = 0;
};

class ShopTutorialModeTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::GameObject* object = engine::GameObject::Create("Shop");
        label = object->AddComponent<engine::ui::Text>();
        tutorial = object->AddComponent<RecordingTutorial>();
        shop = object->AddComponent<ShopGameManager>();
        shop->IsTutorial = true;
        shop->SetTutorialParts(label, tutorial);
    }

    // Builds a fight whose cups and health are all 40, a value the tutorial counters never reach
    // here, so a field still at 40 was not written.
    static std::shared_ptr<game::net::FightModel> Fight(const char* result) {
        auto fight = std::make_shared<game::net::FightModel>();
        fight->Battle = std::make_shared<game::net::Models::BattleData>();
        fight->Battle->Result = result;
        fight->Battle->CupBefore = fight->Battle->CupAfter = 40;
        fight->Battle->HealthBefore = fight->Battle->HealthAfter = 40;
        return fight;
    }

    testing_support::TestApp app;
    engine::ui::Text* label = nullptr;
    RecordingTutorial* tutorial = nullptr;
    ShopGameManager* shop = nullptr;
};

TEST_F(ShopTutorialModeTest, TheFightShowsTheTutorialsOwnCupsAndHealth) {
    shop->CupTutorial = 1;
    shop->HealthTutorial = 5;
    auto won = Fight("VICTORY");
    // A win shows cups going from 1 to 2 and leaves CupTutorial at 2 for the next fight.
    shop->CheckFightModelTutorial(won);
    EXPECT_EQ(won->Battle->CupBefore, 1);
    EXPECT_EQ(won->Battle->CupAfter, 2);
    EXPECT_EQ(won->Battle->HealthBefore, 40); // untouched by a win
    auto lost = Fight("DEFEAT");
    // A defeat takes health from 5 to 4 and does not write the cups.
    shop->CheckFightModelTutorial(lost);
    EXPECT_EQ(lost->Battle->HealthBefore, 5);
    EXPECT_EQ(lost->Battle->HealthAfter, 4);
    EXPECT_EQ(lost->Battle->CupAfter, 40);
    // Any other result counts as a draw, and the match is case-sensitive: "victory" is no win.
    // Before and after both show the current counters, 2 cups and 4 health.
    for (const char* other : {"DRAW", "victory", ""}) {
        auto draw = Fight(other);
        shop->CheckFightModelTutorial(draw);
        EXPECT_EQ(draw->Battle->CupBefore, 2) << other;
        EXPECT_EQ(draw->Battle->CupAfter, 2) << other;
        EXPECT_EQ(draw->Battle->HealthBefore, 4) << other;
        EXPECT_EQ(draw->Battle->HealthAfter, 4) << other;
    }
    EXPECT_EQ(shop->CupTutorial, 2);
    EXPECT_EQ(shop->HealthTutorial, 4);
    shop->CheckFightModelTutorial(std::make_shared<game::net::FightModel>()); // no battle record: nothing
}

TEST_F(ShopTutorialModeTest,
       TheTutorialsManaIsShownAndDecidesAffordabilityAndThePendingStepGoesToTheTutorial) {
    shop->SetGoldTutorial(3);
    EXPECT_EQ(label->GetText(), "3");
    // Having exactly the price is enough: with 3 gold, a cost of 3 passes and 4 does not.
    EXPECT_TRUE(shop->EnoughGold(3));
    EXPECT_FALSE(shop->EnoughGold(4));

    shop->SetTutorialPendingStep(label);
    EXPECT_EQ(tutorial->pending, label);
    shop->PlayNextStepTutorial();
    EXPECT_EQ(tutorial->played, 1);
}

} // namespace
