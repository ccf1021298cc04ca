#pragma once

#include <optional>
#include <string>
#include <vector>

namespace app {

// The client's command line; the same in every build.
struct CommandLine {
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
};

} // namespace app
