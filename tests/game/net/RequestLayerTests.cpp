/*
 * Drives single request objects against the local server and checks the address they build, the
 * headers and body they send, the lines they log and whether they end in an envelope or in null.
 * Request starts a task, Await runs it to its end, and the tests then compare the envelope with
 * the server's request record and the captured log. The fixture's session supplies the token and
 * the list of servers that may receive it, and it records the tokens reported back as rejected.
 * The address tests need neither server nor session.
 */
#include "RequestFixture.h"

#include "game/net/BaseRequestV1.h"
#include "game/net/BaseSDKRequestV1.h"
#include "game/net/QueryString.h"
#include "game/net/RequestResult.h"
#include "game/net/requests/FightRequest.h"
#include "game/net/requests/GetCharmsInStockRequest.h"
#include "game/net/requests/GetInventoryItemRequest.h"
#include "game/net/requests/GetListMailRequest.h"
#include "game/net/requests/GetPetGenesisRequest.h"
#include "game/net/requests/SetGameModeRequest.h"

using namespace game::net;
using engine::LogLevel;
using localserver::Failure;

namespace {

// Stand-ins for the shapes of the account-service and maintenance endpoints.
template <class Base> class PathRequest : public Base {
public:
    // The query is none by default; none and an empty string both lead to an address without a
    // question mark.
    PathRequest(std::string url, std::string path, Text query = std::nullopt)
        : Base(std::move(url)), _path(path) {
        // The base is a template parameter, so its member is found only through this.
        this->_query = std::move(query);
    }
    std::string APIPath() const override { return _path; }

private:
    std::string _path;
};
using Envelope = RequestResult<BaseResponseModel>;
using V1Path = PathRequest<BaseRequestV1<Envelope, BaseResponseModel, NullRequestData>>;
using SdkPath = PathRequest<BaseSDKRequestV1<Envelope, BaseResponseModel, NullRequestData>>;

class RequestLayerTest : public game_net_tests::RequestFixture {
protected:
    int Lines(const std::string& text) { return app.Logs().CountContaining(text); }
};

// The first case joins the base, the prefix /api/v1, the path /pet/genesis and ?a=1. Requests of
// the SDK kind add no prefix, so with an empty path the base address comes out unchanged, which
// lets a complete address serve as the base.
TEST(RequestUrlTest, CombinesBasePrefixPathAndQuery) {
    const std::string b = "https://game.example";
    struct Case {
        std::string url;
        std::string expected;
    };
    const Case cases[] = {
        {V1Path(b, "/pet/genesis", "a=1").GetCombineUrl(), b + "/api/v1/pet/genesis?a=1"},
        {V1Path(b, "/pet/genesis").GetCombineUrl(), b + "/api/v1/pet/genesis"},
        {V1Path(b, "/pet/genesis", "").GetCombineUrl(), b + "/api/v1/pet/genesis"},
        {SdkPath(b, "/users/me").GetCombineUrl(), b + "/users/me"},
        {SdkPath(b, "/auth/ore", "provider=google").GetCombineUrl(), b + "/auth/ore?provider=google"},
        {SdkPath(b + "/flags/maintenance.json", "").GetCombineUrl(), b + "/flags/maintenance.json"},
        {GetPetGenesisRequest(b).GetCombineUrl(), b + "/api/v1/pet/genesis"},
        {GetListMailRequest(b, GetListMailRequest::MakeQuery(10, 20)).GetCombineUrl(),
         b + "/api/v1/notifications/mails?limit=10&offset=20"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.url, c.expected);
    }
}

TEST(RequestUrlTest, QueryValuesAreEscaped) {
    EXPECT_EQ(GetInventoryItemRequest::MakeQuery(5, 0),
              "limit=5&offset=0&sort_field=name&sort_direction=ASC");
    EXPECT_EQ(GetCharmsInStockRequest::MakeQuery(false), "is_full=false");
    EXPECT_EQ(GetCharmsInStockRequest::MakeQuery(true), "is_full=true");
    // Escaping works on bytes: the two UTF-8 bytes of one letter become %C3%A9, and a space
    // becomes %20 and not a plus sign. A raw & or = inside the value would be taken for a
    // separator by the server.
    EXPECT_EQ(QueryString().Add("q", "a&b=c d#e/\xC3\xA9").Add("n", -3).Text(),
              "q=a%26b%3Dc%20d%23e%2F%C3%A9&n=-3");
}

TEST_F(RequestLayerTest, ThePostLogLinesAndAnEmptyBodyWithTheTwoHeaders) {
    auto task = FightRequest(server.BaseUrl()).Request(); // the request object is gone before the reply
    auto envelope = Await(task);
    ASSERT_TRUE(envelope);
    EXPECT_TRUE(envelope->success);
    const std::string url = server.BaseUrl() + "/api/v1/battle/fight";
    EXPECT_TRUE(app.Logs().ContainsExact("[Network] - Request Post " + url));
    EXPECT_TRUE(app.Logs().ContainsExact("[Network] - Request Post Result " + url + " - OK"));
    auto log = server.Requests();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].body, "");
    EXPECT_EQ(log[0].Header("Content-Length"), "0");
    EXPECT_EQ(log[0].Header("Content-Type"), "application/json; charset=UTF-8");
    EXPECT_EQ(log[0].Header("Authorization"), std::string("Bearer ") + kToken);
    for (const auto& entry : app.Logs().Entries()) {
        EXPECT_EQ(entry.message.find(kToken), std::string::npos) << entry.message;
        // The closing quote matters: the address in the log lines contains battle followed by a
        // slash, whereas battle" appears only where a JSON body was written out.
        EXPECT_EQ(entry.message.find("battle\""), std::string::npos)
            << "a body was logged: " << entry.message;
    }
}

