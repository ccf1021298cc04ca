/*
 * Runs the login flows and start-up checks of the network object against a local server and looks
 * at the results, the completion events and what stays saved. Login wraps the anonymous flow: it
 * records the events raised while the task runs to its end. Server state and injected failures
 * steer each path, and the request log shows what was sent. StartSession stands for a restart, so
 * what the player data holds afterwards was read back from the save folder and not kept in memory.
 */
#include <gtest/gtest.h>

#include "SessionFixture.h"
#include "engine/os/Crypto.h"

using namespace game::net;
using localserver::Failure;
using session_tests::SessionFixture;

namespace {

class LoginFlowTests : public SessionFixture {
protected:
    // Runs the anonymous login to its end; the results the completion event raised.
    std::vector<bool> Login(bool* result = nullptr, double limitSeconds = 10.0) {
        std::vector<bool> events;
        auto token = network->OnLoginComplete.Subscribe([&](bool ok) { events.push_back(ok); });
        auto task = network->LoginAsAnonymous();
        bool value = Await(task, limitSeconds);
        if (result) {
            *result = value;
        }
        // The handler refers to the local vector, so it must be removed before this function
        // returns.
        network->OnLoginComplete.Unsubscribe(token);
        return events;
    }
    std::string UserSaveFile() const { return SavePath() + "/Profile/Default/UserSaveData.dat"; }
};

} // namespace

TEST_F(LoginFlowTests, AnonymousLoginRegistersLogsInFetchesThePlayerAndAppliesTheConfiguration) {
    bool result = false;
    EXPECT_EQ(Login(&result), std::vector<bool>{true});
    EXPECT_TRUE(result);

    auto player = players->Player();
    EXPECT_EQ(player->loginType, LoginType::Anonymous);
    ASSERT_TRUE(player->anonymousKey && player->accessToken && player->refreshToken);
    EXPECT_FALSE(player->accessToken->empty());
    EXPECT_EQ(player->playerName, "Tester");
    EXPECT_EQ(player->id, "player-local");
    ASSERT_TRUE(players->PlayerNetwork()->Inventory());
    EXPECT_EQ(players->PlayerNetwork()->Inventory()->Mana, 10);
    EXPECT_EQ(holder->configs, 1);
    EXPECT_EQ(holder->freezeCost, 0);

    // The register request carried the hashed device id and the game id; the player fetch the new token.
    bool sawRegister = false, sawBearer = false;
    // Both flags start as false, so a request that was never sent fails the test too.
    for (const auto& request : server.Requests()) {
        if (request.path == "/users/anonymous") {
            sawRegister = request.body.find(engine::os::DeviceId::Get()) != std::string::npos &&
                          request.body.find(kGameId) != std::string::npos;
        }
        if (request.path == "/api/v1/player/me") {
            // The token compared is the one that the login stored, so the player fetch has to come
            // after the login's answer.
            sawBearer = request.Header("Authorization") == "Bearer " + *player->accessToken;
        }
    }
    EXPECT_TRUE(sawRegister);
    EXPECT_TRUE(sawBearer);

    // Saved encrypted: no credential in the clear anywhere in the save folder, and a restart reads them back.
    std::string saved = SavedText();
    EXPECT_EQ(saved.find(*player->accessToken), std::string::npos);
    EXPECT_EQ(saved.find(*player->refreshToken), std::string::npos);
    EXPECT_EQ(saved.find(*player->anonymousKey), std::string::npos);
    // Without this, the three searches above would also pass if nothing had been saved.
    EXPECT_NE(saved.find(engine::os::Crypto::SealedPrefix), std::string::npos);
    // A copy by value, taken before StartSession replaces the session that it is compared with.
    auto before = *player;
    StartSession();
    EXPECT_EQ(players->Player()->accessToken, before.accessToken);
    EXPECT_EQ(players->Player()->refreshToken, before.refreshToken);
    EXPECT_EQ(players->Player()->anonymousKey, before.anonymousKey);
    EXPECT_EQ(players->Player()->playerName, "Tester");
}

