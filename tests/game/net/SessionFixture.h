/*
 * Builds an isolated client session for each test and puts the process-wide state back afterwards.
 * SetUp points the data folder, preferences, device id, key store and URL opener at test doubles,
 * then StartSession creates the storage, holder, players and network facade and registers them
 * under the name "default". A test can call StartSession again to imitate a restart, because the
 * files and the key store outlive it while the session objects are rebuilt. Await and Settle run
 * the app while a test waits.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "engine/net/NetFixture.h"
#include "engine/os/Clock.h"
#include "engine/os/DeepLinks.h"
#include "engine/os/DeviceId.h"
#include "engine/os/KeyStore.h"
#include "engine/os/MemoryKeyStore.h"
#include "engine/os/OpenUrl.h"
#include "engine/os/Paths.h"
#include "engine/os/Preferences.h"
#include "framework/core/PersistentStorage.h"
#include "framework/core/SerializerReader.h"
#include "framework/core/SerializerWriter.h"
#include "framework/core/ServiceLocator.h"
#include "game/net/EnergySystemInitializer.h"
#include "game/net/IGameDataHolder.h"
#include "game/net/NetworkManager.h"
#include "game/net/PlayerManager.h"
#include "game/net/RequestSession.h"

namespace session_tests {

// The game data holder's interface as the session sees it; the real holder lives in the shop module.
class RecordingHolder : public game::net::IGameDataHolder {
public:
    void SetGameConfig(const game::net::GameConfigModel& model) override {
        ++configs;
        freezeCost = model.FreezeCost;
    }
    std::shared_ptr<game::net::EnergySystemInitializer> EnergySystemConfig() const override { return energy; }

    int configs = 0;
    // Starts at -1 so that a configured cost of 0 can be told from no configuration at all.
    int freezeCost = -1;
    std::shared_ptr<game::net::EnergySystemInitializer> energy;
};

// A stepped app with the HTTP client and the local server, a temporary data folder with its preferences,
// the in-memory key store, a JSON save storage, the session and the network facade pointed at the server.
class SessionFixture : public net_tests::NetFixture {
protected:
    static constexpr const char* kGameId = "game-test";

    void SetUp() override {
        NetFixture::SetUp();
        // mkdtemp replaces the X characters in place, so this has to be a writable array. The
        // unique name keeps tests from sharing saves.
        char pattern[] = "/tmp/menagerie-session-XXXXXX";
        _folder = ::mkdtemp(pattern);
        // The folder is redirected before the preferences are reloaded and deleted, so that
        // DeleteAll acts on the temporary ones.
        engine::os::Paths::SetDataDir(_folder + "/data");
        engine::os::Paths::EnsureDataDir();
        engine::os::Preferences::Reload();
        engine::os::Preferences::DeleteAll();
        // The unnamed stream closes at the end of this statement, so the text is on disk before
        // the path is handed to DeviceId.
        std::ofstream(_folder + "/machine-id") << "test-machine\n";
        engine::os::DeviceId::SetMachineIdFiles({_folder + "/machine-id"});
        keys = std::make_shared<engine::os::MemoryKeyStore>();
        engine::os::KeyStore::SetBackend(keys);
        engine::os::DeepLinks::Reset();
        // The handler captures this fixture, so TearDown has to remove it before the fixture is
        // destroyed.
        engine::os::OpenUrl::SetHandler([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
        // The server must expect the same game id that StartSession passes to Initialize, so it is
        // set before the session starts.
        server.SetState("/auth/game_id", kGameId);
        StartSession();
    }

    void TearDown() override {
        network.reset();
        framework::core::ServiceLocator::Clear();
        game::net::RequestSession::Set(nullptr);
        game::net::NetworkManager::SetAlertTextHandler(nullptr);
        engine::os::OpenUrl::SetHandler(nullptr);
        engine::os::DeepLinks::Reset();
        engine::os::DeviceId::Reset();
        engine::os::Clock::UseSystem();
        engine::os::Paths::SetDataDir("");
        // The overload with an error code does not throw on a file system error, so the base class
        // is still torn down after it.
        std::error_code error;
        std::filesystem::remove_all(_folder, error);
        NetFixture::TearDown();
    }

    // A fresh start of the app's session over the same data folder (a restart).
    void StartSession() {
        network.reset();
        framework::core::ServiceLocator::Clear();
        storage = std::make_shared<framework::core::PersistentStorage>(
            std::make_shared<framework::core::SerializerWriter>(framework::core::DataFormat::Json),
            std::make_shared<framework::core::SerializerReader>(framework::core::DataFormat::Json),
            SavePath());
        framework::core::ServiceLocator::Add<framework::core::IPersistentStorage>(storage, true, "default");
        holder = std::make_shared<RecordingHolder>();
        framework::core::ServiceLocator::Add<game::net::IGameDataHolder>(holder, true, "default");
        players = std::make_shared<game::net::PlayerManager>();
        // The manager is handed no storage, so the storage is registered before Load runs.
        players->Load();
        framework::core::ServiceLocator::Add<game::net::PlayerManager>(players, true, "default");
        network = std::make_shared<game::net::NetworkManager>();
        network->Initialize(server.BaseUrl(), server.BaseUrl(), "", kGameId, server.MaintenanceUrl());
        framework::core::ServiceLocator::Add<game::net::NetworkManager>(network, true, "default");
    }

    std::string SavePath() const { return _folder + "/data/Data"; }

    // Every saved file's text, joined: what a reader of the data folder would find.
    std::string SavedText() const {
        std::string all;
        // The iterator throws if the folder does not exist, so something must have been saved
        // first. The order of files is unspecified; search the joined text for fragments instead
        // of comparing it whole.
        for (auto& entry : std::filesystem::recursive_directory_iterator(SavePath())) {
            if (entry.is_regular_file()) {
                std::ifstream in(entry.path(), std::ios::binary);
                all += std::string(std::istreambuf_iterator<char>(in), {});
            }
        }
        return all;
    }

    // Result() rethrows the exception of a faulted task. A test that expects a failure therefore
    // waits with RunUntil and checks the task itself.
    template <class T> T Await(engine::Task<T>& task, double limitSeconds = 10.0) {
        EXPECT_TRUE(RunUntil([&] { return task.IsDone(); }, limitSeconds));
        return task.Result();
    }
    void Settle(double seconds = 1.0) {
        // The condition is never true, so the full time passes. This gives an unwanted request or
        // callback the chance to show up before a test asserts that there was none.
        RunUntil([] { return false; }, seconds);
    }

    std::shared_ptr<engine::os::MemoryKeyStore> keys;
    std::shared_ptr<framework::core::PersistentStorage> storage;
    std::shared_ptr<RecordingHolder> holder;
    std::shared_ptr<game::net::PlayerManager> players;
    std::shared_ptr<game::net::NetworkManager> network;
    std::vector<std::string> opened;

private:
    std::string _folder;
};

} // namespace session_tests
