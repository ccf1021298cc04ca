/*
 * Drives the library screen and its two tabs, the missions and the pet index, against state that
 * is mostly set on the test server before the main menu is reached. The fixture's helpers open the
 * screen or a tab, wait out the loading and return lists as plain ids or names, so the tests can
 * compare whole orders. The earlier tests check order, claiming, progress bars and the pet card;
 * the last two make the server calls fail one by one. Those run many passes in one session, so
 * each pass clears its failures and returns to a known view before the next.
 */
#include "MenuScreenFixture.h"

#include <nlohmann/json.hpp>

#include <map>

#include "game/ui/IScreenDataHolder.h"
#include "game/ui/LibraryViewController.h"
#include "game/ui/MissionBtnItem.h"
#include "game/ui/PetIndexItem.h"
#include "game/ui/PetLibraryScrollView.h"
#include "game/ui/RewardItem.h"

namespace road_tests {
namespace {

using nlohmann::json;

// Missions are named by their id's name key: "A" is "mission_a_name".
const std::map<std::string, std::string> Names = {
    {"A", "mission_first_win_name"}, {"B", "mission_first_merge_name"}, {"C", "mission_buy_pets_name"},
    {"D", "mission_welcome_name"},   {"ONE", "mission_first_win_name"}, {"THREE", "mission_buy_pets_name"}};

// Builds one mission record as the server holds it. The bare flags in a call are claimable,
// unlocked and finished, in that order. Names.at throws for an id that is not in the table, so a
// new id needs an entry there first. Rewards and the single requirement, 1 of 1, are the same for
// every mission; a test that needs others overwrites the field, as the progress bar test does.
json Mission(const char* id, int chapter, bool claimable, bool unlocked, bool finished, int dependOn = 0) {
    return {
        {"mission_id", id},
        {"name", Names.at(id)},
        {"description", "mission_first_win_description"},
        {"hint", "mission_first_win_hint"},
        {"rewards", json::array({{{"type", "gold"}, {"value", 150}}, {{"type", "charm"}, {"value", 1}}})},
        {"chapter", chapter},
        {"progress", json::array({{{"current", 1}, {"max", 1}, {"requirement", "mission_requirement_win"}}})},
        {"reward_claimable", claimable},
        {"is_finished", finished},
        {"is_unlocked", unlocked},
        {"depend_on_chapter", dependOn}};
}

// The static accessors look the view up at each call instead of keeping a pointer, so the waiting
// lambdas can use them without capturing anything.
class LibraryScreenTest : public MenuScreenFixture {
protected:
    static game::ui::LibraryViewController* Library() {
        return View<game::ui::LibraryViewController>("library_view");
    }
    static game::ui::MissionTabController* Missions() { return Library()->MissionTab(); }
    static game::ui::IndexTabController* Index() { return Library()->IndexTab(); }
    // Must be called on the main menu. The missions data outlives a closed screen, so on a second
    // opening AllData is already set and it is the loading panel's going that ends the wait.
    void Open() {
        OpenFromMenu("LibraryButton", "library_view");
        ASSERT_TRUE(
            RunUntil([] { return Missions()->AllData() && !IsShown(Missions()->LoadingPanel()); }, 5));
        Settle(0.2);
    }
    // The missions list as shown, top down, by id.
    std::vector<std::string> ListedIds() {
        std::vector<std::string> ids;
        engine::ui::ListView* list = Missions()->ScrollView()->ListView();
        for (int i = 0; i < list->ItemCount(); ++i) {
            auto* row = Shown<game::ui::MissionBtnItem>(list, i);
            // A row without a visible item keeps its place in the result, so a failed comparison
            // shows which position is missing.
            ids.push_back(row ? row->Model()->Id.value_or("") : "<not shown>");
        }
        return ids;
    }
    // Needs the library to be open, since it only taps the tab. The tab can be shown before its
    // pets are in, or without them after a failed request, so the wait asks for IsLoaded too.
    void OpenIndex() {
        Tap(Library(), "IndexTabButton");
        ASSERT_TRUE(RunUntil([] { return IsShown(Index()) && Index()->IsLoaded(); }, 5));
        Settle(0.2);
    }
    // Returns the names in child order, passing over children that are switched off or carry no
    // PetIndexItem. Rows count from 0, so tier 1 pets stand on row 0.
    static std::vector<std::string> PetsOnRow(game::ui::PetLibraryPage* page, int row) {
        std::vector<std::string> names;
        for (engine::Transform* child : page->Row(row)->GetTransform()->Children()) {
            auto* cell = child->GetGameObject()->GetComponent<game::ui::PetIndexItem>();
            if (cell && child->GetGameObject()->ActiveSelf()) {
                names.push_back(cell->Model()->Name.value_or(""));
            }
        }
        return names;
    }
    // A tap on one of the card's buttons once the card has slid in (each pet slides it in again).
    void TapCard(const char* button) {
        Settle(0.4);
        Tap(Index()->DetailCard(), button);
    }
    // Waits until the change of tag is over, so that the current tag and pages can be read right
    // after it and two steps in a row do not overlap.
    void StepTag(const char* button) {
        Tap(Index(), button);
        ASSERT_TRUE(RunUntil([] { return !Index()->IsPending(); }, 2));
    }
};

TEST_F(LibraryScreenTest, MissionsComeInPriorityOrderAndAClaimPaysItsGold) {
    server.SetState("/missions",
                    json::array({Mission("A", 3, false, true, false), Mission("B", 1, false, false, false, 3),
                                 Mission("C", 5, true, true, true), Mission("D", 1, false, true, true)}));
    ReachMainMenu();
    Open();
    EXPECT_TRUE(Logged("index_click"));
    EXPECT_TRUE(IsShown(Missions()));
    EXPECT_FALSE(IsShown(Index()));
    // Waiting rewards first, then open missions by chapter, locked ones 20 later, finished ones 50 later.
    EXPECT_EQ(ListedIds(), (std::vector<std::string>{"C", "A", "B", "D"}));
    ASSERT_EQ(Missions()->CurrentMission()->Id, "C");
    EXPECT_TRUE(
        IsShown(Shown<game::ui::MissionBtnItem>(Missions()->ScrollView()->ListView(), 0)->SelectedBg()));
    EXPECT_TRUE(Missions()->ClaimButton()->Interactable());
    EXPECT_EQ(TextOf(Missions()->ProgressText()), English("FINISHED"));
    ASSERT_GE(Missions()->RewardItems().size(), 2u);
    game::ui::RewardItem* gold = Missions()->RewardItems()[0].Get();
    EXPECT_EQ(TextOf(gold->Content()), "150");
    EXPECT_EQ(gold->MainImage()->GetSprite(), gold->GoldSprite());
    // The gold reward shows its amount, while the charm shows the word and not its value of 1.
    EXPECT_EQ(TextOf(Missions()->RewardItems()[1]->Content()), "charm");
    Screenshot("library_missions");

    // The locked one explains what it waits for.
    Tap(Shown<game::ui::MissionBtnItem>(Missions()->ScrollView()->ListView(), 2));
    EXPECT_EQ(Missions()->CurrentMission()->Id, "B");
    EXPECT_FALSE(IsShown(Missions()->BookRight()));
    EXPECT_EQ(TextOf(Missions()->ProgressText()), English("LOCKED"));
    // B depends on chapter 3, which is A's chapter, so the text carries A's name.
    EXPECT_EQ(TextOf(Missions()->LockedDependencyText()),
              "First finish: " + English("mission_first_win_name"));
    Screenshot("library_mission_locked");

    // Makes C current again: the tap on the locked mission had taken the selection, and the claim
    // is for the current one.
    Tap(Shown<game::ui::MissionBtnItem>(Missions()->ScrollView()->ListView(), 0));
    Tap(Missions()->ClaimButton());
    ASSERT_TRUE(RunUntil([] { return IsShown(Missions()->RewardPanel()); }, 3));
    EXPECT_TRUE(Logged("end_mission"));
    // The button goes dead once the claim is through, which keeps a second tap from sending
    // another; the request count below expects exactly one.
    EXPECT_FALSE(Missions()->ClaimButton()->Interactable());
    Settle(0.6);
    Screenshot("library_claim_reward");
    Tap(Missions()->RewardPanel(), "ContinueButton");
    ASSERT_TRUE(RunUntil([] { return !IsShown(Missions()->RewardPanel()); }, 3));
    // The server paid the reward: the refreshed gold shows.
    ASSERT_TRUE(RunUntil([] { return TextOf(Missions()->GoldText()) == "650"; }, 3))
        << TextOf(Missions()->GoldText());
    EXPECT_EQ(Requests("POST", "/api/v1/story-mission/claim-reward"), 1);
    // With its reward gone C counts 5 + 50 = 55, which puts it behind D with 51.
    EXPECT_EQ(ListedIds().back(), "C"); // claimed and finished: last

    Tap(Library(), "BackButton");
    ExpectBackOnMenu("library_view");
}

TEST_F(LibraryScreenTest, ARequirementWithoutMaximumShowsAnEmptyBarAndNewBarsGoFirst) {
    json one = Mission("ONE", 1, false, true, false);
    // Chapter 2 puts this mission on row 1, below ONE of chapter 1; the tap on row 1 relies on
    // that.
    json three = Mission("THREE", 2, false, true, false);
    three["progress"] =
        json::array({{{"current", 2}, {"max", 0}, {"requirement", "mission_requirement_win"}},
                     {{"current", 1}, {"max", 4}, {"requirement", "mission_requirement_merge"}},
                     {{"current", 3}, {"max", 3}, {"requirement", "mission_requirement_login"}}});
    server.SetState("/missions", json::array({one, three}));
    ReachMainMenu();
    Open();
    ASSERT_EQ(Missions()->ProgressBars().size(), 1u);
    // Held across the next tap: this bar stays in use when three are needed, and its sibling index
    // then tells where the new ones were put.
    engine::Transform* first = Missions()->ProgressBars()[0]->GetTransform();
    Tap(Shown<game::ui::MissionBtnItem>(Missions()->ScrollView()->ListView(), 1));
    ASSERT_EQ(Missions()->ProgressBars().size(), 3u);
    EXPECT_EQ(first->GetSiblingIndex(), 2); // the two new bars stand before it
    // A current of 2 with a maximum of 0 must give an empty bar, not the result of a division by
    // zero; the next requirement, 1 of 4, gives 0.25.
    EXPECT_FLOAT_EQ(Missions()->ProgressBars()[0]->FillImage()->FillAmount(), 0.0f);
    EXPECT_FLOAT_EQ(Missions()->ProgressBars()[1]->FillImage()->FillAmount(), 0.25f);
}

TEST_F(LibraryScreenTest, ThePetIndexStepsThroughTagsInFirstSeenOrderAndShowsTheDetailCard) {
    // Tags first seen in the order HOUND, RODENT, HOUND, BEAST; a tier-0 pet and one without texts are left
    // out.
    json pets = server.State("/pet_genesis");
    // Picked by position from the server's own catalogue, so the names expected below depend on
    // its order: 0 is Scootie, 1 Woofle Squire and 6 Burrow Boar.
    json hound = pets[1], rodent = pets[0], beast = pets[6];
    json second = hound, tierZero = rodent, silent = beast, high = hound;
    second["name"] = "Hound Two";
    second["tier"] = 1;
    tierZero["name"] = "Nobody";
    tierZero["tier"] = 0;
    silent["name"] = "Silent";
    silent["effect_descriptions"] = json::array();
    high["name"] = "Hound Seven";
    // A tier stands on the row one below its number, so tier 7 would need row 6, past the rows 0
    // to 5 checked below. The pet still belongs to the HOUND tag.
    high["tier"] = 7;
    server.SetState("/pet_genesis", json::array({hound, rodent, second, beast, tierZero, silent, high}));
    ReachMainMenu();
    Open();
    OpenIndex();
    EXPECT_EQ(Index()->TagKeys(), (std::vector<std::string>{"HOUND", "RODENT", "BEAST"}));
    EXPECT_EQ(Index()->CurrentTag(), "HOUND");
    EXPECT_EQ(PetsOnRow(Index()->CurrentPage(), 0), (std::vector<std::string>{"Woofle Squire", "Hound Two"}));
    for (int row = 1; row < 6; ++row) {
        EXPECT_TRUE(PetsOnRow(Index()->CurrentPage(), row).empty()) << row; // tier 7 has no row
    }
    // Both neighbours are filled while HOUND is current. The tags form a ring, so the page before
    // the first tag holds the last one, BEAST.
    EXPECT_EQ(Index()->NextPage()->PetTag(), "RODENT");
    EXPECT_EQ(Index()->PrevPage()->PetTag(), "BEAST");
    Screenshot("library_pet_index");

    StepTag("NextTagButton");
    EXPECT_EQ(Index()->CurrentTag(), "RODENT");
    EXPECT_EQ(PetsOnRow(Index()->CurrentPage(), 0), (std::vector<std::string>{"Scootie"}));
    StepTag("PrevTagButton");
    StepTag("PrevTagButton"); // back from the first tag wraps to the last
    EXPECT_EQ(Index()->CurrentTag(), "BEAST");
    EXPECT_EQ(PetsOnRow(Index()->CurrentPage(), 2), (std::vector<std::string>{"Burrow Boar"}));
    // A drag to the left steps to the next tag; the pages follow the pointer meanwhile.
    input.Press(engine::Vector2{1200, 500});
    input.Move(engine::Vector2{1170, 500});
    input.Move(engine::Vector2{1140, 500});
    // Runs a step with the pointer still down, so the drag itself can be seen before the release
    // turns it into a change of tag.
    app.Step();
    // The pointer went from 1200 to 1140, so the page stands 1140 - 1200 = -60 from its place.
    EXPECT_NEAR(Index()->CurrentPage()->GetTransform()->LocalPosition().x, -60, 1);
    input.Release(engine::Vector2{1140, 500});
    ASSERT_TRUE(RunUntil([] { return !Index()->IsPending(); }, 2));
    // The drag began on BEAST, the last tag, so stepping on wraps to the first.
    EXPECT_EQ(Index()->CurrentTag(), "HOUND");

    // The detail card: every level's text with its numbers, each hint once, and the tier's stars.
    Settle(0.4);
    // The first cell of row 0 on the HOUND page is Woofle Squire, the pet whose card is checked
    // next.
    auto* cell = dynamic_cast<game::ui::PetIndexItem*>(Index()
                                                           ->CurrentPage()
                                                           ->Row(0)
                                                           ->GetTransform()
                                                           ->Children()
                                                           .front()
                                                           ->GetGameObject()
                                                           ->GetComponent<game::ui::PetIndexItem>());
    ASSERT_NE(cell, nullptr);
    Tap(cell->GetGameObject());
    ASSERT_TRUE(Index()->IsShowingPetDetail);
    game::ui::PetDetailLibrary* card = Index()->DetailCard();
    EXPECT_EQ(TextOf(card->NameText()), "Woofle Squire");
    const std::string effect = TextOf(card->EffectText());
    EXPECT_NE(effect.find("Level 1\n"), std::string::npos) << effect;
    EXPECT_NE(effect.find("Level 3\n"), std::string::npos) << effect;
    EXPECT_NE(effect.find("<color=green>+3</color>"), std::string::npos) << effect; // "=black" is drawn green
    const std::string hints = TextOf(card->HintText());
    // Compared whole, unlike the effect text, so a hint repeated for another level would fail
    // here.
    EXPECT_EQ(hints, "<color=yellow>BUFF</color>: " + English("hint_buff") + "\n");
    int stars = 0;
    for (engine::Transform* star : card->StarGroup()->Children()) {
        // Adds 1 for each star that is switched on; a tier 1 pet must end with one.
        stars += star->GetGameObject()->ActiveSelf();
    }
    EXPECT_EQ(stars, 1);
    Settle(0.8);
    Screenshot("library_pet_detail");
    // The card steps through the pets of the current tag in catalogue order and wraps at both
    // ends: Woofle Squire, Hound Two, Hound Seven, then Woofle Squire again.
    TapCard("NextPetButton");
    EXPECT_EQ(TextOf(card->NameText()), "Hound Two");
    TapCard("NextPetButton");
    EXPECT_EQ(TextOf(card->NameText()), "Hound Seven"); // in no row, but on the card's way
    TapCard("NextPetButton");
    EXPECT_EQ(TextOf(card->NameText()), "Woofle Squire");
    TapCard("PrevPetButton");
    EXPECT_EQ(TextOf(card->NameText()), "Hound Seven");

    // Escape closes the card only; a second one leaves the screen.
    Settle(0.5);
    PressEscape();
    ASSERT_TRUE(RunUntil([] { return !Index()->IsShowingPetDetail; }, 2));
    EXPECT_FALSE(IsShown(card));
    EXPECT_TRUE(IsShown(Library()));
    PressEscape();
    ExpectBackOnMenu("library_view");
    // The index keeps its tag; the screen opens on the missions again.
    Open();
    EXPECT_TRUE(IsShown(Missions()));
    OpenIndex();
    EXPECT_EQ(Index()->CurrentTag(), "HOUND");
}

TEST_F(LibraryScreenTest, ADescriptionWithoutItsArgumentsIsLoggedAndLeavesTheCardReadable) {
    json pets = server.State("/pet_genesis");
    json bad = pets[0];
    bad["effect_descriptions"][0]["params"] = "";
    server.SetState("/pet_genesis", json::array({bad}));
    ReachMainMenu();
    Open();
    OpenIndex();
    // The catalogue holds a single pet here, so the first cell of row 0 is Scootie's.
    auto* cell = Index()->CurrentPage()->Row(0)->GetTransform()->Children().front()->GetGameObject();
    Tap(cell);
    ASSERT_TRUE(Index()->IsShowingPetDetail);
    // The gap is reported in the log by its placeholder, while the card still opens with the pet's
    // name on it.
    EXPECT_TRUE(app.Logs().Contains("no argument for {1}"));
    EXPECT_EQ(TextOf(Index()->DetailCard()->NameText()), "Scootie");
    TapCard("CloseButton");
    ASSERT_TRUE(RunUntil([] { return !Index()->IsShowingPetDetail; }, 2));
}

// Every server call of the library, failing in each way: the player is told and the screen stays usable.
TEST_F(LibraryScreenTest, EachFailedCallIsToldAndLeavesTheScreenUsable) {
    ReachMainMenu();
    // The missions list: the tab keeps what it showed.
    Open();
    // Taken from an opening without faults. Each failed opening below must still hold this many
    // missions, which shows that a failure does not empty the list.
    const size_t listed = Missions()->AllData()->size();
    Tap(Library(), "BackButton");
    ExpectBackOnMenu("library_view");
    for (const Fault& fault : Faults()) {
        SCOPED_TRACE(std::string("missions: ") + fault.name);
        server.AddFailure("GET", "/api/v1/story-mission/mine", fault.failure);
        // Opens without the helper's wait for a loaded list, because here the alert marks the end
        // of the loading.
        OpenFromMenu("LibraryButton", "library_view");
        EXPECT_TRUE(WaitAlert(English("mainmenu_missions_failed")));
        DismissAlert();
        EXPECT_FALSE(IsShown(Missions()->LoadingPanel()));
        EXPECT_FALSE(Busy());
        EXPECT_EQ(Missions()->AllData()->size(), listed);
        server.ClearFailures();
        PressEscape();
        ExpectBackOnMenu("library_view");
        // The main menu's own mission check may tell of the same failure.
        if (IsShown(Alert())) {
            DismissAlert();
        }
    }

    // The claim: the mission stays claimable, no reward panel. (A reply without data is a claim made: its
    // data is not read.)
    for (const Fault& fault : Faults()) {
        if (std::string(fault.name) == "missing data") {
            continue;
        }
        SCOPED_TRACE(std::string("claim: ") + fault.name);
        Open();
        // The pass means something only if there is a reward to claim, so it stops here when the
        // server's list offers none.
        ASSERT_TRUE(Missions()->ClaimButton()->Interactable());
        server.AddFailure("POST", "/api/v1/story-mission/claim-reward", fault.failure);
        Tap(Missions()->ClaimButton());
        EXPECT_TRUE(WaitAlert(English("mainmenu_claim_failed")));
        DismissAlert();
        EXPECT_FALSE(IsShown(Missions()->RewardPanel()));
        EXPECT_TRUE(Missions()->ClaimButton()->Interactable());
        server.ClearFailures();
        // A claim that timed out may still have been made by the server: give the reward back for the next
        // try.
        server.SetState("/missions/0/reward_claimable", true);
        Tap(Library(), "BackButton");
        ExpectBackOnMenu("library_view");
    }

    // The player refresh after a claim: told; the panel still takes the player on, to the tab or the charms.
    for (const char* button : {"ContinueButton", "InventoryButton"}) {
        for (const Fault& fault : Faults()) {
            SCOPED_TRACE(std::string(button) + ": " + fault.name);
            // The claim of the pass before went through, so the reward is given back first. It has
            // to be done before Open, which is when the list is fetched.
            server.SetState("/missions/0/reward_claimable", true);
            Open();
            Tap(Missions()->ClaimButton());
            ASSERT_TRUE(RunUntil([] { return IsShown(Missions()->RewardPanel()); }, 3));
            Settle(0.6);
            // Added only after the claim is through, so that the fault meets the player request
            // started by the panel's button and not an earlier one.
            server.AddFailure("GET", "/api/v1/player/me", fault.failure);
            Tap(Missions()->RewardPanel(), button);
            EXPECT_TRUE(WaitAlert(English("mainmenu_player_data_failed")));
            DismissAlert();
            server.ClearFailures();
            if (std::string(button) == "ContinueButton") {
                EXPECT_TRUE(RunUntil([] { return !IsShown(Missions()->RewardPanel()); }, 3));
                Tap(Library(), "BackButton");
                ExpectBackOnMenu("library_view");
            } else {
                const char* inventory = "inventory_view";
                EXPECT_TRUE(RunUntil([&] { return IsShown(Views()->GetViewByName(inventory)); }, 3));
                // This button leaves the library altogether, unlike ContinueButton, which only
                // closes the panel and keeps the tab.
                EXPECT_FALSE(IsShown(Library()));
                Settle(0.5);
                Tap(Views()->GetViewByName(inventory), "BackButton");
                // Back from the inventory leads to the main menu and not to the library, so the
                // next pass can begin with Open again.
                ExpectBackOnMenu(inventory);
            }
        }
    }
}

TEST_F(LibraryScreenTest, AFailedPetCatalogueIsToldAndFetchedAgainWhenTheTabIsShownAgain) {
    // Without the catalogue from the login, the index fetches it itself.
    server.AddFailure("GET", "/api/v1/pet/genesis", Failure::Of(Failure::Kind::ServerError));
    ReachMainMenu();
    if (IsShown(Alert())) {
        DismissAlert(); // the login's own catalogue fetch failed too
    }
    // Checks the premise of the test: with a catalogue already in the holder, the index would have
    // no need to send the request that is made to fail below.
    ASSERT_FALSE(game::ui::IScreenDataHolder::Get()->ListPetGenesisModels());
    Open();
    for (const Fault& fault : Faults()) {
        SCOPED_TRACE(fault.name);
        // On the first pass this also removes the failure set for the login, so that only the
        // current fault answers.
        server.ClearFailures();
        server.AddFailure("GET", "/api/v1/pet/genesis", fault.failure);
        Tap(Library(), "IndexTabButton");
        EXPECT_TRUE(WaitAlert(English("mainmenu_library_pets_failed")));
        DismissAlert();
        EXPECT_FALSE(IsShown(Index()->LoadingPanel()));
        EXPECT_FALSE(Busy());
        EXPECT_FALSE(Index()->IsLoaded());
        // Goes over to the missions so that the next tap shows the index anew, which is what makes
        // it fetch the catalogue again.
        Tap(Library(), "MissionTabButton");
        Settle(0.3);
    }
    server.ClearFailures();
    // With the failures gone the same tab loads in the same session, without a new login or a
    // reopened library.
    OpenIndex();
    EXPECT_FALSE(Index()->TagKeys().empty());
    PressEscape();
    ExpectBackOnMenu("library_view");
}

} // namespace
} // namespace road_tests
