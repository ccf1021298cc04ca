/*
 * Checks the server's scripted faults end to end: a test attaches a fault to a method and path,
 * sends a real HTTP request and compares the reply with the server's state. Mana is the main
 * witness, because a roll costs 1 of the starting 10, so an unchanged value shows that the
 * endpoint did not run. The timing tests combine a steady clock with raw reads that end after a
 * given time, and leave wide margins where the scheduler has a say.
 */
#include "ServerFixture.h"

#include <chrono>
#include <future>
#include <thread>

namespace localserver::test {
namespace {

using nlohmann::json;
using Clock = std::chrono::steady_clock;

// Logs in before each test body, so the request log already holds two entries when the body
// starts.
class FailureTest : public ServerFixture {
protected:
    void SetUp() override {
        ServerFixture::SetUp();
        _token = Login();
    }
    TestReply Roll() { return _client->Post("/api/v1/shop/roll", "", _token); }
    static long long MsSince(Clock::time_point start) {
        return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
    }

    std::string _token;
};

// Runs one roll per kind of fault and checks the whole reply. The mana check at the end covers all
// six cases at once: a single roll that slipped through would leave 9.
TEST_F(FailureTest, EachKindAnswersAsScripted) {
    struct Case {
        Failure failure;
        bool received;
        int status;
        const char* contentType;
        // The expected body; nullptr when the envelope is checked below instead.
        const char* body;
        json envelope;
    };
    const Case cases[] = {
        {Failure::Refuse("Shop is closed", 409),
         true,
         409,
         "application/json",
         nullptr,
         {{"success", false}, {"message", "Shop is closed"}, {"statusCode", 409}, {"data", nullptr}}},
        {Failure::Of(Failure::Kind::NoData),
         true,
         200,
         "application/json",
         nullptr,
         {{"success", true}, {"message", ""}, {"statusCode", 200}}},
        {Failure::Of(Failure::Kind::ServerError),
         true,
         500,
         "application/json",
         nullptr,
         {{"success", false}, {"message", "Internal Server Error"}, {"statusCode", 500}, {"data", nullptr}}},
        {Failure::Of(Failure::Kind::EmptyBody), true, 200, "application/json", "", {}},
        {Failure::Of(Failure::Kind::Html), true, 502, "text/html", nullptr, {}},
        {Failure::Of(Failure::Kind::Close), false, 0, "", "", {}},
    };
    for (const Case& c : cases) {
        // With Times(1) the roll below uses the fault up, so it cannot answer for the next case.
        _server.AddFailure("POST", "/api/v1/shop/roll", c.failure.Times(1));
        TestReply reply = Roll();
        SCOPED_TRACE(static_cast<int>(c.failure.kind));
        EXPECT_EQ(reply.received, c.received);
        EXPECT_EQ(reply.status, c.status);
        // rfind with position 0 is a starts-with test, which lets a charset follow the type. The
        // empty string of the Close case matches at 0 whatever the header holds.
        EXPECT_EQ(reply.Header("Content-Type").rfind(c.contentType, 0), 0u);
        // An empty expected body is still a non-null pointer, so EmptyBody is compared here. Html
        // has neither a body nor an envelope and falls through to the check of the page's first
        // characters.
        if (c.body)
            EXPECT_EQ(reply.body, c.body);
        else if (!c.envelope.is_null())
            EXPECT_EQ(reply.Json(), c.envelope);
        else
            EXPECT_EQ(reply.body.rfind("<!DOCTYPE html>", 0), 0u);
    }
    // None of them ran the roll.
    EXPECT_EQ(_server.State("/player/inventory/mana"), 10);
}

// The counterpart of the test above: the client sees the same faulty replies, yet the endpoint has
// done its work, as when a connection drops after the server has saved a change.
TEST_F(FailureTest, AfterApplyMakesTheChangeThenSendsTheFaultsReply) {
    struct Case {
        Failure failure;
        bool received;
        int status;
        // A part of the body the client gets in place of the roll's reply; none for no body at all.
        const char* body;
    };
    const Case cases[] = {
        {Failure::Of(Failure::Kind::Close), false, 0, nullptr},
        {Failure::Of(Failure::Kind::Html), true, 502, "<!DOCTYPE html>"},
        {Failure::Of(Failure::Kind::EmptyBody), true, 200, nullptr},
        {Failure::Of(Failure::Kind::ServerError), true, 500, R"("success":false)"},
        {Failure::Of(Failure::Kind::NoData), true, 200, R"("success":true)"},
        {Failure::Refuse("Shop is closed", 409), true, 409, R"("success":false)"},
    };
    // Each case lowers the expected value by one before comparing, so the six cases walk it from
    // 10 down to 4. A roll that was skipped or ran twice fails at its own case.
    int mana = _server.State("/player/inventory/mana");
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.failure.kind));
        _server.AddFailure("POST", "/api/v1/shop/roll", c.failure.AfterApply().Times(1));
        TestReply reply = Roll();
        EXPECT_EQ(reply.received, c.received);
        EXPECT_EQ(reply.status, c.status);
        if (c.body)
            EXPECT_NE(reply.body.find(c.body), std::string::npos) << reply.body;
        else
            EXPECT_EQ(reply.body, "");
        EXPECT_EQ(reply.body.find("\"pets\""), std::string::npos); // the roll's own reply is gone
        // The roll ran all the same.
        EXPECT_EQ(_server.State("/player/inventory/mana"), --mana);
    }
    // A scenario asks for it by member; the kinds that already run the endpoint refuse it.
    json scenario = Scenario();
    scenario["failures"] = {{"POST /api/v1/shop/roll", {{"kind", "empty_body"}, {"after_apply", true}}}};
    // After the load the test logs in again and reads mana anew, so the checks below do not lean
    // on the earlier token or count.
    ASSERT_TRUE(_server.LoadScenario(scenario));
    std::string token = Login();
    int before = _server.State("/player/inventory/mana");
    EXPECT_EQ(_client->Post("/api/v1/shop/roll", "", token).body, "");
    EXPECT_EQ(_server.State("/player/inventory/mana"), before - 1);
    // Two ways to misuse the member: on a kind that runs the endpoint anyway, and with the number
    // 1 in place of a boolean. The messages are compared in full, so rewording one in the server
    // means changing it here.
    const std::pair<json, const char*> refused[] = {
        {{{"kind", "delay"}, {"after_apply", true}},
         "failure \"POST /api/v1/shop/roll\": failure kind \"delay\" already runs the endpoint and takes no "
         "\"after_apply\""},
        {{{"kind", "close"}, {"after_apply", 1}},
         "failure \"POST /api/v1/shop/roll\": failure member \"after_apply\" must be true or false"},
    };
    for (const auto& [failure, message] : refused) {
        std::string error;
        scenario["failures"] = {{"POST /api/v1/shop/roll", failure}};
        EXPECT_FALSE(_server.LoadScenario(scenario, &error));
        EXPECT_EQ(error, message);
    }
}

