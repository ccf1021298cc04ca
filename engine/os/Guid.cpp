/*
 * Makes random identifiers and converts them to and from text. Parsing and printing walk the same
 * 16 bytes in order, two hex digits per byte, so parsing a printed text gives an equal value.
 * Parsing accepts any version, not just the one made here.
 */
#include "engine/os/Guid.h"

#include <sodium.h>

namespace engine::os {
namespace {

int HexValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

} // namespace

Guid Guid::NewGuid() {
    // randombytes_buf is usable without sodium_init, but initialising picks the best source once.
    static const bool initialised = sodium_init() >= 0;
    (void)initialised;
    std::array<uint8_t, 16> bytes;
    randombytes_buf(bytes.data(), bytes.size());
    // The mask keeps four random bits and the high half is set: 0xAB becomes 0x4B, so Version()
    // gives 4.
    bytes[6] = static_cast<uint8_t>((bytes[6] & 0x0F) | 0x40); // version 4
    bytes[8] = static_cast<uint8_t>((bytes[8] & 0x3F) | 0x80); // RFC 4122 variant
    return Guid(bytes);
}

std::optional<Guid> Guid::Parse(std::string_view text) {
    // Braces are taken only around the dashed form: 38 characters less two leave 36, while 32 bare
    // digits in braces make 34 and are refused below.
    if (text.size() == 38 && text.front() == '{' && text.back() == '}') {
        text = text.substr(1, 36);
    }
    bool dashed = text.size() == 36;
    if (!dashed && text.size() != 32) {
        return std::nullopt;
    }
    std::array<uint8_t, 16> bytes{};
    size_t pos = 0;
    for (size_t i = 0; i < 16; ++i) {
        // Dashes stand before bytes 4, 6, 8 and 10; skipping them puts the last pair at 34 and 35,
        // still inside the text.
        if (dashed && (pos == 8 || pos == 13 || pos == 18 || pos == 23)) {
            if (text[pos] != '-') {
                return std::nullopt;
            }
            ++pos;
        }
        int hi = HexValue(text[pos]);
        int lo = HexValue(text[pos + 1]);
        if (hi < 0 || lo < 0) {
            return std::nullopt;
        }
        bytes[i] = static_cast<uint8_t>(hi << 4 | lo);
        pos += 2;
    }
    return Guid(bytes);
}

std::string Guid::ToString() const {
    static constexpr char digits[] = "0123456789abcdef";
    std::string text;
    text.reserve(36);
    for (size_t i = 0; i < 16; ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) {
            text += '-';
        }
        text += digits[_bytes[i] >> 4];
        text += digits[_bytes[i] & 0x0F];
    }
    return text;
}

} // namespace engine::os
