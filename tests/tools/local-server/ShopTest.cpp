/*
 * Checks the shop, formation, pet, charm and fight requests of the local test server one operation
 * at a time. The fixture logs in before each test, and a test then posts JSON and compares the
 * reply with the expected mana, gold, slots or message. Many tests also read the player back
 * through Me, so that a reply and the stored state cannot disagree unnoticed. The numbers build on
 * the loaded scenario, which starts with 10 mana, pet "a" in formation slot 0, and pets "b" and
 * "c" on offer.
 */
#include "ServerFixture.h"

namespace localserver::test {
namespace {

using nlohmann::json;

class ShopTest : public ServerFixture {
protected:
    void SetUp() override {
        ServerFixture::SetUp();
        _token = Login();
    }
    json Post(const std::string& path, const std::string& body = "") {
        return _client->Post("/api/v1" + path, body, _token).Json();
    }
    // Reduces pets to pairs of id and formation slot in the order the server lists them.
    // Comparisons then ignore the pets' other values but still notice a changed order.
    static std::vector<std::pair<std::string, int>> Slots(const json& pets) {
        std::vector<std::pair<std::string, int>> slots;
        for (const json& pet : pets)
            slots.emplace_back(pet["id"], pet["formation_slot"]);
        return slots;
    }

    std::string _token;
};

TEST_F(ShopTest, BuyMovesTheShopPetIntoItsSlotAndTakesItsPrice) {
    // The request sends the whole line-up, and a pet's index in the array is its slot. Putting "b"
    // at index 3 is what places it in slot 3, and its price of 3 takes the mana from 10 to 7.
    json reply = Post("/shop/buy-pet", R"({"shop_slot":0,"formation_pets":["a",null,null,"b",null]})");
    ASSERT_EQ(reply["success"], true) << reply.dump();
    EXPECT_EQ(reply["data"]["mana"], 7);
    EXPECT_EQ(reply["data"]["formation_pet"]["id"], "b");
    EXPECT_EQ(reply["data"]["formation_pet"]["formation_slot"], 3);
    EXPECT_TRUE(reply["data"]["effects"].is_array());

    json me = Me(_token);
    EXPECT_EQ(me["inventory"]["mana"], 7);
    EXPECT_EQ(Slots(me["formation_pets"]), (std::vector<std::pair<std::string, int>>{{"a", 0}, {"b", 3}}));
    ASSERT_EQ(me["shop_pets"].size(), 1u);
    EXPECT_EQ(me["shop_pets"][0]["id"], "c");
}

TEST_F(ShopTest, RefusedOperationsAnswerWhyAndLeaveTheStateAlone) {
    // A request that must be refused and the exact message that has to explain why.
    struct Case {
        const char* path;
        const char* body;
        const char* message;
    };
    // Pet "c" costs more than the 10 mana at hand, so buying it and merging it from the shop both
    // fail on price. The other bodies each break one rule: a pet left out, a wrong length, a pet
    // named twice, an empty slot, a missing field, an unknown pet or text that is not JSON.
    const Case cases[] = {
        {"/shop/buy-pet", R"({"shop_slot":1,"formation_pets":["a","c",null,null,null]})", "Not enough mana"},
        {"/shop/buy-pet", R"({"shop_slot":0,"formation_pets":[null,"b",null,null,null]})",
         "\"formation_pets\" does not name pet a"},
        {"/shop/buy-pet", R"({"shop_slot":0,"formation_pets":["a","b",null,null]})",
         "\"formation_pets\" must hold 5 entries"},
        {"/shop/buy-pet", R"({"shop_slot":0,"formation_pets":["a","b","b",null,null]})",
         "Pet b is named twice"},
        {"/shop/buy-pet", R"({"shop_slot":7,"formation_pets":["a",null,null,null,null]})",
         "No pet in shop slot 7"},
        {"/shop/buy-pet", R"({"formation_pets":["a",null,null,null,null]})",
         "\"shop_slot\" must be an integer"},
        {"/formation/sell-pet", R"({"formation_slot":2})", "No pet in formation slot 2"},
        {"/formation/swap-position", R"({"formation_pets":[null,"ghost","a",null,null]})",
         "Pet ghost is not in the formation"},
        {"/shop/level-up-pet", R"({"is_from_shop":true,"from_pet":"b","to_pet":"ghost","shop_slot":0})",
         "Pet ghost is not in the formation"},
        {"/shop/level-up-pet", R"({"is_from_shop":true,"from_pet":"c","to_pet":"a","shop_slot":1})",
         "Not enough mana"},
        {"/shop/roll", "", "Not enough mana"},
        {"/formation/sell-pet", "not json", "The request body must be a JSON object"},
    };
    // A cost of 11 puts a roll just out of reach of 10 mana. It is set before the snapshot below,
    // so that it does not show up as a difference.
    _server.SetState("/player/inventory/roll_cost", 11);
    json before = _server.State();
    for (const Case& c : cases) {
        json reply = Post(c.path, c.body);
        EXPECT_EQ(reply["success"], false) << c.path << " " << c.body;
        // This is the code inside the JSON body; the HTTP status line is not looked at here.
        EXPECT_EQ(reply["statusCode"], 400) << c.path << " " << c.body;
        EXPECT_EQ(reply["message"], c.message) << c.path << " " << c.body;
    }
    // Compares the entire server state once, after all the cases. A refusal that changed anything
    // would show here, and could also disturb the cases that follow it.
    EXPECT_EQ(_server.State(), before);
}

TEST_F(ShopTest, LineUpOperationsRearrangeSellAndMerge) {
    // Moves "a" from slot 0 to slot 4 by sending the new line-up. The sale further down relies on
    // it being there.
    ASSERT_EQ(Post("/formation/swap-position", R"({"formation_pets":[null,null,null,null,"a"]})")["success"],
              true);
    EXPECT_EQ(Slots(Me(_token)["formation_pets"]), (std::vector<std::pair<std::string, int>>{{"a", 4}}));

    // Merging the shop's "b" into "a" costs b's price and leaves "a" one level up.
    json merged =
        Post("/shop/level-up-pet", R"({"is_from_shop":true,"from_pet":"b","to_pet":"a","shop_slot":0})");
    ASSERT_EQ(merged["success"], true) << merged.dump();
    EXPECT_EQ(merged["data"]["mana"], 7);
    ASSERT_EQ(merged["data"]["formation_pets"].size(), 1u);
    EXPECT_EQ(merged["data"]["formation_pets"][0]["level"], 2);

    json sold = Post("/formation/sell-pet", R"({"formation_slot":4})");
    ASSERT_EQ(sold["success"], true);
    // The sale gives back 1 mana on top of the 7 left after the merge.
    EXPECT_EQ(sold["data"]["mana"], 8);
    json me = Me(_token);
    EXPECT_TRUE(me["formation_pets"].empty());
    // Only "c" is left on offer, because the merge took "b" out of the shop.
    EXPECT_EQ(me["shop_pets"].size(), 1u);
    EXPECT_EQ(me["inventory"]["mana"], 8);
}

TEST_F(ShopTest, RollAndTierUpReplaceTheOfferWithFreshIds) {
    json first = Post("/shop/roll");
    ASSERT_EQ(first["success"], true);
    // A roll costs 1 mana, so the two rolls in this test bring 10 down to 8.
    EXPECT_EQ(first["data"]["mana"], 9);
    ASSERT_EQ(first["data"]["pets"].size(), 2u);
    EXPECT_EQ(first["data"]["pets"][1]["name"], "Gull");
    EXPECT_EQ(first["data"]["pets"][1]["shop_slot"], 1);

    // The one scripted offer comes again, but a pet bought twice must not share an id in the line-up.
    json second = Post("/shop/roll");
    EXPECT_NE(second["data"]["pets"][0]["id"], first["data"]["pets"][0]["id"]);
    EXPECT_EQ(Me(_token)["shop_pets"], second["data"]["pets"]);

    json tier = Post("/player/upgrade-tier");
    ASSERT_EQ(tier["success"], true);
    EXPECT_EQ(tier["data"]["unlocked_pet_tier"], 2);
    // The upgrade takes 5 of the remaining 8 mana. The 3 left over do not pay for the next tier,
    // which the last check relies on.
    EXPECT_EQ(tier["data"]["mana"], 3);
    EXPECT_EQ(tier["data"]["shop_pets"].size(), 2u);
    EXPECT_EQ(Me(_token)["inventory"]["unlocked_pet_tier"], 2);
    EXPECT_EQ(Post("/player/upgrade-tier")["message"], "Not enough mana");
}

TEST_F(ShopTest, FreezeMarksTheOfferAndIsAFlagOnly) {
    json reply = Post("/shop/freeze-pet", R"({"is_frozen":true})");
    ASSERT_EQ(reply["success"], true);
    // Comparing the whole object shows that the reply holds nothing but the mana, and that
    // freezing is free.
    EXPECT_EQ(reply["data"], json({{"mana", 10}}));
    // The reply is kept in a variable because the loop walks a reference into it. Looping over
    // Me(_token)["shop_pets"] directly would, before C++23, destroy the temporary before the first
    // pass.
    json me = Me(_token);
    for (const json& pet : me["shop_pets"])
        EXPECT_EQ(pet["frozen"], true);
}

TEST_F(ShopTest, FightAnswersItsScriptAndTheNextRefreshAgrees) {
    json fight = Post("/battle/fight");
    ASSERT_EQ(fight["success"], true);
    EXPECT_EQ(fight["data"]["battle"]["result"], "DEFEAT");
    EXPECT_EQ(fight["data"]["battle"]["turns"].size(), 1u);

    json inventory = Me(_token)["inventory"];
    // The defeat takes one health from 5 and leaves the cup alone, while the round still moves on.
    EXPECT_EQ(inventory["health"]["current"], 4);
    EXPECT_EQ(inventory["cup"]["current"], 0);
    EXPECT_EQ(inventory["round"], 2);
    EXPECT_EQ(inventory["gold"], 102);
    // Nothing was spent before the fight, so this equals the starting amount.
    EXPECT_EQ(inventory["mana"], 10);
}

TEST_F(ShopTest, ResetStartsTheScenarioRunAgainButKeepsGold) {
    // Changes the run first, leaving 7 mana and two pets in the line-up, so that the reset has
    // something to undo.
    Post("/shop/buy-pet", R"({"shop_slot":0,"formation_pets":["a","b",null,null,null]})");
    _server.SetState("/player/inventory/gold", 40);
    json reset = Post("/player/reset");
    ASSERT_EQ(reset["success"], true);
    EXPECT_EQ(reset["data"]["inventory"]["mana"], 10);
    EXPECT_EQ(reset["data"]["inventory"]["gold"], 40);
    EXPECT_EQ(Slots(reset["data"]["formation_pets"]), (std::vector<std::pair<std::string, int>>{{"a", 0}}));
    // The reply to a reset carries the same complete player data as a refresh.
    EXPECT_EQ(Me(_token), reset["data"]);
}

TEST_F(ShopTest, TutorialPetsComeFromTheCatalogueByName) {
    // Names match whatever their case and surrounding spaces, so "cub " finds Cub. A whole number
    // written as 2.0 is accepted as level 2.
    json reply = Post("/pet/genesis-by-name",
                      R"({"pet_genesis":[{"name":"Cub","level":2.0},{"name":"cub ","level":1}]})");
    ASSERT_EQ(reply["success"], true) << reply.dump();
    json pets = reply["data"]["pet_genesis"];
    ASSERT_EQ(pets.size(), 2u);
    EXPECT_EQ(pets[0]["level"], 2);
    // The description follows the requested level, here 2.
    EXPECT_EQ(pets[0]["effect_description"]["description_key"], "cub_2");
    EXPECT_EQ(pets[0]["buying_price"], 3);
    // Two pets made from the same catalogue entry still get ids of their own.
    EXPECT_NE(pets[0]["id"], pets[1]["id"]);
    EXPECT_EQ(Post("/pet/genesis-by-name", R"({"pet_genesis":[{"name":"Dragon","level":1}]})")["message"],
              "Unknown pet Dragon");
    EXPECT_EQ(Post("/pet/roll-in-tutorial", R"({"tier":1})")["data"]["pet_genesis"].size(), 1u);

    // A fractional level is the level and the filled share of its experience.
    _server.SetState("/pet_genesis/0/exp", json{{"current", 0}, {"max", 2}});
    // With a maximum of 2, level 1.5 becomes level 1 with 0.5 * 2 = 1 experience, and 3.0 becomes
    // level 3 with none.
    json merged = Post("/pet/genesis-by-name",
                       R"({"pet_genesis":[{"name":"Cub","level":1.5},{"name":"Cub","level":3.0}]})");
    ASSERT_EQ(merged["success"], true) << merged.dump();
    EXPECT_EQ(merged["data"]["pet_genesis"][0]["level"], 1);
    EXPECT_EQ(merged["data"]["pet_genesis"][0]["exp"]["current"], 1);
    EXPECT_EQ(merged["data"]["pet_genesis"][1]["level"], 3);
    EXPECT_EQ(merged["data"]["pet_genesis"][1]["exp"]["current"], 0);
}

TEST_F(ShopTest, ASimulatedFightShowsThePetsItWasAskedForWithTheirLevels) {
    // Gives the catalogue's first pet an experience bar of 2, so that the half in level 1.5 comes
    // out as exactly 1.
    _server.SetState("/pet_genesis/0/exp", json{{"current", 0}, {"max", 2}});
    // The script has two pets for the player and one for the opponent, while the request sends one
    // and two. Both mismatches are covered that way: a scripted pet without a counterpart stays as
    // it is, and a requested pet beyond the script is dropped.
    _server.SetState(
        "/simulated_fights",
        json::parse(R"([{"player": {"formation_pets": [{"id": "f0", "name": "X", "level": 3, "power": 7},
                                                                   {"id": "f1", "name": "Y"}]},
                                      "opponent": {"formation_pets": [{"id": "g0", "name": "Z"}]},
                                      "battle": {"result": "VICTORY", "turns": []}}])"));
    json fight =
        Post("/battle/simulate-fight",
             R"({"team1":[{"name":"Cub","level":1.5}],"team2":[{"name":"Cub","level":1.0},{"name":"Cub"}]})");
    ASSERT_EQ(fight["success"], true) << fight.dump();
    json player = fight["data"]["player"]["formation_pets"];
    EXPECT_EQ(player[0]["name"], "Cub");
    // The requested level replaces the scripted 3, whereas the power of 7 checked below stays.
    EXPECT_EQ(player[0]["level"], 1);
    EXPECT_EQ(player[0]["exp"]["current"], 1);
    EXPECT_EQ(player[0]["id"], "f0"); // the script's ids and stats stay for its turns
    EXPECT_EQ(player[0]["power"], 7);
    EXPECT_EQ(player[1]["name"], "Y"); // nothing sent for it
    EXPECT_EQ(fight["data"]["opponent"]["formation_pets"][0]["name"], "Cub");
    EXPECT_EQ(fight["data"]["opponent"]["formation_pets"].size(), 1u);
}

