#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine::os {

// Authenticated encryption of short texts (XChaCha20-Poly1305 through libsodium) and the helpers around it.
// A sealed text is SealedPrefix + base64(nonce | cipher text | tag); a fresh random nonce is drawn for every
// seal, so sealing the same text twice gives two different results. Thread-safe.
class Crypto {
public:
    static constexpr std::size_t KeySize = 32;
    // Marks a sealed value; none of the plain values this protects (tokens, keys) start with it.
    static constexpr std::string_view SealedPrefix = "enc1:";

    // Initialises libsodium once; false when it cannot (then every operation fails).
    static bool Initialize();

    // Bytes from the system's secure random source.
    static std::vector<uint8_t> RandomBytes(std::size_t count);
    static std::vector<uint8_t> GenerateKey() { return RandomBytes(KeySize); }

    // None when the key is not KeySize bytes. The associated data is authenticated but not stored: opening
    // needs the same associated data, so a value copied to another slot does not open there.
    static std::optional<std::string> Seal(std::string_view plain, std::span<const uint8_t> key,
                                           std::string_view associatedData = {});
    // None when the text is not sealed, is damaged, or was sealed under another key or associated data.
    static std::optional<std::string> Open(std::string_view sealed, std::span<const uint8_t> key,
                                           std::string_view associatedData = {});
    static bool IsSealed(std::string_view text);

    // Standard base64 with padding.
    static std::string ToBase64(std::span<const uint8_t> bytes);
    static std::optional<std::vector<uint8_t>> FromBase64(std::string_view text);

    // Overwrites memory that held key material, in a way the compiler keeps.
    static void Wipe(void* data, std::size_t size);
    static void Wipe(std::vector<uint8_t>& bytes);
    static void Wipe(std::string& text);
};

} // namespace engine::os
