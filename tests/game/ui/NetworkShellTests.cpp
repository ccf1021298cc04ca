/*
 * Runs the image downloader and the network watcher over real HTTP against a local server, while a
 * stepped app supplies the frames. Tests shape the outcome by adding failures to the server and
 * clearing them, then wait through the fixture's RunUntil, which lets network traffic and frames
 * advance together. Each test has its own temporary data folder, so files cached by one are not
 * found by the next. The watcher's fixture adds a connection probe and three scenes on top of
 * this.
 */
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "LocalServer.h"
#include "engine/core/SceneManager.h"
#include "engine/net/HttpClient.h"
#include "engine/net/Reachability.h"
#include "engine/os/Paths.h"
#include "engine/os/Preferences.h"
#include "framework/core/LocalFileCacheManager.h"
#include "framework/core/ServiceLocator.h"
#include "game/ui/BlockChainImageDownloader.h"
#include "game/ui/NetworkCheck.h"
#include "game/ui/SharedServicesPrefab.h"
#include "game/ui/ViewManager.h"
#include "game/ui/ViewManagerPrefab.h"
#include "support/TestApp.h"

namespace shell_tests {
namespace {

using engine::world::Texture;
using framework::core::ServiceLocator;
using game::ui::BlockChainImageDownloader;
using localserver::Failure;

// A stepped app with an HTTP client, the local server and a temporary data folder.
class NetShellTest : public ::testing::Test {
protected:
    // The order matters: preferences are reloaded once the data path points at the temporary
    // folder, and the HTTP client needs the app to exist. A failed assertion here makes the test
    // framework skip the test body.
    void SetUp() override {
        ASSERT_TRUE(server.LoadScenarioFile(localserver::LocalServer::DefaultScenarioPath()));
        ASSERT_GT(server.Start(), 0);
        // A writable array, because mkdtemp replaces the X characters in place. The result points
        // into this array and is copied into the string before the array goes away.
        char pattern[] = "/tmp/menagerie-netshell-XXXXXX";
        folder = ::mkdtemp(pattern);
        engine::os::Paths::SetDataDir(folder);
        engine::os::Preferences::Reload();
        app = std::make_unique<testing_support::TestApp>();
        http = std::make_unique<engine::net::HttpClient>(app->GetApp());
    }
    void TearDown() override {
        // Taken down in reverse order of creation: the probe uses the client and the app, and the
        // client was given the app. The server stops once nobody is left to call it.
        reachability.reset();
        http.reset();
        app.reset();
        ServiceLocator::Clear();
        server.Stop();
        engine::os::Paths::SetDataDir("");
        std::filesystem::remove_all(folder);
    }
    bool RunUntil(const std::function<bool()>& condition, double limitSeconds = 10) {
        return app->RunUntil(
            [&] {
                // Frames can be stepped faster than the server answers, so each check first gives
                // the client a short wait for traffic. Without it the limit could run out before a
                // reply arrives.
                http->WaitForActivity(0.002);
                return condition();
            },
            limitSeconds);
    }
    size_t ImageRequests() const {
        size_t n = 0;
        for (const auto& r : server.Requests()) {
            // rfind with position 0 can match at the very start alone, so this tests for the
            // prefix.
            n += r.path.rfind("/images/", 0) == 0 ? 1 : 0;
        }
        return n;
    }