// This kind changes only the status. The purchase goes through, taking the charm's price of 60
// from 100 gold, and both the reply and the stored state must show 40.
TEST_F(FailureTest, Status201RunsTheEndpointAndMarksTheEnvelope) {
    _server.AddFailure("POST", "/api/v1/charm/buy", Failure::Of(Failure::Kind::Status201).Times(1));
    TestReply reply = _client->Post("/api/v1/charm/buy", R"({"genesis_charm_id":"genesis-y"})", _token);
    EXPECT_EQ(reply.status, 201);
    json envelope = reply.Json();
    EXPECT_EQ(envelope["success"], true);
    EXPECT_EQ(envelope["statusCode"], 201);
    EXPECT_EQ(envelope["data"]["gold"], 40);
    EXPECT_EQ(_server.State("/player/inventory/gold"), 40);
}

// Two faults sit on the same key. The counted one, added second, answers its two requests first;
// then the lasting one takes over and stays until it is cleared.
TEST_F(FailureTest, CountedFaultsRunOutAndLastingOnesWaitToBeCleared) {
    _server.AddFailure("POST", "/api/v1/shop/roll", Failure::Refuse("lasting"));
    _server.AddFailure("POST", "/api/v1/shop/roll", Failure::Refuse("twice").Times(2));
    EXPECT_EQ(Roll().Json()["message"], "twice");
    EXPECT_EQ(Roll().Json()["message"], "twice");
    EXPECT_EQ(Roll().Json()["message"], "lasting");
    EXPECT_EQ(Roll().Json()["message"], "lasting");
    // Other endpoints are not touched by it.
    EXPECT_EQ(_client->Get("/api/v1/player/me", _token).Json()["success"], true);
    _server.ClearFailures("POST", "/api/v1/shop/roll");
    // Success here shows that clearing removed the lasting fault and that the spent one did not
    // come back.
    EXPECT_EQ(Roll().Json()["success"], true);
}

