/*
 * Tests KeyStore, which finds or makes keys by alias, on top of exchangeable backends: memory, key
 * files, a failing stub and the desktop's secret service. The backend is process-wide, so the
 * fixture installs a fresh memory store before and after each test. The rule running through the
 * tests is that "no key" and "could not read" are different answers: the first lets a new key be
 * made, the second must not, since a new key would overwrite one that may still be good.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include <sys/stat.h>

#include <fstream>

#include "engine/os/FileKeyStore.h"
#include "engine/os/KeyStore.h"
#include "engine/os/MemoryKeyStore.h"
#include "engine/os/Paths.h"
#include "engine/os/SecretServiceKeyStore.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

using namespace engine::os;

namespace {

// A store whose every read fails, as a locked or unreachable secret service does.
class UnreachableStore : public KeyStoreBackend {
public:
    std::optional<std::vector<uint8_t>> Load(const std::string&, bool* failed) override {
        // The flag is what tells a failed read from an absent key, as both return nullopt. Callers
        // may pass null when they don't care.
        if (failed) {
            *failed = true;
        }
        return std::nullopt;
    }
    bool Store(const std::string&, const std::vector<uint8_t>&) override {
        // Counts attempts, so a test can show that nothing was written after a failed read.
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
    // The second call must return the stored key; a fresh one would make data sealed under the
    // first unreadable.
    EXPECT_EQ(KeyStore::GetOrCreateKey("session"), first);
    EXPECT_EQ(KeyStore::GetKey("session"), first);
    EXPECT_NE(KeyStore::GetOrCreateKey("other"), first);

    EXPECT_TRUE(KeyStore::DeleteKey("session"));
    EXPECT_FALSE(KeyStore::GetKey("session"));
}

TEST_F(KeyStoreTests, AStoredKeyOfTheWrongSizeIsReplaced) {
    // Five bytes were read without error but cannot serve as a key, so this counts as replaceable,
    // unlike a failed read.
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

namespace {
mode_t ModeOf(const std::string& path) {
    // Zeroed first, so a path that cannot be examined gives mode 0 and fails the comparison. The
    // mask drops the file-type bits and keeps only the permissions.
    struct stat info {};
    ::stat(path.c_str(), &info);
    return info.st_mode & 0777;
}
} // namespace

TEST_F(KeyStoreTests, KeyFilesOutliveTheProcessAndOnlyTheirOwnerMayReadThem) {
    TempFolder folder;
    KeyStore::SetBackend(std::make_shared<FileKeyStore>(folder / "keys"));
    auto key = KeyStore::GetOrCreateKey("session key");
    ASSERT_TRUE(key);

    FileKeyStore restarted(folder / "keys"); // what the next run finds
    // Starts as true so that the check below proves Load cleared it.
    bool failed = true;
    EXPECT_EQ(restarted.Load("session key", &failed), key);
    EXPECT_FALSE(failed);
    EXPECT_EQ(ModeOf(folder / "keys"), 0700u);
    EXPECT_EQ(ModeOf(restarted.PathOf("session key")), 0600u);
    // An alias such as "../x" must be turned into a plain file name before it is joined to the
    // folder.
    EXPECT_EQ(Paths::ParentDir(restarted.PathOf("../x")), folder / "keys"); // any alias stays inside

    // A file others could read is made private when read; a damaged one is never silently replaced.
    ::chmod(restarted.PathOf("session key").c_str(), 0644);
    EXPECT_EQ(restarted.Load("session key"), key);
    EXPECT_EQ(ModeOf(restarted.PathOf("session key")), 0600u);
    // The text is not valid base64, so the read fails and GetOrCreateKey returns nothing. Deleting
    // the key explicitly is the way out, after which Load reports it as absent, not failed.
    std::ofstream(restarted.PathOf("session key"), std::ios::trunc) << "not base64 !!\n";
    EXPECT_FALSE(KeyStore::GetOrCreateKey("session key"));
    EXPECT_TRUE(KeyStore::DeleteKey("session key"));
    EXPECT_FALSE(restarted.Load("session key", &failed));
    EXPECT_FALSE(failed);
}

TEST_F(KeyStoreTests, WithoutASecretServiceTheDefaultIsKeyFilesInTheDataFolderWithAWarning) {
    TempFolder folder;
    Paths::SetDataDir(folder.Path());
    const char* bus = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    // Copied because the pointer from getenv may no longer be valid once the environment is
    // changed.
    std::string savedBus = bus ? bus : "";
    ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
    testing_support::LogCapture logs;
    // A null backend makes KeyStore choose its default on next use, so the data folder, the bus
    // variable and the log capture have to be set up before this.
    KeyStore::SetBackend(nullptr);
    auto backend = KeyStore::Backend();
    EXPECT_STREQ(backend->Name(), "key file");
    EXPECT_TRUE(logs.Contains("No secret service is running"));
    EXPECT_EQ(logs.Count(engine::LogLevel::Warning), 1);
    ASSERT_TRUE(KeyStore::GetOrCreateKey("session"));
    EXPECT_EQ(ModeOf(folder / "keys"), 0700u);
    // Tests the pointer, not the text, so a variable that was set but empty is restored as such
    // and an unset one stays unset.
    if (bus) {
        ::setenv("DBUS_SESSION_BUS_ADDRESS", savedBus.c_str(), 1);
    }
    Paths::SetDataDir("");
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