    // Members are destroyed in reverse order, so the probe goes first and the server last, as in
    // TearDown.
    localserver::LocalServer server;
    std::string folder;
    std::unique_ptr<testing_support::TestApp> app;
    std::unique_ptr<engine::net::HttpClient> http;
    std::unique_ptr<engine::net::Reachability> reachability;
};

// Records what a download delivers. The callback keeps a pointer to this object, so it has to stay
// in place until the download is over.
struct Received {
    int calls = 0;
    std::string url;
    std::shared_ptr<Texture> texture;
    game::net::IImageDownloader::Callback Callback() {
        return [this](const std::string& imageUrl, std::shared_ptr<Texture> t) {
            ++calls;
            url = imageUrl;
            texture = std::move(t);
        };
    }
};

TEST_F(NetShellTest, OnlyASchemePrefixMarksAFullAddress) {
    BlockChainImageDownloader downloader;
    downloader.SetDownloadUrl("https://game.example");
    struct Case {
        std::string path, url;
    };
    // "http" inside a query or a file name does not make a full address; a scheme at the start
    // does, in upper case too, and such an address is returned unchanged.
    for (const Case& c : std::vector<Case>{
             {"/images/cat.png", "https://game.example/images/cat.png"},
             {"/images/cat.png?from=http", "https://game.example/images/cat.png?from=http"},
             {"/images/https_cat.png", "https://game.example/images/https_cat.png"},
             {"http://cdn.example/cat.png", "http://cdn.example/cat.png"},
             {"HTTPS://cdn.example/cat.png", "HTTPS://cdn.example/cat.png"},
         }) {
        EXPECT_EQ(downloader.ResolveUrl(c.path), c.url) << c.path;
    }
    Received received;
    // An empty path is refused with an exception, and the callback is not called.
    EXPECT_THROW(downloader.DownloadOrGetFromCache("cat", "", received.Callback(), true, false, false),
                 std::invalid_argument);
    EXPECT_EQ(received.calls, 0);
}

TEST_F(NetShellTest, AnImageIsDownloadedOnceThenServedFromTheCache) {
    BlockChainImageDownloader downloader;
    downloader.SetDownloadUrl(server.BaseUrl());
    Received first;
    // A relative path that holds "http" still goes to the game server.
    auto handle = downloader.DownloadOrGetFromCache("Tabby Cat", "/images/tabby.png?via=http",
                                                    first.Callback(), true, false, false);
    // A running handle shows that the image was not served from a cache.
    EXPECT_TRUE(handle.IsRunning());
    ASSERT_TRUE(RunUntil([&] { return first.calls == 1; }));
    EXPECT_EQ(first.url, "/images/tabby.png?via=http");
    ASSERT_NE(first.texture, nullptr);
    EXPECT_EQ(first.texture->Width(), 32);
    ASSERT_EQ(ImageRequests(), 1u);
    // Compares the whole request target, so the query has to reach the server as well.
    EXPECT_EQ(server.Requests().back().target, "/images/tabby.png?via=http");

    Received second;
    // Same name, different path: the cache goes by the name, so the first texture comes back and
    // the new path is not requested. The callback still reports the path that was asked for.
    auto none = downloader.DownloadOrGetFromCache("Tabby Cat", "/images/other.png", second.Callback(), true,
                                                  false, false);
    EXPECT_FALSE(none.IsRunning());
    EXPECT_EQ(second.calls, 1); // at once, from memory
    EXPECT_EQ(second.texture, first.texture);
    EXPECT_EQ(second.url, "/images/other.png");

    // forceNew goes to the network again.
    Received forced;
    // The handle is dropped and the download still completes, so a caller need not keep it.
    downloader.DownloadOrGetFromCache("Tabby Cat", "/images/tabby2.png", forced.Callback(), true, false,
                                      true);
    ASSERT_TRUE(RunUntil([&] { return forced.calls == 1; }));
    EXPECT_EQ(ImageRequests(), 2u);
    // Kept in memory only.
    EXPECT_TRUE(!std::filesystem::exists(folder + "/FileCache") ||
                std::filesystem::is_empty(folder + "/FileCache"));
}

TEST_F(NetShellTest, AServerSentNameIsStoredInsideTheCacheFolder) {
    BlockChainImageDownloader downloader;
    downloader.SetDownloadUrl(server.BaseUrl());
    Received received;
    // Followed literally from the cache folder, this name would lead out of the data folder. The
    // scan below would then find no file, and the count of one would fail.
    downloader.DownloadOrGetFromCache("../../Evil/Pet", "/images/evil.png", received.Callback(), true, true,
                                      false);
    ASSERT_TRUE(RunUntil([&] { return received.calls == 1; }));
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && entry.path().extension() == ".png") {
            files.push_back(std::filesystem::relative(entry.path(), folder).string());
        }
    }
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(files[0].rfind("FileCache/", 0), 0u) << files[0];
    // "FileCache/" is 10 characters long, so the search for another slash starts right behind it.
    EXPECT_EQ(files[0].find('/', 10), std::string::npos) << files[0]; // no sub-folder either
}

TEST_F(NetShellTest, AFailedDownloadCallsBackWithNothingAndCachesNothing) {
    server.AddFailure("GET", "/images/*", Failure::Of(Failure::Kind::ServerError));
    BlockChainImageDownloader downloader;
    downloader.SetDownloadUrl(server.BaseUrl());
    Received received;
    downloader.DownloadOrGetFromCache("Ghost", "/images/ghost.png", received.Callback(), true, false, false);
    ASSERT_TRUE(RunUntil([&] { return received.calls == 1; }, 30));
    // Failure arrives as a normal callback with a null texture, so receivers have to check for it.
    EXPECT_EQ(received.texture, nullptr);
    EXPECT_EQ(ImageRequests(), 1u); // one attempt: the game data holder owns the retries
    // The failure leaves no entry behind that a later request for this name could mistake for an
    // image.
    EXPECT_EQ(framework::core::LocalFileCacheManager::GetCacheTextureSync("Ghost"), nullptr);
}

