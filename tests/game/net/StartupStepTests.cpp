/*
 * Checks the steps that bring the client up and the logout that takes it back to the start. A
 * network test builds a step with Step, changes its addresses if needed and passes it to Run,
 * which empties the registry except for the storage, runs the step and returns the facade it
 * registered. The downloader comes from a factory that SetUp installs and TearDown removes. The
 * remaining tests cover dependency order, the stored build information and the wiped session.
 */
#include <gtest/gtest.h>

#include "SessionFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/os/ScreenAwake.h"
#include "framework/core/ManifestInitializer.h"
#include "framework/core/PersistentStorageInitializer.h"
#include "framework/modules/dialogs/DialogManager.h"
#include "game/net/LogoutCommand.h"
#include "game/net/MaruvelInitializer.h"
#include "game/net/NetworkInitializer.h"
#include "game/net/VersionBuildConfig.h"

using namespace game::net;
using framework::core::ServiceLocator;
using session_tests::SessionFixture;

namespace {

// Remembers the address it is given and downloads nothing; the callback is never called. That is
// enough to see which URL the network step hands over.
class RecordingDownloader : public IImageDownloader {
public:
    void SetDownloadUrl(const std::string& url) override { _url = url; }
    const std::string& DownloadUrl() const override { return _url; }
    engine::RoutineHandle DownloadOrGetFromCache(const std::string&, const std::string&, Callback, bool, bool,
                                                 bool) override {
        return {};
    }

private:
    std::string _url;
};

class StartupStepTests : public SessionFixture {
protected:
    void SetUp() override {
        SessionFixture::SetUp();
        // The factory is static and would carry over into later tests, so TearDown sets it back to
        // null.
        NetworkInitializer::SetImageDownloaderFactory([] { return std::make_shared<RecordingDownloader>(); });
    }
    void TearDown() override {
        NetworkInitializer::SetImageDownloaderFactory(nullptr);
        // Registered scene callbacks can capture a test's local variables, as the logout test does
        // with its counter, so they must not outlive the test.
        engine::SceneManager::ClearRegistrations();
        SessionFixture::TearDown();
    }
    // Every address differs by port or host, so the value a getter returns shows both which set
    // was chosen and which member it came from. A swapped pair of addresses would fail the test.
    std::shared_ptr<NetworkInitializer> Step(bool production) {
        auto step = std::make_shared<NetworkInitializer>();
        step->gameId = "the-game";
        step->baseUrl = "http://127.0.0.1:1";
        step->sdkUrl = "http://127.0.0.1:2";
        step->socketUrl = "ws://127.0.0.1:3";
        step->maintenanceUrl = "http://127.0.0.1:4/maintenance";
        step->baseProdUrl = "https://game.example.com";
        step->sdkProUrl = "https://accounts.example.com";
        step->socketProdUrl = "wss://socket.example.com";
        step->maintenanceProdUrl = "https://status.example.com/maintenance";
        step->production = production;
        return step;
    }
    // Runs the step the way the loader does, with an empty registry but the storage.
    NetworkManager* Run(const std::shared_ptr<NetworkInitializer>& step) {
        // The base fixture has already registered its own players and facade. Clearing them
        // ensures that whatever is found afterwards was registered by the step.
        ServiceLocator::Clear();
        ServiceLocator::Add<framework::core::IPersistentStorage>(storage, true, "default");
        // Switched off first, so that a later reading of true can only come from the step.
        engine::os::ScreenAwake::SetNeverSleep(false);
        step->RunRoutine(step->Initialize());
        // A single app step has to be enough for the routine to finish, since Completed is checked
        // right after it.
        app.Step();
        EXPECT_TRUE(step->Completed());
        // The pointer does not own the facade. Don't use it after another Run, which clears the
        // registry again.
        return ServiceLocator::Get<NetworkManager>("default");
    }
};

} // namespace

TEST_F(StartupStepTests, TheNetworkStepRegistersSessionFacadeAndDownloaderWithTheChosenAddresses) {
    EXPECT_EQ(Step(false)->DependenciesType(),
              std::vector<engine::Type>{engine::Type::Of<framework::core::PersistentStorageInitializer>()});
    for (bool production : {false, true}) {
        // Names the address set in failure messages, as both passes share the same assertions.
        SCOPED_TRACE(production ? "production" : "development");
        auto* facade = Run(Step(production));
        ASSERT_TRUE(facade);
        EXPECT_TRUE(engine::os::ScreenAwake::IsNeverSleep());
        EXPECT_TRUE(ServiceLocator::Get<PlayerManager>("default"));
        EXPECT_EQ(facade->GameId(), "the-game");
        EXPECT_EQ(facade->GameplayUrl(), production ? "https://game.example.com" : "http://127.0.0.1:1");
        EXPECT_EQ(facade->SdkUrl(), production ? "https://accounts.example.com" : "http://127.0.0.1:2");
        EXPECT_EQ(facade->SocketUrl(), production ? "wss://socket.example.com" : "ws://127.0.0.1:3");
        EXPECT_EQ(facade->MaintenanceUrl(),
                  production ? "https://status.example.com/maintenance" : "http://127.0.0.1:4/maintenance");
        auto* downloader = ServiceLocator::Get<IImageDownloader>("default");
        ASSERT_TRUE(downloader);
        // The downloader has to receive the gameplay address, not the SDK one.
        EXPECT_EQ(downloader->DownloadUrl(), facade->GameplayUrl());
    }
}

