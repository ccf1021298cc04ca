#pragma once

#include <cstdint>
#include <vector>

namespace engine::net {

// Decoded pixels: width x height, 4 bytes per pixel in R, G, B, A order, rows top to bottom.
struct DownloadedImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

} // namespace engine::net
