/*
 * Checks the social module from single classes up to a full start-up. The first tests call
 * SocialManager, GameCenterSocialNetwork and RateAndReview directly, with the platform faked
 * through PlatformScope. The later ones put a SocialSetting into a manifest, run
 * SocialNetworkInitializer through StartupFixture and look at the networks it built from the
 * module settings. Saved review state is checked by reading it through a reopened or separate
 * storage, so a value left only in memory does not pass.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/os/DateTime.h"
#include "engine/os/Paths.h"
#include "framework/core/PersistentStorage.h"
#include "framework/core/SerializerReader.h"
#include "framework/core/SerializerWriter.h"
#include "framework/modules/social/GameCenterSetting.h"
#include "framework/modules/social/GameCenterSocialNetwork.h"
#include "framework/modules/social/RateAndReview.h"
#include "framework/modules/social/RateAndReviewExtensions.h"
#include "framework/modules/social/RateAndReviewSetting.h"
#include "framework/modules/social/SocialManager.h"
#include "framework/modules/social/SocialNetworkInitializer.h"
#include "support/LogCapture.h"
#include "tests/framework/modules/LiveOpsStartup.h"
#include "tests/framework/modules/LiveOpsTestStorage.h"

using namespace framework::modules::social;
using engine::RuntimePlatform;
using framework::core::ServiceLocator;

namespace {

// Counts starts and ignores everything else; in particular Login does not call its callback, so it
// cannot stand in where a login answer is awaited.
class CountingNetwork : public ISocialNetwork {
public:
    void Initialize() override { ++initialized; }
    void Login(const ILoginData*, SocialResultCallback) override {}
    void Logout() override {}
    int initialized = 0;
};
// Adds nothing but a type of its own. Deriving from CountingNetwork makes it a good probe: a
// lookup by base class would find it, a lookup by exact type does not.
class OtherNetwork : public CountingNetwork {};

// Pretends to run on a platform for one test.
class PlatformScope {
public:
    // The old platform is read in the initializer list, before the body overwrites it.
    explicit PlatformScope(RuntimePlatform platform) : _old(engine::Application::Platform()) {
        engine::Application::SetPlatform(platform);
    }
    // Runs on a failed ASSERT as well, since that simply returns from the test, so the faked
    // platform does not reach later tests.
    ~PlatformScope() { engine::Application::SetPlatform(_old); }

private:
    RuntimePlatform _old;
};

} // namespace

TEST(SocialManagerTest, NetworksAreKeptOncePerTypeAndInitializedInOrder) {
    SocialManager manager;
    auto first = std::make_shared<CountingNetwork>();
    manager.RegisterSocialNetwork(first);
    // The type is already present, so this instance is dropped and the first one stays.
    manager.RegisterSocialNetwork(std::make_shared<CountingNetwork>());
    auto other = std::make_shared<OtherNetwork>();
    manager.RegisterSocialNetwork(other);
    EXPECT_EQ(manager.GetSocialNetwork<CountingNetwork>(), first);
    manager.InitializeSocialNetworks();
    EXPECT_EQ(first->initialized, 1);
    EXPECT_EQ(other->initialized, 1);
    manager.RemoveSocialNetwork<OtherNetwork>();
    EXPECT_EQ(manager.GetSocialNetwork<OtherNetwork>(), nullptr);

    // Two networks of one type in a list: refused, and the setting is not taken either.
    testing_support::LogCapture logs;
    auto setting = std::make_shared<SocialSetting>();
    // The list is checked before anything is changed: one error is logged, the setting stays null
    // and the network registered earlier is still there.
    manager.Initialize(setting, {std::make_shared<OtherNetwork>(), std::make_shared<OtherNetwork>()});
    EXPECT_EQ(logs.Count(engine::LogLevel::Error), 1);
    EXPECT_EQ(manager.Setting(), nullptr);
    EXPECT_EQ(manager.GetSocialNetwork<CountingNetwork>(), first);
    // An empty list means "leave the networks alone": the setting is taken and the existing
    // network stays.
    manager.Initialize(setting, {});
    EXPECT_EQ(manager.Setting(), setting);
    EXPECT_EQ(manager.GetSocialNetwork<CountingNetwork>(), first);
    // A list with entries replaces the whole set, so CountingNetwork disappears. That its lookup
    // now gives null although OtherNetwork derives from it shows that the match is on the exact
    // type.
    manager.Initialize(setting, {other});
    EXPECT_EQ(manager.GetSocialNetwork<CountingNetwork>(), nullptr);
    EXPECT_EQ(manager.GetSocialNetwork<OtherNetwork>(), other);
}

TEST(SocialManagerTest, RateUrlFollowsThePlatform) {
    SocialManager manager;
    // Without a setting the result is an empty string, so callers can ask before the manager is
    // initialized.
    EXPECT_EQ(manager.RateUrl(), ""); // no setting
    auto setting = std::make_shared<SocialSetting>();
    setting->androidRateUrl = "market://rate";
    setting->iosRateUrl = "itms://rate";
    manager.Initialize(setting, {});
    struct Case {
        RuntimePlatform platform;
        const char* expected;
    };
    for (Case c :
         {Case{RuntimePlatform::Android, "market://rate"}, Case{RuntimePlatform::IPhone, "itms://rate"},
          Case{RuntimePlatform::Linux, ""}, Case{RuntimePlatform::WebGL, ""}}) {
        // The scope lives for one round, so the real platform is back before the next case sets
        // its own. Platforms without a store link, such as Linux and WebGL here, give an empty
        // string.
        PlatformScope platform(c.platform);
        EXPECT_EQ(manager.RateUrl(), c.expected);
    }
}

TEST(GameCenterSocialNetworkTest, PostingReportsTheUnsupportedPlatformAtOnce) {
    PlatformScope platform(RuntimePlatform::Android);
    GameCenterSocialNetwork network;
    std::vector<std::string> messages;
    // The lambda holds messages by reference, which works because the network calls it before
    // PostScore or UpdateAchievementProgress returns.
    auto record = [&](const SocialResult& result) {
        EXPECT_FALSE(result.success);
        EXPECT_FALSE(result.data.has_value());
        messages.push_back(result.message);
    };
    network.PostScore(10, record);
    network.PostScore("board", 10, record);
    network.UpdateAchievementProgress("first_win", 0.5, record);
    // A null callback has to be tolerated. Four calls are made, but only the three with a callback
    // leave a message.
    network.PostScore(10, nullptr);
    EXPECT_EQ(messages, std::vector<std::string>(3, "Game Center not support current platform Android"));
}

// The reviewer works on a save record it is given. Without one its getters return defaults and its
// setters do nothing; once loaded, each setter writes the record through to storage.
TEST(RateAndReviewTest, StatusAndAskLaterDateAreSavedOnEveryChange) {
    liveops_tests::TestStorage storage;
    RateAndReview reviewer;
    EXPECT_EQ(reviewer.Status(), ReviewStatus::NotRatedYet);
    // -1 means that there is no record at all, while 0 below means that a record exists but holds
    // no date.
    EXPECT_EQ(reviewer.LastAskToWaitDate(), -1);
    reviewer.SetStatus(ReviewStatus::Rated); // no record: ignored
    EXPECT_EQ(reviewer.Status(), ReviewStatus::NotRatedYet);
    EXPECT_FALSE(reviewer.RequestStoreReview());

    EXPECT_TRUE(RateAndReviewExtensions::Load(reviewer, storage.Get()));
    EXPECT_EQ(reviewer.LastAskToWaitDate(), 0); // empty text
    reviewer.SetStatus(ReviewStatus::Later);
    reviewer.SetLastAskToWaitDate(1234567890123);
    // No save is called between the setters and this line, so what is read afterwards can only
    // have been written by the setters themselves.
    storage.Reopen();
    auto saved = storage.Get().GetProfileData<RateAndReviewSaveData>();
    EXPECT_EQ(saved->status, ReviewStatus::Later);
    EXPECT_EQ(saved->lastAskToWaitDateStr, "1234567890123");
    // Text that is not a number reads as 0, the same as empty text, so a damaged date does not
    // stop the game.
    saved->lastAskToWaitDateStr = "soon";
    EXPECT_EQ(saved->LastAskToWaitDate(), 0);
}

namespace {

class SocialStartupTest : public ::testing::Test {
protected:
    // Set in the constructor so that the format is in place before the storage step runs.
    SocialStartupTest() { startup.storageStep->dataFormat = framework::core::DataFormat::Json; }

    static std::shared_ptr<RateAndReviewSetting> Review(const std::string& version) {
        auto review = std::make_shared<RateAndReviewSetting>();
        review->version = version;
        review->dayWillShowAfterAcceptLater = 3;
        // "matches" appears twice on purpose, with 5 and then 9, to show that the first entry
        // wins. Only the first element names std::pair, because the list's type is deduced from it
        // and the braced ones follow.
        for (auto [key, require] : {std::pair{"matches", 5}, {"wins", 1}, {"matches", 9}}) {
            ReviewShowRequireData data;
            data.key = key;
            data.require = require;
            review->requireDatas.push_back(data);
        }
        return review;
    }
    std::shared_ptr<GameCenterSetting> Leaderboards() {
        auto setting = std::make_shared<GameCenterSetting>();
        // "cups" is repeated in the same way: "gc.cups" must survive and "gc.other" must be
        // skipped.
        for (auto [ingame, social] :
             {std::pair{"cups", "gc.cups"}, {"wins", "gc.wins"}, {"cups", "gc.other"}}) {
            IdMapping mapping;
            mapping.ingameId = ingame;
            mapping.socialId = social;
            setting->leaderboardIds.push_back(mapping);
        }
        IdMapping achievement;
        achievement.ingameId = "first_win";
        achievement.socialId = "gc.first";
        setting->achievementIds.push_back(achievement);
        return setting;
    }
    // The setting goes into the manifest before the start-up runs, because the initializer reads
    // it from there. Passing null leaves the manifest without one, which is a case of its own.
    bool Start(std::shared_ptr<SocialSetting> setting) {
        if (setting) {
            startup.manifest->AddConfig(setting);
        }
        startup.Add(std::make_shared<SocialNetworkInitializer>());
        return startup.Run();
    }
    ISocialManager* Service() { return ServiceLocator::Get<ISocialManager>("default"); }

    // Declared before startup, so it is constructed first and destroyed last and catches what the
    // fixture logs during its whole life.
    testing_support::LogCapture logs;
    liveops_tests::StartupFixture startup;
};

} // namespace

TEST_F(SocialStartupTest, NetworksAreCreatedFromTheSettingsAndInitialized) {
    // The Game Center network is created on the iPhone only, so the platform has to be set before
    // Start.
    PlatformScope platform(RuntimePlatform::IPhone);
    auto setting = std::make_shared<SocialSetting>();
    setting->version = "1.1";
    setting->moduleSettings = {Review("1.1"), Leaderboards()};
    ASSERT_TRUE(Start(setting));
    ASSERT_NE(Service(), nullptr);
    EXPECT_EQ(Service()->Setting(), setting);

    auto reviewer = Service()->GetSocialNetwork<RateAndReview>();
    ASSERT_NE(reviewer, nullptr);
    EXPECT_EQ(reviewer->currentVersion, "1.1");
    EXPECT_EQ(reviewer->dayWillShowAfterAcceptLater, 3);
    ASSERT_EQ(reviewer->requireDatas.size(), 2u); // the repeated key was skipped, the first kept
    EXPECT_EQ(reviewer->requireDatas.TryGet("matches")->require, 5);
    // Both sides are the same object: the reviewer edits the storage's own record, so a later save
    // of the profile includes its changes.
    EXPECT_EQ(reviewer->ReviewData(), ServiceLocator::Get<framework::core::IPersistentStorage>("default")
                                          ->GetProfileData<RateAndReviewSaveData>());
    // First run: an empty record that the version reset leaves alone.
    EXPECT_EQ(reviewer->Status(), ReviewStatus::NotRatedYet);
    EXPECT_EQ(reviewer->ReviewData()->version, "");

    auto leaderboards = Service()->GetSocialNetwork<GameCenterSocialNetwork>();
    ASSERT_NE(leaderboards, nullptr);
    // The in-game id of the first mapping becomes the default board, the one PostScore can use
    // when it is given no board.
    EXPECT_EQ(leaderboards->defaultLeaderboardId, "cups");
    EXPECT_EQ(leaderboards->leaderboardIds.size(), 2u);
    EXPECT_EQ(*leaderboards->leaderboardIds.TryGet("cups"), "gc.cups");
    EXPECT_EQ(*leaderboards->achievementIds.TryGet("first_win"), "gc.first");
    // One skip for the second "matches" and one for the second "cups".
    EXPECT_EQ(logs.CountContaining("skipped"), 2);
}

TEST_F(SocialStartupTest, OffIPhoneTheLeaderboardSettingCompletesWithoutANetwork) {
    PlatformScope platform(RuntimePlatform::Android);
    auto setting = std::make_shared<SocialSetting>();
    setting->moduleSettings = {Leaderboards()};
    // A setting that does not apply to the platform must still count as finished, otherwise the
    // whole start-up would wait for it.
    ASSERT_TRUE(Start(setting));
    EXPECT_EQ(Service()->GetSocialNetwork<GameCenterSocialNetwork>(), nullptr);
}

// A saved refusal is cleared only if it was given for another version. With the setting at "1.1",
// Deny from "1.0" is reset; Later and Rated from "1.0" stay, and so does Deny from "1.1".
TEST(SocialStartupVersionTest, ARefusalOfAnOlderVersionIsForgottenAndSaved) {
    struct Case {
        const char* version;
        ReviewStatus status;
        bool reset;
    };
    for (Case c : {Case{"1.0", ReviewStatus::Deny, true}, Case{"1.0", ReviewStatus::Later, false},
                   Case{"1.0", ReviewStatus::Rated, false}, Case{"1.1", ReviewStatus::Deny, false}}) {
        SCOPED_TRACE(std::string(c.version) + " " + std::to_string(static_cast<int>(c.status)));
        // A new fixture for each case gives it its own data folder, so one case's record cannot be
        // read by the next.
        liveops_tests::StartupFixture run;
        run.storageStep->dataFormat = framework::core::DataFormat::Json;
        {
            using namespace framework::core;
            // Plays the earlier launch: it writes into the same "Data" folder and in the same
            // format the start-up will read. The block ends its life before the run begins.
            PersistentStorage earlier(std::make_shared<SerializerWriter>(DataFormat::Json),
                                      std::make_shared<SerializerReader>(DataFormat::Json),
                                      engine::os::Paths::Join(run.folder.Path(), "Data"));
            earlier.LoadProfileData("");
            auto record = earlier.GetProfileData<RateAndReviewSaveData>();
            record->version = c.version;
            record->status = c.status;
            record->lastAskToWaitDateStr = "42";
            record->requirementDatas.TryAdd("matches", ReviewShowRequireData());
            ASSERT_TRUE(earlier.SaveSingleProfileData(record));
        }
        auto setting = std::make_shared<SocialSetting>();
        auto review = std::make_shared<RateAndReviewSetting>();
        review->version = "1.1";
        setting->moduleSettings = {review};
        run.manifest->AddConfig(setting);
        run.Add(std::make_shared<SocialNetworkInitializer>());
        // Taken before the run, so a date set by the reset cannot be smaller. The old value 42
        // would fail that comparison, which shows the date was renewed and not kept.
        int64_t before = engine::os::DateTime::UtcNow().ToFileTimeUtc();
        ASSERT_TRUE(run.Run());

        // What the next launch reads.
        framework::core::PersistentStorage next(
            std::make_shared<framework::core::SerializerWriter>(framework::core::DataFormat::Json),
            std::make_shared<framework::core::SerializerReader>(framework::core::DataFormat::Json),
            engine::os::Paths::Join(run.folder.Path(), "Data"));
        next.LoadProfileData("");
        auto saved = next.GetProfileData<RateAndReviewSaveData>();
        if (c.reset) {
            EXPECT_EQ(saved->version, "1.1");
            EXPECT_EQ(saved->status, ReviewStatus::NotRatedYet);
            EXPECT_TRUE(saved->requirementDatas.empty());
            EXPECT_GE(saved->LastAskToWaitDate(), before);
        } else {
            EXPECT_EQ(saved->version, c.version);
            EXPECT_EQ(saved->status, c.status);
            EXPECT_EQ(saved->lastAskToWaitDateStr, "42");
            // Untouched cases keep their progress too; the reset drops it, so the player has to
            // meet the requirements again.
            EXPECT_EQ(saved->requirementDatas.size(), 1u);
        }
    }
}

// Without a configuration the service still gets a setting object, so callers can read its members
// without a null check.
TEST_F(SocialStartupTest, AManifestWithoutSettingsGivesAServiceWithAnEmptySetting) {
    ASSERT_TRUE(Start(nullptr));
    ASSERT_NE(Service(), nullptr);
    ASSERT_NE(Service()->Setting(), nullptr);
    EXPECT_TRUE(Service()->Setting()->moduleSettings.empty());
    EXPECT_EQ(Service()->RateUrl(), "");
}
