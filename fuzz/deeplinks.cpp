// Deep links from the browser and from other local programs. A link fit to hand on has no control
// characters; one accepted as a login return names one of the configured servers and nothing else.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "engine/net/Url.h"
#include "engine/os/DeepLinks.h"
#include "game/net/DeeplinkAddress.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view link(reinterpret_cast<const char*>(data), size);
    bool acceptable = engine::os::DeepLinks::IsAcceptable(link);
    for (char c : link) {
        if (acceptable && (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)) {
            std::abort();
        }
    }
    (void)engine::net::Url::Parse(link);
    const std::vector<std::string> servers = {"https://game.menagerie.test/",
                                              "https://account.menagerie.test:8443", "http://127.0.0.1:8080"};
    auto base = game::net::DeeplinkAddress::Accept(link, "menagerie", servers);
    if (base) {
        auto url = engine::net::Url::Parse(*base);
        bool ours = false;
        for (const std::string& server : servers) {
            ours = ours || (url && url->SameOrigin(*engine::net::Url::Parse(server)));
        }
        if (!ours) {
            std::abort();
        }
    }
    return 0;
}
