#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include "support/TempFolder.h"
#include "engine/os/DeepLinks.h"
#include "engine/os/ScreenAwake.h"
#include "support/TestApp.h"

using engine::os::DeepLinks;

namespace {

class DeepLinksTests : public ::testing::Test {
protected:
    void SetUp() override { DeepLinks::Reset(); }
    void TearDown() override { DeepLinks::Reset(); }
    testing_support::TestApp _app;
};

} // namespace

TEST_F(DeepLinksTests, ALinkWithoutListenersIsKeptForTheFirstSubscriber) {
    DeepLinks::Deliver("menagerie://early");
    std::vector<std::string> received;
    DeepLinks::Subscribe([&](const std::string& link) { received.push_back(link); });
    EXPECT_TRUE(received.empty()); // handed over in a later tick, not inside Subscribe
    _app.Step();
    EXPECT_EQ(received, std::vector<std::string>{"menagerie://early"});

    DeepLinks::Deliver("menagerie://now");
    EXPECT_EQ(received.back(), "menagerie://now");
    EXPECT_EQ(DeepLinks::TakePending(), "");
}

TEST_F(DeepLinksTests, ASecondLaunchForwardsItsLinkToTheRunningClient) {
    TempFolder folder;
    std::string socket = folder / "deeplink.sock";
    std::vector<std::string> received;
    DeepLinks::Subscribe([&](const std::string& link) { received.push_back(link); });

    EXPECT_FALSE(DeepLinks::Forward(socket, "menagerie://nobody")); // no client runs yet
    ASSERT_TRUE(DeepLinks::StartListening(socket));
    EXPECT_TRUE(DeepLinks::IsListening());
    EXPECT_TRUE(DeepLinks::Forward(socket, "https://game.test/path"));
    EXPECT_FALSE(DeepLinks::Forward(socket, "bad\nlink"));
    EXPECT_FALSE(DeepLinks::Forward(socket, std::string(DeepLinks::MaxLinkLength + 1, 'a')));
    EXPECT_TRUE(received.empty()); // delivered on the main thread only
    _app.Step();
    EXPECT_EQ(received, std::vector<std::string>{"https://game.test/path"});

    DeepLinks::StopListening();
    EXPECT_FALSE(DeepLinks::Forward(socket, "https://game.test/after"));
}

TEST_F(DeepLinksTests, ASocketFileLeftByACrashedClientIsTakenOver) {
    TempFolder folder;
    std::string socket = folder / "deeplink.sock";
    ASSERT_TRUE(DeepLinks::StartListening(socket));
    DeepLinks::StopListening();
    // A stale file with nobody listening:
    { std::ofstream(socket) << ""; }
    ASSERT_TRUE(DeepLinks::StartListening(socket));
    EXPECT_TRUE(DeepLinks::Forward(socket, "https://game.test/x"));
    _app.Step();
    EXPECT_EQ(DeepLinks::TakePending(), "https://game.test/x");
}

TEST_F(DeepLinksTests, AStartUpLinkGoesToTheRunningClientOrStaysWithThisOne) {
    TempFolder folder;
    std::string socket = folder / "deeplink.sock";
    // First launch: nobody runs yet, so the link stays here and this client listens.
    EXPECT_FALSE(DeepLinks::ForwardOrListen("https://game.test/first", socket));
    EXPECT_TRUE(DeepLinks::IsListening());
    EXPECT_EQ(DeepLinks::TakePending(), "https://game.test/first");
    // A second launch finds it running and hands its link over.
    EXPECT_TRUE(DeepLinks::ForwardOrListen("https://game.test/second", socket));
    _app.Step();
    EXPECT_EQ(DeepLinks::TakePending(), "https://game.test/second");
}

TEST_F(DeepLinksTests, SilentSendersDoNotHoldUpTheNextLaunch) {
    TempFolder folder;
    std::string socket = folder / "deeplink.sock";
    ASSERT_TRUE(DeepLinks::StartListening(socket));
    std::vector<std::string> received;
    DeepLinks::Subscribe([&](const std::string& link) { received.push_back(link); });
    // Two local senders connect and say nothing (or only part of a link) for now.
    auto connectRaw = [&] {
        int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::memcpy(address.sun_path, socket.c_str(), socket.size());
        EXPECT_EQ(::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        return fd;
    };
    int silent = connectRaw();
    int slow = connectRaw();
    ASSERT_EQ(::send(slow, "https://game.test/sl", 20, MSG_NOSIGNAL), 20);
    // Each would hold a one-at-a-time listener for its whole time-out, longer than a forwarder waits.
    EXPECT_TRUE(DeepLinks::Forward(socket, "https://game.test/next"));
    // The slow one still gets through once it finishes.
    ASSERT_EQ(::send(slow, "ow\n", 3, MSG_NOSIGNAL), 3);
    char reply[8] = {};
    EXPECT_EQ(::recv(slow, reply, sizeof reply - 1, 0), 3);
    EXPECT_STREQ(reply, "ok\n");
    ::close(slow);
    ::close(silent);
    _app.Step();
    _app.Step();
    EXPECT_EQ(received, (std::vector<std::string>{"https://game.test/next", "https://game.test/slow"}));
}

TEST(ScreenAwakeTests, KeepsTheFlagWithoutAWindow) {
    engine::os::ScreenAwake::SetNeverSleep(true);
    EXPECT_TRUE(engine::os::ScreenAwake::IsNeverSleep());
    engine::os::ScreenAwake::SetNeverSleep(false);
    EXPECT_FALSE(engine::os::ScreenAwake::IsNeverSleep());
}
