#include <gtest/gtest.h>

#include "SessionFixture.h"
#include "game/net/DeeplinkAddress.h"

using namespace game::net;
using localserver::Failure;
using session_tests::SessionFixture;

TEST(DeeplinkAddressTests, AcceptsOnlyOurServersByExactSchemeHostAndPort) {
    const std::vector<std::string> servers = {"https://game.example.com", "http://127.0.0.1:8080"};
    struct Case {
        const char* link;
        const char* expected; // "" for refused
    };
    const Case cases[] = {
        {"menagerie://game.example.com", "https://game.example.com"},
        {"MENAGERIE://GAME.example.com/", "https://GAME.example.com"},
        {"menagerie://game.example.com/return", "https://game.example.com/return"},
        {"https://game.example.com", "https://game.example.com"},
        {"menagerie://127.0.0.1:8080", "http://127.0.0.1:8080"},
        {"menagerie://evil.example.com", ""},
        {"menagerie://game.example.com.evil.example.com", ""},
        {"menagerie://game.example.com@evil.example.com", ""},
        {"https://game.example.com:443@evil.example.com", ""},
        {"menagerie://user:pw@game.example.com", ""},
        {"menagerie://game.example.com:8443", ""},
        {"menagerie://127.0.0.1:9090", ""},
        {"http://game.example.com", ""},
        {"other://game.example.com", ""},
        {"game.example.com", ""},
        {"", ""},
    };
    for (const Case& c : cases) {
        auto accepted = DeeplinkAddress::Accept(c.link, "menagerie", servers);
        if (*c.expected) {
            EXPECT_EQ(accepted, std::string(c.expected)) << c.link;
        } else {
            EXPECT_FALSE(accepted) << c.link << " -> " << accepted.value_or("");
        }
    }
}

namespace {

class DeeplinkLoginTests : public SessionFixture {
protected:
    void SetUp() override {
        SessionFixture::SetUp();
        network->OnOreLoginComplete.Subscribe([this](bool ok) { oreEvents.push_back(ok); });
        network->OnReceiveDeeplinkSuccess.Subscribe([this] { ++accepted; });
        players->Player()->accessToken = "anon-access";
        players->Player()->refreshToken = "anon-refresh";
        players->Player()->anonymousKey = "anon-key";
    }
    std::string Link() const { return "menagerie://127.0.0.1:" + std::to_string(server.Port()); }
    int CallbackRequests() const {
        int count = 0;
        for (const auto& request : server.Requests()) {
            count += request.path == "/api/v1/auth/authcallback";
        }
        return count;
    }

    std::vector<bool> oreEvents;
    int accepted = 0;
};

} // namespace

TEST_F(DeeplinkLoginTests, BrowserLoginOpensTheAccountPageAndTheReturningLinkBringsNewTokens) {
    auto login = network->LoginAsORE(LoginType::Google);
    EXPECT_TRUE(Await(login));
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0],
              server.BaseUrl() + "/auth/ore?provider=google&access_token=anon-access&game_id=" + kGameId);
    EXPECT_FALSE(app.Logs().Contains("anon-access")); // the token in the query never reaches the log
    EXPECT_EQ(players->Player()->loginType, LoginType::Google);

    engine::os::DeepLinks::Deliver(Link());
    EXPECT_EQ(accepted, 1);
    EXPECT_TRUE(RunUntil([&] { return !oreEvents.empty(); }));
    EXPECT_EQ(oreEvents, std::vector<bool>{true});
    EXPECT_EQ(CallbackRequests(), 1);
    std::string callbackBearer, playerBearer;
    for (const auto& request : server.Requests()) {
        if (request.path == "/api/v1/auth/authcallback") {
            callbackBearer = request.Header("Authorization");
        } else if (request.path == "/api/v1/player/me") {
            playerBearer = request.Header("Authorization");
        }
    }
    EXPECT_EQ(callbackBearer, "Bearer anon-access");
    EXPECT_EQ(players->Player()->anonymousKey, "");
    EXPECT_NE(players->Player()->accessToken, "anon-access");
    EXPECT_FALSE(app.Logs().Contains("anon-access"));
    // The new account's profile and the configuration came with the new token before the event.
    EXPECT_EQ(playerBearer, "Bearer " + players->Player()->accessToken.value_or(""));
    EXPECT_EQ(players->Player()->playerName, "Tester");
    ASSERT_TRUE(players->PlayerNetwork()->Inventory());
    EXPECT_EQ(holder->configs, 1);

    // The same link again: no browser login is waiting for it any more.
    engine::os::DeepLinks::Deliver(Link());
    Settle(0.2);
    EXPECT_EQ(accepted, 1);
    EXPECT_EQ(CallbackRequests(), 1);
}

TEST_F(DeeplinkLoginTests, LinksForOtherHostsOrWithoutABrowserLoginAreIgnored) {
    engine::os::DeepLinks::Deliver(Link()); // no browser login started
    auto login = network->LoginAsORE(LoginType::Google);
    Await(login);
    engine::os::DeepLinks::Deliver("menagerie://evil.example.com");
    engine::os::DeepLinks::Deliver("menagerie://127.0.0.1:" + std::to_string(server.Port()) +
                                   "@evil.example.com");
    Settle(0.2);
    EXPECT_EQ(accepted, 0);
    EXPECT_TRUE(oreEvents.empty());
    EXPECT_EQ(CallbackRequests(), 0);
    EXPECT_EQ(players->Player()->accessToken, "anon-access");
}

TEST_F(DeeplinkLoginTests, OtherProvidersOpenNothingAndAFailedCallbackKeepsTheOldCredentials) {
    auto facebook = network->LoginAsORE(LoginType::Facebook);
    EXPECT_TRUE(Await(facebook));
    EXPECT_TRUE(opened.empty());
    EXPECT_FALSE(network->IsWaitingForBrowserLogin());

    auto google = network->LoginAsORE(LoginType::Google);
    Await(google);
    server.AddFailure("GET", "/api/v1/auth/authcallback", Failure::Refuse("expired", 401));
    engine::os::DeepLinks::Deliver(Link());
    EXPECT_TRUE(RunUntil([&] { return !oreEvents.empty(); }));
    EXPECT_EQ(oreEvents, std::vector<bool>{false});
    EXPECT_EQ(players->Player()->accessToken, "anon-access");
    EXPECT_EQ(players->Player()->refreshToken, "anon-refresh");
    EXPECT_EQ(players->Player()->anonymousKey, "anon-key");
}

TEST_F(DeeplinkLoginTests, ABrowserLoginWhosePlayerFetchFailsReportsFailureWithTheNewTokensKept) {
    auto google = network->LoginAsORE(LoginType::Google);
    Await(google);
    server.AddFailure("GET", "/api/v1/player/me", Failure::Of(Failure::Kind::Html));
    engine::os::DeepLinks::Deliver(Link());
    EXPECT_TRUE(RunUntil([&] { return !oreEvents.empty(); }));
    EXPECT_EQ(oreEvents, std::vector<bool>{false});
    EXPECT_NE(players->Player()->accessToken, "anon-access");
    EXPECT_EQ(holder->configs, 0);
}
