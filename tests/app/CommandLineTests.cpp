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

} // namespace
