#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "LocalServer.h"
#include "engine/core/Time.h"
#include "engine/net/HttpClient.h"
#include "engine/net/Reachability.h"
#include "framework/core/FileDownloader.h"
#include "framework/core/FrameEventRunner.h"
#include "support/TestApp.h"

using namespace framework::core;
using localserver::Failure;

namespace {

// What one download reported through its callbacks.
struct Outcome {
    int completions = 0;
    std::shared_ptr<DownloadRequest> request;
    std::vector<float> progress;
    std::vector<int> retries;
};

// A stepped app with an HTTP client, the local server on loopback, and downloads run on the frame runner
// as the game runs them.
class FileDownloaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(server.LoadScenarioFile(localserver::LocalServer::DefaultScenarioPath()));
        ASSERT_GT(server.Start(), 0);
    }
    void TearDown() override { server.Stop(); }

    std::string Url(const std::string& path) const { return server.BaseUrl() + path; }

    engine::RoutineHandle Download(const std::string& url, Outcome& outcome, float timeOut = 20.0f,
                                   bool allowCache = true, int retryCount = 3, float delay = 0.0f) {
        auto completed = [&outcome](std::shared_ptr<DownloadRequest> request) {
            ++outcome.completions;
            outcome.request = std::move(request);
        };
        auto update = [&outcome](float progress) { outcome.progress.push_back(progress); };
        auto retry = [&outcome](int count) { outcome.retries.push_back(count); };
        return FrameEventRunner::Instance()->StartRoutine(
            FileDownloader::Start(url, completed, update, retry, timeOut, allowCache, retryCount, delay));
    }

    // One tick of dt seconds, after a brief wait for socket activity so real transfers move on.
    void Tick(double dt) {
        http->WaitForActivity(0.002);
        app.GetApp().Tick(dt);
    }
    bool RunUntil(const std::function<bool()>& condition, double limitSeconds, double dt = 1.0 / 60.0) {
        for (double elapsed = 0; !condition(); elapsed += dt) {
            if (elapsed >= limitSeconds) {
                return false;
            }
            Tick(dt);
        }
        return true;
    }
    std::size_t RequestsTo(const std::string& path) const {
        std::size_t count = 0;
        for (const auto& request : server.Requests()) {
            count += request.path == path ? 1 : 0;
        }
        return count;
    }

    localserver::LocalServer server;
    testing_support::TestApp app;
    std::unique_ptr<engine::net::HttpClient> http = std::make_unique<engine::net::HttpClient>(app.GetApp());
};

TEST_F(FileDownloaderTest, ASuccessfulDownloadIsAnsweredFromMemoryForTheRestOfTheRun) {
    const std::string path = "/images/pets/ant.png";
    Outcome first;
    Download(Url(path), first);
    ASSERT_TRUE(RunUntil([&] { return first.completions > 0; }, 10));
    ASSERT_TRUE(first.request);
    EXPECT_TRUE(first.request->IsSuccess()) << first.request->Error();
    ASSERT_TRUE(first.request->Texture());
    EXPECT_EQ(first.request->Texture()->Width(), 32);
    EXPECT_EQ(first.request->Texture()->Height(), 32);
    EXPECT_TRUE(first.retries.empty());

    Outcome again;
    Download(Url(path), again);
    EXPECT_EQ(again.completions, 1); // at once, within the start
    EXPECT_EQ(again.request, first.request);
    EXPECT_EQ(again.progress, std::vector<float>{1.0f});
    EXPECT_EQ(RequestsTo(path), 1u);

    // Without caching allowed, a request is fetched each time and not remembered.
    const std::string other = "/images/pets/bee.png";
    for (int i = 0; i < 2; ++i) {
        Outcome uncached;
        Download(Url(other), uncached, 20.0f, false);
        ASSERT_TRUE(RunUntil([&] { return uncached.completions > 0; }, 10));
        EXPECT_TRUE(uncached.request && uncached.request->IsSuccess());
    }
    EXPECT_EQ(RequestsTo(other), 2u);
}

TEST_F(FileDownloaderTest, AStalledTransferIsCancelledAndRetriedOnUnscaledTime) {
    const std::string path = "/images/pets/stuck.png";
    server.AddFailure("GET", path, Failure::Stall(600000, 20));
    engine::Time::SetTimeScale(0.0f); // the game is paused: a dead transfer must still be noticed
    Outcome outcome;
    Download(Url(path), outcome);
    ASSERT_TRUE(RunUntil([&] { return outcome.completions > 0; }, 200, 0.5));

    EXPECT_EQ(outcome.completions, 1);
    EXPECT_EQ(outcome.request, nullptr);
    EXPECT_EQ(outcome.retries, (std::vector<int>{3, 3, 3}));
    EXPECT_EQ(RequestsTo(path), 4u);
    // Four attempts of 20 s without progress each. Each attempt also spends a few 0.5 s ticks before its
    // first bytes arrive, more of them when the machine is busy, so the upper bound leaves room for that.
    EXPECT_GE(engine::Time::GetUnscaledTime(), 80.0f);
    EXPECT_LT(engine::Time::GetUnscaledTime(), 100.0f);
    EXPECT_EQ(app.Logs().CountContaining("Request Result : InProgress"), 4);
    EXPECT_TRUE(app.Logs().ContainsExact("[File Downloader] - Failed to download " + Url(path)));
    ASSERT_FALSE(outcome.progress.empty()); // the first bytes did arrive
    EXPECT_GT(outcome.progress.front(), 0.0f);
    EXPECT_LT(outcome.progress.front(), 1.0f);

    Tick(0.5);
    EXPECT_EQ(http->ActiveCount(), 0u); // no stalled connection is left open
}

