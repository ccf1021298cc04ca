#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/net/NetFixture.h"
#include "game/net/RequestSession.h"

namespace game_net_tests {

// The session as the request layer sees it: a token and the servers it may go to.
class TestSession : public game::net::IRequestSession {
public:
    std::optional<std::string> token;
    std::vector<std::string> tokenServers;
    std::optional<std::string> AccessToken() const override { return token; }
    std::vector<std::string> TokenServerUrls() const override { return tokenServers; }
    void TokenRejected(const std::string& rejectedToken) override { rejected.push_back(rejectedToken); }
    std::vector<std::string> rejected;
};

// The local server with the default scenario, a logged-in session whose token it accepts, and a helper
// that runs a request task to its end.
class RequestFixture : public net_tests::NetFixture {
protected:
    static constexpr const char* kToken = "tok-test";

    void SetUp() override {
        NetFixture::SetUp();
        ResetServer();
        session->token = kToken;
        session->tokenServers = {server.BaseUrl()};
        game::net::RequestSession::Set(session);
    }
    void TearDown() override {
        game::net::RequestSession::Set(nullptr);
        NetFixture::TearDown();
    }
    void ResetServer() {
        ASSERT_TRUE(server.LoadScenarioFile(localserver::LocalServer::DefaultScenarioPath()));
        server.SetState("/auth/access_tokens", nlohmann::json::array({kToken}));
        server.ClearRequests();
    }
    template <class T> auto Await(engine::Task<T>& task, double limitSeconds = 10.0) {
        EXPECT_TRUE(RunUntil([&] { return task.IsDone(); }, limitSeconds));
        return task.Result();
    }

    std::shared_ptr<TestSession> session = std::make_shared<TestSession>();
};

} // namespace game_net_tests
