#pragma once

#include "LocalServer.h"
#include "TestHttpClient.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>

namespace localserver::test {

// A running server on a free port with a small scenario: one pet in the line-up, two in the shop, two charms.
class ServerFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    static nlohmann::json Scenario();
    // Registers a device and logs it in; the access token.
    std::string Login(const std::string& deviceId = "device-1");
    // The data of "/player/me".
    nlohmann::json Me(const std::string& token);

    LocalServer _server;
    std::unique_ptr<TestHttpClient> _client;
};

} // namespace localserver::test
