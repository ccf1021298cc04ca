/*
 * Runs the reachability probe against the local server's maintenance address in stepped time,
 * checking both the polled status and the change callbacks. Failure rules are swapped between
 * waits, so a later probe meets a different answer and the status has to follow.
 */
#include "NetFixture.h"

#include "engine/net/Reachability.h"

using namespace engine::net;
using localserver::Failure;

namespace {

class ReachabilityTest : public net_tests::NetFixture {};

TEST_F(ReachabilityTest, FollowsTheProbeAndReportsEachChangeOnce) {
    ReachabilitySettings settings;
    settings.url = server.MaintenanceUrl();
    // The waits below derive from these intervals: 12 seconds cover one verified interval of 10
    // with slack, and 4 seconds cover two unverified ones of 2.
    settings.verifiedIntervalSeconds = 10;
    settings.unverifiedIntervalSeconds = 2;
    Reachability reachability(app.GetApp(), *http, settings);
    std::vector<ReachabilityStatus> changes;
    // Subscribed before the first tick, so the first change to Verified is recorded too.
    reachability.StatusChanged().Subscribe([&](ReachabilityStatus s) { changes.push_back(s); });
    EXPECT_EQ(reachability.Status(), ReachabilityStatus::PendingVerification);

    ASSERT_TRUE(RunUntil([&] { return reachability.IsVerified(); }));
    server.AddFailure("GET", "/maintenance", Failure::Of(Failure::Kind::ServerError));
    ASSERT_TRUE(RunUntil([&] { return reachability.Status() == ReachabilityStatus::Error; }, 12));
    // Cleared first, so that the old rule for the same path does not stand beside the new one.
    server.ClearFailures();
    server.AddFailure("GET", "/maintenance", Failure::Of(Failure::Kind::Close));
    ASSERT_TRUE(RunUntil([&] { return reachability.Status() == ReachabilityStatus::Offline; }, 4));
    server.ClearFailures();
    ASSERT_TRUE(RunUntil([&] { return reachability.IsVerified(); }, 4));
    // Stays verified across probes without raising again.
    RunUntil([] { return false; }, 25);
    // The 25 seconds before this leave room for two more successful probes; a repeated
    // notification would show up as a fifth entry.
    EXPECT_EQ(changes,
              (std::vector<ReachabilityStatus>{ReachabilityStatus::Verified, ReachabilityStatus::Error,
                                               ReachabilityStatus::Offline, ReachabilityStatus::Verified}));
    // Four probes for the four changes plus two in the quiet period.
    EXPECT_GE(server.Requests().size(), 6u);
}

TEST_F(ReachabilityTest, AnUnansweredProbeTimesOutAsOffline) {
    server.AddFailure("GET", "/maintenance", Failure::Delay(60000));
    ReachabilitySettings settings;
    settings.url = server.MaintenanceUrl();
    settings.timeoutSeconds = 3;
    Reachability reachability(app.GetApp(), *http, settings);
    // Half a second short of the 3-second timeout the status must still be pending; the next wait
    // reaches to 3.5 seconds.
    app.RunFor(2.5);
    EXPECT_EQ(reachability.Status(), ReachabilityStatus::PendingVerification);
    ASSERT_TRUE(RunUntil([&] { return reachability.Status() == ReachabilityStatus::Offline; }, 1));
}

} // namespace