TEST_F(ShopTest, CharmEquipmentAndPurchaseShowInStockAndGold) {
    // Lists the ids of the charms in stock. The argument is the text put into the query: "false"
    // leaves out equipped charms and "true" includes them.
    auto stock = [&](const char* full) {
        std::vector<std::string> ids;
        // Held in a variable so that the array the loop refers to outlives the loop's start.
        json reply =
            _client->Get(std::string("/api/v1/charm/charms-in-stock?is_full=") + full, _token).Json();
        for (const json& charm : reply["data"]["charms"])
            ids.push_back(charm["id"]);
        return ids;
    };
    // Charm ids compare trimmed and upper-cased, as the client compares them.
    json equipped = Post("/charm/add-equipment", R"({"charm_id":" charm-x"})");
    ASSERT_EQ(equipped["success"], true) << equipped.dump();
    EXPECT_EQ(equipped["data"]["charm"]["id"], "CHARM-X");
    EXPECT_EQ(stock("false"), std::vector<std::string>{"charm-z"});
    EXPECT_EQ(stock("true"), (std::vector<std::string>{"CHARM-X", "charm-z"}));
    // The first charm fills the one free slot. The refusal must leave it in place, as the count on
    // the next check shows.
    EXPECT_EQ(Post("/charm/add-equipment", R"({"charm_id":"charm-z"})")["message"], "No free charm slot");
    EXPECT_EQ(Me(_token)["equipment_charms"].size(), 1u);

    ASSERT_EQ(Post("/charm/confirm")["success"], true);
    EXPECT_EQ(Me(_token)["inventory"]["charm_confirmed"], true);

    json bought = Post("/charm/buy", R"({"genesis_charm_id":"genesis-y"})");
    ASSERT_EQ(bought["success"], true);
    // The purchase brings the total from 2 to 3 and leaves 40 gold, which is too little to buy the
    // same charm again.
    EXPECT_EQ(bought["data"], json({{"gold", 40}, {"total_charms", 3}}));
    EXPECT_EQ(stock("true").size(), 3u);
    EXPECT_EQ(Post("/charm/buy", R"({"genesis_charm_id":"genesis-y"})")["message"], "Not enough gold");

    // The field is called genesis_charm_id, but the value is the id of an owned charm, again
    // matched without regard to case. Selling it adds 5 gold and also takes it out of its
    // equipment slot.
    json sold = Post("/charm/sell", R"({"genesis_charm_id":"charm-x"})");
    EXPECT_EQ(sold["data"], json({{"gold", 45}}));
    json me = Me(_token);
    EXPECT_TRUE(me["equipment_charms"].empty());
    EXPECT_EQ(me["total_charms"], 2);
}

TEST_F(ShopTest, StateSetFromATestShowsInTheNextRefresh) {
    ASSERT_TRUE(_server.SetState("/player/inventory/mana", 42));
    EXPECT_EQ(Me(_token)["inventory"]["mana"], 42);
    EXPECT_EQ(_server.State("/player/inventory/mana"), 42);
    EXPECT_TRUE(_server.State("/no/such/member").is_null());
    // A JSON Pointer that is not empty has to begin with a slash. SetState reports a malformed one
    // by returning false, just as State answers null for a path that leads nowhere.
    EXPECT_FALSE(_server.SetState("no-leading-slash", 1));
}

} // namespace
} // namespace localserver::test
