// Pictures from servers and from the cache folder: PNG and JPEG bytes as they arrive. A picture that decodes
// has the size its header announces and a whole pixel buffer.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/net/ImageCodec.h"

using engine::net::ImageCodec;

namespace {

std::uint32_t Crc32(std::string_view bytes) {
    static const auto table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k) {
                c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            }
            t[n] = c;
        }
        return t;
    }();
    std::uint32_t crc = 0xFFFFFFFFu;
    for (unsigned char b : bytes) {
        crc = table[(crc ^ b) & 0xFF] ^ (crc >> 8);
    }
    return crc ^ 0xFFFFFFFFu;
}

// The same PNG with every chunk's checksum made right, so that mutations get past the library's checksum test
// into its chunk and pixel decoding.
std::string WithGoodChecksums(std::string png) {
    std::size_t at = 8;
    while (at + 12 <= png.size()) {
        std::uint32_t length = 0;
        for (int i = 0; i < 4; ++i) {
            length = length << 8 | static_cast<unsigned char>(png[at + i]);
        }
        if (length > png.size() - at - 12) {
            break;
        }
        std::uint32_t crc = Crc32(std::string_view(png).substr(at + 4, 4 + length));
        for (int i = 0; i < 4; ++i) {
            png[at + 8 + length + i] = static_cast<char>(crc >> (24 - 8 * i));
        }
        at += 12 + length;
    }
    return png;
}

void Check(std::string_view bytes) {
    // Smaller than the client's limits, so that one input stays quick; the checks are the same.
    engine::net::ImageLimits limits;
    limits.maxWidth = 512;
    limits.maxHeight = 512;
    auto announced = ImageCodec::ReadSize(bytes);
    auto image = ImageCodec::Decode(bytes, limits);
    if (image && (!announced || image->width != announced->first || image->height != announced->second ||
                  image->rgba.size() != static_cast<std::size_t>(image->width) * image->height * 4)) {
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    Check(bytes);
    if (ImageCodec::DetectFormat(bytes) == engine::net::ImageFormat::Png) {
        Check(WithGoodChecksums(std::string(bytes)));
    }
    return 0;
}
