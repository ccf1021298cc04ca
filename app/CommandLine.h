#pragma once

#include <optional>
#include <string>
#include <vector>

namespace app {

// The client's command line; the same in every build.
struct CommandLine {
    // --help (or -h): print Usage() and exit without starting.
    bool help = false;
    bool headless = false;
    std::optional<long long> frames;
    std::string screenshot;
    std::string dataDir;
    std::string gameUrl;
    std::string accountUrl;
    std::string maintenanceUrl;
    std::string deeplink;
    std::string logFile;

    // False with a message for an unknown option or a missing or bad value.
    static bool Parse(const std::vector<std::string>& args, CommandLine& out, std::string& error);
    // The options and what they do, as --help prints them.
    static std::string Usage();
};

} // namespace app