TEST_F(FileDownloaderTest, ATransferThatKeepsMovingNeverStallsHoweverLongItTakes) {
    // The server holds the reply back for a second, sends its first bytes, then holds back the rest for
    // another second; the app's clock leaps 15 s in each pause, 30 s in all against a 20 s limit.
    const std::string path = "/images/pets/slow.png";
    Failure slow = Failure::Stall(1000, 20);
    slow.delayMs = 1000;
    server.AddFailure("GET", path, slow);
    Outcome outcome;
    Download(Url(path), outcome, 20.0f, true, 0);
    ASSERT_TRUE(RunUntil([&] { return RequestsTo(path) > 0; }, 2, 0.0005));
    Tick(15);
    ASSERT_TRUE(RunUntil([&] { return !outcome.progress.empty() || outcome.completions > 0; }, 4, 0.0005));
    Tick(15);
    ASSERT_TRUE(RunUntil([&] { return outcome.completions > 0; }, 4, 0.0005));

    EXPECT_GT(engine::Time::GetUnscaledTime(), 30.0f);
    ASSERT_TRUE(outcome.request);
    EXPECT_TRUE(outcome.request->IsSuccess()) << outcome.request->Error();
    EXPECT_TRUE(outcome.retries.empty());
}

TEST_F(FileDownloaderTest, FailedAttemptsAreLoggedAndRetriedUntilOneSucceedsOrNoneAreLeft) {
    const std::string flaky = "/images/pets/flaky.png";
    server.AddFailure("GET", flaky, Failure::Of(Failure::Kind::Close).Times(2));
    Outcome recovered;
    Download(Url(flaky), recovered);
    ASSERT_TRUE(RunUntil([&] { return recovered.completions > 0; }, 10));
    ASSERT_TRUE(recovered.request);
    EXPECT_TRUE(recovered.request->IsSuccess());
    EXPECT_EQ(recovered.retries, (std::vector<int>{3, 3}));
    EXPECT_EQ(RequestsTo(flaky), 3u);
    EXPECT_EQ(app.Logs().CountContaining("Request Result : ConnectionError"), 2);
    EXPECT_FALSE(app.Logs().Contains("[File Downloader] - Failed to download"));

    const std::string missing = "/nothing-here.png";
    Outcome failed;
    Download(Url(missing), failed, 20.0f, true, 1);
    ASSERT_TRUE(RunUntil([&] { return failed.completions > 0; }, 10));
    EXPECT_EQ(failed.request, nullptr);
    EXPECT_EQ(failed.retries, std::vector<int>{1});
    EXPECT_EQ(RequestsTo(missing), 2u);
    EXPECT_EQ(app.Logs().CountContaining("Request Result : ProtocolError"), 2);
    EXPECT_TRUE(app.Logs().ContainsExact("Message : HTTP 404 Not Found"));
    EXPECT_TRUE(app.Logs().ContainsExact("[File Downloader] - Failed to download " + Url(missing)));
}

TEST_F(FileDownloaderTest, NothingIsFetchedForAnEmptyUrlOrWhileOffline) {
    Outcome empty;
    Download("", empty);
    EXPECT_EQ(empty.completions, 1);
    EXPECT_EQ(empty.request, nullptr);

    engine::net::ReachabilitySettings settings;
    settings.url = "http://127.0.0.1:1/"; // nothing listens there
    engine::net::Reachability reachability(app.GetApp(), *http, settings);
    ASSERT_TRUE(
        RunUntil([&] { return reachability.Status() == engine::net::ReachabilityStatus::Offline; }, 10));
    Outcome offline;
    Download(Url("/images/pets/ant.png"), offline);
    EXPECT_EQ(offline.completions, 1);
    EXPECT_EQ(offline.request, nullptr);

    EXPECT_TRUE(server.Requests().empty());
    EXPECT_FALSE(app.Logs().Contains("[File Downloader]")); // only a failure after the retries is logged
}

TEST_F(FileDownloaderTest, TheFirstAttemptWaitsTheDelay) {
    const std::string path = "/images/pets/ant.png";
    Outcome outcome;
    Download(Url(path), outcome, 20.0f, true, 3, 2.0f);
    RunUntil([] { return false; }, 1.5);
    EXPECT_EQ(RequestsTo(path), 0u);
    ASSERT_TRUE(RunUntil([&] { return outcome.completions > 0; }, 10));
    EXPECT_TRUE(outcome.request && outcome.request->IsSuccess());
    EXPECT_EQ(RequestsTo(path), 1u);
}

TEST_F(FileDownloaderTest, StoppingTheRoutineCancelsItsTransfer) {
    const std::string path = "/images/pets/stuck.png";
    server.AddFailure("GET", path, Failure::Stall(600000, 20));
    Outcome outcome;
    engine::RoutineHandle handle = Download(Url(path), outcome);
    ASSERT_TRUE(RunUntil([&] { return !outcome.progress.empty(); }, 10));
    EXPECT_EQ(http->ActiveCount(), 1u);
    FrameEventRunner::Instance()->StopRoutine(handle);
    Tick(1.0 / 60.0);
    EXPECT_EQ(http->ActiveCount(), 0u);
    RunUntil([] { return false; }, 30, 0.5);
    EXPECT_EQ(outcome.completions, 0);
    EXPECT_EQ(RequestsTo(path), 1u);
}

} // namespace
