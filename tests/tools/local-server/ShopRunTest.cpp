/*
 * Exercises shop, tier and fight requests of the local test server as parts of one continuing run.
 * The fixture logs in before each test and keeps the token, which the requests then carry. A test
 * scripts the server by writing values into its state with SetState, posts requests over HTTP, and
 * checks both the reply and the player data that Me reads back. Order matters within a test,
 * because each accepted request changes the mana, slots, health or round the next one starts from.
 */
#include "ServerFixture.h"

namespace localserver::test {
namespace {

using nlohmann::json;

class ShopRunTest : public ServerFixture {
protected:
    void SetUp() override {
        ServerFixture::SetUp();
        _token = Login();
    }
    json Post(const std::string& path, const std::string& body = "") {
        return _client->Post("/api/v1" + path, body, _token).Json();
    }
    // Builds a list holding one effect. The inner braces make an object out of the name and value
    // pair, and json::array keeps the list around it.
    static json Effect(const std::string& name) { return json::array({{{"action_type", name}}}); }

    std::string _token;
};

TEST_F(ShopRunTest, ScriptedShopPetsJoinTheOfferWithTheirReplyOnce) {
    // State paths are JSON Pointers, in which "~1" stands for a slash inside a key. This one
    // addresses the entry "/shop/buy-pet" of "shop_pet_rewards", so each scripted list is keyed by
    // the request path it belongs to.
    _server.SetState("/shop_pet_rewards/~1shop~1buy-pet",
                     json::array({{{"name", "Newt"}, {"buying_price", 2}}}));
    _server.SetState("/shop_pet_rewards/~1shop~1level-up-pet", json::array({{{"name", "Gull"}}}));
    // Buys "b" out of shop slot 0 into formation slot 1. Pet "c" stays in shop slot 1, so the
    // offer holds two pets again once the reward has joined it.
    json bought = Post("/shop/buy-pet", R"({"shop_slot":0,"formation_pets":["a","b",null,null,null]})");
    ASSERT_EQ(bought["success"], true) << bought.dump();
    json reward = bought["data"]["shop_pet"];
    EXPECT_EQ(reward["name"], "Newt");
    EXPECT_EQ(reward["shop_slot"], 0); // the slot the bought pet left
    json me = Me(_token);
    ASSERT_EQ(me["shop_pets"].size(), 2u);
    EXPECT_EQ(me["shop_pets"][1]["id"], reward["id"]);

    // With is_from_shop false both pets come from the formation, so no shop slot is emptied. Slots
    // 0 and 1 are still taken by the first reward and "c", which is why the second reward lands in
    // slot 2 although the request says shop_slot 0.
    json merged =
        Post("/shop/level-up-pet", R"({"is_from_shop":false,"from_pet":"b","to_pet":"a","shop_slot":0})");
    ASSERT_EQ(merged["success"], true) << merged.dump();
    EXPECT_EQ(merged["data"]["shop_pet"]["name"], "Gull");
    EXPECT_EQ(merged["data"]["shop_pet"]["shop_slot"], 2);

    // Given once: the next purchase has none.
    json again = Post("/shop/buy-pet", R"({"shop_slot":0,"formation_pets":["a",")" +
                                           reward["id"].get<std::string>() + R"(",null,null,null]})");
    ASSERT_EQ(again["success"], true) << again.dump();
    EXPECT_FALSE(again["data"].contains("shop_pet"));
}

// A sequence for a path is used up one list per reply, and after that the list under "effects"
// answers. Two sequence entries and three rolls therefore give First, Second, Fixed.
TEST_F(ShopRunTest, EffectSequencesAnswerOneListPerReplyThenTheFixedOne) {
    _server.SetState("/effects/~1shop~1roll", Effect("Fixed"));
    _server.SetState("/effect_sequences/~1shop~1roll", json::array({Effect("First"), Effect("Second")}));
    std::vector<std::string> names;
    for (int i = 0; i < 3; ++i) {
        json roll = Post("/shop/roll");
        ASSERT_EQ(roll["success"], true);
        names.push_back(roll["data"]["effects"][0]["action_type"]);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"First", "Second", "Fixed"}));
    // A refused request uses none up.
    _server.SetState("/effect_sequences/~1formation~1sell-pet", json::array({Effect("Sold")}));
    // Formation slot 3 is empty, so this sale is refused. The sale after it must still get "Sold",
    // the only entry, which shows the refusal did not consume it.
    EXPECT_EQ(Post("/formation/sell-pet", R"({"formation_slot":3})")["success"], false);
    EXPECT_EQ(Post("/formation/sell-pet", R"({"formation_slot":0})")["data"]["effects"][0]["action_type"],
              "Sold");
}

