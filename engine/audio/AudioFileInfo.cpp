/*
 * Works out a sound's playing time in seconds from a few header bytes. The entry point measures
 * the file, tries it as RIFF/WAVE and, when that gives nothing, tries it as Ogg on the same
 * stream. Both parsers first seek back to the start, so neither depends on where the other stopped
 * reading. Multi-byte numbers are put together byte by byte as little-endian, whatever the host's
 * own order.
 */
#include "engine/audio/AudioFileInfo.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <vector>

namespace engine::audio {
namespace {

uint32_t U32(const unsigned char* p) {
    // The top byte is widened before its shift, since as a plain int a value of 128 or more would
    // run into the sign bit. Bytes 44 AC 00 00 (hex) give 44100.
    return p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t(p[3]) << 24);
}
uint16_t U16(const unsigned char* p) {
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}
uint64_t U64(const unsigned char* p) {
    return U32(p) | (uint64_t(U32(p + 4)) << 32);
}

std::optional<double> WavLength(std::ifstream& in, uint64_t fileSize) {
    unsigned char header[12];
    in.seekg(0);
    if (!in.read(reinterpret_cast<char*>(header), 12) || std::memcmp(header, "RIFF", 4) != 0 ||
        std::memcmp(header + 8, "WAVE", 4) != 0) {
        return std::nullopt;
    }
    uint32_t byteRate = 0;
    uint64_t pos = 12;
    while (pos + 8 <= fileSize) {
        unsigned char chunk[8];
        in.seekg(static_cast<std::streamoff>(pos));
        if (!in.read(reinterpret_cast<char*>(chunk), 8)) {
            break;
        }
        uint64_t size = U32(chunk + 4);
        if (std::memcmp(chunk, "fmt ", 4) == 0 && size >= 16) {
            unsigned char fmt[16];
            if (!in.read(reinterpret_cast<char*>(fmt), 16)) {
                break;
            }
            byteRate = U32(fmt + 8);
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            // The rate must come from an earlier "fmt " chunk; without it there is nothing to
            // divide by.
            if (byteRate == 0) {
                return std::nullopt;
            }
            // Streaming writers leave the size unset; what the file holds is what plays.
            uint64_t available = fileSize - (pos + 8);
            // A size of 0xFFFFFFFF is cut to the bytes left in the file. 176400 bytes at 88200 per
            // second give 2 seconds.
            return static_cast<double>(std::min(size, available)) / byteRate;
        }
        // Chunks are padded to an even length: one of 5 bytes at 12 puts the next at 12 + 8 + 5 +
        // 1 = 26. The 64-bit sum cannot wrap on a huge size.
        pos += 8 + size + (size & 1);
    }
    return std::nullopt;
}

std::optional<double> OggLength(std::ifstream& in, uint64_t fileSize) {
    // First page: the codec's identification header gives the sample rate.
    std::vector<unsigned char> head(std::min<uint64_t>(fileSize, 4096));
    in.seekg(0);
    if (!in.read(reinterpret_cast<char*>(head.data()), static_cast<std::streamsize>(head.size())) ||
        head.size() < 28 || std::memcmp(head.data(), "OggS", 4) != 0) {
        return std::nullopt;
    }
    uint32_t serial = U32(&head[14]);
    size_t segments = head[26];
    // The packet follows the 27-byte page header and its segment table, so one segment puts it at
    // 28.
    size_t packet = 27 + segments;
    double rate = 0;
    uint64_t preSkip = 0;
    if (packet + 16 <= head.size() && head[packet] == 1 && std::memcmp(&head[packet + 1], "vorbis", 6) == 0) {
        rate = U32(&head[packet + 12]);
    } else if (packet + 12 <= head.size() && std::memcmp(&head[packet], "OpusHead", 8) == 0) {
        rate = 48000; // Opus granules always count 48 kHz samples
        preSkip = U16(&head[packet + 10]);
    }
    if (rate <= 0) {
        return std::nullopt;
    }
    // Last page of the same stream: its granule position is the sample count.
    uint64_t tailSize = std::min<uint64_t>(fileSize, 65536);
    if (tailSize < 27) {
        return std::nullopt;
    }
    std::vector<unsigned char> tail(tailSize);
    in.seekg(static_cast<std::streamoff>(fileSize - tailSize));
    if (!in.read(reinterpret_cast<char*>(tail.data()), static_cast<std::streamsize>(tailSize))) {
        return std::nullopt;
    }
    // Searches backwards from the last spot where a whole 27-byte header still fits, which keeps
    // the reads at i + 6 and i + 14 inside the buffer. The index is unsigned, so the loop has to
    // leave at 0 before it is decremented.
    for (size_t i = tailSize - 27;; --i) {
        if (std::memcmp(&tail[i], "OggS", 4) == 0 && U32(&tail[i + 14]) == serial) {
            uint64_t granule = U64(&tail[i + 6]);
            if (granule == ~0ull) {
                return std::nullopt;
            }
            // Opus granule 96312 with a pre-skip of 312 gives 96000 / 48000 = 2 seconds. The
            // comparison keeps the unsigned subtraction from wrapping.
            return static_cast<double>(granule > preSkip ? granule - preSkip : 0) / rate;
        }
        if (i == 0) {
            break;
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<double> AudioFileInfo::Length(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    in.seekg(0, std::ios::end);
    auto end = in.tellg();
    if (end <= 0) {
        return std::nullopt;
    }
    auto size = static_cast<uint64_t>(end);
    if (auto wav = WavLength(in, size)) {
        return wav;
    }
    // A failed read leaves the stream in a failed state, in which the next seek and read would
    // fail too.
    in.clear();
    return OggLength(in, size);
}

} // namespace engine::audio
