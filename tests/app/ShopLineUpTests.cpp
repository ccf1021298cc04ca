/*
 * Plays the shop through simulated presses, drags and keys, with the server's answers scripted
 * beforehand, and compares what the slots show with the requests sent. A test writes the run with
 * SetRun, overrides parts of the server state where the case needs odd numbers, and then calls
 * EnterShop, which shows that state. After a move it waits for the request to arrive, lets the
 * shop come to rest with Idle, and then reads slots, request bodies, log or analytics. Reading
 * earlier could catch the line-up halfway through an animation.
 */
#include "GameplayFixture.h"

#include <filesystem>
#include <fstream>
#include <map>

#include "engine/core/Runtime.h"
#include "engine/os/Paths.h"
#include "game/battle/BattleDevHelper.h"
#include "game/shop/ShopScenePrefab.h"
#include "game/ui/CharmDetailUI.h"
#include "game/ui/PetDetailUI.h"

// The line-up when the numbers it is given or keeps do not fit its slots, and the developer hooks.
namespace road_tests {
namespace {

using engine::Vector2;

class ShopLineUpTest : public GameplayFixture {
protected:
    // The developer flag and the desktop folder are set through static calls and outlive the
    // fixture, so they are put back here, or a later test would run with them.
    void TearDown() override {
        game::battle::BattleDevHelper::SetDeveloperBuild(false);
        engine::os::Paths::SetDesktopDir("");
        GameplayFixture::TearDown();
    }
    // Compares the total number of bodies recorded for the path, not the new ones, so a second
    // call to the same path needs a higher count.
    bool WaitFor(const std::string& path, int count = 1) {
        return RunUntil([&] { return static_cast<int>(Bodies(path).size()) >= count; }, 5);
    }
    // Matches a part of a message; where the whole message counts, a test uses ContainsExact
    // instead.
    bool LogHas(const std::string& text) {
        for (const auto& entry : app.Logs().Entries()) {
            if (entry.message.find(text) != std::string::npos) {
                return true;
            }
        }
        return false;
    }
};

// Slots run from 0 to 4. Taken in list order, own-a gets its slot 0, own-b asks for 7 and gets 1,
// own-c asks for the taken 0 and gets 2, and own-d asks for -2 and gets 3.
TEST_F(ShopLineUpTest, APetOfASlotNumberNoSlotHasTakesTheFirstFreeSlotAndIsSentWithTheNextBuy) {
    SetRun({}, {"Eliz"});
    json formation = json::array({PetJson("own-a", "Scootie", 0), PetJson("own-b", "Lab Rat", 7),
                                  PetJson("own-c", "Meowing Sneak", 0), PetJson("own-d", "Burrow Boar", -2)});
    server.SetState("/player/formation_pets", formation);
    EnterShop();
    EXPECT_EQ(Formation(), (std::vector<std::string>{"own-a", "own-b", "own-c", "own-d", ""}));
    EXPECT_TRUE(LogHas("Pet own-b of slot 7 placed in free slot 1"));
    EXPECT_TRUE(LogHas("Pet own-d of slot -2 placed in free slot 3"));
    // The number kept in the pet's model must follow the slot it was given, not just the picture,
    // or the two would disagree in later moves.
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(SlotAt(i)->MyPet()->PetModel()->PetModelRes()->SlotInFormation, i);
    }
    // One past either end of what is valid gives null, not the nearest slot.
    EXPECT_EQ(SlotAt(5), nullptr);
    EXPECT_EQ(SlotAt(-1), nullptr);

