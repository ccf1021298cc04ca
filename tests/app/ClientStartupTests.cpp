/*
 * Runs the whole client inside the test process, headless and for a few frames, and then checks
 * what start-up left behind. Each test parses a command line that points the data folder at a
 * temporary one, passes it to RunClient, and reads the result from the exit code, the captured
 * log, the service registrations or the files on disk. Those registrations and the data folder
 * setting outlive a run, so tests that look at services clear them first, and every test resets
 * the folder at its end.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include "app/ClientApp.h"
#include "app/CommandLine.h"
#include "engine/data/AssetDatabase.h"
#include "engine/os/DataFolderLock.h"
#include "engine/os/DeepLinks.h"
#include "engine/os/File.h"
#include "engine/os/FileKeyStore.h"
#include "engine/os/Paths.h"
#include "framework/core/IAlarmManager.h"
#include "framework/core/IEventMessenger.h"
#include "framework/core/IManifest.h"
#include "framework/core/IVirtualItemDatabase.h"
#include "framework/core/PersistentStorageInitializer.h"
#include "framework/core/ServiceLocator.h"
#include "framework/core/StorageTestSupport.h"
#include "framework/modules/dialogs/IDialogManager.h"
#include "framework/modules/sound/ISoundManager.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"
#include "support/TestApp.h"

using namespace framework::core;

namespace {

TEST(ClientStartupTest, HeadlessRunRunsTheCoreStepsWithTheStorageUnderTheDataDir) {
    storage_tests::TempFolder folder;
    // An earlier run under DIR/Data left "alice" as the last profile, in the configured format.
    ASSERT_TRUE(engine::data::AssetDatabase::Shared().LoadContent().Ok());
    // The folder name and format come from the shipped asset, so the seeded file is written just
    // as the client will read it.
    auto storageStep = engine::data::AssetDatabase::Shared().Get<PersistentStorageInitializer>(
        "PersistentStorageInitializer");
    ASSERT_NE(storageStep, nullptr);
    ASSERT_EQ(storageStep->dataSaveFolderName, "Data");
    // The storage is a temporary that ends with this statement, so the run below can learn the
    // name only from disk.
    PersistentStorage(std::make_shared<SerializerWriter>(storageStep->dataFormat),
                      std::make_shared<SerializerReader>(storageStep->dataFormat), folder / "Data")
        .SetLastLoadedProfileName("alice");

    // Services registered by an earlier test in this process could otherwise satisfy the lookups
    // below.
    ServiceLocator::Clear();
    testing_support::LogCapture logs;
    app::CommandLine options;
    std::string error;
    ASSERT_TRUE(app::CommandLine::Parse({"--headless", "--frames", "5", "--data-dir", folder.Path()}, options,
                                        error));
    EXPECT_EQ(app::RunClient(options), 0);

    // The cast gives null for another implementation as well as for a missing one, so the
    // assertion must come before any use.
    auto* storage = dynamic_cast<PersistentStorage*>(ServiceLocator::Get<IPersistentStorage>("default"));
    ASSERT_NE(storage, nullptr);
    EXPECT_EQ(storage->SavePath(), folder / "Data");
    // The name can only match if the run opened the seeded folder and decoded its format.
    EXPECT_EQ(storage->ProfileData()->ProfileName(), "alice");
    auto* manifest = ServiceLocator::Get<IManifest>("default");
    ASSERT_NE(manifest, nullptr);
    EXPECT_NE(manifest->GetTable<IVirtualItemDatabase>(), nullptr);
    EXPECT_NE(ServiceLocator::Get<IEventMessenger>("default"), nullptr);
    EXPECT_NE(ServiceLocator::Get<IAlarmManager>("default"), nullptr);
    EXPECT_TRUE(logs.ContainsExact("Scene loaded: Loading"));
    for (const char* line :
         {"RemoteConfigInitializer - Start", "RemoteConfigInitializer - End",
          "RemoteForcedUpdateInitializer - Start", "RemoteForcedUpdateInitializer - End"}) {
        EXPECT_TRUE(logs.ContainsExact(line)) << line;
    }
    EXPECT_EQ(logs.Count(engine::LogLevel::Error), 0);

    ServiceLocator::Clear();
    // Later tests in this process would otherwise keep resolving paths under this test's folder.
    engine::os::Paths::SetDataDir("");
}

TEST(ClientStartupTest, TheJoinStepCompletesAfterTheDialogAndSoundSteps) {
    storage_tests::TempFolder folder;
    ServiceLocator::Clear();
    testing_support::LogCapture logs;
    app::CommandLine options;
    std::string error;
    ASSERT_TRUE(app::CommandLine::Parse({"--headless", "--frames", "10", "--data-dir", folder.Path()},
                                        options, error));
    EXPECT_EQ(app::RunClient(options), 0);

    // Both managers were components of the run, gone with its end; their registrations stay.
    EXPECT_TRUE(ServiceLocator::Has<framework::modules::dialogs::IDialogManager>("default"));
    EXPECT_TRUE(ServiceLocator::Has<framework::modules::sound::ISoundManager>("default"));
    // -1 means the line was not seen. With sound at entry 12 and join at 15 the order holds; a
    // missing join stays -1 and fails against 12. A missing sound line must stop the test first,
    // since any join index would beat -1.
    int soundLine = -1, joinLine = -1;
    auto entries = logs.Entries();
    for (size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].message == "[Startup] The sound step completed") {
            soundLine = static_cast<int>(i);
        } else if (entries[i].message == "[Startup] The join step completed") {
            joinLine = static_cast<int>(i);
        }
    }
    ASSERT_GE(soundLine, 0);
    EXPECT_GT(joinLine, soundLine);
    // Every shipped module asset has a registered type, and the sound step found its table.
    EXPECT_FALSE(logs.Contains("Asset skipped"));
    EXPECT_FALSE(logs.Contains("holds no sound table"));
    EXPECT_EQ(logs.Count(engine::LogLevel::Error), 0);
    ServiceLocator::Clear();
    engine::os::Paths::SetDataDir("");
}

TEST(ClientStartupTest, ASecondClientOnTheSameDataFolderStopsOrHandsOverItsLink) {
    TempFolder folder;
    engine::os::DataFolderLock running; // the client already running on this folder
    // Held until the test ends, so all three runs below find the folder taken.
    ASSERT_TRUE(running.Acquire(folder.Path()));
    app::CommandLine options;
    std::string error;
    ASSERT_TRUE(app::CommandLine::Parse({"--headless", "--frames", "1", "--data-dir", folder.Path()}, options,
                                        error));
    {
        testing_support::LogCapture logs;
        EXPECT_NE(app::RunClient(options), 0);
        // The lock's holder is this test, so the process id reported is its own.
        EXPECT_TRUE(logs.Contains("process " + std::to_string(::getpid()) +
                                  ") is already running on the data folder " + folder.Path()));
    }
    // With a link it goes to the running client, which takes it; without a listener it is not lost silently.
    options.deeplink = "https://game.test/login?token=x";
    {
        testing_support::LogCapture logs;
        EXPECT_NE(app::RunClient(options), 0);
        EXPECT_TRUE(logs.Contains("did not take the deep link"));
    }
    {
        testing_support::TestApp runningApp; // whose main thread receives the forwarded link
        // The socket must lie in the folder named by --data-dir and be listening before the second
        // client starts.
        ASSERT_TRUE(engine::os::DeepLinks::StartListening(folder / engine::os::DeepLinks::SocketFileName));
        // The folder is still locked, yet the exit code is now zero: a link handed over counts as
        // success.
        EXPECT_EQ(app::RunClient(options), 0);
        engine::os::DeepLinks::StopListening();
        // The link reaches the pending slot on the main thread, so one step has to run before it
        // is taken.
        runningApp.Step();
        EXPECT_EQ(engine::os::DeepLinks::TakePending(), "https://game.test/login?token=x");
    }
    engine::os::Paths::SetDataDir("");
}

TEST(ClientStartupTest, StartUpRemovesWhatInterruptedWritesLeftInTheDataFolder) {
    TempFolder folder;
    ASSERT_TRUE(engine::os::File::CreateDirectories(folder / "Data/Profile/alice"));
    // The name has to keep the form of a real temporary copy, or the clean-up would pass it by.
    std::string leftover = folder / "Data/Profile/alice/.alice.dat.tmp-999999-4";
    ASSERT_TRUE(engine::os::File::WriteAtomic(leftover, std::string_view("sealed old token")));
    // A key write killed between writing its copy and renaming it.
    std::string keyCopy =
        engine::os::FileKeyStore(folder / engine::os::FileKeyStore::FolderName).PathOf("session") +
        ".tmp-999999-0";
    // The key store above only worked out a path, so the folder is made here before the write.
    ASSERT_TRUE(engine::os::File::CreateDirectories(engine::os::Paths::ParentDir(keyCopy)));
    ASSERT_TRUE(engine::os::File::WriteAtomic(keyCopy, std::string_view("a sealing key")));
    ServiceLocator::Clear();
    app::CommandLine options;
    std::string error;
    ASSERT_TRUE(app::CommandLine::Parse({"--headless", "--frames", "1", "--data-dir", folder.Path()}, options,
                                        error));
    EXPECT_EQ(app::RunClient(options), 0);
    EXPECT_FALSE(engine::os::File::Exists(leftover));
    EXPECT_FALSE(engine::os::File::Exists(keyCopy));
    // The lock went with the client: the next launch starts.
    engine::os::DataFolderLock next;
    // Acquiring fails while another holder has the folder, so success shows that the finished run
    // let go.
    EXPECT_TRUE(next.Acquire(folder.Path()));
    ServiceLocator::Clear();
    engine::os::Paths::SetDataDir("");
}

} // namespace