// The three keys overlap on purpose. The clover path fits only the widest pattern, the gull path
// fits two and gets the narrower one, and the cub path fits all three and gets the exact key.
TEST_F(FailureTest, PathPatternsMatchByPrefixAndExactKeysWin) {
    _server.AddFailure("GET", "/images/*", Failure::Of(Failure::Kind::EmptyBody));
    _server.AddFailure("GET", "/images/pets/*", Failure::Refuse("pets"));
    _server.AddFailure("GET", "/images/pets/cub.png", Failure::Refuse("cub"));
    EXPECT_EQ(_client->Get("/images/charms/clover.png").body, "");
    EXPECT_EQ(_client->Get("/images/pets/gull.png").Json()["message"], "pets");
    EXPECT_EQ(_client->Get("/images/pets/cub.png").Json()["message"], "cub");
    _server.ClearFailures();
    // With all faults cleared the same path serves its picture again.
    EXPECT_EQ(_client->Get("/images/pets/cub.png").Header("Content-Type"), "image/png");
}

// Only a lower bound is checked, since a busy machine may add time of its own. Mana of 9 shows
// that the delayed reply is the real one, from a roll that ran.
TEST_F(FailureTest, DelayHoldsTheNormalReply) {
    _server.AddFailure("POST", "/api/v1/shop/roll", Failure::Delay(150).Times(1));
    auto start = Clock::now();
    TestReply reply = Roll();
    EXPECT_GE(MsSince(start), 150);
    EXPECT_EQ(reply.Json()["data"]["mana"], 9);
}

// The fault sends 100 bytes of the body and then holds for 400 ms. The first read stops after 150
// ms, inside the hold, so it should see the headers and just those 100 bytes.
TEST_F(FailureTest, StalledImageSendsPartOfTheBodyThenHoldsTheConnection) {
    _server.AddFailure("GET", "/images/*", Failure::Stall(400, 100).Times(1));
    auto start = Clock::now();
    // "Connection: close" ends the second read as soon as the server has sent the rest.
    std::string first = _client->SendAndCollect(
        "GET /images/pets/cub.png HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n", 150);
    std::size_t headEnd = first.find("\r\n\r\n");
    ASSERT_NE(headEnd, std::string::npos);
    EXPECT_NE(first.find("Content-Type: image/png"), std::string::npos);
    // The 4 is the length of the blank-line separator, which find leaves in front of the body.
    EXPECT_EQ(first.size() - headEnd - 4, 100u);

    // Whatever is left of a two-second budget counted from the start: after 150 ms the second read
    // may take up to 1850 ms.
    std::string rest = _client->Collect(2000 - static_cast<int>(MsSince(start)));
    EXPECT_GE(MsSince(start), 400);
    std::string png = first.substr(headEnd + 4) + rest;
    // The fault is used up, so this fetch is a normal one. Equal bytes show that the two parts
    // join without a gap or a repeat.
    EXPECT_EQ(png, std::string(_client->Get("/images/pets/cub.png").body));
}