    // Slot 4 is the one left free. The purchase must send the whole line-up in slot order, with
    // the corrected places and the bought pet under its shop id.
    DragTo(CardPoint(0), SlotPoint(4));
    ASSERT_TRUE(WaitFor("/shop/buy-pet"));
    Idle();
    EXPECT_EQ(Bodies("/shop/buy-pet")[0]["formation_pets"],
              json({"own-a", "own-b", "own-c", "own-d", "shop-0"}));
    EXPECT_EQ(IdIn(4), "shop-0");
    EXPECT_FALSE(IsShown(Alert()));
}

TEST_F(ShopLineUpTest, EffectsNamingSlotsBeyondTheLineUpAreSkipped) {
    SetRun({"Scootie"}, {"Eliz"});
    // Slots 9 and 6 do not exist, so the first two effects have no target. The summon into slot 2
    // comes last on purpose: it shows that the sequence went on after both.
    json effects = json::array({
        Effect("ReceiveMana", {{"pet_id", "own-0"}, {"formation_order", 9}, {"received_amount", 2}}),
        Effect("Summon", {{"pet_id", "own-0"}},
               json::array({{{"summoner", PetJson("far", "Burrow Boar", 6)}}})),
        Effect("Summon", {{"pet_id", "own-0"}}, json::array({{{"summoner", PetJson("near", "Lab Rat", 2)}}})),
    });
    // The path is a JSON pointer, where ~1 stands for a slash inside a key, so the key here is
    // /shop/buy-pet.
    server.SetState("/effect_sequences/~1shop~1buy-pet", json::array({effects}));
    EnterShop();
    DragTo(CardPoint(0), SlotPoint(1));
    ASSERT_TRUE(WaitFor("/shop/buy-pet"));
    Idle(1.5);
    // The effects after the ones that found no slot still played.
    EXPECT_EQ(Formation(), (std::vector<std::string>{"own-0", "shop-0", "near", "", ""}));
    EXPECT_FALSE(Busy());
}

// After a card merge whose follow-up move the server refused, the pets stand one slot right of their numbers;
// a sale then empties the slot that holds the sold pet, not the slot of its number.
TEST_F(ShopLineUpTest, ASaleEmptiesTheSlotHoldingTheSoldPet) {
    SetRun({"Lab Rat", "Scootie"}, {"Scootie"});
    EnterShop();
    // The refusal stays in force until ClearFailures below and touches the move alone, so the
    // merge itself still goes through.
    server.AddFailure("POST", "/api/v1/formation/swap-position", Failure::Refuse("No", 400));
    // Held over the first pet, the card makes room: both pets move one slot right.
    Vector2 from = CardPoint(0);
    // The drag is written out by hand because the pointer has to rest over slot 0 in the middle of
    // it, still pressed, for the pets to move aside.
    input.Press(from);
    for (int i = 1; i <= 8; ++i) {
        input.Move(Vector2::Lerp(from, SlotPoint(0), static_cast<float>(i) / 8));
    }
    app.RunFor(0.3);
    ASSERT_EQ(Formation(), (std::vector<std::string>{"", "own-0", "own-1", "", ""}));
    // Straight on to the pet of the same name, dropped before it makes room again.
    input.Move(SlotPoint(2));
    input.Release(SlotPoint(2));
    ASSERT_TRUE(WaitFor("/formation/swap-position"));
    Idle(1.2);
    // One level-up request shows that the drop counted as a merge, although the move after it was
    // refused.
    ASSERT_EQ(Bodies("/shop/level-up-pet").size(), 1u);
    // The refused move is followed by a fetch of the run: the pets stand where the server has them.
    ASSERT_TRUE(RunUntil([] { return !IsShown(Alert()) && !Busy(); }, 5));
    Idle();
    ASSERT_EQ(Formation(), (std::vector<std::string>{"own-0", "own-1", "", "", ""}));
    // The sale below is sent by slot number, so the number and the place must agree again before
    // it starts.
    ASSERT_EQ(SlotAt(1)->MyPet()->PetModel()->PetModelRes()->SlotInFormation, 1);
    server.ClearFailures();

    input.Press(SlotPoint(1));
    app.Step();
    input.Move(SlotPoint(1) + Vector2{0, -150});
    DragTo(SlotPoint(1) + Vector2{0, -150},
           testing_support::InputDriver::PointOf(Deck()->GetSellPetPanel()->GetGameObject()));
    ASSERT_TRUE(WaitFor("/formation/sell-pet"));
    Idle();
    // Both sides are checked: the server is told slot 1, and on screen slot 1 is emptied while
    // own-0 keeps its place.
    EXPECT_EQ(Bodies("/formation/sell-pet")[0], json({{"formation_slot", 1}}));
    EXPECT_EQ(Formation(), (std::vector<std::string>{"own-0", "", "", "", ""}));
}

// The card's side of this is in the road tests.
TEST_F(ShopLineUpTest, ATimeWarpThatRebuildsTheLineUpDuringAPetsDragLeavesNothingBlocked) {
    SetRun({"Scootie", "Lab Rat"}, {"Eliz"});
    ScriptTimeWarpCharm();
    EnterShop();
    DoubleClickCharm("charm-clover");
    ASSERT_TRUE(WaitFor("/charm/use"));
    // The run the warp goes back to has other pets.
    server.SetState("/player/formation_pets",
                    json::array({PetJson("warp-0", "Burrow Boar", 0), PetJson("warp-1", "Eliz", 3)}));
    Vector2 from = SlotPoint(1);
    input.Press(from);
    // Eight steps of 20 leave the pet 160 to the right and 160 up or down from its slot, depending
    // on the axis, with the pointer still pressed. The release further down uses the same point.
    for (int i = 1; i <= 8; ++i) {
        input.Move(from + Vector2{20.0f * static_cast<float>(i), -20.0f * static_cast<float>(i)});
    }
    // Without a drag under way at this moment the rest would prove nothing.
    ASSERT_TRUE(LineUp()->IsDragingOther);
    // The arrival of warp-1 in slot 3 marks the rebuild, which happens while the pointer is still
    // held.
    ASSERT_TRUE(RunUntil([] { return IdIn(3) == "warp-1"; }, 4));
    // The flag has to clear with the rebuild itself, since the release has not come yet.
    EXPECT_FALSE(LineUp()->IsDragingOther);
    Settle(3.1); // the splash
    EXPECT_FALSE(Busy());
    input.Release(from + Vector2{160, -160});
    Idle();
    // The late release belongs to a pet that has left the line-up, so it must not send a move or
    // shift the new pets.
    EXPECT_EQ(Bodies("/formation/swap-position").size(), 0u);
    EXPECT_EQ(Formation(), (std::vector<std::string>{"warp-0", "", "", "warp-1", ""}));
    // The line-up takes the next drag.
    DragTo(SlotPoint(3), SlotPoint(1));
    ASSERT_TRUE(WaitFor("/formation/swap-position"));
    Idle();
    EXPECT_EQ(Formation(), (std::vector<std::string>{"warp-0", "warp-1", "", "", ""}));
}

TEST_F(ShopLineUpTest, CardsPetsAndCharmsShowTheirTooltips) {
    SetRun({"Scootie", "Woofle Squire", "Lab Rat", "Meowing Sneak", "Eliz"},
           {"Burrow Boar", "Meowing Singer", "Lab Rat"});
    json charms = server.State("/charms");
    server.SetState("/player/equipment_charms", json::array({charms.at(0), charms.at(1)}));
    EnterShop();
    auto* pet = engine::FindObjectOfType<game::ui::PetDetailUI>(true);
    auto* charm = engine::FindObjectOfType<game::ui::CharmDetailUI>(true);
    ASSERT_NE(pet, nullptr);
    ASSERT_NE(charm, nullptr);
    // Asks for the text as well as the visibility, so a panel still showing another pet does not
    // pass.
    auto shows = [](engine::Component* panel, engine::ui::Text* name, const std::string& text) {
        return IsShown(panel) && name && name->GetText() == text;
    };

    input.Move(CardPoint(1));
    EXPECT_TRUE(RunUntil([&] { return shows(pet, pet->NameText(), "Meowing Singer"); }, 2));
    Settle(0.5);
    Screenshot("shop_card_tooltip");
    // A point away from the cards: leaving the card must hide the panel before the next part opens
    // it again.
    input.Move(Vector2{960, 700});
    EXPECT_TRUE(RunUntil([&] { return !IsShown(pet); }, 2));

    // A line-up pet shows it while pressed; on the right half it stands to the pet's left.
    input.Press(SlotPoint(4));
    EXPECT_TRUE(RunUntil([&] { return shows(pet, pet->NameText(), "Eliz"); }, 2));
    Settle(0.5);
    EXPECT_LT(pet->GetTransform()->Position().x, SlotAt(4)->GetTransform()->Position().x);
    Screenshot("shop_pet_tooltip");
    input.Release(SlotPoint(4));
    Settle(0.5);

    input.Move(View()->GetCharmItem("charm-clover")->GetGameObject());
    EXPECT_TRUE(RunUntil(
        [&] { return IsShown(charm) && charm->Model() && charm->Model()->Id == "charm-clover"; }, 2));
    Settle(0.5);
    Screenshot("shop_charm_tooltip");
    input.Move(Vector2{960, 700});
    EXPECT_TRUE(RunUntil([&] { return !IsShown(charm); }, 2));
}

// Pet b is the telling one: its current experience is 0, yet 1.0 is expected, because with a
// maximum of 0 the level is sent instead.
TEST_F(ShopLineUpTest, TheMergeEventsOfPetsWithoutAnExperienceMaximumSendTheLevel) {
    SetRun({"Scootie", "Scootie"}, {"Eliz"});
    json formation = server.State("/player/formation_pets");
    formation[0]["exp"] = {{"current", 1}, {"max", 0}};
    formation[1]["exp"] = {{"current", 0}, {"max", 0}};
    server.SetState("/player/formation_pets", formation);
    EnterShop();
    DragTo(SlotPoint(0), SlotPoint(1));
    ASSERT_TRUE(WaitFor("/shop/level-up-pet"));
    Idle();
    // Gathers each parameter with exp in its name under event and parameter name. The comparison
    // is of the whole map, so an extra or a missing one fails too.
    std::map<std::string, double> sent;
    for (const auto& event : analytics->Events()) {
        for (const auto& parameter : event.parameters) {
            if (parameter.name.find("exp") != std::string::npos) {
                sent[event.name + " " + parameter.name] = std::get<double>(parameter.value);
            }
        }
    }
    EXPECT_EQ(sent, (std::map<std::string, double>{{"merge_pet_input pet_a_exp", 1.0},
                                                   {"merge_pet_input pet_b_exp", 1.0},
                                                   {"merge_pet_output pet_exp", 2.0}}))
        << "the server's merged pet is of level 2";
}

TEST_F(ShopLineUpTest, TheDeveloperKeysReadTheDesktopFilesOnlyInDeveloperBuilds) {
    SetRun({"Scootie"}, {"Eliz"});
    // The space in the folder name is deliberate cover for paths that contain one.
    std::string desktop = folder.Path() + "/desk top";
    std::filesystem::create_directories(desktop);
    engine::os::Paths::SetDesktopDir(desktop);
    // Hook is an effect type the game has no action for. The log line about it is the sign that
    // the file was read and its effects were played.
    json reply = {{"mana", 10},
                  {"effects", json::array({Effect("Hook", {{"pet_id", "own-0"}},
                                                  json::array({{{"pet_id", "own-0"}}}))})}};
    // The stream is a temporary, so the file is written out and closed at the end of this
    // statement, before a key is pressed.
    std::ofstream(desktop + "/" + game::shop::ShopGameManager::FakeResponseFile) << reply.dump();
    EnterShop();
    struct Case {
        bool developer;
        bool played;
    };
    // Both rounds run in the same shop, so the flag must be looked up when the key is pressed, not
    // on entering. Clearing the log keeps one round's messages out of the next.
    for (Case c : {Case{false, false}, Case{true, true}}) {
        SCOPED_TRACE(c.developer ? "developer build" : "release build");
        game::battle::BattleDevHelper::SetDeveloperBuild(c.developer);
        app.Logs().Clear();
        input.KeyPress(engine::ui::KeyCode::A);
        input.KeyPress(engine::ui::KeyCode::Space);
        Settle(0.2);
        EXPECT_EQ(app.Logs().ContainsExact("Not found action type = Hook"), c.played);
        // The fight file is missing: a developer build says so and stays in the shop.
        EXPECT_EQ(LogHas("fake_battle_tamblet.json"), c.developer);
        EXPECT_TRUE(IsShown(View()));
        EXPECT_FALSE(game::battle::BattleManager::Instance()->IsInBattle());
    }
}

} // namespace
} // namespace road_tests
