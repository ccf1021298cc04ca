/*
 * Plays shop actions such as buying, merging, moving, selling, rolling and fighting through
 * pointer input, then compares the requests the server recorded with what the screen and models
 * show. A test scripts the run and any charms, effects or failures, enters the shop, drags or
 * taps, waits for the request, and lets the client go idle before it reads the outcome. The wait
 * and the idle are both needed: a recorded request does not mean its reply has been applied.
 * Recorded requests pile up, so a test that repeats an action clears them in between.
 */
#include "GameplayFixture.h"

#include "engine/ui/Text.h"
#include "game/battle/GoldObj.h"
#include "game/ui/AudioManager.h"
#include "game/ui/CharmItem.h"
#include "game/ui/GameConstant.h"
#include "game/ui/LoadingProgressBar.h"
#include "game/ui/PoolingManager.h"

namespace road_tests {
namespace {

using engine::Vector2;

// Keeps no state of its own; the server, input driver and app it works on come from
// GameplayFixture and are shared by the helpers and the tests.
class ShopRoadTest : public GameplayFixture {
protected:
    // Gives an empty string when the manager, its source or the clip is missing, so a check on the
    // name fails instead of dereferencing null.
    static std::string Music() {
        auto* audio = framework::core::ServiceLocator::Get<game::ui::AudioManager>("default");
        auto* source = audio ? audio->BackgroundAudio() : nullptr;
        return source && source->Clip() ? source->Clip()->Name() : std::string();
    }
    // The paths of the shop's requests, in the order they came.
    std::vector<std::string> ShopRequests() const {
        std::vector<std::string> paths;
        for (const auto& request : server.Requests()) {
            // rfind with position 0 can match at the start alone, which makes it a prefix test.
            // Calls outside the shop's own paths pass too, such as the player refresh after a
            // tier-up.
            if (request.path.rfind("/api/v1/", 0) == 0) {
                // Dropping 7 characters removes "/api/v1" but keeps the next slash:
                // "/api/v1/shop/roll" sent by POST becomes "POST /shop/roll".
                paths.push_back(request.method + " " + request.path.substr(7));
            }
        }
        return paths;
    }
    // Takes the path without the "/api/v1" prefix. It counts what is already recorded, so an
    // earlier request to the same path satisfies it at once unless the requests were cleared
    // first.
    bool WaitFor(const std::string& path, int count = 1) {
        return RunUntil([&] { return static_cast<int>(Bodies(path).size()) >= count; }, 5);
    }
    Vector2 SellPanelPoint() {
        return testing_support::InputDriver::PointOf(Deck()->GetSellPetPanel()->GetGameObject());
    }
    // Static so that lambdas with an empty capture list can call it as a RunUntil condition.
    static bool AlertUp() { return IsShown(Alert()); }
    // The scenario's first two charms, one active and one passive.
    void EquipCharms() {
        json charms = server.State("/charms");
        // Must run before EnterShop, as both callers do, so that the shop opens with the charms in
        // the player's state.
        server.SetState("/player/equipment_charms", json::array({charms.at(0), charms.at(1)}));
    }
};

TEST_F(ShopRoadTest, TheShopOpensWithTheRunsLineUpOfferAndCharms) {
    // The arguments are the line-up by slot, the offer by card, and the mana, which is 10 when
    // left out. Ids follow the position, own-N for slot N and shop-N for card N, and an empty name
    // leaves its slot free: {"", "Scootie"} gives own-1 in slot 1.
    SetRun({"Scootie", "Woofle Squire", "Lab Rat", "Meowing Sneak", "Eliz"},
           {"Scootie", "Burrow Boar", "Meowing Singer", "Lab Rat", "Eliz"}, 7);
    EquipCharms();
    EnterShop();
    EXPECT_EQ(Formation(), (std::vector<std::string>{"own-0", "own-1", "own-2", "own-3", "own-4"}));
    EXPECT_EQ(Deck()->LstCards().size(), 5u);
    EXPECT_EQ(View()->CharmBar()->CharmItems().size(), 2u);
    EXPECT_EQ(View()->ManaText()->GetText(), "7");
    EXPECT_EQ(View()->HeartGroup()->Children().size(), 5u);
    EXPECT_EQ(View()->ScoreGroup()->Children().size(), 10u);
    // Checks the prefix alone, so the test holds whichever shop track is playing.
    EXPECT_TRUE(Music().rfind("bgm_shop_", 0) == 0) << Music();
    input.Move(Vector2{960, 700}); // nothing hovered
    Settle(1.5);
    Screenshot("shop_five_pets_five_cards");
}

TEST_F(ShopRoadTest, ACardDroppedOnSlotThreeIsBoughtThere) {
    SetRun({"Scootie", "", "", "", "Eliz"}, {"Burrow Boar", "Lab Rat"});
    EnterShop();
    DragTo(CardPoint(0), SlotPoint(3));
    ASSERT_TRUE(WaitFor("/shop/buy-pet"));
    Idle();
    json body = Bodies("/shop/buy-pet")[0];
    // The request carries the whole line-up as it will be after the purchase, one entry per slot
    // with null for a free one, so the server learns the target slot from the position of shop-0.
    EXPECT_EQ(body["formation_pets"], json({"own-0", nullptr, nullptr, "shop-0", "own-4"}));
    EXPECT_EQ(body["shop_slot"], 0);
    EXPECT_EQ(Formation(), (std::vector<std::string>{"own-0", "", "", "shop-0", "own-4"}));
    // The pet's own record of its slot has to agree with the slot that holds it.
    EXPECT_EQ(SlotAt(3)->MyPet()->PetModel()->PetModelRes()->SlotInFormation, 3);
    EXPECT_EQ(Deck()->LstCards().size(), 1u);
    // The card costs 3, so the default 10 mana drops to 7. The label is checked separately from
    // the value behind it.
    EXPECT_EQ(Mana(), 7);
    EXPECT_EQ(View()->ManaText()->GetText(), "7");
    EXPECT_TRUE(Logged("buy_pet"));
    EXPECT_FALSE(Busy());
    EXPECT_FALSE(LineUp()->IsDragingOther);
}

TEST_F(ShopRoadTest, HoldingACardOverAPetMakesRoomAndTheDropBuysIntoTheFreedSlot) {
    SetRun({"Scootie", "Woofle Squire"}, {"Lab Rat"});
    EnterShop();
    // The last argument holds the card over slot 0 before the release. That gives own-0 and own-1
    // time to shift one slot to the right; the names differ, so no merge can take place instead.
    DragTo(CardPoint(0), SlotPoint(0), 0.5);
    ASSERT_TRUE(WaitFor("/shop/buy-pet"));
    Idle();
    EXPECT_EQ(Bodies("/shop/buy-pet")[0]["formation_pets"],
              json({"shop-0", "own-0", "own-1", nullptr, nullptr}));
    EXPECT_EQ(Formation(), (std::vector<std::string>{"shop-0", "own-0", "own-1", "", ""}));
}

TEST_F(ShopRoadTest, ACardDroppedOnAPetOfTheSameNameMerges) {
    SetRun({"", "Scootie"}, {"Scootie", "Lab Rat"});
    EnterShop();
    DragTo(CardPoint(0), SlotPoint(1));
    // Waits for the line-up request that follows a merge, not for the merge itself. By then the
    // level-up must be recorded, or at(0) below throws.
    ASSERT_TRUE(WaitFor("/formation/swap-position"));
    Idle();
    json merge = Bodies("/shop/level-up-pet").at(0);
    EXPECT_EQ(merge["is_from_shop"], true);
    EXPECT_EQ(merge["from_pet"], "shop-0");
    EXPECT_EQ(merge["to_pet"], "own-1");
    EXPECT_EQ(Bodies("/shop/buy-pet").size(), 0u);
    // The pet dropped on survives under its own id and gains the level; the card is used up
    // without a buy request.
    EXPECT_EQ(Formation(), (std::vector<std::string>{"", "own-1", "", "", ""}));
    EXPECT_EQ(SlotAt(1)->MyPet()->PetModel()->PetModelRes()->Level, 2);
    EXPECT_EQ(Deck()->LstCards().size(), 1u);
    EXPECT_TRUE(Logged("merge_pet_input"));
    EXPECT_TRUE(Logged("merge_pet_output"));
}

TEST_F(ShopRoadTest, LineUpPetsMoveAndMergeByDrag) {
    SetRun({"Scootie", "", "Scootie"}, {"Lab Rat"});
    EnterShop();
    DragTo(SlotPoint(0), SlotPoint(3));
    ASSERT_TRUE(WaitFor("/formation/swap-position"));
    Idle();
    EXPECT_EQ(Bodies("/formation/swap-position")[0]["formation_pets"],
              json({nullptr, nullptr, "own-2", "own-0", nullptr}));
    EXPECT_EQ(Formation(), (std::vector<std::string>{"", "", "own-2", "own-0", ""}));
    EXPECT_EQ(SlotAt(3)->MyPet()->PetModel()->PetModelRes()->SlotInFormation, 3);

    // A pet released on a pet of the same name before they trade places asks for a merge.
    server.ClearRequests();
    DragTo(SlotPoint(3), SlotPoint(2));
    // Needs the clearing above: the move in the first half already sent a request to this path,
    // and the wait would otherwise end on that one.
    ASSERT_TRUE(WaitFor("/formation/swap-position"));
    Idle();
    json merge = Bodies("/shop/level-up-pet").at(0);
    EXPECT_EQ(merge["is_from_shop"], false);
    EXPECT_EQ(merge["from_pet"], "own-0");
    EXPECT_EQ(merge["to_pet"], "own-2");
    EXPECT_EQ(Formation(), (std::vector<std::string>{"", "", "own-2", "", ""}));
    // Index 0 is the line-up after the merge, again because the earlier move was cleared. Slot 3,
    // which own-0 left, is sent as null.
    EXPECT_EQ(Bodies("/formation/swap-position")[0]["formation_pets"],
              json({nullptr, nullptr, "own-2", nullptr, nullptr}));
}

TEST_F(ShopRoadTest, APetDroppedOnTheSellPanelIsSold) {
    SetRun({"Scootie", "Lab Rat"}, {"Eliz"}, 5);
    EnterShop();
    // Lifts the pet without releasing it, because the sell panel takes the place of the card row
    // while a line-up pet is dragged. The panel has to be showing before its point is used as the
    // drop target.
    input.Press(SlotPoint(1));
    app.Step();
    input.Move(SlotPoint(1) + Vector2{0, -150});
    ASSERT_TRUE(IsShown(Deck()->GetSellPetPanel()));
    EXPECT_FALSE(IsShown(Deck()->HorizontalGroup()));
    DragTo(SlotPoint(1) + Vector2{0, -150}, SellPanelPoint());
    ASSERT_TRUE(WaitFor("/formation/sell-pet"));
    Idle();
    // A sale names the slot, not the pet's id.
    EXPECT_EQ(Bodies("/formation/sell-pet")[0], json({{"formation_slot", 1}}));
    EXPECT_EQ(Formation(), (std::vector<std::string>{"own-0", "", "", "", ""}));
    // Selling this pet returns 1 mana: 5 becomes 6.
    EXPECT_EQ(Mana(), 6);
    EXPECT_FALSE(IsShown(Deck()->GetSellPetPanel()));
    EXPECT_TRUE(IsShown(Deck()->HorizontalGroup()));
    EXPECT_TRUE(Logged("sell_pet"));
    EXPECT_FALSE(Busy());
}

TEST_F(ShopRoadTest, AReRollOfAFrozenRowUnfreezesItFirst) {
    SetRun({"Scootie"}, {"Eliz", "Lab Rat"});
    EnterShop();
    Tap(Deck()->FreezeButton());
    ASSERT_TRUE(WaitFor("/shop/freeze-pet"));
    ASSERT_TRUE(RunUntil([&] { return Logged("freeze"); }, 3));
    EXPECT_TRUE(Deck()->IsFreeze());
    EXPECT_TRUE(Card(0)->IsFrozen());
    EXPECT_TRUE(IsShown(Deck()->UnFreezeButton()));
    Settle(2.1); // the repeat guard of the buttons
    // Forgets the request that froze the row, so that the list below starts with the unfreeze and
    // index 0 is the body with false.
    server.ClearRequests();
    Tap(Deck()->ReRollButton());
    ASSERT_TRUE(WaitFor("/shop/roll"));
    Idle();
    // The order matters here: the row is released before the roll asks for new cards.
    EXPECT_EQ(ShopRequests(), (std::vector<std::string>{"POST /shop/freeze-pet", "POST /shop/roll"}));
    EXPECT_EQ(Bodies("/shop/freeze-pet")[0], json({{"is_frozen", false}}));
    EXPECT_FALSE(Deck()->IsFreeze());
    ASSERT_EQ(Deck()->LstCards().size(), 3u); // the scenario's next offer
    // The roll costs 1 and the unfreeze nothing, so 10 becomes 9.
    EXPECT_EQ(Mana(), 9);
    EXPECT_TRUE(Logged("reroll"));
}

TEST_F(ShopRoadTest, TierUpRefreshesThePlayer) {
    SetRun({"Scootie"}, {"Eliz"}, 10);
    EnterShop();
    EXPECT_EQ(Deck()->TierText()->GetText(), "1");
    Tap(Deck()->TierUpButton());
    // The player refresh comes after the upgrade, so waiting for it covers both requests.
    ASSERT_TRUE(RunUntil([&] { return Requests("GET", "/api/v1/player/me") == 1; }, 5));
    Idle(1.0);
    EXPECT_EQ(ShopRequests(), (std::vector<std::string>{"POST /player/upgrade-tier", "GET /player/me"}));
    EXPECT_EQ(Deck()->TierText()->GetText(), "2");
    EXPECT_EQ(Deck()->TierUpCostText()->GetText(), "6");
    // The first tier-up costs 5, leaving 5 of the 10 mana; the button then shows 6 as the price of
    // the next one.
    EXPECT_EQ(View()->ManaText()->GetText(), "5");
    EXPECT_EQ(Deck()->NextRoundManaText()->GetText(), English("shopscreen_next_round_mana") + "5");
    EXPECT_TRUE(Logged("tier_up"));
}

TEST_F(ShopRoadTest, RefusedBuyMergeAndMoveRollBack) {
    SetRun({"Scootie", "", "Lab Rat"}, {"Eliz", "Scootie"});
    EnterShop();
    const std::vector<std::string> start = {"own-0", "", "own-2", "", ""};
    struct Case {
        const char* name;
        const char* path;
        // Stored as a function so that the card and slot points are worked out when the case runs,
        // after the previous rollback has put things back, and not while the table is built.
        std::function<void()> drag;
    };
    std::vector<Case> cases = {
        {"buy", "/shop/buy-pet", [&] { DragTo(CardPoint(0), SlotPoint(1)); }},
        {"merge", "/shop/level-up-pet", [&] { DragTo(CardPoint(1), SlotPoint(0)); }},
        {"move", "/formation/swap-position", [&] { DragTo(SlotPoint(2), SlotPoint(4)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Failures are registered under the full path, while WaitFor takes the short one, hence
        // the prefix added here.
        server.AddFailure("POST", std::string("/api/v1") + c.path, Failure::Refuse("No", 400));
        c.drag();
        ASSERT_TRUE(WaitFor(c.path));
        EXPECT_TRUE(RunUntil([] { return AlertShows(English("shopscreen_request_failed")); }, 3));
        Idle(1.2);
        // A refusal must leave no trace: line-up, both cards and the full 10 mana are as they
        // were, and neither the card nor the line-up is still in a drag or rollback.
        EXPECT_EQ(Formation(), start);
        EXPECT_EQ(Deck()->LstCards().size(), 2u);
        EXPECT_EQ(Mana(), 10);
        EXPECT_FALSE(Card(0)->IsRollback());
        EXPECT_FALSE(LineUp()->IsDragingOther);
        // Nothing taps the alert away here, so the next drag has to wait until it has gone and the
        // client is free again.
        ASSERT_TRUE(RunUntil([] { return !AlertUp() && !Busy(); }, 5));
        server.ClearFailures();
        // Without this, the final purchase after the loop would find the refused buy of the first
        // case and stop waiting too early.
        server.ClearRequests();
    }
    // The way on: the same purchase goes through.
    DragTo(CardPoint(0), SlotPoint(1));
    ASSERT_TRUE(WaitFor("/shop/buy-pet"));
    Idle();
    EXPECT_EQ(IdIn(1), "shop-0");
}

TEST_F(ShopRoadTest, AFailedFreezeSwitchesTheLookBack) {
    SetRun({"Scootie"}, {"Eliz", "Lab Rat"});
    EnterShop();
    server.AddFailure("POST", "/api/v1/shop/freeze-pet", Failure::Of(Failure::Kind::ServerError));
    Tap(Deck()->FreezeButton());
    // The look changes before the server has answered, so this check has to come ahead of the
    // waits; the failure then takes it back.
    EXPECT_TRUE(Deck()->IsFreeze()); // shown at once
    ASSERT_TRUE(WaitFor("/shop/freeze-pet"));
    ASSERT_TRUE(RunUntil([] { return !Deck()->IsFreeze(); }, 3));
    EXPECT_FALSE(Card(0)->IsFrozen());
    EXPECT_TRUE(IsShown(Deck()->FreezeButton()));
    EXPECT_FALSE(IsShown(Deck()->UnFreezeButton()));
    EXPECT_TRUE(RunUntil([] { return AlertShows(English("shopscreen_request_failed")); }, 3));
}

TEST_F(ShopRoadTest, AReplyWithSeveralEffectsPlaysThemAllOneOfAnUnknownKindIncluded) {
    SetRun({"Scootie", "Lab Rat"}, {"Eliz"});
    EquipCharms();
    // The unknown kind sits second on purpose of the check: the buff, cost and summon effects
    // after it show that the sequence carries on past it.
    json effects = json::array({
        Effect("ReceiveMana", {{"pet_id", "own-0"}, {"formation_order", 0}, {"received_amount", 2}}),
        Effect("Mystery", {{"pet_id", "own-0"}, {"formation_order", 0}},
               json::array({{{"pet_id", "own-1"}}})),
        Effect("BuffStat", {{"pet_id", "own-0"}, {"formation_order", 0}, {"team_index", 0}},
               json::array({{{"pet_id", "own-1"},
                             {"team_index", 0},
                             {"formation_order", 1},
                             {"remaining_health", 9},
                             {"remaining_power", 8}}})),
        Effect("ReduceShopCost", {{"pet_id", "charm-clover"}, {"team_index", 3}, {"activated", true}},
               json::array({{{"pet_id", "charm-clover"}, {"roll_cost", 0}, {"tier_up_cost", 1}}})),
        Effect("Summon", {{"pet_id", "own-0"}},
               json::array({{{"summoner", PetJson("summoned-1", "Burrow Boar", 4)}}})),
    });
    // The key is a JSON Pointer, where ~1 stands for a slash inside a name, so this sets the entry
    // "/shop/buy-pet" of effect_sequences. The outer array holds one sequence, made of the five
    // effects.
    server.SetState("/effect_sequences/~1shop~1buy-pet", json::array({effects}));
    EnterShop();
    DragTo(CardPoint(0), SlotPoint(2));
    ASSERT_TRUE(WaitFor("/shop/buy-pet"));
    // Idles longer than the plain purchases do, as the effects have to play through before their
    // results are read.
    Idle(2.5);
    EXPECT_TRUE(app.Logs().ContainsExact("Not found action type = Mystery"));
    auto* buffed = SlotAt(1)->MyPet()->PetView();
    // The remaining values are the new totals, not amounts to add: health 9 and power 8 appear as
    // they are.
    EXPECT_EQ(buffed->HealthText()->GetText(), "9");
    EXPECT_EQ(buffed->DamageText()->GetText(), "8");
    EXPECT_EQ(Deck()->RollCostText()->GetText(), "0");
    EXPECT_EQ(Deck()->TierUpCostText()->GetText(), "1");
    EXPECT_TRUE(View()->GetCharmItem("charm-clover")->Model()->Activated);
    // The summoned pet's record asks for slot 4, and it goes there although the summoner stands in
    // slot 0.
    EXPECT_EQ(IdIn(4), "summoned-1");
    EXPECT_FALSE(SlotAt(4)->MyPet()->PetModel()->IsSummonPet());
    // The mana sprite played and went back to its pool; the mana stays what the reply said.
    auto* pools = framework::core::ServiceLocator::Get<game::ui::PoolingManager>("default");
    EXPECT_GT(pools->PooledComponentCount(game::ui::GameConstant::P_GOLD_EFFECT), 0u);
    // Of 10 mana the card takes 3, which leaves 7. The 2 of the ReceiveMana effect are shown but
    // not added on top.
    EXPECT_EQ(Mana(), 7);
    // The buff had the permanent-buff icons checked after a refresh.
    EXPECT_EQ(Requests("GET", "/api/v1/player/me"), 1);
}

TEST_F(ShopRoadTest, ATimeWarpDuringADragLeavesNothingBlocked) {
    SetRun({"Scootie"}, {"Eliz", "Lab Rat"});
    ScriptTimeWarpCharm();
    EnterShop();
    DoubleClickCharm("charm-clover");
    ASSERT_TRUE(WaitFor("/charm/use"));
    // The warp rebuilds the shop from a run that has moved on.
    server.SetState("/player/shop_pets", json::array({PetJson("warp-0", "Burrow Boar", 0)}));
    Vector2 from = CardPoint(0);
    // Press and moves are sent by hand because the button must stay down while the warp arrives.
    // Eight moves of 30 end 240 away from the card, the same point the release further down uses.
    input.Press(from);
    for (int i = 1; i <= 8; ++i) {
        input.Move(from + Vector2{0, 30.0f * static_cast<float>(i)});
    }
    // Proves that a drag is under way; without one, the rest of the test would pass for the wrong
    // reason.
    ASSERT_TRUE(Card(0)->IsDragging());
    ASSERT_TRUE(RunUntil([&] { return IsShown(View()->RewindTimeSplash()); }, 3));
    ASSERT_TRUE(RunUntil([] { return Deck()->GetPetCard("warp-0") != nullptr; }, 3));
    // The rebuild has to end the drag by itself, as the pointer is still held down at this point.
    EXPECT_FALSE(LineUp()->IsDragingOther);
    EXPECT_TRUE(Busy()); // the splash's own
    Settle(3.1);
    EXPECT_FALSE(IsShown(View()->RewindTimeSplash()));
    EXPECT_FALSE(Busy());
    // This late release belongs to a card that the rebuild replaced, so it must not buy anything.
    input.Release(from + Vector2{0, 240});
    Idle();
    EXPECT_EQ(Bodies("/shop/buy-pet").size(), 0u);
    // The shop takes the next drag.
    DragTo(CardPoint(0), SlotPoint(2));
    ASSERT_TRUE(WaitFor("/shop/buy-pet"));
    Idle();
    EXPECT_EQ(IdIn(2), "warp-0");
}

TEST_F(ShopRoadTest, AFailedFightRequestGivesTheShopBackWithTheEnergy) {
    SetRun({"Scootie"}, {"Eliz"}, 0);
    EnterShop();
    auto* energy = game::net::EnergySystem::Instance();
    ASSERT_NE(energy, nullptr);
    int before = energy->CurrentEnergy();
    // The fight takes one energy, so the run needs at least one to spend.
    ASSERT_GT(before, 0);
    server.AddFailure("POST", "/api/v1/battle/fight", Failure::Refuse("No opponent", 400));
    Tap(Child(View(), "FightButton"));
    // The energy goes at the tap, before the request has been answered; that is why a failure has
    // to give it back.
    EXPECT_EQ(energy->CurrentEnergy(), before - 1);
    ASSERT_TRUE(WaitFor("/battle/fight"));
    EXPECT_EQ(Music(), "bgm_combat");
    ASSERT_TRUE(RunUntil([] { return AlertShows(English("shopscreen_fight_failed")); }, 6));
    // The failed request returns the energy, and the line-up, shop view and shop music come back
    // with it.
    EXPECT_EQ(energy->CurrentEnergy(), before);
    EXPECT_TRUE(IsShown(LineUp()));
    EXPECT_TRUE(IsShown(View()));
    EXPECT_TRUE(Music().rfind("bgm_shop_", 0) == 0) << Music();
    auto* bar = framework::core::ServiceLocator::Get<game::ui::LoadingProgressBar>("default");
    EXPECT_FALSE(IsShown(bar));
    DismissAlert();
    // The way on: the fight goes through this time and hands over to battle playback.
    server.ClearFailures();
    Tap(Child(View(), "FightButton"));
    ASSERT_TRUE(RunUntil([] { return game::battle::BattleManager::Instance()->IsInBattle(); }, 6));
    // One less than at the start, not two: the refused attempt was refunded, and the fight that
    // went through is paid once.
    EXPECT_EQ(energy->CurrentEnergy(), before - 1);
    EXPECT_FALSE(IsShown(View()));
    EXPECT_TRUE(IsShown(RoadFixture::View<game::ui::ViewBase>("battle_view")));
    EXPECT_EQ(Views()->CurrentView(), RoadFixture::View<game::ui::ViewBase>("battle_view"));
    EXPECT_TRUE(Logged("combat_phase"));
    EXPECT_TRUE(Logged("turn_start"));
}

} // namespace
} // namespace road_tests
