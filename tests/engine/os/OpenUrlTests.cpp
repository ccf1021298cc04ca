/*
 * Checks which addresses OpenUrl passes to its handler and what it logs about them. A handler that
 * records calls stands in for the browser.
 */
#include <gtest/gtest.h>

#include "engine/os/OpenUrl.h"
#include "support/LogCapture.h"

using engine::os::OpenUrl;

TEST(OpenUrlTests, OpensOnlyWebAddressesAndLogsThemWithoutTheirQuery) {
    testing_support::LogCapture logs;
    std::vector<std::string> opened;
    OpenUrl::SetHandler([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });

    const std::string login = "https://accounts.test/auth/ore?provider=google&access_token=SECRET&game_id=g";
    EXPECT_TRUE(OpenUrl::Open(login));
    for (const char* refused :
         {"file:///etc/passwd", "javascript:alert(1)", "", "https://a.test/\nx", "ftp://host/file"}) {
        EXPECT_FALSE(OpenUrl::Open(refused)) << refused;
    }
    // Removed before the captured list goes out of scope.
    OpenUrl::SetHandler(nullptr);

    // The handler got the full address, query included; only the logged text is shortened.
    EXPECT_EQ(opened, std::vector<std::string>{login});
    EXPECT_FALSE(logs.Contains("SECRET"));
    EXPECT_TRUE(logs.Contains("https://accounts.test/auth/ore"));
    // A fragment is cut like a query, and the same mark replaces either.
    EXPECT_EQ(OpenUrl::Redact("http://h/p#frag"), "http://h/p?…");
    EXPECT_EQ(OpenUrl::Redact("http://h/p"), "http://h/p");
}
