/*
 * Runs the startup steps through a real LoaderContainer in a stepped test app and checks what each
 * leaves in ServiceLocator, in the log and on disk. The fixture points the data directory at a
 * temporary folder and empties the static locator around each test. A container test adds its
 * steps, runs them, then ticks the app until the container's completion event sets the completed
 * flag; services a step looks up have to be in the locator before that run. The later tests bypass
 * the container and call one step, or the static privacy settings, directly.
 */
#include <gtest/gtest.h>

#include "engine/os/Paths.h"
#include "engine/os/Preferences.h"
#include "framework/core/AlarmManager.h"
#include "framework/core/AlarmManagerInitializer.h"
#include "framework/core/BaseScriptableManifest.h"
#include "framework/core/FrameEventRunner.h"
#include "framework/core/GameEventInitializer.h"
#include "framework/core/IEventMessenger.h"
#include "framework/core/LoaderContainer.h"
#include "framework/core/ManifestInitializer.h"
#include "framework/core/PersistentStorageInitializer.h"
#include "framework/core/PrivacyManager.h"
#include "framework/core/RemoteConfigInitializer.h"
#include "framework/core/RemoteForcedUpdateInitializer.h"
#include "framework/core/ServiceLocator.h"
#include "framework/core/StorageTestSupport.h"
#include "support/TestApp.h"

using namespace framework::core;

namespace startup_tests {

// Stands in for the social module's configuration, which the forced-update step finds by name.
class StoreVersionSetting : public BaseScriptableConfiguration {
public:
    std::string version;
    void Reflect(engine::Visitor& visitor) override {
        BaseScriptableConfiguration::Reflect(visitor);
        visitor.Field("version", version);
    }
};
// The lookup matches this string and not the C++ class name, so the two may differ, but the string
// has to stay equal to the name the step asks for.
MENAGERIE_TYPE(StoreVersionSetting, "framework::modules::social::SocialSetting", BaseScriptableConfiguration)

// A remote-configuration service for the paths the client never takes.
class FakeRemoteConfig : public IRemoteConfigManager {
public:
    std::map<std::string, std::string> values;
    int forcedUpdates = 0;
    engine::Event<> updated;

    engine::Event<>& UpdateCompleted() override { return updated; }
    void Initialize(const std::map<std::string, std::any>&) override {}
    void ForceUpdate() override { ++forcedUpdates; }
    // The count check keeps a lookup of a missing key from inserting an entry, which operator[]
    // alone would do.
    std::string GetString(const std::string& key) override { return values.count(key) ? values[key] : ""; }
    bool GetBool(const std::string&) override { return false; }
    int32_t GetInt(const std::string&) override { return 0; }
    float GetFloat(const std::string&) override { return 0; }
    int64_t GetLong(const std::string&) override { return 0; }
    std::vector<std::string> GetKeys() override { return {}; }
};

// A dialog the test controls: each call is counted as soon as the routine begins, and the routine
// then stays suspended until the test sets closed. A step that awaits it therefore cannot complete
// while the dialog is open.
class RecordingDialog : public BaseForcedUpdateViewProcess {
public:
    int shown = 0;
    bool closed = false;
    engine::Routine ShowDialog() override {
        ++shown;
        // The condition reads a member through this, so the dialog object has to outlive the
        // suspended routine.
        co_await engine::WaitUntil([this] { return closed; });
    }
};

} // namespace startup_tests

namespace {

using namespace startup_tests;

class CoreStartupTest : public ::testing::Test {
protected:
    // The locator is static and may still hold another test's services, so it is emptied before
    // any step runs. The subscription comes before a test can start the container, so a run that
    // completes early is not missed.
    void SetUp() override {
        engine::os::Paths::SetDataDir(folder.Path());
        ServiceLocator::Clear();
        container->OnInitializeComplete.Subscribe([this] { completed = true; });
    }
    // This runs before the members are destroyed, so the locator drops its services while the app
    // and the temporary folder still exist.
    void TearDown() override {
        ServiceLocator::Clear();
        engine::os::Paths::SetDataDir("");
    }
    // Returns the registered step itself, so a test can still set its fields between Add and the
    // run.
    template <class S> std::shared_ptr<S> Add(std::shared_ptr<S> step = std::make_shared<S>()) {
        container->Register(step);
        return step;
    }
    // Dependencies are resolved only after every step has been added. That is what allows the
    // alarm step to be registered before the storage step it waits for.
    void Start() {
        container->UpdateDependencies();
        container->RunInitialize();
    }

