/*
 * Runs the advertising start-up steps in a loader container, as an application start would, and
 * inspects the advertiser they leave in the service locator. Each test first fills the shared
 * advertising setting with networks and placements, then calls Run, which registers the steps,
 * links their dependencies and ticks the app until all have completed. The setting, the profile
 * storage and the remote values are inputs; registered networks, permissions, consent and
 * priorities are the results. The service locator is global, so it is cleared after each test.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/os/Paths.h"
#include "engine/os/Preferences.h"
#include "framework/core/BaseScriptableManifest.h"
#include "framework/core/IRemoteConfigManager.h"
#include "framework/core/LoaderContainer.h"
#include "framework/core/PrivacyManager.h"
#include "framework/core/ServiceLocator.h"
#include "framework/modules/advertising/AdvertiseInitializer.h"
#include "framework/modules/advertising/AdvertiseSaveData.h"
#include "framework/modules/advertising/AdvertisementGDPRInitializer.h"
#include "framework/modules/advertising/AdvertiserExtensions.h"
#include "framework/modules/advertising/DummyAdNetwork.h"
#include "framework/modules/advertising/DummyAdNetworkSetting.h"
#include "framework/modules/advertising/RemoteAdvertiserInitializer.h"
#include "framework/modules/econ/TempStorage.h"
#include "support/TestApp.h"

namespace framework::modules::advertising {
namespace {

// A network setting that needs a few frames before its network exists.
class SlowNetworkSetting : public BaseAdNetworkSetting {
public:
    // May be changed until the step starts the routine, which reads it as it loops.
    int frames = 2;
    engine::Routine Initialize() override {
        for (int i = 0; i < frames; ++i) {
            co_await engine::NextFrame();
        }
        // Registration comes before Finish, so once the setting counts as finished its network can
        // be found.
        advertiser->RegisterAdNetwork(std::make_shared<DummyAdNetwork>(networkId));
        Finish();
    }
};

class FakeRemoteConfig : public core::IRemoteConfigManager {
public:
    engine::Event<>& UpdateCompleted() override { return _updated; }
    void Initialize(const std::map<std::string, std::any>&) override {}
    void ForceUpdate() override {}
    // Indexing the map gives an empty string for a key the test never set, and GetBool gives false
    // in the same way, so an unset value needs no special handling here.
    std::string GetString(const std::string& key) override { return strings[key]; }
    bool GetBool(const std::string& key) override { return bools[key]; }
    int32_t GetInt(const std::string&) override { return 0; }
    float GetFloat(const std::string&) override { return 0; }
    int64_t GetLong(const std::string&) override { return 0; }
    std::vector<std::string> GetKeys() override { return {}; }

    std::map<std::string, std::string> strings;
    std::map<std::string, bool> bools;

private:
    engine::Event<> _updated;
};

class AdvertisingStartupTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::os::Paths::SetDataDir(storage.Root().string());
        // Reloaded after the data folder has moved, so preferences come from this test's folder
        // and not from values held over from an earlier test.
        engine::os::Preferences::Reload();
        // The manifest holds the same setting object as the fixture, so networks and placements
        // added later in a test body are still seen when the step runs.
        manifest->AddConfig(setting);
        core::ServiceLocator::Add<core::IManifest>(std::static_pointer_cast<core::IManifest>(manifest), true,
                                                   "default");
        core::ServiceLocator::Add<core::IPersistentStorage>(
            std::static_pointer_cast<core::IPersistentStorage>(storage.Storage()), true, "default");
    }
    void TearDown() override {
        core::ServiceLocator::Clear();
        engine::os::Paths::SetDataDir("");
    }

    template <class S> std::shared_ptr<S> AddSetting(const std::string& id) {
        auto network = std::make_shared<S>();
        network->networkId = id;
        setting->moduleSettings.push_back(network);
        return network;
    }
    std::shared_ptr<AdPlacement> AddPlacement(const std::string& id, std::vector<std::string> networks) {
        auto placement = std::make_shared<AdPlacement>();
        placement->id = id;
        for (const auto& network : networks) {
            PlacementAdNetworkDetail entry;
            entry.adNetwork = network;
            // A recognisable starting value: any other number found later must have come from the
            // remote configuration.
            entry.priority = 9;
            placement->adNetworks.push_back(entry);
        }
        setting->placements.push_back(placement);
        return placement;
    }
    // Runs the steps in a container until every one has completed.
    std::vector<float> Run(std::vector<std::shared_ptr<core::BaseLoader>> steps) {
        auto container = std::make_shared<core::LoaderContainer>();
        for (auto& step : steps) {
            container->Register(step);
        }
        // Needs every step registered first, since a step can only be linked to others already in
        // the container.
        container->UpdateDependencies();
        std::vector<float> progress;
        // Null when the caller passed no advertise step; the sampling below then does nothing.
        auto advertise = container->GetProcess<AdvertiseInitializer>();
        container->RunInitialize();
        EXPECT_TRUE(app.RunUntil(
            [&] {
                if (advertise) {
                    // Sampled before the completion check, so the last value in the list is the
                    // one at the moment the container completed. The run fails after two seconds.
                    progress.push_back(advertise->CurrentProgress());
                }
                return container->HasCompleted();
            },
            2.0));
        return progress;
    }
    // A borrowed pointer from the locator. It has to be fetched again after the services are
    // cleared and the steps run anew.
    IAdvertiser* Advertiser() { return core::ServiceLocator::Get<IAdvertiser>("default"); }

    testing_support::TestApp app;
    econ_testing::TempStorage storage;
    std::shared_ptr<core::BaseScriptableManifest> manifest = std::make_shared<core::BaseScriptableManifest>();
    std::shared_ptr<AdvertisingSetting> setting = std::make_shared<AdvertisingSetting>();
};

TEST_F(AdvertisingStartupTest, NetworksThatStartAtOnceCompleteTheStepWithoutFractions) {
    AddSetting<DummyAdNetworkSetting>("first");
    AddSetting<DummyAdNetworkSetting>("second");
    auto progress = Run({std::make_shared<AdvertiseInitializer>()});
    ASSERT_NE(Advertiser(), nullptr);
    EXPECT_NE(Advertiser()->GetAdNetwork("first"), nullptr);
    EXPECT_NE(Advertiser()->GetAdNetwork("second"), nullptr);
    // Networks that finish inside their own start leave no moment at which only one of the two is
    // done, so 0.5 must not appear.
    for (float value : progress) {
        EXPECT_TRUE(value == 0 || value == 1) << value;
    }
    // With two settings of the same class the lookup returns the first in the list.
    EXPECT_EQ(setting->GetSetting<DummyAdNetworkSetting>(), setting->moduleSettings[0]);
}

TEST_F(AdvertisingStartupTest, TheStepWaitsForSlowNetworksAndReportsTheirShare) {
    AddSetting<DummyAdNetworkSetting>("quick");
    AddSetting<SlowNetworkSetting>("slow")->frames = 3;
    auto progress = Run({std::make_shared<AdvertiseInitializer>()});
    // One of two networks ready is a share of 1 / 2. The three frames of the slow one give the
    // sampling time to catch it.
    EXPECT_NE(std::find(progress.begin(), progress.end(), 0.5f), progress.end());
    EXPECT_EQ(progress.back(), 1.0f);
    EXPECT_NE(Advertiser()->GetAdNetwork("slow"), nullptr);
}

TEST_F(AdvertisingStartupTest, SavedPermissionsAndRemoveAdsComeBackAndConsentIsRevokedByDefault) {
    auto saved = storage->GetProfileData<AdvertiseSaveData>();
    saved->permissions->Append("level", std::make_shared<AdPermissionInfo>("level", 5));
    saved->removeAds = true;
    // Written to the profile before the steps run, because the advertise step reads the saved
    // record while it starts.
    storage->SaveSingleProfileData(saved);
    setting->permissions = {"level", "vip"};
    AddSetting<DummyAdNetworkSetting>("test");
    auto placement = AddPlacement("reward", {"test"});

    Run({std::make_shared<AdvertiseInitializer>(), std::make_shared<AdvertisementGDPRInitializer>()});
    IAdvertiser* advertiser = Advertiser();
    EXPECT_EQ(advertiser->GetPlacement("reward"), placement); // the configured object itself
    // Level takes the saved 5, while vip is named in the setting but absent from the record and so
    // starts at 0.
    EXPECT_EQ(advertiser->Permission()->GetAdPermission("level")->value, 5);
    EXPECT_EQ(advertiser->Permission()->GetAdPermission("vip")->value, 0);
    EXPECT_TRUE(advertiser->RemoveAds());
    auto network = advertiser->GetAdNetwork("test");
    EXPECT_TRUE(network->RemoveAds());
    EXPECT_TRUE(core::PrivacyManager::IsFirstLaunch());
    // Nothing enabled the GDPR flag in this test, so the consent step revokes, and the advertiser
    // passes that on to the network.
    EXPECT_EQ(advertiser->GetDataPrivacyConsent(), ConsentStatus::Revoked);
    EXPECT_EQ(network->GetDataPrivacyConsent(), ConsentStatus::Revoked);

    // The player's values reach the profile only when the game saves them.
    advertiser->Permission()->UpdatePermission("vip", 2);
    advertiser->DisableRemoveAds();
    AdvertiserExtensions::Save(*advertiser, *storage);
    // Read back through a reopened storage, so the values must have been written out and not
    // merely kept in memory.
    auto reopened = storage.Reopen();
    auto record = reopened->GetProfileData<AdvertiseSaveData>();
    EXPECT_FALSE(record->removeAds);
    EXPECT_EQ((*record->permissions->TryGet("vip"))->value, 2);
}

TEST_F(AdvertisingStartupTest, GivenConsentIsGranted) {
    // Set before Run, because the consent step reads the flag once while it starts.
    core::PrivacyManager::SetEnableGdpr(true);
    AddSetting<DummyAdNetworkSetting>("test");
    Run({std::make_shared<AdvertiseInitializer>(), std::make_shared<AdvertisementGDPRInitializer>()});
    EXPECT_EQ(Advertiser()->GetDataPrivacyConsent(), ConsentStatus::Granted);
    EXPECT_EQ(Advertiser()->GetAdNetwork("test")->GetDataPrivacyConsent(), ConsentStatus::Granted);
}

TEST_F(AdvertisingStartupTest, RemoteValuesChangeRemoveAdsAndPriorities) {
    auto a = AddPlacement("a", {"net1", "net2", "net1"});
    auto b = AddPlacement("b", {"net2"});
    // Without a remote-configuration service nothing changes.
    Run({std::make_shared<AdvertiseInitializer>(), std::make_shared<RemoteAdvertiserInitializer>()});
    EXPECT_FALSE(Advertiser()->RemoveAds());

    core::ServiceLocator::Clear();
    // Clearing dropped the manifest and the storage, so SetUp registers them again for a second
    // start. The placements live in the setting, which stays, so a and b are the same objects and
    // keep their priorities between starts.
    SetUp();
    auto remote = std::make_shared<FakeRemoteConfig>();
    remote->bools["ads_turn_off"] = true;
    // Traced through placement a: net1 is set to 3 and then to 4, unused matches no entry, and
    // net2 is not mentioned and stays at 9.
    remote->strings["ads_priority"] =
        R"({"adNetworkPriorities":[{"adNetworkName":"net1","priority":3},{"adNetworkName":"unused","priority":1},)"
        R"({"adNetworkName":"net1","priority":4}]})";
    core::ServiceLocator::Add<core::IRemoteConfigManager>(
        std::static_pointer_cast<core::IRemoteConfigManager>(remote), true, "default");
    Run({std::make_shared<AdvertiseInitializer>(), std::make_shared<RemoteAdvertiserInitializer>()});
    EXPECT_TRUE(Advertiser()->RemoveAds());
    EXPECT_EQ(a->adNetworks[0].priority, 4); // later items for a name win
    EXPECT_EQ(a->adNetworks[1].priority, 9);
    EXPECT_EQ(a->adNetworks[2].priority, 9); // only the first entry of the network
    EXPECT_EQ(b->adNetworks[0].priority, 9);

    // A value that is not JSON leaves the priorities and still lets the step complete.
    core::ServiceLocator::Clear();
    SetUp();
    remote->strings["ads_priority"] = "{not json";
    remote->bools["ads_turn_off"] = false;
    core::ServiceLocator::Add<core::IRemoteConfigManager>(
        std::static_pointer_cast<core::IRemoteConfigManager>(remote), true, "default");
    Run({std::make_shared<AdvertiseInitializer>(), std::make_shared<RemoteAdvertiserInitializer>()});
    // The 4 is left from the previous start. The text could not be parsed, so nothing was written
    // over it, and only the log tells of the failure.
    EXPECT_EQ(a->adNetworks[0].priority, 4);
    EXPECT_TRUE(app.Logs().Contains("ads_priority is not valid JSON"));
}

TEST_F(AdvertisingStartupTest, WithoutAConfigurationEveryTriggerFindsNoPlacement) {
    // Without the setting the step still has to create an advertiser, only one with no placements,
    // so a trigger gets the ordinary answer for an unknown id.
    manifest->DeleteConfig<AdvertisingSetting>();
    Run({std::make_shared<AdvertiseInitializer>()});
    std::vector<std::string> messages;
    Advertiser()->OnPlacementTriggered().Subscribe(
        [&](const AdvertiserResult& r) { messages.push_back(r.message); });
    EXPECT_FALSE(Advertiser()->TriggerAdAtPlacement("any"));
    EXPECT_EQ(messages, (std::vector<std::string>{"Placement is not exist"}));
}

} // namespace
} // namespace framework::modules::advertising