TEST_F(ShopRunTest, TierUpSetsTheNextCostAndStopsAtTheTopTier) {
    // The cost of leaving a tier is the entry at that tier's index: at tier 2 the next step costs
    // 7. The last entry, 8, is not charged because the top tier is set to 3.
    _server.SetState("/tier_up_costs", json::array({0, 5, 7, 8}));
    _server.SetState("/max_shop_tier", 3);
    _server.SetState("/player/inventory/mana", 20);
    json first = Post("/player/upgrade-tier");
    ASSERT_EQ(first["success"], true);
    json inventory = Me(_token)["inventory"];
    EXPECT_EQ(inventory["unlocked_pet_tier"], 2);
    EXPECT_EQ(inventory["tier_up_cost"], 7);
    // One less than the current cost of 7, since waiting a round makes the upgrade cheaper by one.
    EXPECT_EQ(inventory["next_round_tier_up_cost"], 6);
    EXPECT_EQ(inventory["tier_upgradeable"], true);
    ASSERT_EQ(Post("/player/upgrade-tier")["success"], true);
    inventory = Me(_token)["inventory"];
    EXPECT_EQ(inventory["unlocked_pet_tier"], 3);
    // 20 mana less 5 for tier 2 and 7 for tier 3.
    EXPECT_EQ(inventory["mana"], 8);
    EXPECT_EQ(inventory["tier_upgradeable"], false);
    EXPECT_EQ(Post("/player/upgrade-tier")["message"], "The shop tier cannot be raised");
}

TEST_F(ShopRunTest, AWholeRunFollowsTheFightsUntilItEnds) {
    _server.SetState("/player/inventory/cup", json{{"current", 0}, {"max", 2}});
    // The first fight turns this into the current cost, and each of the four later ones takes one
    // off.
    _server.SetState("/player/inventory/next_round_tier_up_cost", 4);
    _server.SetState("/player/inventory/tier_upgradeable", true);
    // Three scripts serve five fights, so they repeat from the start: defeat, victory, draw,
    // defeat, victory. The 99 is there to show that a scripted health_after does not reach the
    // reply.
    _server.SetState("/fights", json::array({{{"battle", {{"result", "DEFEAT"}}}},
                                             {{"battle", {{"result", "VICTORY"}, {"health_after", 99}}}},
                                             {{"battle", {{"result", "DRAW"}}}}}));
    // What one fight must report. Each row starts from the health and cup the row before ended
    // with.
    struct Round {
        int healthBefore, healthAfter, cupBefore, cupAfter;
        bool champion;
    };
    // The scripted results play out on the run: the reply tells the run's numbers, not the script's.
    const Round expected[] = {{5, 4, 0, 0, false},
                              {4, 4, 0, 1, false},
                              {4, 4, 1, 1, false},
                              {4, 3, 1, 1, false},
                              {3, 3, 1, 2, true}};
    int round = 1;
    for (const Round& r : expected) {
        json fight = Post("/battle/fight");
        ASSERT_EQ(fight["success"], true) << fight.dump();
        json battle = fight["data"]["battle"];
        EXPECT_EQ(battle["health_before"], r.healthBefore) << round;
        EXPECT_EQ(battle["health_after"], r.healthAfter) << round;
        EXPECT_EQ(battle["cup_before"], r.cupBefore) << round;
        EXPECT_EQ(battle["cup_after"], r.cupAfter) << round;
        EXPECT_EQ(battle["is_champion"], r.champion) << round;
        EXPECT_EQ(battle["is_elimination"], false) << round;
        json inventory = Me(_token)["inventory"];
        // The counter is raised here, after the checks on the battle, so their failure messages
        // name the round just fought. The first fight leaves the server at round 2.
        EXPECT_EQ(inventory["round"], ++round);
        EXPECT_EQ(inventory["health"]["current"], r.healthAfter);
        EXPECT_EQ(inventory["cup"]["current"], r.cupAfter);
        // The match flag stays on until the cup reaches its maximum of 2 in the fifth fight, and
        // from then on a further fight is refused.
        EXPECT_EQ(inventory["has_ranked_match"], !r.champion);
    }
    json inventory = Me(_token)["inventory"];
    EXPECT_EQ(inventory["tier_up_cost"], 0); // 4, 3, 2, 1, 0 over five rounds
    EXPECT_EQ(Post("/battle/fight")["message"], "The run is over");

    // A reset turns the match flag on again, so the same player can fight once more.
    ASSERT_EQ(Post("/player/reset")["success"], true);
    inventory = Me(_token)["inventory"];
    EXPECT_EQ(inventory["has_ranked_match"], true);
    EXPECT_EQ(Post("/battle/fight")["success"], true);
}

