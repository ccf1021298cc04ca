#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

// A 32-bit hash of text that is the same on every platform, build and run, for names that must
// be found again later (cache file names). The standard library's hashes promise none of that.
//
// Algorithm: 32-bit FNV-1a over the text's bytes as given (UTF-8 for non-ASCII text): start from
// the offset basis 2166136261, and for each byte XOR it in, then multiply by the prime 16777619
// modulo 2^32. The result is that unsigned value read as two's-complement signed, so text forms
// such as "-468965076" keep their sign.
constexpr int32_t StableHash32(std::string_view text) {
    uint32_t hash = 2166136261u;
    for (char c : text) {
        hash ^= static_cast<uint8_t>(c);
        hash *= 16777619u;
    }
    return static_cast<int32_t>(hash);
}

} // namespace engine
