#include "TutorialFixture.h"

#include "engine/os/Preferences.h"

namespace road_tests {
namespace {

class TutorialRoadTest : public TutorialFixture {};

TEST_F(TutorialRoadTest, AFreshInstallPlaysTheOpeningIntoTheFirstFight) {
    PlayOpening(true);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(PageTyped());
    ShowFirstGoButton();
    ASSERT_TRUE(PageTyped()); // the click turned to the last page
    Screenshot("tutorial_go_hint");
    // The first run has no way out but through.
    EXPECT_FALSE(IsShown(Tut()->HomeButton()));
    EXPECT_EQ(engine::os::Preferences::GetInt("IsShowedTutorital", 0), 0);

    Tap(Step4()->GoButton());
    ASSERT_TRUE(RunUntil([] { return BattleShows(); }, 5));
    // The merged Scootie (level 1, experience 1 of 2) goes as 1.5.
    ASSERT_EQ(Bodies("/battle/simulate-fight").size(), 1u);
    EXPECT_EQ(Bodies("/battle/simulate-fight")[0],
              FightBody(json::array({Pet("Scootie", 1.5), Pet("Woofle Squire", 1.0)}),
                        json::array({Pet("Meowing Sneak", 1.0)})));
    // Asked by name, exactly as the steps spell them.
    auto asked = Bodies("/pet/genesis-by-name");
    ASSERT_GE(asked.size(), 2u);
    EXPECT_EQ(asked[0].dump(),
              R"({"pet_genesis":[{"level":1.0,"name":"Scootie"},{"level":1.0,"name":"Scootie"},)"
              R"({"level":1.0,"name":"Woofle Squire"}]})");
    EXPECT_EQ(Tags(), (std::vector<std::string>{"tut_dialogue_1_1", "tut_dialogue_1_2", "tut_dialogue_1_3",
                                                "tut_dialogue_1_4"}));
    EXPECT_EQ(Tut()->PendingNextStep(), Step(5));
    EXPECT_FALSE(IsShown(Step(4)));
}

TEST_F(TutorialRoadTest, TapsWhileARequestIsOutAskOnce) {
    EnterTutorial();
    TapThrough(0);
    ASSERT_TRUE(WaitStep(1));
    // The pets take a while: the taps meanwhile turn no page into a second request.
    server.AddFailure("POST", "/api/v1/pet/genesis-by-name", Failure::Delay(300).Times(1));
    for (int i = 0; i < 4; ++i) {
        TapDialogue();
        Settle(0.1);
    }
    ASSERT_TRUE(RunUntil([] { return Deck() && Deck()->LstCards().size() == 3; }, 5));
    Settle(0.3);
    EXPECT_EQ(Requests("POST", "/api/v1/pet/genesis-by-name"), 1);
    EXPECT_EQ(ActiveStep(), 1); // the pets shown, the next tap moves on
    server.ClearFailures();

    // The go button pressed again while the fight is being simulated.
    TapThrough(1);
    ASSERT_TRUE(WaitStep(2));
    Settle(2.2);
    DragTo(CardPoint(Deck()->LstCards()[1].Get()), SlotPoint(0));
    Idle();
    ASSERT_TRUE(WaitStep(3));
    DragTo(CardPoint(CardNamed("Scootie")), SlotPoint(0));
    ASSERT_TRUE(RunUntil([&] { return TutorialMana() == 4; }, 5));
    Idle();
    DragTo(CardPoint(CardNamed("Woofle Squire")), SlotPoint(1));
    Idle();
    ASSERT_TRUE(WaitStep(4));
    ShowFirstGoButton();
    server.AddFailure("POST", "/api/v1/battle/simulate-fight", Failure::Delay(300).Times(1));
    engine::Vector2 go = testing_support::InputDriver::PointOf(Step4()->GoButton()->GetGameObject());
    for (int i = 0; i < 3; ++i) {
        input.Tap(go);
        Settle(0.1);
    }
    ASSERT_TRUE(RunUntil([] { return BattleShows(); }, 5));
    EXPECT_EQ(Requests("POST", "/api/v1/battle/simulate-fight"), 1);
}

// Each fault of the pets' request leaves step 2 waiting with a message; the next tap asks again.
class TutorialPetsFailureTest : public TutorialFixture, public ::testing::WithParamInterface<size_t> {};

TEST_P(TutorialPetsFailureTest, TheNextTapAsksAgain) {
    Fault fault = Faults()[GetParam()];
    EnterTutorial();
    TapThrough(0);
    ASSERT_TRUE(WaitStep(1));
    server.AddFailure("POST", "/api/v1/pet/genesis-by-name", fault.failure.Times(1));
    TapDialogue();
    ASSERT_TRUE(RunUntil([] { return IsShown(Alert()) && !Alert()->IsHiding(); }, 5)) << fault.name;
    EXPECT_TRUE(Deck()->LstCards().empty());
    EXPECT_EQ(Alert()->Content(), English("tutorial_request_failed"));
    DismissAlert();
    EXPECT_EQ(ActiveStep(), 1);
    TapDialogue();
    ASSERT_TRUE(RunUntil([] { return Deck()->LstCards().size() == 3; }, 5)) << fault.name;
    TapThrough(1);
    EXPECT_TRUE(WaitStep(2));
}

INSTANTIATE_TEST_SUITE_P(EachFault, TutorialPetsFailureTest, ::testing::Range<size_t>(0, 7));

// Each fault of the first fight's simulation gives the shop back: a message, no bar, the line-up and the go
// button again, and a second press that fights.
class TutorialFightFailureTest : public TutorialFixture, public ::testing::WithParamInterface<size_t> {};

TEST_P(TutorialFightFailureTest, TheGoButtonTriesAgain) {
    Fault fault = Faults()[GetParam()];
    PlayOpening();
    ASSERT_FALSE(HasFatalFailure());
    ShowFirstGoButton();
    server.AddFailure("POST", "/api/v1/battle/simulate-fight", fault.failure.Times(1));
    Tap(Step4()->GoButton());
    ASSERT_TRUE(RunUntil([] { return IsShown(Alert()) && !Alert()->IsHiding(); }, 6)) << fault.name;
    // A refusal in an envelope shows the server's own words; anything else the tutorial's.
    std::string told = fault.failure.kind == Failure::Kind::Refuse        ? "Not now"
                       : fault.failure.kind == Failure::Kind::ServerError ? "Internal Server Error"
                                                                          : English("tutorial_fight_failed");
    EXPECT_EQ(Alert()->Content(), told);
    EXPECT_TRUE(BarHidden());
    EXPECT_FALSE(BattleShows());
    DismissAlert();
    EXPECT_TRUE(IsShown(LineUp()));
    EXPECT_EQ(ActiveStep(), 4);
    ASSERT_TRUE(IsShown(Step4()->GoButton()));
    EXPECT_TRUE(Tags().size() == 3u); // no fight tag for a fight that did not start

    Tap(Step4()->GoButton());
    ASSERT_TRUE(RunUntil([] { return BattleShows(); }, 5)) << fault.name;
    EXPECT_EQ(Tags().back(), "tut_dialogue_1_4");
    EXPECT_EQ(Tut()->PendingNextStep(), Step(5));
}

INSTANTIATE_TEST_SUITE_P(EachFault, TutorialFightFailureTest, ::testing::Range<size_t>(0, 7));

} // namespace
} // namespace road_tests