TEST_F(RequestLayerTest, TheGetResultLineSaysWhetherTheStatusWasASuccess) {
    // Both tasks are created before either is awaited, so the log is searched for whole lines and
    // not for an order.
    auto ok = GetPetGenesisRequest(server.BaseUrl()).Request();
    auto missing = V1Path(server.BaseUrl(), "/no/such/endpoint").Request();
    ASSERT_TRUE(Await(ok));
    auto refused = Await(missing);
    ASSERT_TRUE(refused); // a 404 whose body is an envelope is still an envelope
    EXPECT_FALSE(refused->success);
    EXPECT_EQ(refused->statusCode, 404);
    const std::string base = server.BaseUrl() + "/api/v1";
    EXPECT_TRUE(app.Logs().ContainsExact("[Network] - Request Get " + base + "/pet/genesis"));
    // The success flag and the reason phrase are joined without a space, so the lines end in
    // TrueOK and FalseNot Found.
    EXPECT_TRUE(app.Logs().ContainsExact("[Network] - Request Get Result " + base + "/pet/genesis - TrueOK"));
    EXPECT_TRUE(app.Logs().ContainsExact("[Network] - Request Get Result " + base +
                                         "/no/such/endpoint - FalseNot Found"));
    EXPECT_EQ(server.Requests().at(0).Header("Content-Type"), "application/json; charset=UTF-8");
}

TEST_F(RequestLayerTest, TheTokenGoesOnlyToTheConfiguredServers) {
    localserver::LocalServer other;
    ASSERT_GT(other.Start(), 0);
    // The second local server is left out of this list, so the request to it must go out without
    // the token.
    session->tokenServers = {server.BaseUrl() + "/api/v1", "https://accounts.example"};
    auto game = SetGameModeRequest(server.BaseUrl(), std::string("ARENA")).Request();
    auto maintenance = SdkPath(other.MaintenanceUrl(), "").Request();
    ASSERT_TRUE(Await(game));
    ASSERT_TRUE(Await(maintenance));
    EXPECT_EQ(server.Requests().at(0).Header("Authorization"), std::string("Bearer ") + kToken);
    ASSERT_EQ(other.Requests().size(), 1u);
    EXPECT_EQ(other.Requests()[0].target, "/maintenance"); // the base URL unchanged
    EXPECT_FALSE(other.Requests()[0].HasHeader("Authorization"));
    other.Stop();

    // A missing token and an empty one are treated alike: no header is sent at all, and the
    // server's 401 still arrives as an envelope.
    for (std::optional<std::string> token : {std::optional<std::string>(), std::optional<std::string>("")}) {
        // Makes the request of this round the first in the record.
        server.ClearRequests();
        session->token = token;
        auto first = GetPetGenesisRequest(server.BaseUrl()).Request();
        auto refused = Await(first);
        ASSERT_TRUE(refused);
        EXPECT_EQ(refused->statusCode, 401);
        EXPECT_FALSE(server.Requests().at(0).HasHeader("Authorization"));
    }
}

