/*
 * Runs the daily reward as a started app does: an initializer registers the service, the frame
 * runner has it check the clock, and a broadcaster component in the scene relays its events and
 * passes claims back. The manual clock is moved by hand between frames, so a day change is seen at
 * the next step. The remaining tests cover resuming from pause and a broadcaster that has no
 * service to talk to.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/os/Clock.h"
#include "framework/core/FrameEventRunner.h"
#include "framework/core/IPersistentStorage.h"
#include "framework/modules/dailyreward/DailyReward.h"
#include "framework/modules/dailyreward/DailyRewardBroadcaster.h"
#include "framework/modules/dailyreward/DailyRewardInitializer.h"
#include "tests/framework/modules/LiveOpsStartup.h"

using namespace framework::modules::dailyreward;
using engine::os::Clock;
using engine::os::DateTime;
using engine::os::TimeSpan;
using framework::core::ServiceLocator;

namespace {

class DailyRewardStartupTest : public ::testing::Test {
protected:
    void SetUp() override { Clock::SetManual(DateTime::Local(2027, 3, 10, 9)); }
    void TearDown() override { Clock::UseSystem(); }

    // Looked up afresh on each call, so it gives null before startup has run and after the locator
    // is cleared.
    IDailyReward* Service() { return ServiceLocator::Get<IDailyReward>("default"); }

    liveops_tests::StartupFixture startup;
};

} // namespace

TEST_F(DailyRewardStartupTest, TheFrameRunnerDrivesTheRewardAndTheBroadcasterRelaysIt) {
    auto setting = std::make_shared<DailyRewardSetting>();
    setting->Rewards.resize(2);
    setting->Rewards[0].RewardId = "r0";
    setting->Rewards[1].RewardId = "r1";
    // The setting must be in the manifest before Run, since the initializer takes it from there.
    startup.manifest->AddConfig(setting);
    startup.Add(std::make_shared<DailyRewardInitializer>());
    ASSERT_TRUE(startup.Run());
    ASSERT_NE(Service(), nullptr);
    EXPECT_EQ(Service()->GetSetting(), setting);
    // The service works on the storage's own record, which is what lets a later save write its
    // claims.
    EXPECT_EQ(Service()->UserData(), ServiceLocator::Get<framework::core::IPersistentStorage>("default")
                                         ->GetProfileData<DailyRewardSaveData>());

    auto* object = engine::GameObject::Create("daily");
    auto* broadcaster = object->AddComponent<DailyRewardBroadcaster>();
    std::vector<std::string> heard;
    broadcaster->OnReceiveDaily.Subscribe([&](IDailyReward&) { heard.push_back("pending"); });
    broadcaster->OnClaim.Subscribe(
        [&](const std::string& id, IDailyReward&) { heard.push_back("claimed " + id); });

    startup.app.Step(1); // never claimed: the first reward is due at once
    EXPECT_EQ(heard, (std::vector<std::string>{"pending"}));
    broadcaster->ClaimReward();
    EXPECT_EQ(broadcaster->GetCurrentDay(), 1);
    // The handler list checked below must not gain a second claim from this call.
    broadcaster->ClaimReward(); // nothing pending: no claim
    // Ten frames on the same date must not announce the reward again, neither now nor at 23:00.
    startup.app.Step(10);
    Clock::Advance(TimeSpan::FromHours(14)); // 23:00 the same day
    startup.app.Step(10);
    EXPECT_EQ(heard, (std::vector<std::string>{"pending", "claimed r0"}));

    // 23:00 plus two hours is 01:00 on 11 March, a new local date though only 16 hours have passed
    // since the claim.
    Clock::Advance(TimeSpan::FromHours(2)); // past local midnight
    startup.app.Step(1);
    EXPECT_EQ(heard.back(), "pending");
    broadcaster->ClaimReward();
    EXPECT_EQ(heard.back(), "claimed r1");

    // Gone from the scene, the broadcaster hears nothing more.
    engine::Destroy(object);
    startup.app.Step(1);
    // Counted after the step that follows Destroy, so the comparison below covers just the fresh
    // record's reward.
    size_t count = heard.size();
    Service()->SetUserData(nullptr); // a fresh record: due at once
    startup.app.Step(1);
    // Proves that the service did find a reward; without this, an unchanged count could simply
    // mean that nothing was due.
    EXPECT_TRUE(static_cast<DailyReward*>(Service())->HasReward());
    EXPECT_EQ(heard.size(), count);
}

TEST_F(DailyRewardStartupTest, ResumingTheAppChecksForAReward) {
    startup.Add(std::make_shared<DailyRewardInitializer>()); // no setting in the manifest: a default one
    ASSERT_TRUE(startup.Run());
    auto* reward = static_cast<DailyReward*>(Service());
    ASSERT_NE(reward->GetSetting(), nullptr);
    auto setting = std::make_shared<DailyRewardSetting>();
    setting->Rewards.resize(1);
    // Replaces the default setting with a list of one entry, as an empty list never has a reward
    // due.
    reward->Configuration(setting);

    int granted = 0;
    reward->SubscribeOnRewardGranted([&](IDailyReward&) { ++granted; });
    // Going into the background checks nothing; the check belongs to the return, when the date may
    // have changed.
    reward->OnPause(true);
    EXPECT_EQ(granted, 0);
    reward->OnPause(false);
    EXPECT_EQ(granted, 1);
    // The service asks for the normal frame call and not for the late one.
    EXPECT_FALSE(reward->NeedLateFrame());
    EXPECT_TRUE(reward->NeedFrame());
}

TEST_F(DailyRewardStartupTest, ABroadcasterWithoutAServiceIsIdle) {
    auto* broadcaster = engine::GameObject::Create("daily")->AddComponent<DailyRewardBroadcaster>();
    // With no service the day reads -1, which keeps it apart from 0, a service with no claims yet.
    EXPECT_EQ(broadcaster->GetCurrentDay(), -1);
    broadcaster->ClaimReward();
    broadcaster->CheckDailyReward();

    startup.Add(std::make_shared<DailyRewardInitializer>());
    ASSERT_TRUE(startup.Run());
    auto* later = engine::GameObject::Create("daily")->AddComponent<DailyRewardBroadcaster>();
    EXPECT_EQ(later->GetCurrentDay(), 0);
    ServiceLocator::Clear(); // logout
    // The broadcaster must not hold on to a service that has been removed, so the day falls back
    // to -1 and the claim below does nothing.
    EXPECT_EQ(later->GetCurrentDay(), -1);
    later->ClaimReward();
}