// A refused address becomes an empty string and is logged, but the step still completes and the
// other addresses of the set are kept. In the first part only the game server is refused; the SDK
// and maintenance addresses use plain http on loopback and pass, even in production.
TEST_F(StartupStepTests, BothAddressSetsRefuseServersThatAreNotHttpsExceptOnLoopback) {
    auto step = Step(true);
    step->baseProdUrl = "http://game.example.com";
    step->sdkProUrl = "http://127.0.0.1:9000";
    step->maintenanceProdUrl = "http://localhost:9000/maintenance";
    auto* facade = Run(step);
    ASSERT_TRUE(facade);
    EXPECT_EQ(facade->GameplayUrl(), "");
    EXPECT_TRUE(app.Logs().Contains("must use https"));
    EXPECT_EQ(facade->SdkUrl(), "http://127.0.0.1:9000");
    EXPECT_EQ(facade->MaintenanceUrl(), "http://localhost:9000/maintenance");

    // The development set follows the same rule.
    app.Logs().Clear();
    auto development = Step(false);
    development->baseUrl = "http://dev.example.com";
    development->sdkUrl = "https://dev.example.com";
    auto* dev = Run(development);
    EXPECT_EQ(dev->GameplayUrl(), "");
    EXPECT_EQ(dev->SdkUrl(), "https://dev.example.com");
    EXPECT_TRUE(app.Logs().Contains("The development game server URL must use https"));

    for (const char* url :
         {"https://a.example", "http://127.0.0.1:5", "http://[::1]:5", "http://localhost"}) {
        EXPECT_TRUE(NetworkInitializer::IsSecureServerUrl(url)) << url;
    }
    // The last entry starts with the loopback address but names another host, so comparing only
    // the beginning of the host would wrongly accept it.
    for (const char* url :
         {"http://a.example", "ftp://a.example", "not a url", "http://127.0.0.1.example.com"}) {
        EXPECT_FALSE(NetworkInitializer::IsSecureServerUrl(url)) << url;
    }
}

TEST_F(StartupStepTests, TheJoinStepWaitsForStorageManifestActorsAndSound) {
    MaruvelInitializer join;
    auto types = join.DependenciesType();
    ASSERT_EQ(types.size(), 4u);
    EXPECT_EQ(types[0], engine::Type::Of<framework::core::PersistentStorageInitializer>());
    EXPECT_EQ(types[1], engine::Type::Of<framework::core::ManifestInitializer>());
    // The last two types are compared by name, which needs no declaration of the actor and sound
    // initializers here.
    EXPECT_EQ(types[2].FullName(), "framework::modules::actor::ActorManagerInitializer");
    EXPECT_EQ(types[3].FullName(), "framework::modules::sound::SoundInitializer");
}

TEST_F(StartupStepTests, VersionBuildConfigWritesTheBuildAndSwitchesHintsOnOnce) {
    auto* config = engine::GameObject::Create("Version")->AddComponent<VersionBuildConfig>();
    // The fields are filled in after the component is added and before the app steps, so the
    // component must read them during the step and not on creation.
    config->_versionCode = 12;
    config->_versionDisplay = "1.2";
    config->_androidStore = "https://store.example.com/app";
    config->_iosStore = "https://apps.example.com/app";
    app.Step();
    using engine::os::Preferences;
    EXPECT_EQ(Preferences::GetInt("VERSION_CODE"), 12);
    EXPECT_EQ(Preferences::GetString("VERSION_CODE_DISPLAY"), "1.2");
    EXPECT_EQ(Preferences::GetString("ANDROID_STORE"), "https://store.example.com/app");
    EXPECT_EQ(Preferences::GetString("IOS_STORE"), "https://apps.example.com/app");
    EXPECT_EQ(Preferences::GetInt("setting_type_hint"), 1);

    Preferences::SetInt("setting_type_hint", 0); // the player switched hints off
    // A second component over the same preferences stands for the next launch. The stored 0 has to
    // survive, so an existing 0 must be told apart from a missing key.
    engine::GameObject::Create("Version again")->AddComponent<VersionBuildConfig>();
    app.Step();
    EXPECT_EQ(Preferences::GetInt("setting_type_hint"), 0);
}

TEST_F(StartupStepTests, LogoutWipesTheStoredSessionAndRestartsFromTheStartScene) {
    int loads = 0;
    engine::SceneManager::Register("Loading", [&] { ++loads; });
    players->Player()->accessToken = "token";
    players->Player()->playerName = "Someone";
    // Saving matters here: if the values lived only in memory, their absence after the restart
    // would not prove that logout erased the stored copy.
    players->Save();
    using framework::modules::dialogs::DialogManager;
    // The id is noted because logout replaces the manager; a pointer comparison could be fooled by
    // a reused address.
    uint64_t dialogsBefore = DialogManager::Instance()->InstanceId();

    LogoutCommand().ProcessLogout();
    // The player manager is gone as soon as ProcessLogout returns, whereas the scene load is
    // checked only after the app has stepped.
    EXPECT_FALSE(ServiceLocator::Get<PlayerManager>("default"));
    app.Step();
    EXPECT_EQ(loads, 1);
    // Purged, not shut down: the next start-up gets a fresh dialog manager.
    ASSERT_NE(DialogManager::Instance(), nullptr);
    EXPECT_NE(DialogManager::Instance()->InstanceId(), dialogsBefore);

    // Loads the players again from the same folder, so both values must be absent on disk too.
    StartSession();
    EXPECT_FALSE(players->Player()->accessToken);
    EXPECT_FALSE(players->Player()->playerName);
}