    // Members are destroyed in reverse order, so the folder, declared first, outlasts both the app
    // and the container.
    storage_tests::TempFolder folder;
    testing_support::TestApp app;
    std::shared_ptr<LoaderContainer> container = std::make_shared<LoaderContainer>();
    bool completed = false;
};

TEST_F(CoreStartupTest, CoreStepsRegisterTheirServicesAndTheAlarmStepWaitsForStorage) {
    // Saved by an earlier run: the last profile is "alice".
    {
        // The inner scope destroys this storage before the step opens its own on the same folder.
        // The path has to match the step's default save folder, which the SavePath check below
        // confirms.
        PersistentStorage earlier(std::make_shared<SerializerWriter>(DataFormat::Binary),
                                  std::make_shared<SerializerReader>(DataFormat::Binary), folder / "Data");
        earlier.SwitchProfileData("alice");
        ASSERT_TRUE(earlier.SaveSingleProfileData(earlier.GetProfileData<storage_tests::PlayerRecord>()));
    }
    auto manifest = std::make_shared<BaseScriptableManifest>();
    auto alarmStep = Add<AlarmManagerInitializer>();
    auto storageStep = Add<PersistentStorageInitializer>();
    auto manifestStep = Add<ManifestInitializer>();
    manifestStep->activeManifest = manifest;
    Add<GameEventInitializer>();
    Add<RemoteForcedUpdateInitializer>();
    Add<RemoteConfigInitializer>();

    Start();
    // Comparing shared pointers compares addresses, so the single dependency must be the very step
    // added above and not merely one of the same type.
    EXPECT_EQ(alarmStep->dependencies, (std::vector<std::shared_ptr<BaseLoader>>{storageStep}));
    EXPECT_TRUE(storageStep->Completed());
    EXPECT_FALSE(alarmStep->Running()); // its dependency completed only later in the first pass
    ASSERT_TRUE(app.RunUntil([this] { return completed; }, 1));

    // Get hands back the interface, and casting a null pointer gives null, so the one assertion
    // below covers both a missing service and one of another class.
    auto* storage = dynamic_cast<PersistentStorage*>(ServiceLocator::Get<IPersistentStorage>("default"));
    ASSERT_NE(storage, nullptr);
    EXPECT_EQ(storage->SavePath(), folder / "Data");
    EXPECT_EQ(storage->ProfileData()->ProfileName(), "alice");
    EXPECT_EQ(ServiceLocator::Get<IManifest>("default"), manifest.get());
    EXPECT_NE(ServiceLocator::Get<IEventMessenger>("default"), nullptr);
    auto* alarms = ServiceLocator::Get<IAlarmManager>("default");
    ASSERT_NE(alarms, nullptr);
    const auto& receivers = FrameEventRunner::Instance()->Receivers();
    // The runner lists its receivers under a different interface, and one object can have
    // different addresses for different bases. Each entry is therefore cast to IAlarmManager
    // before the pointers are compared.
    EXPECT_TRUE(std::any_of(receivers.begin(), receivers.end(),
                            [&](const auto& r) { return dynamic_cast<IAlarmManager*>(r.get()) == alarms; }));

    std::vector<std::string> lines;
    for (const auto& entry : app.Logs().Entries()) {
        if (entry.message.find("Initializer - ") != std::string::npos) {
            lines.push_back(entry.message);
        }
    }
    // The forced-update step was added before the remote-configuration step, yet its pair of lines
    // comes second: it starts only once the other has ended. No remote service is registered here,
    // and both steps still run to their end.
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "RemoteConfigInitializer - Start", "RemoteConfigInitializer - End",
                         "RemoteForcedUpdateInitializer - Start", "RemoteForcedUpdateInitializer - End"}));
}

TEST_F(CoreStartupTest, StepsThatFindNothingStillComplete) {
    Add<ManifestInitializer>();     // no active manifest
    Add<AlarmManagerInitializer>(); // no storage step in the list
    auto storageStep = Add<PersistentStorageInitializer>();
    // The step reads the folder name when it runs, so a change made after registration but before
    // Start decides the save path.
    storageStep->dataSaveFolderName = "Saves";
    Start();
    ASSERT_TRUE(app.RunUntil([this] { return completed; }, 1));
    // Without an active manifest the step completes but registers nothing, and the lookup then
    // yields null.
    EXPECT_EQ(ServiceLocator::Get<IManifest>("default"), nullptr);
    EXPECT_NE(ServiceLocator::Get<IAlarmManager>("default"), nullptr);
    auto* storage = dynamic_cast<PersistentStorage*>(ServiceLocator::Get<IPersistentStorage>("default"));
    EXPECT_EQ(storage->SavePath(), folder / "Saves");
}

