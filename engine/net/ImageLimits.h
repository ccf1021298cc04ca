#pragma once

#include <cstddef>

namespace engine::net {

// The largest image accepted from outside: pictures come from servers and caches we do not control, so a
// header that announces more is refused before anything is decoded.
struct ImageLimits {
    int maxWidth = 4096;
    int maxHeight = 4096;
    // Encoded bytes; a download is stopped as soon as it would exceed this.
    std::size_t maxBytes = 16 * 1024 * 1024;
};

} // namespace engine::net
