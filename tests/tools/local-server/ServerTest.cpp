/*
 * Tests the server as a whole: the HTTP layer with its request log, routing and pictures, and the
 * loading of scenarios. The first group uses the shared fixture and its small scenario. The second
 * creates servers of its own, because it needs to load other scenarios, from text, from a
 * temporary file or from the default file. Expected error messages are spelled out in full, so
 * they are part of what the tests hold fixed.
 */
#include "ServerFixture.h"

#include <fstream>

namespace localserver::test {
namespace {

using nlohmann::json;

class ServerTest : public ServerFixture {};

TEST_F(ServerTest, RequestLogKeepsMethodTargetHeadersAndBodyOfEveryRequest) {
    // Starts from an empty log, so the two requests below are entries 0 and 1.
    _server.ClearRequests();
    // The bearer value was not issued by this server, so the log has to keep requests whether or
    // not they pass the token check.
    _client->Request("POST", "/api/v1/shop/buy-pet?trace=1", R"({"shop_slot":0})",
                     {{"Content-Type", "application/json; charset=UTF-8"}, {"Authorization", "Bearer t"}});
    _server.AddFailure("GET", "/maintenance", Failure::Of(Failure::Kind::Close).Times(1));
    _client->Get("/maintenance");

    std::vector<HttpRequest> requests = _server.Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].target, "/api/v1/shop/buy-pet?trace=1");
    EXPECT_EQ(requests[0].path, "/api/v1/shop/buy-pet");
    EXPECT_EQ(requests[0].QueryParam("trace"), "1");
    // Asked for in lower case though sent as Content-Type: header names match without regard to
    // case.
    EXPECT_EQ(requests[0].Header("content-type"), "application/json; charset=UTF-8");
    EXPECT_EQ(requests[0].Header("Authorization"), "Bearer t");
    EXPECT_EQ(requests[0].body, R"({"shop_slot":0})");
    // A request that got no answer is logged too, and a GET without a body has an empty one.
    EXPECT_EQ(requests[1].target, "/maintenance");
    EXPECT_FALSE(requests[1].HasHeader("Authorization"));
    EXPECT_EQ(requests[1].body, "");

    _server.ClearRequests();
    EXPECT_TRUE(_server.Requests().empty());
}

TEST_F(ServerTest, ReadsTheBodiesHttpClientsSend) {
    std::string token = Login();
    // Drops the two login requests, so the entries checked below start at 0.
    _server.ClearRequests();
    // Two requests on one kept-alive connection: a chunked body, then one sent only after "100 Continue".
    TestReply chunked = _client->SendRaw(
        "POST /api/v1/formation/sell-pet HTTP/1.1\r\nHost: x\r\nAuthorization: Bearer " + token +
        "\r\nTransfer-Encoding: chunked\r\n\r\n9\r\n{\"formati\r\n10\r\non_slot\":5}     \r\n0\r\n\r\n");
    // Chunk sizes are hexadecimal: 9 bytes, then 10, which is 16 bytes including five trailing
    // spaces. Joined they ask for slot 5, which holds no pet, so the message proves that both
    // chunks were read as one body.
    EXPECT_EQ(chunked.Json()["message"], "No pet in formation slot 5");
    std::string interim =
        _client->SendAndCollect("POST /api/v1/formation/sell-pet HTTP/1.1\r\nHost: x\r\n"
                                "Authorization: Bearer " +
                                    token + "\r\nContent-Length: 20\r\nExpect: 100-continue\r\n\r\n",
                                200);
    // The 200 ms read must find the interim line and nothing else: the server has seen the headers
    // and is waiting for the 20 bytes of body.
    EXPECT_EQ(interim, "HTTP/1.1 100 Continue\r\n\r\n");
    TestReply continued = _client->SendRaw("{\"formation_slot\":0}");
    // The pet in slot 0 sells for 1, which takes mana from 10 to 11.
    EXPECT_EQ(continued.Json()["data"]["mana"], 11);

    std::vector<HttpRequest> requests = _server.Requests();
    ASSERT_EQ(requests.size(), 2u);
    // The log keeps the decoded body, without chunk sizes but with the trailing spaces.
    EXPECT_EQ(requests[0].body, "{\"formation_slot\":5}     ");
    EXPECT_EQ(requests[1].body, "{\"formation_slot\":0}");

    // A first line that is not a request line gets a 400 answer, not just a closed connection.
    TestReply malformed = _client->SendRaw("NONSENSE\r\n\r\n");
    EXPECT_EQ(malformed.status, 400);
}

