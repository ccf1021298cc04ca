/*
 * Checks sealing and opening of texts under generated keys, then the Base64 helpers. A value that
 * cannot be opened gives a result that tests false, which the tests keep apart from a successfully
 * opened empty text.
 */
#include <gtest/gtest.h>

#include "engine/os/Crypto.h"

using engine::os::Crypto;

TEST(CryptoTests, SealOpensWithTheSameKeyOnlyAndNeverShowsThePlainText) {
    auto key = Crypto::GenerateKey();
    auto other = Crypto::GenerateKey();
    const std::string secret = "eyJhbGciOiJIUzI1NiJ9.token-text";

    auto sealed = Crypto::Seal(secret, key);
    ASSERT_TRUE(sealed);
    EXPECT_TRUE(Crypto::IsSealed(*sealed));
    EXPECT_EQ(sealed->find(secret), std::string::npos);
    EXPECT_NE(*sealed, *Crypto::Seal(secret, key)); // a fresh nonce every time

    EXPECT_EQ(Crypto::Open(*sealed, key), secret);
    // A wrong key must give no result at all, not garbled text.
    EXPECT_FALSE(Crypto::Open(*sealed, other));
}

TEST(CryptoTests, AssociatedDataBindsTheValueToItsSlot) {
    auto key = Crypto::GenerateKey();
    auto sealed = Crypto::Seal("refresh", key, "refreshToken");
    ASSERT_TRUE(sealed);
    EXPECT_EQ(Crypto::Open(*sealed, key, "refreshToken"), "refresh");
    // The associated data has to be repeated exactly when opening, so a value copied from one slot
    // to another fails even with the right key.
    EXPECT_FALSE(Crypto::Open(*sealed, key, "accessToken"));
}

TEST(CryptoTests, DamagedOrForeignTextsDoNotOpen) {
    auto key = Crypto::GenerateKey();
    std::string sealed = *Crypto::Seal("value", key);
    std::string flipped = sealed;
    // Base64 ends in at most two padding characters, so the third from the end is real data.
    // Choosing B when it is already A guarantees a change, while length and alphabet stay valid.
    flipped[flipped.size() - 3] = flipped[flipped.size() - 3] == 'A' ? 'B' : 'A';

    // Besides the altered text: no prefix, a prefix alone, invalid Base64, a body of only three
    // bytes, and a truncated value.
    for (const std::string& text : {flipped, std::string("plain text"), std::string(Crypto::SealedPrefix),
                                    std::string(Crypto::SealedPrefix) + "!!not base64!!",
                                    std::string(Crypto::SealedPrefix) + "AAAA", sealed.substr(0, 20)}) {
        EXPECT_FALSE(Crypto::Open(text, key)) << text;
    }
    // A 16-byte key is refused in both directions.
    EXPECT_FALSE(Crypto::Seal("value", std::vector<uint8_t>(16)));
    EXPECT_FALSE(Crypto::Open(sealed, std::vector<uint8_t>(16)));
}

TEST(CryptoTests, EmptyTextSealsAndBase64RoundTrips) {
    auto key = Crypto::GenerateKey();
    EXPECT_EQ(Crypto::Open(*Crypto::Seal("", key), key), "");

    std::vector<uint8_t> bytes{0, 1, 2, 250, 251, 252, 253};
    // Seven bytes make two full groups and one byte over, hence 12 characters with two of padding.
    // The values from 250 up bring out + and /, the characters in which the URL variant differs.
    EXPECT_EQ(Crypto::ToBase64(bytes), "AAEC+vv8/Q==");
    EXPECT_EQ(Crypto::FromBase64("AAEC+vv8/Q=="), bytes);
    // Nothing may follow the padding.
    EXPECT_FALSE(Crypto::FromBase64("AAEC+vv8/Q==junk"));
}