// The step compares two versions: the one in the remote "forced_update" text and the one in the
// social configuration it finds through the manifest. Both services go into the locator under
// "default" before the first run.
TEST_F(CoreStartupTest, ForcedUpdateShowsTheDialogOnlyWhenTheStoreVersionDiffers) {
    auto remote = std::make_shared<FakeRemoteConfig>();
    ServiceLocator::Add<IRemoteConfigManager>(std::shared_ptr<IRemoteConfigManager>(remote), true, "default");
    auto manifest = std::make_shared<BaseScriptableManifest>();
    auto social = std::make_shared<StoreVersionSetting>();
    social->version = "1.2.0";
    manifest->AddConfig(social);
    ServiceLocator::Add<IManifest>(std::shared_ptr<IManifest>(manifest), true, "default");
    auto dialog = std::make_shared<RecordingDialog>();
    auto step = Add<RemoteForcedUpdateInitializer>();
    step->viewProcess = dialog;

    // The local version is 1.2.0. An equal remote version shows nothing, and neither does text
    // that is not JSON or is JSON but not an object. Version 1.3.0 differs and opens the dialog
    // once, even though that text carries no store addresses.
    struct Case {
        const char* remoteValue;
        int shown;
    } cases[] = {
        {R"({"version": "1.2.0", "androidStoreUrl": "a", "iosStoreUrl": "i"})", 0},
        {"not json", 0},
        {"[1, 2]", 0},
        {R"({"version": "1.3.0"})", 1},
    };
    // The same container and step run again for each case, so the counter and both flags are reset
    // first; a completed flag left over from the previous case would hide a step that hangs.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.remoteValue);
        remote->values["forced_update"] = c.remoteValue;
        dialog->shown = 0;
        dialog->closed = false;
        completed = false;
        container->RunInitialize();
        // Checked before any tick: the dialog is already opened inside RunInitialize.
        EXPECT_EQ(dialog->shown, c.shown);
        app.Step(2);
        // Two ticks are enough for a run without a dialog to complete, while a run with one is
        // still held by the open dialog.
        EXPECT_EQ(completed, c.shown == 0);
        // Releases the waiting dialog in the last case and has no effect in the cases where none
        // was opened.
        dialog->closed = true;
        ASSERT_TRUE(app.RunUntil([this] { return completed; }, 1));
    }
}

// The listing is written with its keys in alphabetical order, and a field that was left empty
// still appears.
TEST_F(CoreStartupTest, ExportToJsonLogsTheListingAsAnError) {
    RemoteForcedUpdateInitializer step;
    step.setting.version = "2.0";
    step.setting.androidStoreUrl = "market://details";
    step.ExportToJson();
    EXPECT_TRUE(app.Logs().ContainsExact(
        R"({"androidStoreUrl":"market://details","iosStoreUrl":"","version":"2.0"})"));
    EXPECT_EQ(app.Logs().Count(engine::LogLevel::Error), 1);
}

TEST_F(CoreStartupTest, RemoteConfigTimeOutRetriesThenGivesUpOrStopsWhenUpdated) {
    auto remote = std::make_shared<FakeRemoteConfig>();
    auto step = std::make_shared<RemoteConfigInitializer>();
    step->RunRoutine(step->TimeOut(remote.get()));
    // The elapsed times add up: by 2.1 s one forced fetch has gone out, by 6.3 s a second, and 5 s
    // more bring no third, because retry has reached 2.
    app.RunFor(2.1);
    EXPECT_EQ(remote->forcedUpdates, 1);
    EXPECT_EQ(remote->updated.SubscriberCount(), 1u);
    app.RunFor(4.2);
    EXPECT_EQ(remote->forcedUpdates, 2);
    EXPECT_EQ(step->retry, 2);
    app.RunFor(5);
    EXPECT_EQ(remote->forcedUpdates, 2);

    // A new step begins with its own retry count, but the fake service is shared, so its fetch
    // counter carries on from 2 to 3.
    auto second = std::make_shared<RemoteConfigInitializer>();
    second->RunRoutine(second->TimeOut(remote.get()));
    app.RunFor(2.1);
    EXPECT_EQ(remote->forcedUpdates, 3);
    remote->updated.Invoke(); // the fetch completed: the pending time-out is stopped
    app.RunFor(5);
    EXPECT_EQ(remote->forcedUpdates, 3);
    EXPECT_FALSE(second->IsWaitFetchConfig());
}

// Consent has three outcomes: no stored value means first launch, a stored refusal ends the first
// launch without enabling anything, and a stored 1 enables. Preferences are static, so the test
// empties them at both ends.
TEST_F(CoreStartupTest, PrivacyConsentIsAStoredIntegerAndMissingMeansNone) {
    engine::os::Preferences::DeleteAll();
    EXPECT_TRUE(PrivacyManager::IsFirstLaunch());
    EXPECT_FALSE(PrivacyManager::IsEnableGDPR());
    PrivacyManager::SetEnableGdpr(false);
    EXPECT_FALSE(PrivacyManager::IsFirstLaunch());
    EXPECT_FALSE(PrivacyManager::IsEnableGDPR());
    PrivacyManager::SetEnableGdpr(true);
    engine::os::Preferences::Reload(); // flushed to the file
    EXPECT_EQ(engine::os::Preferences::GetInt("vorlane_gdpr"), 1);
    EXPECT_TRUE(PrivacyManager::IsEnableGDPR());
    // Only exactly 1 counts as consent; another non-zero value such as 2 reads as not given.
    engine::os::Preferences::SetInt("vorlane_gdpr", 2);
    EXPECT_FALSE(PrivacyManager::IsEnableGDPR());
    engine::os::Preferences::DeleteAll();
}

} // namespace
