/*
 * Gives each test its own server, loaded with the small scenario and listening on a free port,
 * plus a client connected to that port. Setup loads the scenario, starts the server and then
 * creates the client, since the client needs the port that Start chose. The helpers speak to the
 * server over HTTP as a game client would, so the requests they send also appear in its log.
 */
#include "ServerFixture.h"

namespace localserver::test {

// Parsed anew on each call, so a test can add members to its copy and load that. Tests count on
// these figures: a roll takes 1 of 10 mana, the charm takes 60 of 100 gold, and selling the pet in
// slot 0 returns 1 mana.
nlohmann::json ServerFixture::Scenario() {
    return nlohmann::json::parse(R"({
      "state": {
        "auth": {"required": true},
        "version": {"min_version_code": 5},
        "game_config": {"exp_up_cost": 2},
        "player": {
          "id": "p1", "player_name": "Ada", "avatar": "Cub", "total_charms": 2,
          "inventory": {"mana": 10, "gold": 100, "roll_cost": 1, "tier_up_cost": 5, "unlocked_pet_tier": 1,
                        "round": 1, "health": {"current": 5, "max": 5}, "cup": {"current": 0, "max": 10},
                        "charm_slot_quota": 1, "game_mode": "RANKED"},
          "formation_pets": [{"id": "a", "name": "Cub", "formation_slot": 0, "level": 1, "power": 2, "health": 2,
                              "selling_price": 1}],
          "shop_pets": [{"id": "b", "name": "Cub", "shop_slot": 0, "buying_price": 3, "power": 1, "health": 1},
                        {"id": "c", "name": "Gull", "shop_slot": 1, "buying_price": 20}],
          "equipment_charms": []
        },
        "round_mana": 10,
        "shop_offers": [[{"name": "Newt", "buying_price": 3}, {"name": "Gull", "buying_price": 3}]],
        "pet_genesis": [{"name": "Cub", "tier": 1, "buying_price": 3,
                         "effect_descriptions": [{"description_key": "cub_1"}, {"description_key": "cub_2"}]}],
        "charms": [{"id": "CHARM-X", "name": "Clover", "selling_price": 5}, {"id": "charm-z", "name": "Shell"}],
        "charm_shop": [{"id": "genesis-y", "name": "Ember", "buying_price": 60}],
        "fights": [{"battle": {"result": "DEFEAT", "health_before": 5, "health_after": 4, "cup_before": 0,
                               "cup_after": 0, "reward_gold": 2, "turns": [{"action_type": "Attack"}]}}]
      }
    })");
}

void ServerFixture::SetUp() {
    std::string error;
    ASSERT_TRUE(_server.LoadScenario(Scenario(), &error)) << error;
    // Port 0 lets the system choose a free port, so test runs side by side do not collide.
    ASSERT_GT(_server.Start(0), 0);
    _client = std::make_unique<TestHttpClient>(_server.Port());
}

void ServerFixture::TearDown() {
    // The client goes first, closing its connection before the server stops. Stop may be running
    // for the second time here, because one test calls it itself.
    _client.reset();
    _server.Stop();
}

// Sends two requests, which tests that count log entries must allow for. The device id is pasted
// into the JSON as it is, so it must not contain quotes or backslashes.
std::string ServerFixture::Login(const std::string& deviceId) {
    auto registered =
        _client->Post("/users/anonymous", R"({"device_id":")" + deviceId + R"(","game_id":"g"})").Json();
    std::string key = registered["data"]["anonymous_key"];
    auto login =
        _client->Post("/auth/anonymous", R"({"anonymous_key":")" + key + R"(","game_id":"g"})").Json();
    return login["data"]["access_token"];
}

nlohmann::json ServerFixture::Me(const std::string& token) {
    return _client->Get("/api/v1/player/me", token).Json()["data"];
}

} // namespace localserver::test