TEST_F(ServerTest, UnknownPathsAnswerAnEnvelopeWith404) {
    // Sent without a token, yet the answer is 404 and not 401: an unknown path is reported as
    // unknown before authorization matters.
    TestReply reply = _client->Get("/api/v1/no/such/endpoint");
    EXPECT_EQ(reply.status, 404);
    EXPECT_EQ(reply.Json()["success"], false);
    EXPECT_EQ(reply.Json()["statusCode"], 404);
    // The game prefix does not apply to the account service's paths, nor the other way round.
    EXPECT_EQ(_client->Post("/api/v1/users/anonymous", R"({"device_id":"d","game_id":"g"})").status, 404);
    EXPECT_EQ(_client->Get("/player/me").status, 404);
}

// Checks the fixed marks at both ends of each format, which shows that a picture is complete
// without decoding it.
TEST_F(ServerTest, ImagePathsAnswerPngOrJpegWithoutAToken) {
    TestReply png = _client->Get("/images/pets/cub.png");
    EXPECT_EQ(png.status, 200);
    EXPECT_EQ(png.Header("Content-Type"), "image/png");
    ASSERT_GT(png.body.size(), 24u);
    EXPECT_EQ(png.body.substr(0, 8), "\x89PNG\r\n\x1a\n");
    // The 8-byte signature and a 4-byte length come before the first chunk's type, hence offset
    // 12.
    EXPECT_EQ(png.body.substr(12, 4), "IHDR");
    // The last chunk is empty, so it ends with its 4-byte type and a 4-byte checksum, which puts
    // the type 8 bytes from the end.
    EXPECT_EQ(png.body.substr(png.body.size() - 8, 4), "IEND");
    // Different paths must give different pictures, so a test can tell which one was loaded.
    EXPECT_NE(png.body, _client->Get("/images/pets/gull.png").body);

    // The extension in capitals must still select JPEG.
    TestReply jpeg = _client->Get("/images/promo/banner.JPG");
    EXPECT_EQ(jpeg.Header("Content-Type"), "image/jpeg");
    // A JPEG stream begins with FF D8 and ends with FF D9.
    EXPECT_EQ(jpeg.body.substr(0, 2), "\xFF\xD8");
    EXPECT_EQ(jpeg.body.substr(jpeg.body.size() - 2), "\xFF\xD9");
}

// The reply key has its method in lower case and must still match a GET. The failure is given as
// an array, the form that can hold several faults for one key; with times set to 1, the first
// request gets 500 and the second the normal 200.
TEST(ScenarioTest, ScenarioFileScriptsRepliesAndFailures) {
    json scenario = {
        {"state", {{"auth", {{"required", false}}}}},
        {"replies", {{"get /api/v1/leaderboard/mine", {{"data", {{"session_name", "Spring"}}}}}}},
        {"failures", {{"GET /maintenance", json::array({{{"kind", "http_500"}, {"times", 1}}})}}},
    };
    std::string path = ::testing::TempDir() + "local_server_scenario.json";
    // The temporary stream closes at the end of this statement, so the file is complete when it is
    // loaded.
    std::ofstream(path) << scenario.dump();
    LocalServer server;
    std::string error;
    ASSERT_TRUE(server.LoadScenarioFile(path, &error)) << error;
    ASSERT_GT(server.Start(), 0);
    TestHttpClient client(server.Port());
    EXPECT_EQ(client.Get("/api/v1/leaderboard/mine").Json()["data"]["session_name"], "Spring");
    EXPECT_EQ(client.Get("/maintenance").status, 500);
    EXPECT_EQ(client.Get("/maintenance").status, 200);
}

