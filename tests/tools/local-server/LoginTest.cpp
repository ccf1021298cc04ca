/*
 * Covers the way from an unknown device to an authorized request: registering yields a key, the
 * key yields an access and a refresh token, and the access token opens the guarded endpoints. The
 * tests keep both service paths in view, the account service's and the game's, since one token
 * serves both. Other tests look at what must work without a token and at the switch that turns the
 * check off.
 */
#include "ServerFixture.h"

namespace localserver::test {
namespace {

using nlohmann::json;

class LoginTest : public ServerFixture {};

// The steps depend on each other: the key from the first reply goes into the second request, and
// the token from the second into the rest. The id and name come from the scenario's player.
TEST_F(LoginTest, AnonymousLoginIssuesTheTokenThatGuardedEndpointsRequire) {
    auto registered = _client->Post("/users/anonymous", R"({"device_id":"dev","game_id":"g"})");
    ASSERT_EQ(registered.status, 200);
    json data = registered.Json()["data"];
    EXPECT_EQ(data["user_id"], "p1");
    EXPECT_EQ(data["name"], "Ada");
    std::string key = data["anonymous_key"];

    json login =
        _client->Post("/auth/anonymous", R"({"anonymous_key":")" + key + R"(","game_id":"g"})").Json();
    ASSERT_EQ(login["success"], true);
    std::string token = login["data"]["access_token"];
    ASSERT_FALSE(token.empty());
    EXPECT_FALSE(login["data"]["refresh_token"].get<std::string>().empty());

    // No token and a token the server did not issue must look alike to the client, down to the
    // whole envelope.
    for (const std::string& bad : {std::string(), std::string("not-issued")}) {
        auto refused = _client->Get("/api/v1/player/me", bad);
        EXPECT_EQ(refused.status, 401) << "token '" << bad << "'";
        EXPECT_EQ(
            refused.Json(),
            json({{"success", false}, {"message", "Unauthorized"}, {"statusCode", 401}, {"data", nullptr}}));
    }
    auto me = _client->Get("/api/v1/player/me", token).Json();
    EXPECT_EQ(me["success"], true);
    EXPECT_EQ(me["statusCode"], 200);
    EXPECT_EQ(me["data"]["player_name"], "Ada");

    // The account service's own endpoints take the same token.
    EXPECT_EQ(_client->Get("/users/me", token).Json()["data"],
              json({{"id", "p1"}, {"name", "Ada"}, {"wallet_id", ""}}));
    EXPECT_EQ(_client->Get("/users/avatar", "").status, 401);
}

TEST_F(LoginTest, LoginWithAnUnregisteredKeyIsRefused) {
    json login = _client->Post("/auth/anonymous", R"({"anonymous_key":"made-up","game_id":"g"})").Json();
    EXPECT_EQ(login["success"], false);
    EXPECT_EQ(login["statusCode"], 401);
    // Passes whether the refusal leaves data out or sends it as null.
    EXPECT_FALSE(login.contains("data") && !login["data"].is_null());
}

// A refresh token works once. The first use gives a new access token and leaves the old one valid;
// sending the same body again gets 401.
TEST_F(LoginTest, RefreshReplacesTheRefreshTokenAndKeepsIssuedAccess) {
    std::string key = _client->Post("/users/anonymous", R"({"device_id":"dev","game_id":"g"})")
                          .Json()["data"]["anonymous_key"];
    json first = _client->Post("/auth/anonymous", R"({"anonymous_key":")" + key + R"(","game_id":"g"})")
                     .Json()["data"];
    std::string refreshBody = R"({"refresh_token":")" + first["refresh_token"].get<std::string>() + R"("})";

    json refreshed = _client->Post("/api/v1/auth/refresh", refreshBody).Json();
    ASSERT_EQ(refreshed["success"], true);
    EXPECT_EQ(_client->Get("/api/v1/player/me", refreshed["data"]["access_token"]).status, 200);
    EXPECT_EQ(_client->Get("/api/v1/player/me", first["access_token"]).status, 200);
    EXPECT_EQ(_client->Post("/api/v1/auth/refresh", refreshBody).Json()["statusCode"], 401);
}

TEST_F(LoginTest, ChecksBeforeLoginNeedNoToken) {
    // The client takes paths, so the base URL is cut from the front of the full address. This ties
    // MaintenanceUrl to the path that is really served.
    EXPECT_EQ(_client->Get(_server.MaintenanceUrl().substr(_server.BaseUrl().size())).Json()["data"],
              json({{"enabled", false}}));
    // The state is changed while the server runs, and the next request must already see it.
    _server.SetState("/maintenance/enabled", true);
    EXPECT_EQ(_client->Get("/maintenance").Json()["data"]["enabled"], true);

    // The scenario's minimum version code is 5.
    EXPECT_EQ(_client->Get("/api/v1/game-config/validate-client-version?cv=4").Json()["data"]["force_update"],
              true);
    // The edge of the range: 5 is not below the minimum of 5, so the update is not forced, while 4
    // above is.
    EXPECT_EQ(_client->Get("/api/v1/game-config/validate-client-version?cv=5").Json()["data"]["force_update"],
              false);
    // Without a version the request fails; the server does not fall back on a default.
    EXPECT_EQ(_client->Get("/api/v1/game-config/validate-client-version").Json()["success"], false);

    // The browser login page is HTML for a browser, not an envelope.
    auto page = _client->Get("/auth/ore?provider=google&access_token=&game_id=g");
    EXPECT_EQ(page.status, 200);
    EXPECT_EQ(page.Header("Content-Type").rfind("text/html", 0), 0u);
}

TEST_F(LoginTest, AuthorizationCanBeSwitchedOffByTheScenario) {
    _server.SetState("/auth/required", false);
    // No token is passed here, the same request that gets 401 while the check is on.
    EXPECT_EQ(_client->Get("/api/v1/player/me").Json()["success"], true);
}

} // namespace
} // namespace localserver::test
