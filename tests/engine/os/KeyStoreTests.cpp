#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/os/KeyStore.h"
#include "engine/os/MemoryKeyStore.h"
#include "engine/os/SecretServiceKeyStore.h"

using namespace engine::os;

namespace {

// A store whose every read fails, as a locked or unreachable secret service does.
class UnreachableStore : public KeyStoreBackend {
public:
    std::optional<std::vector<uint8_t>> Load(const std::string&, bool* failed) override {
        if (failed) {
            *failed = true;
        }
        return std::nullopt;
    }
    bool Store(const std::string&, const std::vector<uint8_t>&) override {
        ++stores;
        return true;
    }
    bool Remove(const std::string&) override { return false; }
    const char* Name() const override { return "unreachable"; }
    int stores = 0;
};

class KeyStoreTests : public ::testing::Test {
protected:
    void SetUp() override { KeyStore::SetBackend(std::make_shared<MemoryKeyStore>()); }
    void TearDown() override { KeyStore::SetBackend(std::make_shared<MemoryKeyStore>()); }
};

} // namespace

TEST_F(KeyStoreTests, AKeyIsMadeOnceAndThenFoundUnderItsAlias) {
    EXPECT_FALSE(KeyStore::GetKey("session"));
    auto first = KeyStore::GetOrCreateKey("session");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->size(), Crypto::KeySize);
    EXPECT_EQ(KeyStore::GetOrCreateKey("session"), first);
    EXPECT_EQ(KeyStore::GetKey("session"), first);
    EXPECT_NE(KeyStore::GetOrCreateKey("other"), first);

    EXPECT_TRUE(KeyStore::DeleteKey("session"));
    EXPECT_FALSE(KeyStore::GetKey("session"));
}

TEST_F(KeyStoreTests, AStoredKeyOfTheWrongSizeIsReplaced) {
    KeyStore::Backend()->Store("session", std::vector<uint8_t>(5, 7));
    auto key = KeyStore::GetOrCreateKey("session");
    ASSERT_TRUE(key);
    EXPECT_EQ(key->size(), Crypto::KeySize);
}

TEST_F(KeyStoreTests, AStoreThatCannotBeReadIsNeverOverwritten) {
    auto store = std::make_shared<UnreachableStore>();
    KeyStore::SetBackend(store);
    EXPECT_FALSE(KeyStore::GetOrCreateKey("session"));
    EXPECT_EQ(store->stores, 0);
}

// Runs only where a secret service answers on the session bus.
TEST(SecretServiceKeyStoreTests, KeepsAKeyInTheSecretService) {
    if (!SecretServiceKeyStore::IsAvailable()) {
        GTEST_SKIP() << "no secret service on this machine";
    }
    SecretServiceKeyStore store("menagerie-tests");
    auto key = Crypto::GenerateKey();
    ASSERT_TRUE(store.Store("roundtrip", key));
    bool failed = true;
    EXPECT_EQ(store.Load("roundtrip", &failed), key);
    EXPECT_FALSE(failed);
    EXPECT_TRUE(store.Remove("roundtrip"));
    EXPECT_FALSE(store.Load("roundtrip", &failed));
    EXPECT_FALSE(failed);
}
