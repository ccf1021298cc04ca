#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine::os {

// Opens a web address in the system browser. Only http and https addresses are opened (an address from data
// could otherwise name a local file or another program's scheme). Tests and headless runs install a handler
// that receives the address instead.
class OpenUrl {
public:
    using Handler = std::function<bool(const std::string& url)>;

    // True when the browser was asked to open it. Logs the address without its query and fragment, which can
    // carry tokens.
    static bool Open(const std::string& url);

    // Replaces the system browser; none restores it.
    static void SetHandler(Handler handler);

    // The address without query and fragment ("https://host/path?…"): safe to log.
    static std::string Redact(std::string_view url);
    static bool IsWebAddress(std::string_view url);
};

} // namespace engine::os
