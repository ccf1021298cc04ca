/*
 * Tests the analytics manager in two ways: called directly, and built from settings by the
 * start-up container. Recording networks append one text line per call to a list owned by the
 * fixture, so a single ordered comparison shows which network was called, with what and when.
 * Consent decides whether log calls reach the networks, so a test sets or clears it before
 * logging. The start-up tests put settings into a manifest, run the container and then fetch the
 * manager from the service locator.
 */
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/os/Preferences.h"
#include "framework/core/PrivacyManager.h"
#include "framework/modules/analytics/AnalyticManager.h"
#include "framework/modules/analytics/AnalyticsInitializer.h"
#include "framework/modules/analytics/DummyAnalyticNetwork.h"
#include "framework/modules/analytics/DummyAnalyticNetworkSetting.h"
#include "support/LogCapture.h"
#include "tests/framework/modules/LiveOpsStartup.h"

using namespace framework::modules::analytics;
using framework::core::PrivacyManager;
using framework::core::ServiceLocator;

namespace {

using Calls = std::vector<std::string>;

// Writes every call it gets to a shared list.
class RecordingNetwork : public IAnalyticNetwork {
public:
    // The list is borrowed, so it has to outlive every call made on the network.
    RecordingNetwork(std::string id, Calls* calls) : _id(std::move(id)), _calls(calls) {}
    const std::string& Id() const override { return _id; }
    void Initialize() override { _calls->push_back(_id + ".init"); }
    void LogScreen(const std::string& screenName, const AnalyticArguments& arguments) override {
        _calls->push_back(_id + ".screen:" + screenName);
    }
    void LogEvent(const std::string& eventName, const std::vector<AnalyticParameter>& paremeters) override {
        // The throw comes before the push, so a failing event leaves no line in the list.
        if (throws) {
            throw std::runtime_error("network down");
        }
        std::string call = _id + ".event:" + eventName;
        // Parameters keep their given order, so two of them give "a.event:network_flow step=login
        // completed n=2".
        for (const auto& p : paremeters) {
            call += " " + p.Name + "=" + p.Value;
        }
        _calls->push_back(call);
    }
    void LogException(const std::string& exceptionDescription, bool isFatal,
                      const AnalyticArguments& arguments) override {
        _calls->push_back(_id + ".exception:" + exceptionDescription + (isFatal ? " fatal" : ""));
    }
    bool throws = false;

private:
    std::string _id;
    Calls* _calls;
};
// Behaves like its base but has its own runtime type, which lets two recording networks sit in one
// registry.
class OtherNetwork : public RecordingNetwork {
    using RecordingNetwork::RecordingNetwork;
};

// Creates a recording network after waiting some frames.
class RecordingNetworkSetting : public BaseAnalyticNetworkSetting {
public:
    // With frames at 0 the loop body is skipped and the network is registered without waiting.
    // Registration comes before Finish(), so the network is already in the manager when the
    // setting reports that it is done.
    engine::Routine Initialize() override {
        for (int i = 0; i < frames; ++i) {
            co_await engine::NextFrame();
        }
        auto network = std::make_shared<RecordingNetwork>(networkId, calls);
        // Kept so that a test can check that the manager hands out this very object.
        created = network;
        analyticManager->RegisterAnalyticNetwork(network);
        Finish();
    }
    int frames = 0;
    // Must be set before Initialize() runs, because the network writes through it without a null
    // check.
    Calls* calls = nullptr;
    std::shared_ptr<RecordingNetwork> created;
};

// Starts each test with consent given; tests about missing consent take it away themselves. The
// list is declared before the manager, so it is destroyed after it.
class AnalyticManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The data directory moves to the temporary folder before consent is set, so this test's
        // answer is not saved ahead of the move.
        engine::os::Paths::SetDataDir(folder.Path());
        PrivacyManager::SetEnableGdpr(true);
    }
    // Runs before the members are destroyed, so the path is changed while the folder object still
    // exists.
    void TearDown() override { engine::os::Paths::SetDataDir(""); }

    TempFolder folder;
    Calls calls;
    AnalyticManager manager;
};

} // namespace

TEST(AnalyticParameterTest, ValuesTravelAsText) {
    EXPECT_EQ(AnalyticParameter("n", int64_t{-42}).Value, "-42");
    EXPECT_EQ(AnalyticParameter("step", "login completed").Value, "login completed");
    EXPECT_EQ(AnalyticParameter("x", 0.5).Value, "0.5");
    // A whole double loses its fraction, so 3.0 and the integer 3 look the same as text.
    EXPECT_EQ(AnalyticParameter("x", 3.0).Value, "3");
    EXPECT_EQ(AnalyticParameter("step", "login timeout").Name, "step");
}

