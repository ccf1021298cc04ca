/*
 * Wraps libsodium for sealing texts, base64 and wiping memory. Seal encrypts into a binary box of
 * nonce, cipher text and tag, then encodes it as prefixed base64; Open undoes these steps in
 * reverse and gives up at the first that fails. Both need the same key and associated data.
 * Initialize guards the calls that depend on the library being set up.
 */
#include "engine/os/Crypto.h"

#include <sodium.h>

namespace engine::os {
namespace {

constexpr std::size_t NonceSize = crypto_aead_xchacha20poly1305_ietf_NPUBBYTES;
constexpr std::size_t TagSize = crypto_aead_xchacha20poly1305_ietf_ABYTES;
// Ties the constant in the header, which does not include sodium.h, to the size the cipher really
// takes.
static_assert(Crypto::KeySize == crypto_aead_xchacha20poly1305_ietf_KEYBYTES);

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

} // namespace

bool Crypto::Initialize() {
    // sodium_init returns 0 the first time, 1 if already done and -1 on failure. The static runs
    // it once, even with several threads, and keeps the outcome.
    static const bool ready = sodium_init() >= 0;
    return ready;
}

std::vector<uint8_t> Crypto::RandomBytes(std::size_t count) {
    std::vector<uint8_t> bytes(count);
    if (Initialize() && count > 0) {
        randombytes_buf(bytes.data(), count);
    }
    return bytes;
}

std::optional<std::string> Crypto::Seal(std::string_view plain, std::span<const uint8_t> key,
                                        std::string_view associatedData) {
    if (!Initialize() || key.size() != KeySize) {
        return std::nullopt;
    }
    // A 5-byte text needs 24 + 5 + 16 = 45 bytes, which become 60 base64 characters plus the 5 of
    // the prefix.
    std::vector<uint8_t> box(NonceSize + plain.size() + TagSize);
    // The nonce goes in clear at the front of the box, because Open needs it. Reusing one under
    // the same key would break the encryption, hence a new draw per call.
    randombytes_buf(box.data(), NonceSize);
    unsigned long long written = 0;
    if (crypto_aead_xchacha20poly1305_ietf_encrypt(box.data() + NonceSize, &written, Bytes(plain),
                                                   plain.size(), Bytes(associatedData), associatedData.size(),
                                                   nullptr, box.data(), key.data()) != 0) {
        return std::nullopt;
    }
    box.resize(NonceSize + written);
    return std::string(SealedPrefix) + ToBase64(box);
}

std::optional<std::string> Crypto::Open(std::string_view sealed, std::span<const uint8_t> key,
                                        std::string_view associatedData) {
    if (!Initialize() || key.size() != KeySize || !IsSealed(sealed)) {
        return std::nullopt;
    }
    auto box = FromBase64(sealed.substr(SealedPrefix.size()));
    // Must come before the subtraction below, which would wrap around for a shorter box. Exactly
    // 40 bytes is valid and opens to an empty text.
    if (!box || box->size() < NonceSize + TagSize) {
        return std::nullopt;
    }
    std::string plain(box->size() - NonceSize - TagSize, '\0');
    unsigned long long written = 0;
    // Checks the tag over cipher text and associated data; on a mismatch no plain text is handed
    // out.
    if (crypto_aead_xchacha20poly1305_ietf_decrypt(reinterpret_cast<unsigned char*>(plain.data()), &written,
                                                   nullptr, box->data() + NonceSize, box->size() - NonceSize,
                                                   Bytes(associatedData), associatedData.size(), box->data(),
                                                   key.data()) != 0) {
        return std::nullopt;
    }
    plain.resize(written);
    return plain;
}

bool Crypto::IsSealed(std::string_view text) {
    return text.starts_with(SealedPrefix);
}

std::string Crypto::ToBase64(std::span<const uint8_t> bytes) {
    if (!Initialize()) {
        return {};
    }
    const int variant = sodium_base64_VARIANT_ORIGINAL;
    // The length includes a terminating NUL: 3 bytes need 4 characters plus 1.
    std::string text(sodium_base64_encoded_len(bytes.size(), variant), '\0');
    sodium_bin2base64(text.data(), text.size(), bytes.data(), bytes.size(), variant);
    text.resize(text.size() - 1); // the terminating NUL
    return text;
}

std::optional<std::vector<uint8_t>> Crypto::FromBase64(std::string_view text) {
    if (!Initialize()) {
        return std::nullopt;
    }
    // Room for whole groups of four plus a partial one: 8 characters reserve 9 bytes, though they
    // decode to 6 at most.
    std::vector<uint8_t> bytes(text.size() / 4 * 3 + 3);
    std::size_t written = 0;
    const char* end = nullptr;
    // Because end is passed, libsodium stops at the first foreign character without reporting an
    // error. Comparing end with the end of the text is what rejects trailing rubbish.
    if (sodium_base642bin(bytes.data(), bytes.size(), text.data(), text.size(), nullptr, &written, &end,
                          sodium_base64_VARIANT_ORIGINAL) != 0 ||
        end != text.data() + text.size()) {
        return std::nullopt;
    }
    bytes.resize(written);
    return bytes;
}

void Crypto::Wipe(void* data, std::size_t size) {
    if (data && size > 0) {
        sodium_memzero(data, size);
    }
}

void Crypto::Wipe(std::vector<uint8_t>& bytes) {
    // Before clear(), after which the size would be 0 and nothing would be overwritten.
    Wipe(bytes.data(), bytes.size());
    bytes.clear();
}

void Crypto::Wipe(std::string& text) {
    Wipe(text.data(), text.size());
    text.clear();
}

} // namespace engine::os
