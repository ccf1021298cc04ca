#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace localserver {

// Image bytes for the pet, charm and avatar paths, made in code so that no binary file ships with the server.
class ImageFactory {
public:
    // A 32x32 RGBA PNG of one colour taken from the path, so that different pictures look different. A path
    // ending in "@N.png" (N from 8 to 256) gives an N x N round token of that colour instead.
    static std::string Png(std::string_view path);
    // The N of "@N.png", or 0.
    static uint32_t SizeOf(std::string_view path);
    // An 8x8 mid-grey baseline JPEG.
    static std::string Jpeg();

private:
    static uint32_t Crc32(std::string_view bytes);
    static uint32_t Adler32(std::string_view bytes);
    static void AppendChunk(std::string& png, const char* type, const std::string& data);
};

} // namespace localserver