// The first network of a type wins: "b" is dropped because "a" has the same type, while "c" gets
// in because a derived class counts as a type of its own.
TEST_F(AnalyticManagerTest, TheRegistryKeepsOneNetworkPerRuntimeType) {
    auto first = std::make_shared<RecordingNetwork>("a", &calls);
    manager.RegisterAnalyticNetwork(first);
    manager.RegisterAnalyticNetwork(std::make_shared<RecordingNetwork>("b", &calls));
    manager.RegisterAnalyticNetwork(std::make_shared<OtherNetwork>("c", &calls));
    EXPECT_EQ(manager.GetAnalyticNetwork<RecordingNetwork>(), first);
    EXPECT_EQ(manager.GetAnalyticNetwork<OtherNetwork>()->Id(), "c");
    EXPECT_EQ(manager.GetAnalyticNetwork<DummyAnalyticNetwork>(), nullptr);

    manager.RemoveAnalyticNetwork<IAnalyticNetwork>(); // exact type only
    EXPECT_NE(manager.GetAnalyticNetwork<RecordingNetwork>(), nullptr);
    manager.RemoveAnalyticNetwork<RecordingNetwork>();
    EXPECT_EQ(manager.GetAnalyticNetwork<RecordingNetwork>(), nullptr);

    // A list replaces the registry, unless it holds two of one type; an empty one changes nothing.
    testing_support::LogCapture logs;
    // The log capture has to exist before this call to count its error. Network "c" is in neither
    // list, so finding it afterwards proves that the old registry survived.
    manager.Initialize(
        {std::make_shared<RecordingNetwork>("d", &calls), std::make_shared<RecordingNetwork>("e", &calls)});
    EXPECT_EQ(logs.Count(engine::LogLevel::Error), 1);
    EXPECT_EQ(manager.GetAnalyticNetwork<OtherNetwork>()->Id(), "c");
    manager.Initialize({});
    EXPECT_EQ(manager.GetAnalyticNetwork<OtherNetwork>()->Id(), "c");
    manager.Initialize({std::make_shared<DummyAnalyticNetwork>("f")});
    EXPECT_EQ(manager.GetAnalyticNetwork<OtherNetwork>(), nullptr);
    EXPECT_EQ(manager.GetAnalyticNetwork<DummyAnalyticNetwork>()->Id(), "f");
}

TEST_F(AnalyticManagerTest, WithConsentCallsReachEveryNetworkInOrder) {
    // Leaves no line behind, so the expected list starts with the second event.
    manager.LogEvent("network_flow", {AnalyticParameter("step", "login completed")}); // empty registry
    manager.RegisterAnalyticNetwork(std::make_shared<RecordingNetwork>("a", &calls));
    manager.RegisterAnalyticNetwork(std::make_shared<OtherNetwork>("b", &calls));
    manager.LogEvent("network_flow",
                     {AnalyticParameter("step", "login completed"), AnalyticParameter("n", 2)});
    manager.LogScreen("shop");
    manager.LogException("boom", true);
    // Comes after the log calls on purpose: the expected list shows that networks receive calls
    // even before they are initialized.
    manager.InitializeAnalyticNetworks();
    // Each call reaches "a" and then "b" before the next call starts, which matches the order of
    // registration.
    EXPECT_EQ(calls, (Calls{"a.event:network_flow step=login completed n=2",
                            "b.event:network_flow step=login completed n=2", "a.screen:shop", "b.screen:shop",
                            "a.exception:boom fatal", "b.exception:boom fatal", "a.init", "b.init"}));
}

TEST_F(AnalyticManagerTest, WithoutConsentNothingIsPassedOn) {
    manager.RegisterAnalyticNetwork(std::make_shared<RecordingNetwork>("a", &calls));
    // The manager and its network stay the same in both rounds, so the result shows that consent
    // is checked at the time of the call, not at registration.
    for (bool consentGiven : {false, true}) {
        SCOPED_TRACE(consentGiven);
        calls.clear();
        if (consentGiven) {
            PrivacyManager::SetEnableGdpr(true);
        } else {
            engine::os::Preferences::DeleteKey(PrivacyManager::GDPR_SAVE_KEY); // never asked
        }
        manager.LogEvent("match_won", {});
        manager.LogScreen("shop");
        manager.LogException("boom", false);
        // One network and three log calls give three lines with consent and none without.
        EXPECT_EQ(calls.size(), consentGiven ? 3u : 0u);
    }
    // A stored refusal is a different state from a missing key, and both must block the calls.
    PrivacyManager::SetEnableGdpr(false); // refused
    calls.clear();
    manager.LogEvent("match_won", {});
    EXPECT_TRUE(calls.empty());
}