// Follows a fault that fires only on a connection that has already carried a request. The mana
// values tell the steps apart: 9 after the first roll, still 9 after the dropped one, 8 after the
// reconnect.
TEST_F(FailureTest, CloseReusedDropsOnlyARequestOnAKeptAliveConnection) {
    _server.AddFailure("POST", "/api/v1/shop/roll", Failure::Of(Failure::Kind::CloseReused).Times(1));
    // A fresh connection is answered and leaves the fault in place.
    TestHttpClient fresh(_server.Port());
    EXPECT_EQ(fresh.Post("/api/v1/shop/roll", "", _token).Json()["data"]["mana"], 9);
    // The same connection again: closed without a byte, and the roll did not run.
    EXPECT_FALSE(fresh.Post("/api/v1/shop/roll", "", _token).received);
    EXPECT_EQ(_server.State("/player/inventory/mana"), 9);
    // Used up: the reconnecting client is answered again.
    EXPECT_EQ(fresh.Post("/api/v1/shop/roll", "", _token).Json()["data"]["mana"], 8);
}

// At one byte every 20 ms a window of 300 ms fits about 15 body bytes. The bounds of 3 and 30
// allow for a slow machine but still rule out a body sent in one piece.
TEST_F(FailureTest, TrickleSendsTheBodyOneByteAtATime) {
    _server.AddFailure("GET", "/images/*", Failure::Trickle(20).Times(1));
    std::string first = _client->SendAndCollect(
        "GET /images/pets/cub.png HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n", 300);
    std::size_t headEnd = first.find("\r\n\r\n");
    ASSERT_NE(headEnd, std::string::npos);
    std::size_t bodyBytes = first.size() - headEnd - 4;
    EXPECT_GE(bodyBytes, 3u);
    EXPECT_LE(bodyBytes, 30u);
}

// Stops the server in the middle of a reply that would otherwise hang for a minute. The request
// needs its own thread and client, because Get blocks until the reply ends or the connection
// breaks.
TEST_F(FailureTest, StopDoesNotWaitForAStalledReply) {
    _server.AddFailure("GET", "/images/*", Failure::Stall(60000));
    // The port is copied into the lambda, so the other thread does not touch the fixture.
    auto pending = std::async(std::launch::async, [port = _server.Port()] {
        TestHttpClient other(port);
        return other.Get("/images/pets/cub.png");
    });
    // The stall has begun once the request is in the log.
    while (_server.Requests().size() < 3)
        std::this_thread::yield();
    auto start = Clock::now();
    _server.Stop();
    // Far below the 60 seconds of the stall, so passing means that Stop cut the reply short.
    EXPECT_LT(MsSince(start), 2000);
    // get waits for the other thread to finish, and its request must have ended without a reply.
    EXPECT_FALSE(pending.get().received);
}

// A canned sequence starts over after its last entry, so three requests to a sequence of two give
// 1, 2, 1.
TEST_F(FailureTest, CannedRepliesOverrideTheEndpointInTurn) {
    _server.SetReplySequence("POST", "/api/v1/battle/fight", {json{{"n", 1}}, json{{"n", 2}}});
    std::vector<int> seen;
    for (int i = 0; i < 3; ++i)
        seen.push_back(_client->Post("/api/v1/battle/fight", "", _token).Json()["data"]["n"]);
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 1}));
    // The round has not moved on, so the canned replies stood in for the endpoint and no fight was
    // played.
    EXPECT_EQ(_server.State("/player/inventory/round"), 1);
    // Still behind the token.
    EXPECT_EQ(_client->Post("/api/v1/battle/fight", "").status, 401);

    _server.ClearReply("POST", "/api/v1/battle/fight");
    // With the sequence cleared the scenario's own fight answers again, and its result is DEFEAT.
    EXPECT_EQ(_client->Post("/api/v1/battle/fight", "", _token).Json()["data"]["battle"]["result"], "DEFEAT");
}

} // namespace
} // namespace localserver::test