// Only the game server's 401 to a request that carried the token tells the session its token was rejected;
// the account service's 401s belong to its own logins.
TEST_F(RequestLayerTest, AGameServer401TellsTheSessionWhichTokenItRejected) {
    // The expected list also helps to choose the expected status further down.
    struct Case {
        const char* name;
        std::optional<std::string> token;
        bool accountService;
        std::vector<std::string> rejected;
    };
    const Case cases[] = {
        {"unknown token", std::string("tok-forgotten"), false, {"tok-forgotten"}},
        {"known token", std::string(kToken), false, {}},
        {"no token", std::nullopt, false, {}},
        {"account service", std::string("tok-forgotten"), true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetServer();
        session->token = c.token;
        session->rejected.clear();
        // Both kinds go to the same server address, so the difference between the rows comes from
        // the kind of request and not from where it is sent.
        auto task = c.accountService ? SdkPath(server.BaseUrl(), "/users/me").Request()
                                     : V1Path(server.BaseUrl(), "/player/me").Request();
        auto envelope = Await(task);
        ASSERT_TRUE(envelope);
        // The condition groups as a whole before the question mark, so only the row with the known
        // token expects 200. The rows without a token and for the account service have an empty
        // list as well, but their token differs from the known one and they expect 401.
        EXPECT_EQ(envelope->statusCode, c.rejected.empty() && c.token == kToken ? 200 : 401);
        EXPECT_EQ(session->rejected, c.rejected);
    }
}

TEST_F(RequestLayerTest, ScriptedFailuresGiveAnEnvelopeOrNone) {
    // The last field says whether a line besides the regular network lines is logged. Status and
    // data are compared only in rows that expect an envelope.
    struct Case {
        Failure failure;
        bool envelope;
        bool success;
        int statusCode;
        bool data;
        bool failureLine;
    };
    // An envelope depends on a readable body and not on the status: 409 and 500 still give one,
    // while HTML, an empty body and a closed connection give null. The empty body is the one case
    // of null here without a failure line.
    const Case cases[] = {
        {Failure::Refuse("Not now", 409), true, false, 409, false, false},
        {Failure::Of(Failure::Kind::NoData), true, true, 200, false, false},
        {Failure::Of(Failure::Kind::Status201), true, true, 201, true, false},
        {Failure::Of(Failure::Kind::ServerError), true, false, 500, false, false},
        {Failure::Of(Failure::Kind::Html), false, false, 0, false, true},
        {Failure::Of(Failure::Kind::EmptyBody), false, false, 0, false, false},
        {Failure::Of(Failure::Kind::Close), false, false, 0, false, true},
    };
    for (const Case& c : cases) {
        ResetServer();
        server.AddFailure("POST", "/api/v1/battle/fight", c.failure);
        // The count of lines below must belong to this row alone.
        app.Logs().Clear();
        auto task = FightRequest(server.BaseUrl()).Request();
        auto envelope = Await(task);
        SCOPED_TRACE(static_cast<int>(c.failure.kind));
        ASSERT_EQ(envelope != nullptr, c.envelope);
        if (envelope) {
            EXPECT_EQ(envelope->success, c.success);
            EXPECT_EQ(envelope->statusCode, c.statusCode);
            EXPECT_EQ(envelope->data != nullptr, c.data);
            // Success needs both the flag and status 200: the 201 row has the flag and data, yet
            // IsSuccess is false.
            EXPECT_EQ(envelope->IsSuccess(), c.success && c.statusCode == 200);
            if (c.failure.kind == Failure::Kind::Refuse) {
                EXPECT_EQ(envelope->message, "Not now");
            }
        }
        // Two lines per request (start and result); a failure adds one plain line of its own.
        auto entries = app.Logs().Entries();
        int network = app.Logs().CountContaining("[Network] - ");
        // Subtracting the network lines, however many there are, leaves just the plain ones.
        EXPECT_EQ(static_cast<int>(entries.size()) - network, c.failureLine ? 1 : 0);
        if (c.failure.kind == Failure::Kind::Html) {
            EXPECT_EQ(Lines("Invalid JSON: unexpected '<'"), 1);
        }
    }
}

// The client gives up after 3 seconds and the test waits up to 4, so it is the client's own limit
// that ends the task. No result line is logged, as there was no response to report.
TEST_F(RequestLayerTest, ARequestThatNeverAnswersTimesOutAsNone) {
    engine::net::HttpSettings settings;
    settings.timeoutSeconds = 3;
    http->SetSettings(settings);
    server.AddFailure("GET", "/api/v1/pet/genesis", Failure::Delay(60000));
    auto task = GetPetGenesisRequest(server.BaseUrl()).Request();
    EXPECT_EQ(Await(task, 4), nullptr);
    EXPECT_TRUE(app.Logs().ContainsExact("Request timed out after 3 s"));
    EXPECT_EQ(Lines("Request Get Result"), 0);
}

// Takes away one precondition at a time and expects null with a line naming the cause.
TEST_F(RequestLayerTest, MissingSessionClientOrUrlFailWithALine) {
    game::net::RequestSession::Set(nullptr);
    auto noSession = FightRequest(server.BaseUrl()).Request();
    EXPECT_EQ(Await(noSession), nullptr);
    EXPECT_TRUE(app.Logs().ContainsExact("No session service is registered"));

    // Put back so that the address is the only thing wrong in the next step.
    game::net::RequestSession::Set(session);
    auto badUrl = FightRequest("no scheme here").Request();
    EXPECT_EQ(Await(badUrl), nullptr);
    // The line shows the combined address, with prefix and path already added to the bad base.
    EXPECT_TRUE(app.Logs().ContainsExact("Invalid URI: no scheme here/api/v1/battle/fight"));

    // Comes last, because the steps before it need the client.
    http.reset();
    auto noClient = FightRequest(server.BaseUrl()).Request();
    // Checked without Await: the task must already be finished when Request returns.
    EXPECT_TRUE(noClient.IsDone());
    EXPECT_EQ(noClient.Result(), nullptr);
    EXPECT_TRUE(app.Logs().ContainsExact("No HTTP client is running"));
    // None of the three attempts got as far as the server.
    EXPECT_TRUE(server.Requests().empty());
}

} // namespace