// Loading is all or nothing. Each case breaks one rule, from the outermost type down to a single
// number, and must be refused with a message that names the member or key at fault.
TEST(ScenarioTest, AScenarioThatDoesNotFitIsRefusedWithTheReasonAndChangesNothing) {
    const std::pair<const char*, const char*> cases[] = {
        {R"([])", "a scenario must be a JSON object"},
        {R"({"stat": {}})", "unknown scenario member \"stat\""},
        {R"({"state": {"player": []}})", "state member \"player\" must be an object"},
        {R"({"state": {"player": {"shop_pets": {}}}})", "\"player.shop_pets\" must be an array"},
        {R"({"replies": {"/api/v1/shop/roll": {"data": 1}}})",
         "reply key \"/api/v1/shop/roll\" must be a method, a space and a path"},
        {R"({"replies": {"POST /api/v1/shop/roll": {"sequence": []}}})",
         "reply \"POST /api/v1/shop/roll\": a reply needs \"data\" or a non-empty \"sequence\""},
        {R"({"failures": {"GET /maintenance": {"kind": "explode"}}})",
         "failure \"GET /maintenance\": unknown failure kind \"explode\""},
        {R"({"failures": {"GET /maintenance": {"kind": "delay", "delay_ms": -5}}})",
         "failure \"GET /maintenance\": failure member \"delay_ms\" must be a non-negative integer"},
    };
    LocalServer server;
    // The value 3 is a marker: it must still be there after all the refused loads.
    ASSERT_TRUE(server.LoadScenario({{"state", {{"round_mana", 3}}}}));
    for (const auto& [text, message] : cases) {
        std::string error;
        EXPECT_FALSE(server.LoadScenario(json::parse(text), &error)) << text;
        EXPECT_EQ(error, message);
    }
    EXPECT_EQ(server.State("/round_mana"), 3);
    std::string error;
    // A file that cannot be read is reported through the same error string, with its path.
    EXPECT_FALSE(server.LoadScenarioFile("/nonexistent/scenario.json", &error));
    EXPECT_EQ(error, "cannot read the scenario file /nonexistent/scenario.json");
}

// Plays the opening of a game against the default scenario, so an edit to that file that breaks
// the login, the shop or the tutorial shows up here. Each step needs the one before: the key for
// the token, the token for the rest, and the player's shop for the id of the pet to buy.
TEST(ScenarioTest, DefaultScenarioPlaysALoginAShopRoundAndTheTutorialFights) {
    LocalServer server;
    std::string error;
    ASSERT_TRUE(server.LoadScenarioFile(LocalServer::DefaultScenarioPath(), &error)) << error;
    ASSERT_GT(server.Start(), 0);
    TestHttpClient client(server.Port());
    std::string key =
        client.Post("/users/anonymous", R"({"device_id":"d","game_id":"g"})").Json()["data"]["anonymous_key"];
    std::string token = client.Post("/auth/anonymous", R"({"anonymous_key":")" + key + R"(","game_id":"g"})")
                            .Json()["data"]["access_token"];
    ASSERT_EQ(client.Get("/api/v1/game-config", token).Json()["statusCode"], 200);
    json me = client.Get("/api/v1/player/me", token).Json()["data"];
    ASSERT_FALSE(me["shop_pets"].empty());
    std::string firstShopPet = me["shop_pets"][0]["id"];
    // The request carries the shop slot and the line-up wanted after the purchase: the new pet's
    // id in the first of five places and null for the empty ones.
    json bought =
        client
            .Post("/api/v1/shop/buy-pet",
                  R"({"shop_slot":0,"formation_pets":[")" + firstShopPet + R"(",null,null,null,null]})",
                  token)
            .Json();
    EXPECT_EQ(bought["success"], true) << bought.dump();
    EXPECT_EQ(client.Post("/api/v1/battle/fight", "", token).Json()["data"]["battle"]["result"], "VICTORY");

    // The tutorial asks for its pets by name and expects a price of 3.
    json pets =
        client
            .Post("/api/v1/pet/genesis-by-name",
                  R"({"pet_genesis":[{"name":"Scootie","level":1.0},{"name":"Woofle Squire","level":1.0},
                                               {"name":"Eliz","level":1.0}]})",
                  token)
            .Json();
    ASSERT_EQ(pets["success"], true) << pets.dump();
    for (const json& pet : pets["data"]["pet_genesis"])
        EXPECT_EQ(pet["buying_price"], 3);
    // The same request is sent three times, and each answer must contain a fight with turns.
    for (int fight = 0; fight < 3; ++fight) {
        json simulated =
            client
                .Post(
                    "/api/v1/battle/simulate-fight",
                    R"({"team1":[{"name":"Scootie","level":2.0}],"team2":[{"name":"Lab Rat","level":1.0}]})",
                    token)
                .Json();
        EXPECT_FALSE(simulated["data"]["battle"]["turns"].empty());
    }
}

} // namespace
} // namespace localserver::test