// The network watcher over a real reachability probe of the local server.
class NetworkCheckTest : public NetShellTest {
protected:
    void SetUp() override {
        NetShellTest::SetUp();
        engine::net::ReachabilitySettings settings;
        settings.url = server.MaintenanceUrl();
        // Probing every second lets a change on the server show up within the five-second waits of
        // the tests.
        settings.verifiedIntervalSeconds = 1;
        settings.unverifiedIntervalSeconds = 1;
        settings.timeoutSeconds = 1;
        reachability = std::make_unique<engine::net::Reachability>(app->GetApp(), *http, settings);
        // The watcher is created when "Loading" is loaded, so the pointer is null until then. The
        // probe already exists at that point.
        engine::SceneManager::Register(
            "Loading", [this] { watcher = game::ui::SharedServicesPrefab::BuildNetworkCheck(); });
        engine::SceneManager::Register("MainMenu", [] { game::ui::ViewManagerPrefab::Build(); });
        engine::SceneManager::Register("Gameplay", [] { game::ui::ViewManagerPrefab::Build(); });
        // Records each scene load from here on, "Loading" included, so the tests clear the list
        // before the part they check.
        engine::SceneManager::SceneLoaded().Subscribe(
            [this](const std::string& name) { loads.push_back(name); });
        app->LoadScene("Loading");
        // Tests begin online: the probe has to succeed first, and one more frame lets the watcher
        // take note of it.
        ASSERT_TRUE(RunUntil([&] { return reachability->IsVerified(); }));
        app->Step();
    }
    void TearDown() override {
        engine::SceneManager::ClearRegistrations();
        NetShellTest::TearDown();
    }
    bool PanelShown() const { return watcher->NetworkAlertPanel()->ActiveSelf(); }
    // Closes the connection on the probe's path while the server keeps running, so clearing the
    // failures is enough to come back online.
    void GoOffline() { server.AddFailure("GET", "/maintenance", Failure::Of(Failure::Kind::Close)); }

    game::ui::NetworkCheck* watcher = nullptr;
    std::vector<std::string> loads;
};

TEST_F(NetworkCheckTest, LosingTheConnectionInAGameSceneBlocksInputUntilTheMenuRestarts) {
    EXPECT_EQ(ServiceLocator::Get<game::ui::NetworkCheck>("default"), watcher);
    EXPECT_TRUE(watcher->IsConneted());
    app->LoadScene("Gameplay");
    // Forgets the loads made so far, so that the restart has to be the one entry left.
    loads.clear();
    GoOffline();
    ASSERT_TRUE(RunUntil([&] { return PanelShown(); }, 5));
    EXPECT_FALSE(watcher->IsConneted());
    EXPECT_TRUE(game::ui::ViewManager::Instance()->IsPendingShowView());

    server.ClearFailures();
    ASSERT_TRUE(RunUntil([&] { return !loads.empty(); }, 5));
    EXPECT_EQ(loads, std::vector<std::string>{"MainMenu"});
    EXPECT_FALSE(PanelShown());
    // The instance is asked for anew, because "MainMenu" builds its own view manager.
    EXPECT_FALSE(game::ui::ViewManager::Instance()->IsPendingShowView());
}

TEST_F(NetworkCheckTest, InTheLoadingSceneAReturningConnectionLeavesThePanelUp) {
    GoOffline();
    ASSERT_TRUE(RunUntil([&] { return PanelShown(); }, 5));
    server.ClearFailures();
    ASSERT_TRUE(RunUntil([&] { return reachability->IsVerified(); }, 5));
    // The probe is already verified; the extra frames give the watcher time to react, and it has
    // to leave the panel up.
    app->Step(5);
    EXPECT_TRUE(PanelShown());
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Loading");

    // Asking again while connected outside "Loading" restarts the menu.
    app->LoadScene("Gameplay");
    EXPECT_TRUE(PanelShown()); // it survives scene loads
    loads.clear();
    // The connection is already back, so no change is left to trigger the restart; it has to come
    // from this call.
    watcher->ReCheckNetwork();
    app->Step();
    EXPECT_EQ(loads, std::vector<std::string>{"MainMenu"});
}

} // namespace
} // namespace shell_tests
