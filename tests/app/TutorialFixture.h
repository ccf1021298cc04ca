#pragma once

#include "GameplayFixture.h"

#include <algorithm>

#include "game/battle/BattleViewController.h"
#include "game/battle/ResultViewController.h"
#include "game/tutorial/HandDragHintAnim.h"
#include "game/tutorial/HandPointHintAnim.h"
#include "game/tutorial/Tutorial.h"
#include "game/tutorial/TutorialStep.h"
#include "game/tutorial/TutorialStep10.h"
#include "game/tutorial/TutorialStep4.h"
#include "game/tutorial/TutorialStep8.h"
#include "game/ui/NewButton.h"

namespace road_tests {

// Where the whole road may meet one failed request, which the player is told of and gets past.
// UnfinishedFight: the first fight comes back without the round's end its playback needs.
enum class Snag { None, SecondFight, ThirdFight, TierUp, ReRoll, UnfinishedFight };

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
    // From the start of a fresh install to the tutorial's first step; with the tutorial seen, through the
    // settings screen's replay from the main menu.
    void EnterTutorial() {
        // Figure-sized pictures for the pets the steps ask for by name.
        json catalogue = server.State("/pet_genesis");
        for (json& pet : catalogue) {
            pet["image_url"] = PictureOf(pet.value("name", ""));
        }
        server.SetState("/pet_genesis", catalogue);
        if (engine::os::Preferences::GetInt("IsShowedTutorital", 0) > 0) {
            ReachMainMenu();
            ASSERT_FALSE(HasFatalFailure());
            ReplayFromSettings();
        } else {
            StartClient();
            ASSERT_TRUE(WaitReady());
            TapLoginScreen();
        }
        ASSERT_TRUE(RunUntil([] { return engine::SceneManager::ActiveSceneName() == "Tutorial"; }, 5));
        ASSERT_TRUE(RunUntil([] { return BarHidden() && !Busy(); }, 5));
        ASSERT_TRUE(WaitStep(0));
    }
    // The main menu's settings screen and its replay button.
    void ReplayFromSettings() {
        ASSERT_TRUE(RunUntil([] { return IsShown(Menu()) && !Busy() && BarHidden(); }, 3));
        Tap(Menu(), "SettingsButton");
        ASSERT_TRUE(RunUntil([] { return IsShown(Settings()); }, 2));
        Settle(0.5);
        Tap(Settings(), "ReplayTutorialButton");
        ASSERT_TRUE(RunUntil([] { return engine::SceneManager::ActiveSceneName() == "Tutorial"; }, 5));
    }
    // A tap on the dialogue of the active step.
    void TapDialogue() {
        int step = ActiveStep();
        ASSERT_GE(step, 0);
        Tap(Step(step), "Dialogue");
    }
    // Taps the dialogue until the step has moved on.
    void TapThrough(int step, int limit = 12, bool movesOn = true) {
        for (int i = 0; i < limit && ActiveStep() == step; ++i) {
            TapDialogue();
            Settle(0.1);
        }
        if (movesOn) {
            ASSERT_TRUE(RunUntil([&] { return ActiveStep() != step; }, 2))
                << "step " << step << " still shows";
        }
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
    // Screenshots of the hints on the way.
    bool takeShots = false;

    int TutorialMana() const { return Shop() ? Shop()->ManaTutorial : -1; }
    static game::shop::PetCardUI* CardNamed(const std::string& name) {
        for (const auto& card : Deck()->LstCards()) {
            if (card && card->PetModel()->PetModelRes()->Name == name) {
                return card.Get();
            }
        }
        return nullptr;
    }
    // The one card the step lets the player drag (drawn bright), or none.
    static game::shop::PetCardUI* BrightCard() {
        for (const auto& card : Deck()->LstCards()) {
            if (card && card->Enabled()) {
                return card.Get();
            }
        }
        return nullptr;
    }
    // Shop records of catalogue pets by name, as the pets-by-name request answers them, for a canned reply.
    json PetsByName(const std::vector<std::string>& names) {
        json pets = json::array();
        for (const std::string& name : names) {
            for (const json& genesis : server.State("/pet_genesis")) {
                if (genesis.value("name", "") == name) {
                    json pet = genesis;
                    pet.erase("effect_descriptions");
                    pet["id"] = "canned-" + std::to_string(pets.size());
                    pet["level"] = 1;
                    pet["shop_slot"] = static_cast<int>(pets.size());
                    pet["frozen"] = false;
                    pets.push_back(std::move(pet));
                    break;
                }
            }
        }
        return {{"pet_genesis", pets}};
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
        PlayFirstPurchases();
    }
    // From the pets shown on step 2 to step 3: the bright card bought into slot 0.
    void ReachTheMergeStep() {
        TapThrough(1);
        ASSERT_TRUE(WaitStep(2));
        Settle(2.2); // the slots blink for 2 s, every card locked
        ASSERT_NE(BrightCard(), nullptr);
        DragTo(CardPoint(BrightCard()), SlotPoint(0));
        Idle();
        ASSERT_TRUE(WaitStep(3));
    }
    // From the pets shown on step 2 to step 4: the bright card bought, the other Scootie merged onto it and
    // Woofle Squire bought.
    void PlayFirstPurchases() {
        TapThrough(1);
        ASSERT_TRUE(WaitStep(2));
        Settle(2.2); // the slots blink for 2 s, every card locked
        ASSERT_TRUE(PageTyped());
        if (takeShots) {
            Settle(0.5); // the hand half way along its drag
            Screenshot("tutorial_buy_hint");
        }
        ASSERT_NE(BrightCard(), nullptr);
        DragTo(CardPoint(BrightCard()), SlotPoint(0));
        Idle();
        EXPECT_EQ(TutorialMana(), 7);
        EXPECT_EQ(NameIn(0), "Scootie");
        ASSERT_TRUE(WaitStep(3));
        ASSERT_TRUE(PageTyped());
        if (takeShots) {
            Settle(0.5);
            Screenshot("tutorial_merge_hint");
        }
        ASSERT_NE(CardNamed("Scootie"), nullptr);
        DragTo(CardPoint(CardNamed("Scootie")), SlotPoint(0));
        ASSERT_TRUE(RunUntil([&] { return TutorialMana() == 4; }, 5));
        Idle();
        EXPECT_EQ(ActiveStep(), 3); // 4 mana left: the step waits for the next purchase
        ASSERT_NE(CardNamed("Woofle Squire"), nullptr);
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
    static game::battle::ResultViewController* Result() {
        return RoadFixture::View<game::battle::ResultViewController>("result_view");
    }
    // The round's result panel that shows, or none.
    static engine::Component* ResultPanel() {
        auto* result = Result();
        if (!result) {
            return nullptr;
        }
        for (engine::Component* panel : std::initializer_list<engine::Component*>{
                 result->WinRound(), result->LoseRound(), result->WinGame(), result->LoseGame()}) {
            if (IsShown(panel)) {
                return panel;
            }
        }
        return nullptr;
    }
    // The fight plays by itself to its result; a tap on the result goes back to the shop, where the step
    // that waited for the fight starts.
    void WatchFightBackToShop(int nextStep) {
        ASSERT_TRUE(RunUntil([] { return BattleShows(); }, 6));
        ASSERT_TRUE(RunUntil([] { return ResultPanel() != nullptr; }, 60)) << "no result";
        Settle(1.0);
        Tap(ResultPanel());
        ASSERT_TRUE(WaitStep(nextStep));
        if (Step(nextStep)->NextStep()) { // the last step leaves through the bar
            ASSERT_TRUE(RunUntil([] { return !BattleShows() && BarHidden(); }, 4));
        }
    }

    static game::tutorial::TutorialStep8* Step8() {
        return static_cast<game::tutorial::TutorialStep8*>(Step(8));
    }
    static game::tutorial::TutorialStep10* Step10() {
        return static_cast<game::tutorial::TutorialStep10*>(Step(10));
    }
    // A line-up pet picked up and dropped on the sell panel.
    void SellFrom(int slot) {
        engine::Vector2 from = SlotPoint(slot);
        input.Press(from);
        app.Step();
        input.Move(from + engine::Vector2{0, -150});
        app.Step();
        engine::Vector2 sell =
            testing_support::InputDriver::PointOf(Deck()->GetSellPetPanel()->GetGameObject());
        DragTo(from + engine::Vector2{0, -150}, sell);
    }
    // The mana as its label shows it.
    static std::string ManaShown() {
        auto* view = View();
        return view && view->ManaText() ? view->ManaText()->GetText() : std::string();
    }

    // Fails the next request of that path once with a closed connection; the player sees a message.
    void FailOnce(const std::string& path) {
        server.AddFailure("POST", "/api/v1" + path, Failure::Of(Failure::Kind::Close).Times(1));
    }
    void ExpectToldAndDismiss(const char* key) {
        ASSERT_TRUE(RunUntil([] { return IsShown(Alert()) && !Alert()->IsHiding(); }, 6)) << key;
        EXPECT_EQ(Alert()->Content(), English(key));
        DismissAlert();
    }
    // From a fresh install through every step and the three fights into the main menu, with the mana the
    // script gives at each point; with a step to stop at, only as far as that step (5 or 10) ready to play.
    void PlayWholeRoad(Snag snag = Snag::None, int stopAt = -1) {
        bool replay = engine::os::Preferences::GetInt("IsShowedTutorital", 0) > 0;
        PlayOpening();
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(PageTyped());
        ShowFirstGoButton();
        if (takeShots) {
            ASSERT_TRUE(PageTyped()); // the click turned to the last page
            Screenshot("tutorial_go_hint");
        }
        // Only a replay has a way out before the end; a first run stores no flag until then.
        EXPECT_EQ(IsShown(Tut()->HomeButton()), replay);
        EXPECT_EQ(engine::os::Preferences::GetInt("IsShowedTutorital", 0), replay ? 1 : 0);
        if (snag == Snag::UnfinishedFight) {
            json fight = server.State("/simulated_fights").at(0);
            json& turns = fight["battle"]["turns"];
            turns.erase(
                std::remove_if(turns.begin(), turns.end(),
                               [](const json& t) { return t.value("action_type", "") == "EndRound"; }),
                turns.end());
            server.SetReply("POST", "/api/v1/battle/simulate-fight", fight);
            Tap(Step4()->GoButton());
            ExpectToldAndDismiss("tutorial_fight_unfinished");
            server.ClearReply("POST", "/api/v1/battle/simulate-fight");
            EXPECT_FALSE(BattleShows());
            EXPECT_TRUE(IsShown(LineUp()));
            EXPECT_EQ(ActiveStep(), 4);
            ASSERT_TRUE(IsShown(Step4()->GoButton()));
        }
        Tap(Step4()->GoButton());
        WatchFightBackToShop(5);
        ASSERT_FALSE(HasFatalFailure());

        EXPECT_EQ(ManaShown(), "10");
        ASSERT_TRUE(IsShown(Deck()->TierUpButton()));
        if (stopAt == 5) {
            return;
        }
        if (takeShots) {
            ASSERT_TRUE(PageTyped());
            Screenshot("tutorial_tier_up_hint");
        }
        if (snag == Snag::TierUp) {
            FailOnce("/pet/genesis-by-name");
            Tap(Deck()->TierUpButton());
            ExpectToldAndDismiss("tutorial_request_failed");
            EXPECT_EQ(TutorialMana(), 10);
            EXPECT_EQ(Deck()->LstCards().size(), 0u);
            // Every page read, the step still waits for the tier-up it cannot do without.
            TapThrough(5, 6, false);
            EXPECT_EQ(ActiveStep(), 5);
            ASSERT_TRUE(IsShown(Deck()->TierUpButton()));
        }
        Tap(Deck()->TierUpButton());
        ASSERT_TRUE(RunUntil([] { return Deck()->LstCards().size() == 4; }, 5));
        EXPECT_EQ(ManaShown(), "2");
        TapThrough(5);
        ASSERT_TRUE(WaitStep(6));
        // The tier-up step's hover watcher let go of the line-up: the first drag sells.
        EXPECT_FALSE(Busy());
        SellFrom(1);
        Idle();
        EXPECT_EQ(NameIn(1), "");
        EXPECT_EQ(ManaShown(), "3");
        ASSERT_TRUE(WaitStep(7));
        ASSERT_NE(CardNamed("Eliz"), nullptr);
        DragTo(CardPoint(CardNamed("Eliz")), SlotPoint(1));
        Idle();
        EXPECT_EQ(NameIn(1), "Eliz");
        EXPECT_EQ(ManaShown(), "0");
        ASSERT_TRUE(WaitStep(8));

        Settle(2.1); // the freeze button blinks for 2 s
        ASSERT_TRUE(IsShown(Deck()->FreezeButton()));
        Tap(Deck()->FreezeButton());
        ASSERT_TRUE(RunUntil([] { return IsShown(Step8()->FightButton()); }, 1));
        if (snag == Snag::SecondFight) {
            FailOnce("/battle/simulate-fight");
            Tap(Step8()->FightButton());
            ExpectToldAndDismiss("tutorial_fight_failed");
            EXPECT_TRUE(IsShown(LineUp()));
            ASSERT_TRUE(IsShown(Step8()->FightButton()));
        }
        Tap(Step8()->FightButton());
        WatchFightBackToShop(9);
        ASSERT_FALSE(HasFatalFailure());

        EXPECT_EQ(ManaShown(), "10");
        TapThrough(9);
        ASSERT_TRUE(WaitStep(10));
        Settle(2.1); // the re-roll button blinks for 2 s
        ASSERT_TRUE(IsShown(Deck()->ReRollButton()));
        EXPECT_FALSE(IsShown(Step10()->GoButton()));
        if (stopAt == 10) {
            return;
        }
        if (snag == Snag::ReRoll) {
            // A failed re-roll costs its mana all the same, and the way on shows after it.
            FailOnce("/pet/roll-in-tutorial");
            Tap(Deck()->ReRollButton());
            ExpectToldAndDismiss("tutorial_request_failed");
            EXPECT_EQ(ManaShown(), "9");
            EXPECT_TRUE(IsShown(Step10()->GoButton()));
        }
        // Tapped again while the roll is out: one roll, one mana.
        server.AddFailure("POST", "/api/v1/pet/roll-in-tutorial", Failure::Delay(300).Times(1));
        int rolls = Requests("POST", "/api/v1/pet/roll-in-tutorial");
        Tap(Deck()->ReRollButton());
        Settle(0.1);
        Tap(Deck()->ReRollButton());
        ASSERT_TRUE(RunUntil([] { return IsShown(Step10()->GoButton()) && !Step10()->IsRerolling(); }, 5));
        Idle();
        EXPECT_EQ(Requests("POST", "/api/v1/pet/roll-in-tutorial"), rolls + 1);
        EXPECT_EQ(ManaShown(), snag == Snag::ReRoll ? "8" : "9");
        EXPECT_FALSE(Deck()->LstCards().empty());
        if (snag == Snag::ThirdFight) {
            FailOnce("/battle/simulate-fight");
            Tap(Step10()->GoButton());
            ExpectToldAndDismiss("tutorial_fight_failed");
            ASSERT_TRUE(IsShown(Step10()->GoButton()));
        }
        Tap(Step10()->GoButton());
        WatchFightBackToShop(11);
        ASSERT_FALSE(HasFatalFailure());
        // Stored before the main menu loads.
        EXPECT_EQ(engine::os::Preferences::GetInt("IsShowedTutorital", 0), 1);
        EXPECT_FALSE(IsShown(LineUp()));
        ASSERT_TRUE(RunUntil([] { return engine::SceneManager::ActiveSceneName() == "MainMenu"; }, 6));
        EXPECT_TRUE(app.Logs().ContainsExact("Scene loaded: MainMenu"));
        // The logged-in player lands on the menu itself.
        ASSERT_TRUE(RunUntil([] { return IsShown(Menu()) && !IsShown(Login()) && BarHidden(); }, 3));
    }

    // The simulation request bodies of the three fights.
    static json FightBody(json team1, json team2) { return {{"team1", team1}, {"team2", team2}}; }
    static json Pet(const std::string& name, double level) { return {{"level", level}, {"name", name}}; }
};

} // namespace road_tests