TEST_F(LoginFlowTests, EachFailingStepRaisesOneFalseAndKeepsWhatWasSavedBefore) {
    struct Case {
        const char* name;
        const char* method;
        const char* path;
        Failure failure;
        // Whether the next start finds an access token: false for failures up to the login's
        // answer, true for those after it.
        bool tokensSaved;
    };
    // The order matters: rows without a saved token come first. StartSession reads the same save
    // folder and the reset in the loop clears the token in memory, so one saved by an earlier row
    // could be found by a later one.
    const Case cases[] = {
        {"no network at registration", "POST", "/users/anonymous", Failure::Of(Failure::Kind::Close), false},
        {"registration without data", "POST", "/users/anonymous", Failure::Of(Failure::Kind::NoData), false},
        {"login refused", "POST", "/auth/anonymous", Failure::Refuse("Unknown anonymous key", 401), false},
        {"player fetch refused", "GET", "/api/v1/player/me", Failure::Refuse("no"), true},
        {"configuration with status 201", "GET", "/api/v1/game-config", Failure::Of(Failure::Kind::Status201),
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartSession();
        players->Player()->accessToken.reset();
        server.ClearFailures();
        server.AddFailure(c.method, c.path, c.failure);
        // Starts as true, so that the false has to come from the login.
        bool result = true;
        EXPECT_EQ(Login(&result), std::vector<bool>{false});
        EXPECT_FALSE(result);
        std::string key = players->Player()->anonymousKey.value_or("");

        StartSession(); // what the next start finds
        // An absent token and an empty one both count as not saved.
        EXPECT_EQ(players->Player()->accessToken.has_value() && !players->Player()->accessToken->empty(),
                  c.tokensSaved);
        // Registration had succeeded in this case, so a new key exists in memory, but the refused
        // login keeps it from being saved.
        if (std::string(c.path) == "/auth/anonymous") {
            EXPECT_FALSE(key.empty()); // the new key was kept in memory only
            EXPECT_NE(players->Player()->anonymousKey.value_or(""), key);
        }
    }
}

TEST_F(LoginFlowTests, AServerThatNeverAnswersEndsTheLoginWithTheRequestTimeOut) {
    server.AddFailure("POST", "/users/anonymous", Failure::Delay(600000));
    bool result = true;
    // 60 seconds instead of the default 10 leaves room for the request's own time-out to end the
    // login.
    EXPECT_EQ(Login(&result, 60.0), std::vector<bool>{false});
    EXPECT_FALSE(result);
}

TEST_F(LoginFlowTests, MaintenanceAndVersionChecks) {
    auto notInMaintenance = network->CheckMaintenanceMode();
    EXPECT_FALSE(Await(notInMaintenance));
    server.SetState("/maintenance/enabled", true);
    auto inMaintenance = network->CheckMaintenanceMode();
    EXPECT_TRUE(Await(inMaintenance));
    // The flag is still on, yet the answer is false: a reply without data, like a closed
    // connection further down, counts as no maintenance.
    server.AddFailure("GET", "/maintenance", Failure::Of(Failure::Kind::NoData));
    auto withoutData = network->CheckMaintenanceMode();
    EXPECT_FALSE(Await(withoutData));
    server.AddFailure("GET", "/maintenance", Failure::Of(Failure::Kind::Close));
    auto unreachable = network->CheckMaintenanceMode();
    EXPECT_FALSE(Await(unreachable));

    // Without "VERSION_CODE" the code sent is 0.
    server.ClearRequests();
    server.SetState("/version/min_version_code", 3);
    auto old = network->CheckVersion();
    // true means that the client is too old: 0 is below the minimum of 3. A code equal to the
    // minimum is accepted, as the check with 3 shows, and a refused check gives false as well.
    EXPECT_TRUE(Await(old));
    ASSERT_FALSE(server.Requests().empty());
    EXPECT_EQ(server.Requests().back().QueryParam("cv"), "0");
    engine::os::Preferences::SetInt("VERSION_CODE", 3);
    auto current = network->CheckVersion();
    EXPECT_FALSE(Await(current));
    server.AddFailure("GET", "/api/v1/game-config/validate-client-version", Failure::Refuse("no"));
    auto refused = network->CheckVersion();
    EXPECT_FALSE(Await(refused));
}

// The maintenance flag's address is on the game server's host here; it still gets no token.
TEST_F(LoginFlowTests, TheMaintenanceCheckCarriesNoBearerToken) {
    // Logging in first gives the session a token; without one, the missing header would prove
    // nothing.
    ASSERT_EQ(Login(), std::vector<bool>{true});
    server.ClearRequests();
    auto check = network->CheckMaintenanceMode();
    Await(check);
    auto version = network->CheckVersion();
    Await(version);
    ASSERT_EQ(server.Requests().size(), 2u);
    EXPECT_EQ(server.Requests()[0].path, "/maintenance");
    EXPECT_FALSE(server.Requests()[0].HasHeader("Authorization"));
    EXPECT_TRUE(server.Requests()[1].HasHeader("Authorization"));
}

TEST_F(LoginFlowTests, WebTokenLoginStoresTheTokenThenFetchesPlayerConfigurationAndAccount) {
    std::vector<bool> events;
    network->OnOreLoginComplete.Subscribe([&](bool ok) { events.push_back(ok); });
    server.SetState("/auth/access_tokens", nlohmann::json::array({"web-token"}));
    network->LoginOreWebGLSuccess("web-token");
    // The call is not awaited, so the app runs until the event arrives. The further 0.2 seconds
    // give a second, unwanted event time to show up.
    EXPECT_TRUE(RunUntil([&] { return !events.empty(); }));
    Settle(0.2);
    EXPECT_EQ(events, std::vector<bool>{true});
    EXPECT_EQ(players->Player()->accessToken, "web-token");
    EXPECT_EQ(players->Player()->playerName, "Tester");
    EXPECT_EQ(holder->configs, 1);

    // A refused player fetch: exactly one false, and the token stays saved.
    events.clear();
    server.AddFailure("GET", "/api/v1/player/me", Failure::Refuse("no"));
    // The token is stored before the player is fetched, so it survives the refusal and the restart
    // reads it back.
    network->LoginOreWebGLSuccess("other-token");
    EXPECT_TRUE(RunUntil([&] { return !events.empty(); }));
    Settle(0.2);
    EXPECT_EQ(events, std::vector<bool>{false});
    StartSession();
    EXPECT_EQ(players->Player()->accessToken, "other-token");
}

TEST_F(LoginFlowTests, RefreshReplacesBothTokens) {
    ASSERT_EQ(Login(), std::vector<bool>{true});
    auto oldAccess = *players->Player()->accessToken;
    auto refresh = network->RefreshLoginToken();
    EXPECT_TRUE(Await(refresh));
    EXPECT_NE(players->Player()->accessToken, oldAccess);
    auto again = network->RefreshLoginToken(); // the server accepts each refresh token once
    // This succeeds only if the first refresh also stored the new refresh token, since the old one
    // is used up by then.
    EXPECT_TRUE(Await(again));
    players->Player()->refreshToken = "unknown";
    auto refused = network->RefreshLoginToken();
    EXPECT_FALSE(Await(refused));
}
