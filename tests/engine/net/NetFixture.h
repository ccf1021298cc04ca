#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "LocalServer.h"
#include "engine/net/HttpClient.h"
#include "support/TestApp.h"

namespace net_tests {

// A stepped app, an HTTP client on it and the local server on a free loopback port. Each tick may wait a
// moment for socket activity, so real transfers finish within a bounded number of stepped ticks.
class NetFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(server.LoadScenarioFile(localserver::LocalServer::DefaultScenarioPath()));
        ASSERT_GT(server.Start(), 0);
    }
    void TearDown() override { server.Stop(); }

    bool RunUntil(const std::function<bool()>& condition, double limitSeconds = 10.0) {
        return app.RunUntil(
            [&] {
                http->WaitForActivity(0.002);
                return condition();
            },
            limitSeconds);
    }
    std::string Url(const std::string& path) const { return server.BaseUrl() + path; }

    localserver::LocalServer server;
    testing_support::TestApp app;
    std::unique_ptr<engine::net::HttpClient> http = std::make_unique<engine::net::HttpClient>(app.GetApp());
};

} // namespace net_tests
