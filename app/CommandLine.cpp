#include "app/CommandLine.h"

#include <charconv>

namespace app {

bool CommandLine::Parse(const std::vector<std::string>& args, CommandLine& out, std::string& error) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](std::string& target) {
            if (i + 1 >= args.size()) {
                error = "option " + a + " needs a value";
                return false;
            }
            target = args[++i];
            return true;
        };
        if (a == "--headless") {
            out.headless = true;
        } else if (a == "--frames") {
            std::string text;
            if (!value(text)) {
                return false;
            }
            long long n = 0;
            auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
            if (ec != std::errc() || ptr != text.data() + text.size() || n < 0) {
                error = "--frames needs a non-negative whole number, got '" + text + "'";
                return false;
            }
            out.frames = n;
        } else if (a == "--screenshot") {
            if (!value(out.screenshot)) {
                return false;
            }
        } else if (a == "--data-dir") {
            if (!value(out.dataDir)) {
                return false;
            }
        } else if (a == "--game-url") {
            if (!value(out.gameUrl)) {
                return false;
            }
        } else if (a == "--account-url") {
            if (!value(out.accountUrl)) {
                return false;
            }
        } else if (a == "--maintenance-url") {
            if (!value(out.maintenanceUrl)) {
                return false;
            }
        } else if (a == "--deeplink") {
            if (!value(out.deeplink)) {
                return false;
            }
        } else if (a == "--log-file") {
            if (!value(out.logFile)) {
                return false;
            }
        } else {
            error = "unknown option '" + a + "'";
            return false;
        }
    }
    return true;
}

} // namespace app
