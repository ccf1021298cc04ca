/*
 * Turns the argument list into a CommandLine in one pass from left to right and holds the help
 * text that goes with it. Parse stops at the first argument it cannot accept and leaves the
 * message in error; options read before that point stay in out, so a caller must not use out after
 * a false return. URLs, paths and links are stored as given, and only the frame count is checked
 * here.
 */
#include "app/CommandLine.h"

#include <charconv>

namespace app {

bool CommandLine::Parse(const std::vector<std::string>& args, CommandLine& out, std::string& error) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the argument after the current one and moves i past it, so the loop does not read
        // it as an option. Whatever follows is taken, dashes or not: "--log-file --headless"
        // stores "--headless" as the file name.
        auto value = [&](std::string& target) {
            if (i + 1 >= args.size()) {
                error = "option " + a + " needs a value";
                return false;
            }
            target = args[++i];
            return true;
        };
        // Errors further left still win: "--bogus --help" fails, while "--help --bogus" succeeds.
        if (a == "--help" || a == "-h") {
            // Whatever follows, the help is what was asked for.
            out.help = true;
            return true;
        }
        if (a == "--headless") {
            out.headless = true;
        } else if (a == "--frames") {
            std::string text;
            if (!value(text)) {
                return false;
            }
            long long n = 0;
            auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
            // from_chars must consume the whole text: "12x" stops at the x, an empty text has no
            // digits and too large a number is out of range, so all three are refused.
            if (ec != std::errc() || ptr != text.data() + text.size() || n < 0) {
                error = "--frames needs a non-negative whole number, got '" + text + "'";
                return false;
            }
            // Zero is a real budget and differs from an absent option: RunClient then leaves its
            // loop before the first tick, while an unset value means no limit.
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
            error = "unknown option '" + a + "' (--help lists the options)";
            return false;
        }
    }
    return true;
}

// Written by hand, so an option added to Parse has to be added here too.
std::string CommandLine::Usage() {
    return "Usage: menagerie [options]\n"
           "\n"
           "Options:\n"
           "  --headless             no window and no audio device; ticks still run in real time\n"
           "                         at the target frame rate\n"
           "  --frames N             run N ticks, then exit with status 0\n"
           "  --screenshot FILE      after the last tick, write what the screen shows to FILE as PNG\n"
           "                         (rendered offscreen when headless)\n"
           "  --data-dir DIR         the writable data folder\n"
           "  --game-url URL         the game server's base address (without \"/api/v1\")\n"
           "  --account-url URL      the account service's address\n"
           "  --maintenance-url URL  the maintenance check's full address, path included (such as\n"
           "                         http://127.0.0.1:8080/maintenance); without its path the client\n"
           "                         waits for the network for ever\n"
           "  --deeplink URL         deliver a deep link (to this client, or to the one already running)\n"
           "  --log-file FILE        also write the log to FILE\n"
           "  -h, --help             print this help and exit\n";
}

} // namespace app
