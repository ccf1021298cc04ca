/*
 * Runs the HTTP client against a local test server while the test steps the application's ticks
 * itself. A transfer is begun with Start, or awaited through Send inside a component's coroutine,
 * and makes progress as RunUntil, RunFor or Step advance the ticks. The tests pin down when an
 * answer arrives, how failures, timeouts, cancelling and size limits are reported, and which
 * requests may be sent twice. Scripted server failures have to be added before the request they
 * are meant for.
 */
#include "NetFixture.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

using namespace engine;
using namespace engine::net;
using localserver::Failure;

namespace {

// Records where in the tick its awaited response arrived.
class Fetcher : public Component {
public:
    // Takes the request by value because the coroutine outlives the calling expression; a
    // reference to the caller's temporary would dangle after the first suspension.
    Task<> Fetch(HttpRequest request) {
        startFrame = Runtime::Get().frameCount;
        Task<HttpResponse> sending = HttpClient::Current()->Send(std::move(request));
        HttpResponse r = co_await sending;
        response = r;
        // Read straight after the await, so it shows the phase in which the coroutine was resumed.
        phase = Runtime::Get().currentPhase;
        frame = Runtime::Get().frameCount;
        // Set last, so a test that sees done also sees the response, phase and frame filled in.
        done = true;
    }
    HttpResponse response;
    // -1 means not reached yet, which no recorded frame is expected to equal.
    long long startFrame = -1, frame = -1;
    int phase = -1;
    bool done = false;
};

// Leaves every other field at its default, including the method, which the server logs as GET.
HttpRequest Get(std::string url) {
    HttpRequest request;
    request.url = std::move(url);
    return request;
}

class HttpClientTest : public net_tests::NetFixture {};

TEST_F(HttpClientTest, AnswerArrivesInTheTransferPhaseOfALaterTick) {
    // The component is a raw pointer, usable only while its GameObject exists.
    auto* fetcher = GameObject::Create("Fetcher")->AddComponent<Fetcher>();
    Task<> task = fetcher->Fetch(Get(Url("/maintenance")));
    EXPECT_FALSE(fetcher->done); // never inside the call that started it
    ASSERT_TRUE(RunUntil([&] { return fetcher->done; }));
    EXPECT_EQ(fetcher->phase, 3);
    // Strictly later, so an answer delivered within the starting tick would fail.
    EXPECT_GT(fetcher->frame, fetcher->startFrame);
    EXPECT_EQ(fetcher->response.statusCode, 200);
    EXPECT_EQ(fetcher->response.statusText, "OK");
    EXPECT_NE(fetcher->response.body.find("\"enabled\""), std::string::npos);
    // A finished transfer must leave the active list, otherwise transfers would pile up over a
    // session.
    EXPECT_EQ(http->ActiveCount(), 0u);
}

TEST_F(HttpClientTest, TheOwnerDestroyedMeanwhileIsNotResumed) {
    auto* object = GameObject::Create("Fetcher");
    auto* fetcher = object->AddComponent<Fetcher>();
    Task<> task = fetcher->Fetch(Get(Url("/maintenance")));
    // Destroyed while the request is under way. From here on fetcher must not be touched, so the
    // checks look at the task alone.
    Destroy(object);
    app.Step();
    ASSERT_TRUE(RunUntil([&] { return task.IsDone(); }));
    // The task still ends, as cancelled, so code waiting on it does not hang.
    EXPECT_TRUE(task.IsCancelled());
}

TEST_F(HttpClientTest, VerbsCarryTheirBodyAndAnEmptyPostSaysContentLengthZero) {
    struct Case {
        const char* method;
        const char* body;
    };
    for (Case c : {Case{"POST", ""}, Case{"POST", "{\"a\":1}"}, Case{"PUT", "{}"}, Case{"DELETE", "x"}}) {
        // Empties the server log so that the size check below counts this case alone.
        server.ClearRequests();
        HttpRequest request = Get(Url("/api/v1/battle/fight"));
        request.method = c.method;
        request.body = c.body;
        request.headers = {{"Content-Type", "application/json; charset=UTF-8"}};
        auto transfer = http->Start(request);
        ASSERT_TRUE(RunUntil([&] { return transfer->IsDone(); })) << c.method;
        auto log = server.Requests();
        ASSERT_EQ(log.size(), 1u) << c.method;
        EXPECT_EQ(log[0].method, c.method);
        EXPECT_EQ(log[0].body, c.body);
        // The expected length comes from the body: 0 for the empty POST, 7 for {"a":1}, 2 for {}
        // and 1 for x. The header must be present even when it is 0.
        EXPECT_EQ(log[0].Header("Content-Length"), std::to_string(std::string(c.body).size())) << c.method;
        EXPECT_EQ(log[0].Header("Content-Type"), "application/json; charset=UTF-8");
    }
}

TEST_F(HttpClientTest, TransportFailuresAreErrorsNotAnswers) {
    // The server closes the connection without answering, unlike the next three, which never reach
    // it.
    server.AddFailure("GET", "/maintenance", Failure::Of(Failure::Kind::Close));
    auto closed = http->Start(Get(Url("/maintenance")));
    // Nothing listens on port 1; file URLs are refused outright since server-sent addresses must stay on the
    // web.
    auto refused = http->Start(Get("http://127.0.0.1:1/"));
    auto file = http->Start(Get("file:///etc/hosts"));
    auto garbage = http->Start(Get("not a url"));
    ASSERT_TRUE(RunUntil(
        [&] { return closed->IsDone() && refused->IsDone() && file->IsDone() && garbage->IsDone(); }));
    // Borrowed pointers; the four locals above keep the transfers alive through the loop.
    for (auto* t : {closed.get(), refused.get(), file.get(), garbage.get()}) {
        EXPECT_FALSE(t->Response().HasAnswer()) << t->Url();
        EXPECT_EQ(t->Response().error, HttpError::Connection) << t->Url();
        // Each failure carries a text, so there is something to log besides the error code.
        EXPECT_FALSE(t->Response().errorMessage.empty()) << t->Url();
        EXPECT_TRUE(t->Response().body.empty());
    }
}

TEST_F(HttpClientTest, TimeOutCountsOnTheSteppedClock) {
    // The answer is held back so that the client's own time limit is what ends the transfer.
    server.AddFailure("GET", "/maintenance", Failure::Delay(60000));
    HttpSettings settings;
    settings.timeoutSeconds = 2.0;
    http->SetSettings(settings);
    auto transfer = http->Start(Get(Url("/maintenance")));
    // 1.5 s of stepped time is below the limit of 2 s, so the transfer must still be running.
    app.RunFor(1.5);
    EXPECT_FALSE(transfer->IsDone());
    ASSERT_TRUE(RunUntil([&] { return transfer->IsDone(); }, 1.0));
    EXPECT_EQ(transfer->Response().error, HttpError::Timeout);
    // The limit is printed without needless decimals: 2.0 shows as 2 s.
    EXPECT_EQ(transfer->Response().errorMessage, "Request timed out after 2 s");
}

TEST_F(HttpClientTest, CancelCompletesInALaterTickWithCancelled) {
    server.AddFailure("GET", "/maintenance", Failure::Delay(60000));
    auto transfer = http->Start(Get(Url("/maintenance")));
    // A second transfer running alongside shows that cancelling one leaves the others alone.
    auto sibling = http->Start(Get(Url("/images/a.png")));
    app.Step(3);
    transfer->Cancel();
    // Cancel only asks for the end. The transfer completes in the next step, so code that calls
    // Cancel does not see it finish within its own call.
    EXPECT_FALSE(transfer->IsDone());
    app.Step();
    EXPECT_TRUE(transfer->IsDone());
    EXPECT_EQ(transfer->Response().error, HttpError::Cancelled);
    ASSERT_TRUE(RunUntil([&] { return sibling->IsDone(); }));
    EXPECT_EQ(sibling->Response().statusCode, 200);
}

TEST_F(HttpClientTest, BodyCapStopsARunawayDownload) {
    HttpRequest request = Get(Url("/images/big.png"));
    // A limit of 16 bytes, smaller than the image. Passing it is an error, not a shortened body.
    request.maxResponseBytes = 16;
    auto transfer = http->Start(request);
    ASSERT_TRUE(RunUntil([&] { return transfer->IsDone(); }));
    EXPECT_EQ(transfer->Response().error, HttpError::TooLarge);
}

TEST_F(HttpClientTest, RepliesAreCappedByTheClientSettingUnlessTheRequestSetsItsOwn) {
    // The default is 32 MiB, or 33554432 bytes. Changing it in HttpSettings means changing it here
    // too.
    EXPECT_EQ(HttpSettings{}.maxResponseBytes, 32u * 1024 * 1024);
    HttpSettings settings;
    settings.maxResponseBytes = 16;
    http->SetSettings(settings);
    auto capped = http->Start(Get(Url("/images/a.png")));
    HttpRequest own = Get(Url("/images/a.png"));
    // The same image with a 1 MiB limit of its own, so the limit is the only difference between
    // the two transfers.
    own.maxResponseBytes = 1024 * 1024;
    auto allowed = http->Start(own);
    ASSERT_TRUE(RunUntil([&] { return capped->IsDone() && allowed->IsDone(); }));
    EXPECT_EQ(capped->Response().error, HttpError::TooLarge);
    EXPECT_EQ(allowed->Response().statusCode, 200);
}

// A server that drops a kept-alive connection just as it is reused: libcurl would silently send the request
// again on a new connection. A request that may change state reaches the server once and fails; a GET may
// go again and is answered.
TEST_F(HttpClientTest, AStateChangingRequestIsNotSentAgainAfterAReusedConnectionCloses) {
    // Counts matching requests in the server's log, which is not cleared in this test, so the
    // numbers add up from its start.
    auto count = [&](const std::string& method, const std::string& path) {
        int n = 0;
        for (const auto& request : server.Requests()) {
            n += request.method == method && request.path == path;
        }
        return n;
    };
    auto send = [&](HttpRequest request) {
        auto transfer = http->Start(std::move(request));
        EXPECT_TRUE(RunUntil([&] { return transfer->IsDone(); }));
        // The lambda returns by value, so the response stays valid after the transfer is released.
        return transfer->Response();
    };
    ASSERT_EQ(send(Get(Url("/maintenance"))).statusCode, 200); // opens the connection that is reused below

    // Fails once only. If the client sent the purchase again, the second attempt would not hit
    // this failure and the log would show two.
    server.AddFailure("POST", "/api/v1/charm/buy", Failure::Of(Failure::Kind::CloseReused).Times(1));
    HttpRequest buy;
    buy.method = "POST";
    buy.url = Url("/api/v1/charm/buy");
    buy.body = R"({"genesis_charm_id":"genesis-y"})";
    HttpResponse bought = send(buy);
    EXPECT_EQ(bought.error, HttpError::Connection);
    // The message says the request was not repeated, so a reader of the log can tell this from an
    // ordinary connection error.
    EXPECT_NE(bought.errorMessage.find("not sent again"), std::string::npos) << bought.errorMessage;
    EXPECT_EQ(count("POST", "/api/v1/charm/buy"), 1);

    // The failed purchase closed the connection, so this request leaves a fresh one open for the
    // next to reuse.
    ASSERT_EQ(send(Get(Url("/maintenance"))).statusCode, 200);
    server.AddFailure("GET", "/maintenance", Failure::Of(Failure::Kind::CloseReused).Times(1));
    EXPECT_EQ(send(Get(Url("/maintenance"))).statusCode, 200);
    // One from the start, one just before the failure, and two for the last call: the attempt that
    // was dropped and the repeat that was answered.
    EXPECT_EQ(count("GET", "/maintenance"), 4);
}

} // namespace
