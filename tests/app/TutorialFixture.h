#pragma once

#include "GameplayFixture.h"

#include <algorithm>

#include "game/battle/BattleViewController.h"
#include "game/tutorial/HandDragHintAnim.h"
#include "game/tutorial/HandPointHintAnim.h"
#include "game/tutorial/Tutorial.h"
#include "game/tutorial/TutorialStep.h"
#include "game/tutorial/TutorialStep4.h"
#include "game/ui/NewButton.h"

namespace road_tests {

// The "Tutorial" scene reached as a first run reaches it (no tutorial flag, a tap on the login screen),
// played through pointer events against the local server.
class TutorialFixture : public GameplayFixture {
protected:
    static game::tutorial::Tutorial* Tut() {
        auto all = engine::FindObjectsOfType<game::tutorial::Tutorial>(true);
        return all.empty() ? nullptr : all.front();
    }
    static game::tutorial::TutorialStep* Step(size_t index) {
        auto* tutorial = Tut();
        return tutorial && index < tutorial->Steps().size() ? tutorial->Steps()[index].Get() : nullptr;
    }
    // The step whose panel shows; none between steps.
    static int ActiveStep() {
        auto* tutorial = Tut();
        if (!tutorial) {
            return -1;
        }
        for (size_t i = 0; i < tutorial->Steps().size(); ++i) {
            if (IsShown(tutorial->Steps()[i].Get())) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }
    bool WaitStep(int index, double limit = 6) {
        return RunUntil([&] { return ActiveStep() == index && !Step(index)->IsLeaving(); }, limit);
    }
    // From the start of a fresh install to the tutorial's first step.
    void EnterTutorial() {
        // Figure-sized pictures for the pets the steps ask for by name.
        json catalogue = server.State("/pet_genesis");
        for (json& pet : catalogue) {
            pet["image_url"] = PictureOf(pet.value("name", ""));
        }
        server.SetState("/pet_genesis", catalogue);
        StartClient();
        ASSERT_TRUE(WaitReady());
        TapLoginScreen();
        ASSERT_TRUE(RunUntil([] { return engine::SceneManager::ActiveSceneName() == "Tutorial"; }, 5));
        ASSERT_TRUE(RunUntil([] { return BarHidden() && !Busy(); }, 5));
        ASSERT_TRUE(WaitStep(0));
    }
    // A tap on the dialogue of the active step.
    void TapDialogue() {
        int step = ActiveStep();
        ASSERT_GE(step, 0);
        Tap(Step(step), "Dialogue");
    }
    // Taps the dialogue until the step has moved on.
    void TapThrough(int step, int limit = 12) {
        for (int i = 0; i < limit && ActiveStep() == step; ++i) {
            TapDialogue();
            Settle(0.1);
        }
        ASSERT_TRUE(RunUntil([&] { return ActiveStep() != step; }, 2)) << "step " << step << " still shows";
    }
    // The analytics tags of the tutorial, in order.
    std::vector<std::string> Tags() const {
        std::vector<std::string> tags;
        for (const auto& e : analytics->Events()) {
            if (e.name == "TUTORIAL_TRACK" && !e.parameters.empty()) {
                tags.push_back(e.parameters[0].name);
            }
        }
        return tags;
    }
    int TutorialMana() const { return Shop() ? Shop()->ManaTutorial : -1; }
    static game::shop::PetCardUI* CardNamed(const std::string& name) {
        for (const auto& card : Deck()->LstCards()) {
            if (card && card->PetModel()->PetModelRes()->Name == name) {
                return card.Get();
            }
        }
        return nullptr;
    }
    engine::Vector2 CardPoint(game::shop::PetCardUI* card) {
        return testing_support::InputDriver::PointOf(card->GetGameObject());
    }
    static std::string NameIn(int slot) {
        auto* s = SlotAt(slot);
        return s && s->HasPet() ? s->MyPet()->PetModel()->PetModelRes()->Name.value_or("") : std::string();
    }
    // Until the page being typed on the active step shows in full.
    bool PageTyped(double limit = 4) {
        return RunUntil(
            [] {
                auto* step = Step(static_cast<size_t>(std::max(ActiveStep(), 0)));
                return step && step->TextWriter() && step->TextWriter()->IsComplete();
            },
            limit);
    }

    // Steps 1 to 4 as a first run plays them: taps through the pages, the pets asked for, the bright card
    // bought into slot 0, the second Scootie merged onto it and Woofle Squire bought, with the mana each
    // time. With a folder of shots, the two drag hints are captured on the way.
    void PlayOpening(bool shots = false) {
        EnterTutorial();
        TapThrough(0);
        ASSERT_TRUE(WaitStep(1));
        EXPECT_EQ(TutorialMana(), 10);
        TapDialogue(); // finishes the page and asks for the pets
        ASSERT_TRUE(RunUntil([] { return Deck() && Deck()->LstCards().size() == 3; }, 5));
        TapThrough(1);
        ASSERT_TRUE(WaitStep(2));
        Settle(2.2); // the slots blink for 2 s, every card locked
        ASSERT_TRUE(PageTyped());
        if (shots) {
            Settle(0.5); // the hand half way along its drag
            Screenshot("tutorial_buy_hint");
        }
        DragTo(CardPoint(Deck()->LstCards()[1].Get()), SlotPoint(0));
        Idle();
        EXPECT_EQ(TutorialMana(), 7);
        ASSERT_TRUE(WaitStep(3));
        ASSERT_TRUE(PageTyped());
        if (shots) {
            Settle(0.5);
            Screenshot("tutorial_merge_hint");
        }
        DragTo(CardPoint(CardNamed("Scootie")), SlotPoint(0));
        ASSERT_TRUE(RunUntil([&] { return TutorialMana() == 4; }, 5));
        Idle();
        EXPECT_EQ(ActiveStep(), 3); // 4 mana left: the step waits for the next purchase
        DragTo(CardPoint(CardNamed("Woofle Squire")), SlotPoint(1));
        Idle();
        EXPECT_EQ(TutorialMana(), 1);
        ASSERT_TRUE(WaitStep(4));
        EXPECT_EQ(NameIn(0), "Scootie");
        EXPECT_EQ(NameIn(1), "Woofle Squire");
    }
    static game::tutorial::TutorialStep4* Step4() {
        return static_cast<game::tutorial::TutorialStep4*>(Step(4));
    }
    // The first click on step 4 shows its go button.
    void ShowFirstGoButton() {
        TapDialogue();
        ASSERT_TRUE(RunUntil([] { return IsShown(Step4()->GoButton()); }, 1));
    }
    static game::battle::BattleViewController* Battle() {
        return RoadFixture::View<game::battle::BattleViewController>("battle_view");
    }
    static bool BattleShows() { return IsShown(Battle()); }

    // The simulation request bodies of the three fights.
    static json FightBody(json team1, json team2) { return {{"team1", team1}, {"team2", team2}}; }
    static json Pet(const std::string& name, double level) { return {{"level", level}, {"name", name}}; }
};

} // namespace road_tests
