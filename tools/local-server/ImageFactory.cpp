#include "ImageFactory.h"

#include <array>

namespace localserver {

namespace {

void AppendBigEndian(std::string& out, uint32_t value) {
    out += static_cast<char>(value >> 24);
    out += static_cast<char>(value >> 16);
    out += static_cast<char>(value >> 8);
    out += static_cast<char>(value);
}

} // namespace

uint32_t ImageFactory::Crc32(std::string_view bytes) {
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t n = 0; n < 256; ++n) {
            uint32_t c = n;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    uint32_t crc = 0xFFFFFFFFu;
    for (unsigned char byte : bytes)
        crc = table[(crc ^ byte) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

uint32_t ImageFactory::Adler32(std::string_view bytes) {
    uint32_t a = 1, b = 0;
    for (unsigned char byte : bytes) {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    return (b << 16) | a;
}

void ImageFactory::AppendChunk(std::string& png, const char* type, const std::string& data) {
    AppendBigEndian(png, static_cast<uint32_t>(data.size()));
    std::string typed = std::string(type, 4) + data;
    png += typed;
    AppendBigEndian(png, Crc32(typed));
}

uint32_t ImageFactory::SizeOf(std::string_view path) {
    // "name@128.png": a picture of that size (8 to 256 pixels); anything else the plain 32.
    std::size_t at = path.rfind('@');
    std::size_t dot = path.rfind('.');
    if (at == std::string_view::npos || dot == std::string_view::npos || dot <= at + 1)
        return 0;
    uint32_t size = 0;
    for (std::size_t i = at + 1; i < dot; ++i) {
        char c = path[i];
        if (c < '0' || c > '9' || size > 1000)
            return 0;
        size = size * 10 + static_cast<uint32_t>(c - '0');
    }
    return size >= 8 && size <= 256 ? size : 0;
}

std::string ImageFactory::Png(std::string_view path) {
    const uint32_t sized = SizeOf(path);
    const uint32_t kSize = sized ? sized : 32;
    // FNV-1a of the path picks the colour; the alpha stays opaque.
    uint32_t hash = 2166136261u;
    for (unsigned char c : path)
        hash = (hash ^ c) * 16777619u;
    const char rgba[4] = {static_cast<char>(64 + (hash & 0x7F)), static_cast<char>(64 + ((hash >> 8) & 0x7F)),
                          static_cast<char>(64 + ((hash >> 16) & 0x7F)), static_cast<char>(0xFF)};

    // A sized picture is a round token with a darker rim; the plain one a flat square.
    const char clear[4] = {0, 0, 0, 0};
    const char rim[4] = {static_cast<char>((64 + (hash & 0x7F)) / 2),
                         static_cast<char>((64 + ((hash >> 8) & 0x7F)) / 2),
                         static_cast<char>((64 + ((hash >> 16) & 0x7F)) / 2), static_cast<char>(0xFF)};
    std::string raw;
    for (uint32_t y = 0; y < kSize; ++y) {
        raw += '\0'; // filter type "none" for every row
        for (uint32_t x = 0; x < kSize; ++x) {
            if (!sized) {
                raw.append(rgba, 4);
                continue;
            }
            double dx = (x + 0.5) / kSize * 2 - 1, dy = (y + 0.5) / kSize * 2 - 1;
            double d = dx * dx + dy * dy;
            raw.append(d > 1 ? clear : d > 0.78 ? rim : rgba, 4);
        }
    }

    // zlib stream of stored (uncompressed) deflate blocks: small, and no compressor needed.
    std::string zlib = "\x78\x01";
    for (std::size_t offset = 0; offset < raw.size(); offset += 65535) {
        std::size_t length = std::min<std::size_t>(65535, raw.size() - offset);
        bool last = offset + length == raw.size();
        zlib += static_cast<char>(last ? 1 : 0);
        zlib += static_cast<char>(length & 0xFF);
        zlib += static_cast<char>(length >> 8);
        zlib += static_cast<char>(~length & 0xFF);
        zlib += static_cast<char>((~length >> 8) & 0xFF);
        zlib.append(raw, offset, length);
    }
    AppendBigEndian(zlib, Adler32(raw));

    std::string header;
    AppendBigEndian(header, kSize);
    AppendBigEndian(header, kSize);
    header += "\x08\x06\x00\x00\x00"; // 8 bits per channel, RGBA, deflate, no filter variants, no interlace
    header.resize(13);

    std::string png = "\x89PNG\r\n\x1a\n";
    AppendChunk(png, "IHDR", header);
    AppendChunk(png, "IDAT", zlib);
    AppendChunk(png, "IEND", "");
    return png;
}

std::string ImageFactory::Jpeg() {
    // One 8x8 greyscale block whose only coefficient is a zero DC: the Huffman tables need one code each
    // (DC category 0 and the end-of-block code), and the scan is those two one-bit codes padded with ones.
    static const unsigned char kBytes[] = {
        0xFF, 0xD8,                                                               // start of image
        0xFF, 0xE0, 0x00, 0x10, 'J', 'F', 'I', 'F', 0x00, 0x01, 0x01, 0x00, 0x00, // JFIF header
        0x01, 0x00, 0x01, 0x00, 0x00,                                             //
        0xFF, 0xDB, 0x00, 0x43, 0x00,                                             // quantisation table 0:
        1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,                                    // all ones
        1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,
        1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0xFF, 0xC0, 0x00, 0x0B, 0x08, 0x00, 0x08, 0x00,
        0x08, 0x01, 0x01, 0x11, 0x00,                                                 // baseline frame, 8x8,
                                                                                      // grey
        0xFF, 0xC4, 0x00, 0x14, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, // DC table 0: one
        0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, // 1-bit code, category 0
        0xFF, 0xC4, 0x00, 0x14, 0x10, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, // AC table 0: one
        0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,       // 1-bit code, end of block
        0xFF, 0xDA, 0x00, 0x08, 0x01, 0x01, 0x00, 0x00, 0x3F, 0x00, // scan header
        0x3F,                                                       // the scan: 0, 0, padding
        0xFF, 0xD9,                                                 // end of image
    };
    return std::string(reinterpret_cast<const char*>(kBytes), sizeof(kBytes));
}

} // namespace localserver