TEST_F(AnalyticManagerTest, ANetworkThatThrowsStopsTheFanOut) {
    auto failing = std::make_shared<RecordingNetwork>("a", &calls);
    failing->throws = true;
    manager.RegisterAnalyticNetwork(failing);
    manager.RegisterAnalyticNetwork(std::make_shared<OtherNetwork>("b", &calls));
    // The exception reaches the caller. "a" is registered first and throws before recording, and
    // "b" is not reached, so the list stays empty; swapping the registrations would leave a line
    // from "b".
    EXPECT_THROW(manager.LogEvent("round_end", {}), std::runtime_error);
    EXPECT_TRUE(calls.empty());
}

namespace {

// Members are destroyed in reverse order, so the list goes before the start-up objects; a
// recording network must not write to it from its destructor.
class AnalyticsStartupTest : public ::testing::Test {
protected:
    // All three fields are filled in here because the setting's Initialize() reads them during
    // start-up.
    std::shared_ptr<RecordingNetworkSetting> Recording(const std::string& id, int frames) {
        auto setting = std::make_shared<RecordingNetworkSetting>();
        setting->networkId = id;
        setting->frames = frames;
        setting->calls = &calls;
        return setting;
    }
    std::shared_ptr<DummyAnalyticNetworkSetting> Dummy(const std::string& id) {
        auto setting = std::make_shared<DummyAnalyticNetworkSetting>();
        setting->networkId = id;
        return setting;
    }
    IAnalyticManager* Service() { return ServiceLocator::Get<IAnalyticManager>("default"); }

    liveops_tests::StartupFixture startup;
    Calls calls;
};

} // namespace

TEST_F(AnalyticsStartupTest, EverySettingCreatesItsNetworkAndConsentInitializesThem) {
    auto setting = std::make_shared<AnalyticSetting>();
    // Two frames of waiting keep this setting running after the others are done, which makes
    // partial progress visible.
    auto recording = Recording("rec", 2);
    setting->moduleSettings = {Dummy("a"), Dummy("b"), recording};
    startup.manifest->AddConfig(setting);
    auto step = startup.Add(std::make_shared<AnalyticsInitializer>());
    // Consent has to be in place before the container runs, or "rec.init" would be missing from
    // the list below.
    PrivacyManager::SetEnableGdpr(true);

    // The container is driven by hand instead of through startup.Run(), so the test can look at
    // the state halfway.
    startup.container->UpdateDependencies();
    startup.container->RunInitialize();
    // The service can already be fetched while one setting is still running.
    ASSERT_NE(Service(), nullptr);
    EXPECT_TRUE(recording->Running);
    EXPECT_FLOAT_EQ(step->CurrentProgress(), 2.0f / 3.0f); // both test networks finished at once
    // One frame is less than the two that the recording setting waits for, so the step cannot be
    // complete yet.
    startup.app.Step(1);
    EXPECT_FALSE(step->Completed());
    ASSERT_TRUE(startup.app.RunUntil([&] { return startup.container->HasCompleted(); }, 2));

    EXPECT_EQ(Service()->GetAnalyticNetwork<DummyAnalyticNetwork>()->Id(), "a"); // b is of the same type
    EXPECT_EQ(Service()->GetAnalyticNetwork<RecordingNetwork>(), recording->created);
    EXPECT_EQ(calls, (Calls{"rec.init"}));
    EXPECT_EQ(setting->GetSetting<RecordingNetworkSetting>(), recording);
    // Asking for the base type gives the first setting in the list, unlike the network registry,
    // which matches the exact type.
    EXPECT_EQ(setting->GetSetting<BaseAnalyticNetworkSetting>()->networkId, "a");
}

// Consent is not set here, so the test relies on the start-up fixture beginning without it. The
// network is still created and registered; the empty list shows that it got neither an init call
// nor the event.
TEST_F(AnalyticsStartupTest, WithoutConsentTheNetworksStayUninitializedAndHearNothing) {
    auto setting = std::make_shared<AnalyticSetting>();
    setting->moduleSettings = {Recording("rec", 0)};
    startup.manifest->AddConfig(setting);
    startup.Add(std::make_shared<AnalyticsInitializer>());
    ASSERT_TRUE(startup.Run());
    ASSERT_NE(Service()->GetAnalyticNetwork<RecordingNetwork>(), nullptr);
    Service()->LogEvent("network_flow", {AnalyticParameter("step", "login timeout")});
    EXPECT_TRUE(calls.empty());
}

// Without a config the step still completes and registers a manager with no networks, so callers
// can log without checking for settings first.
TEST_F(AnalyticsStartupTest, AManifestWithoutSettingsGivesAnEmptyService) {
    auto step = startup.Add(std::make_shared<AnalyticsInitializer>());
    ASSERT_TRUE(startup.Run());
    EXPECT_TRUE(step->Completed());
    ASSERT_NE(Service(), nullptr);
    Service()->LogEvent("network_flow", {});
    EXPECT_EQ(Service()->GetAnalyticNetwork<DummyAnalyticNetwork>(), nullptr);
}