TEST_F(ShopRunTest, LosingTheLastHealthEliminates) {
    // A loss of 3 from a health of 2 must stop at 0 and not go to -1.
    _server.SetState("/player/inventory/health", json{{"current", 2}, {"max", 5}});
    _server.SetState("/player/inventory/health_lost_per_defeat", 3);
    _server.SetState("/player/inventory/game_mode", "ARENA");
    _server.SetState("/player/inventory/has_arena_match", true);
    json battle = Post("/battle/fight")["data"]["battle"];
    EXPECT_EQ(battle["health_after"], 0);
    EXPECT_EQ(battle["is_elimination"], true);
    EXPECT_EQ(battle["is_champion"], false);
    // An arena run is closed through its own flag, where the ranked runs above use
    // has_ranked_match.
    EXPECT_EQ(Me(_token)["inventory"]["has_arena_match"], false);
    EXPECT_EQ(Post("/battle/fight")["message"], "The run is over");
}

// Setting the game mode of a run that has ended starts a fresh run; of a run in progress it keeps the run.
TEST_F(ShopRunTest, SettingTheModeOfAnEndedRunStartsAFreshOne) {
    // One way for a run to end: the mode, the health and cup to start from, and the inventory flag
    // that must go off.
    struct Case {
        const char* mode;
        json health;
        json cup;
        const char* flag;
    };
    // One fight is enough to end either run. The defeat costs 5 health where only 1 is left, and
    // the victory fills a cup whose maximum is 1.
    const Case cases[] = {
        {"ARENA",
         {{"current", 1}, {"max", 5}},
         {{"current", 0}, {"max", 10}},
         "has_arena_match"}, // eliminated
        {"RANKED",
         {{"current", 5}, {"max", 5}},
         {{"current", 0}, {"max", 1}},
         "has_ranked_match"}, // champion
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        std::string error;
        // Reloading the scenario keeps the first case's mode, health and cup out of the second.
        // The login follows the load, so the token belongs to the newly loaded state.
        ASSERT_TRUE(_server.LoadScenario(Scenario(), &error)) << error;
        _token = Login();
        _server.SetState("/player/inventory/health", c.health);
        _server.SetState("/player/inventory/cup", c.cup);
        _server.SetState("/player/inventory/health_lost_per_defeat", 5);
        // Comparing with a std::string compares the text; two plain char pointers would compare
        // addresses.
        _server.SetState(
            "/fights",
            json::array({{{"battle", {{"result", c.mode == std::string("ARENA") ? "DEFEAT" : "VICTORY"}}}}}));
        // The run is still in progress here, so setting the mode must keep the health and cup
        // written above, or the fight would not end it.
        ASSERT_EQ(Post("/player/set-game-mode", json{{"game_mode", c.mode}}.dump())["success"], true);
        ASSERT_EQ(Post("/battle/fight")["success"], true);
        json ended = Me(_token)["inventory"];
        ASSERT_EQ(ended["round"], 2);
        ASSERT_EQ(ended[c.flag], false);
        // Written after the run has ended, so that the value can only come through if the fresh
        // run takes over the current gold.
        _server.SetState("/player/inventory/gold", 321);

        json set = Post("/player/set-game-mode", json{{"game_mode", c.mode}}.dump());
        ASSERT_EQ(set["success"], true) << set.dump();
        json inventory = set["data"]["inventory"];
        EXPECT_EQ(inventory["round"], 1);
        EXPECT_EQ(inventory["health"], json({{"current", 5}, {"max", 5}}));
        EXPECT_EQ(inventory["cup"]["current"], 0);
        EXPECT_EQ(inventory["game_mode"], c.mode);
        EXPECT_EQ(inventory["gold"], 321); // the menu's gold is kept
        EXPECT_EQ(inventory[c.flag], true);
        // The line-up goes back to the scenario's own pets.
        EXPECT_EQ(set["data"]["formation_pets"], Scenario()["state"]["player"]["formation_pets"]);
        EXPECT_EQ(Me(_token)["inventory"], inventory);
        EXPECT_EQ(Post("/battle/fight")["success"], true);

        // A run in progress goes on where it was.
        json again = Post("/player/set-game-mode", json{{"game_mode", c.mode}}.dump());
        // The fight just before moved the fresh run to round 2. Had that fight ended the run, this
        // call would have started another one and answered 1, so the check also shows that the
        // one-fight limits set above are gone.
        EXPECT_EQ(again["data"]["inventory"]["round"], 2);
    }
}

} // namespace
} // namespace localserver::test
