#include <gtest/gtest.h>

#include "app/CommandLine.h"

namespace {

TEST(CommandLineTest, HelpIsRecognisedWhateverFollowsAndStartsNothing) {
    for (std::vector<std::string> args :
         {std::vector<std::string>{"--help"}, {"-h"}, {"--headless", "--help", "--bogus"}}) {
        app::CommandLine options;
        std::string error;
        ASSERT_TRUE(app::CommandLine::Parse(args, options, error)) << error;
        EXPECT_TRUE(options.help);
    }
    app::CommandLine options;
    std::string error;
    EXPECT_FALSE(app::CommandLine::Parse({"--bogus"}, options, error));
    EXPECT_NE(error.find("--help"), std::string::npos) << error;
}

// Every option the parser takes is in the help, and every option in the help parses.
TEST(CommandLineTest, UsageListsExactlyTheOptionsTheParserTakes) {
    const std::string usage = app::CommandLine::Usage();
    struct Case {
        const char* option;
        const char* value; // nullptr for a flag
    };
    for (Case c : {Case{"--headless", nullptr},
                   {"--frames", "3"},
                   {"--screenshot", "a.png"},
                   {"--data-dir", "d"},
                   {"--game-url", "http://x"},
                   {"--account-url", "http://x"},
                   {"--maintenance-url", "http://x"},
                   {"--deeplink", "game://x"},
                   {"--log-file", "l.txt"}}) {
        EXPECT_NE(usage.find(std::string("  ") + c.option + " "), std::string::npos) << c.option;
        std::vector<std::string> args{c.option};
        if (c.value) {
            args.emplace_back(c.value);
        }
        app::CommandLine options;
        std::string error;
        EXPECT_TRUE(app::CommandLine::Parse(args, options, error)) << c.option << ": " << error;
        EXPECT_FALSE(options.help);
    }
    size_t listed = 0;
    for (size_t at = usage.find("\n  --"); at != std::string::npos; at = usage.find("\n  --", at + 1)) {
        ++listed;
    }
    EXPECT_EQ(listed, 9u); // "-h, --help" starts with a single dash
}

// An address without its path leaves the client waiting for the network: the help says the path belongs to
// it.
TEST(CommandLineTest, UsageSaysTheMaintenanceAddressIncludesItsPath) {
    const std::string usage = app::CommandLine::Usage();
    size_t at = usage.find("--maintenance-url");
    ASSERT_NE(at, std::string::npos);
    const std::string line = usage.substr(at, usage.find("\n  --", at) - at);
    EXPECT_NE(line.find("full address"), std::string::npos) << line;
    EXPECT_NE(line.find("/maintenance"), std::string::npos) << line;
}

} // namespace
