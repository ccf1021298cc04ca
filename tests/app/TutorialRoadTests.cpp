#include "TutorialFixture.h"

#include "engine/os/Preferences.h"

namespace road_tests {
namespace {

class TutorialRoadTest : public TutorialFixture {};

TEST_F(TutorialRoadTest, AFreshInstallPlaysTheWholeTutorialIntoTheMainMenu) {
    takeShots = true;
    PlayWholeRoad();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(Tags(), (std::vector<std::string>{"tut_dialogue_1_1", "tut_dialogue_1_2", "tut_dialogue_1_3",
                                                "tut_dialogue_1_4", "tut_dialogue_2_1", "tut_dialogue_2_2",
                                                "tut_dialogue_2_3", "tut_dialogue_2_4", "tut_dialogue_3_1",
                                                "tut_dialogue_3_2", "tut_dialogue_end"}));
    // The merged Scootie (level 1, experience 1 of 2) fights as 1.5.
    EXPECT_EQ(Bodies("/battle/simulate-fight"),
              (std::vector<json>{
                  FightBody(json::array({Pet("Scootie", 1.5), Pet("Woofle Squire", 1.0)}),
                            json::array({Pet("Meowing Sneak", 1.0)})),
                  FightBody(json::array({Pet("Scootie", 1.5), Pet("Eliz", 1.0)}),
                            json::array({Pet("Meowing Singer", 1.0), Pet("Meowing Sneak", 1.0)})),
                  FightBody(json::array({Pet("Scootie", 1.5), Pet("Eliz", 1.0)}),
                            json::array({Pet("Lab Rat", 1.0), Pet("Meowing Sneak", 1.0)})),
              }));
    // The shop's pets by name, the merged Scootie at the level the merge gives, the tier-up's four.
    auto asked = Bodies("/pet/genesis-by-name");
    ASSERT_EQ(asked.size(), 3u);
    EXPECT_EQ(asked[0].dump(),
              R"({"pet_genesis":[{"level":1.0,"name":"Scootie"},{"level":1.0,"name":"Scootie"},)"
              R"({"level":1.0,"name":"Woofle Squire"}]})");
    EXPECT_EQ(asked[1], json({{"pet_genesis", json::array({Pet("Scootie", 1.5)})}}));
    EXPECT_EQ(asked[2], json({{"pet_genesis", json::array({Pet("Scootie", 1.0), Pet("Woofle Squire", 1.0),
                                                           Pet("Woofle Squire", 1.0), Pet("Eliz", 1.0)})}}));
    EXPECT_EQ(Bodies("/pet/roll-in-tutorial").front(), json({{"tier", 2}}));
    EXPECT_EQ(Requests("POST", "/auth/anonymous"), 1);

    // The replay from the settings screen offers the way home, which leaves without a further flag.
    ReplayFromSettings();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(RunUntil([] { return BarHidden() && ActiveStep() == 0; }, 5));
    ASSERT_TRUE(IsShown(Tut()->HomeButton()));
    Tap(Tut()->HomeButton());
    ASSERT_TRUE(RunUntil([] { return engine::SceneManager::ActiveSceneName() == "MainMenu"; }, 5));
    ASSERT_TRUE(RunUntil([] { return IsShown(Menu()); }, 3));
    EXPECT_EQ(engine::os::Preferences::GetInt("IsShowedTutorital", 0), 1);
}

TEST_F(TutorialRoadTest, TheSettingsReplayPlaysItAllAgainWithTheWayHomeShown) {
    engine::os::Preferences::SetInt("IsShowedTutorital", 1);
    PlayWholeRoad();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(Tags().size(), 11u);
    EXPECT_EQ(Bodies("/battle/simulate-fight").size(), 3u);
}

// A request that fails once on the way, or a fight that comes without its end, is told, and the player still
// reaches the end (and, on a first run, the stored flag).
class TutorialSnagTest : public TutorialFixture, public ::testing::WithParamInterface<Snag> {};

TEST_P(TutorialSnagTest, TheRoadStillEndsInTheMainMenu) {
    PlayWholeRoad(GetParam());
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(Tags().back(), "tut_dialogue_end");
    EXPECT_EQ(Bodies("/battle/simulate-fight").size(), GetParam() == Snag::SecondFight ||
                                                               GetParam() == Snag::ThirdFight ||
                                                               GetParam() == Snag::UnfinishedFight
                                                           ? 4u
                                                           : 3u);
}

INSTANTIATE_TEST_SUITE_P(EachRequest, TutorialSnagTest,
                         ::testing::Values(Snag::SecondFight, Snag::ThirdFight, Snag::TierUp, Snag::ReRoll,
                                           Snag::UnfinishedFight),
                         [](const ::testing::TestParamInfo<Snag>& info) {
                             switch (info.param) {
                             case Snag::SecondFight:
                                 return std::string("SecondFight");
                             case Snag::ThirdFight:
                                 return std::string("ThirdFight");
                             case Snag::TierUp:
                                 return std::string("TierUp");
                             case Snag::ReRoll:
                                 return std::string("ReRoll");
                             case Snag::UnfinishedFight:
                                 return std::string("UnfinishedFight");
                             default:
                                 return std::string("None");
                             }
                         });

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
    ASSERT_NO_FATAL_FAILURE(ReachTheMergeStep());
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

// The steps find the scripted pets by name: a reply that lists them in another order still teaches the
// purchase and the merge with the right cards.
TEST_F(TutorialRoadTest, PetsListedInAnotherOrderStillLeadToTheMerge) {
    EnterTutorial();
    TapThrough(0);
    ASSERT_TRUE(WaitStep(1));
    server.SetReply("POST", "/api/v1/pet/genesis-by-name",
                    PetsByName({"Scootie", "Woofle Squire", "Scootie"}));
    TapDialogue();
    ASSERT_TRUE(RunUntil([] { return Deck()->LstCards().size() == 3; }, 5));
    server.ClearReply("POST", "/api/v1/pet/genesis-by-name"); // the merge asks the server itself
    PlayFirstPurchases();
}

// A reply without one of the scripted pets is a failed request: told, nothing shown, and the next tap asks
// again.
TEST_F(TutorialRoadTest, PetsReplyMissingAPetIsToldAndAskedAgain) {
    EnterTutorial();
    TapThrough(0);
    ASSERT_TRUE(WaitStep(1));
    server.SetReply("POST", "/api/v1/pet/genesis-by-name", PetsByName({"Scootie", "Woofle Squire"}));
    TapDialogue();
    ASSERT_TRUE(RunUntil([] { return IsShown(Alert()) && !Alert()->IsHiding(); }, 5));
    EXPECT_EQ(Alert()->Content(), English("tutorial_request_failed"));
    EXPECT_TRUE(Deck()->LstCards().empty());
    server.ClearReply("POST", "/api/v1/pet/genesis-by-name");
    DismissAlert();
    EXPECT_EQ(ActiveStep(), 1);
    TapDialogue();
    ASSERT_TRUE(RunUntil([] { return Deck()->LstCards().size() == 3; }, 5));
    PlayFirstPurchases();
}

// The same for the tier-up's pets: without Eliz, whom the next step sells the player, the tier-up is told as
// failed and can be pressed again.
TEST_F(TutorialRoadTest, TierUpReplyMissingAPetIsToldAndPressedAgain) {
    PlayWholeRoad(Snag::None, 5);
    ASSERT_FALSE(HasFatalFailure());
    server.SetReply("POST", "/api/v1/pet/genesis-by-name",
                    PetsByName({"Scootie", "Woofle Squire", "Woofle Squire"}));
    Tap(Deck()->TierUpButton());
    ASSERT_TRUE(RunUntil([] { return IsShown(Alert()) && !Alert()->IsHiding(); }, 6));
    EXPECT_EQ(Alert()->Content(), English("tutorial_request_failed"));
    server.ClearReply("POST", "/api/v1/pet/genesis-by-name");
    DismissAlert();
    EXPECT_EQ(ActiveStep(), 5);
    ASSERT_TRUE(IsShown(Deck()->TierUpButton()));
    Tap(Deck()->TierUpButton());
    ASSERT_TRUE(RunUntil([] { return Deck()->LstCards().size() == 4; }, 5));
    EXPECT_NE(CardNamed("Eliz"), nullptr);
}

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

// Each fault of the merge's request puts the card back with a message; the same merge then goes through.
class TutorialMergeFailureTest : public TutorialFixture, public ::testing::WithParamInterface<size_t> {};

TEST_P(TutorialMergeFailureTest, TheCardComesBackAndMergesAgain) {
    Fault fault = Faults()[GetParam()];
    EnterTutorial();
    TapThrough(0);
    ASSERT_TRUE(WaitStep(1));
    TapDialogue();
    ASSERT_TRUE(RunUntil([] { return Deck()->LstCards().size() == 3; }, 5));
    ASSERT_NO_FATAL_FAILURE(ReachTheMergeStep());
    server.AddFailure("POST", "/api/v1/pet/genesis-by-name", fault.failure.Times(1));
    DragTo(CardPoint(CardNamed("Scootie")), SlotPoint(0));
    ASSERT_TRUE(RunUntil([] { return IsShown(Alert()) && !Alert()->IsHiding(); }, 6)) << fault.name;
    EXPECT_EQ(Alert()->Content(), English("shopscreen_request_failed"));
    DismissAlert();
    Idle();
    EXPECT_EQ(TutorialMana(), 7);
    EXPECT_EQ(ActiveStep(), 3);
    ASSERT_NE(CardNamed("Scootie"), nullptr) << fault.name;
    EXPECT_EQ(NameIn(0), "Scootie");

    DragTo(CardPoint(CardNamed("Scootie")), SlotPoint(0));
    ASSERT_TRUE(RunUntil([&] { return TutorialMana() == 4; }, 5)) << fault.name;
}

INSTANTIATE_TEST_SUITE_P(EachFault, TutorialMergeFailureTest, ::testing::Range<size_t>(0, 7));

// A merge answered with another pet than the one asked for is a failed merge too: the line-up keeps its
// Scootie, and the same merge then goes through.
TEST_F(TutorialRoadTest, AMergeAnsweredWithAnotherPetPutsTheCardBack) {
    EnterTutorial();
    TapThrough(0);
    ASSERT_TRUE(WaitStep(1));
    TapDialogue();
    ASSERT_TRUE(RunUntil([] { return Deck()->LstCards().size() == 3; }, 5));
    ASSERT_NO_FATAL_FAILURE(ReachTheMergeStep());
    server.SetReply("POST", "/api/v1/pet/genesis-by-name", PetsByName({"Woofle Squire"}));
    DragTo(CardPoint(CardNamed("Scootie")), SlotPoint(0));
    ASSERT_TRUE(RunUntil([] { return IsShown(Alert()) && !Alert()->IsHiding(); }, 6));
    EXPECT_EQ(Alert()->Content(), English("shopscreen_request_failed"));
    server.ClearReply("POST", "/api/v1/pet/genesis-by-name");
    DismissAlert();
    Idle();
    EXPECT_EQ(NameIn(0), "Scootie");
    EXPECT_EQ(TutorialMana(), 7);
    ASSERT_NE(CardNamed("Scootie"), nullptr);
    DragTo(CardPoint(CardNamed("Scootie")), SlotPoint(0));
    ASSERT_TRUE(RunUntil([&] { return TutorialMana() == 4; }, 5));
    EXPECT_EQ(NameIn(0), "Scootie");
}

// Each fault of the tier-up's and of the re-roll's request is told and leaves the way on: the tier-up can be
// pressed again, the re-roll has cost its mana and the go button shows.
class TutorialShopCallFailureTest : public TutorialFixture,
                                    public ::testing::WithParamInterface<std::tuple<int, size_t>> {};

TEST_P(TutorialShopCallFailureTest, IsToldAndTheWayOnStays) {
    auto [step, index] = GetParam();
    Fault fault = Faults()[index];
    PlayWholeRoad(Snag::None, step);
    ASSERT_FALSE(HasFatalFailure());
    const char* path = step == 5 ? "/api/v1/pet/genesis-by-name" : "/api/v1/pet/roll-in-tutorial";
    server.AddFailure("POST", path, fault.failure.Times(1));
    Tap(step == 5 ? Deck()->TierUpButton() : Deck()->ReRollButton());
    ASSERT_TRUE(RunUntil([] { return IsShown(Alert()) && !Alert()->IsHiding(); }, 6)) << fault.name;
    EXPECT_EQ(Alert()->Content(), English("tutorial_request_failed"));
    DismissAlert();
    EXPECT_EQ(ActiveStep(), step);
    if (step == 5) {
        EXPECT_EQ(ManaShown(), "10");
        ASSERT_TRUE(IsShown(Deck()->TierUpButton())) << fault.name;
        Tap(Deck()->TierUpButton());
        ASSERT_TRUE(RunUntil([] { return Deck()->LstCards().size() == 4; }, 5)) << fault.name;
        EXPECT_EQ(ManaShown(), "2");
    } else {
        EXPECT_EQ(ManaShown(), "9");
        ASSERT_TRUE(IsShown(Step10()->GoButton())) << fault.name;
        Tap(Step10()->GoButton());
        EXPECT_TRUE(RunUntil([] { return BattleShows(); }, 6)) << fault.name;
    }
}

INSTANTIATE_TEST_SUITE_P(EachFault, TutorialShopCallFailureTest,
                         ::testing::Combine(::testing::Values(5, 10), ::testing::Range<size_t>(0, 7)),
                         [](const ::testing::TestParamInfo<std::tuple<int, size_t>>& info) {
                             return std::string(std::get<0>(info.param) == 5 ? "TierUp" : "ReRoll") + "_" +
                                    std::to_string(std::get<1>(info.param));
                         });

} // namespace
} // namespace road_tests
