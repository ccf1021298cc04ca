/*
 * Checks what becomes of the player's profile and credentials in memory, in the save record on
 * disk and across a restart. Most tests write a record with SaveCredentials, look at its raw bytes
 * through Record, then call StartSession so that the values come back from the file. The key store
 * in use decides whether sealed credentials can be opened again, and two tests turn on that: one
 * replaces the store, another rewrites the record by hand. The player is fetched again after each
 * restart.
 */
#include <gtest/gtest.h>

#include <regex>

#include "SessionFixture.h"
#include "engine/os/Crypto.h"
#include "game/net/UserSaveData.h"

using namespace game::net;
using session_tests::SessionFixture;

namespace {

// A key store that cannot be reached, as a locked secret service.
class UnreachableStore : public engine::os::KeyStoreBackend {
public:
    // None by itself does not say that the store failed, so the flag reports it separately. A
    // caller may pass null when it does not want to know.
    std::optional<std::vector<uint8_t>> Load(const std::string&, bool* failed) override {
        if (failed) {
            *failed = true;
        }
        return std::nullopt;
    }
    bool Store(const std::string&, const std::vector<uint8_t>&) override { return false; }
    bool Remove(const std::string&) override { return false; }
    const char* Name() const override { return "unreachable"; }
};

class PlayerSessionTests : public SessionFixture {
protected:
    std::string RecordPath() const { return SavePath() + "/Profile/Default/UserSaveData.dat"; }
    // Reads the bytes unchanged. A file that cannot be opened gives an empty string, so a check
    // that some text is absent says something only when the record exists.
    std::string Record() const {
        std::ifstream in(RecordPath(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // Sets a fixed name next to the credentials. It is stored unsealed, which gives the tests a
    // member to recognise the record by.
    void SaveCredentials(const char* key, const char* access, const char* refresh) {
        auto player = players->Player();
        player->anonymousKey = key;
        player->accessToken = access;
        player->refreshToken = refresh;
        player->playerName = "Saved";
        players->Save();
    }
};

} // namespace

TEST_F(PlayerSessionTests, AFirstStartHasAnEmptyProfileAndNoRunState) {
    auto player = players->Player();
    ASSERT_TRUE(player);
    // Tests for presence and not for content: the members must be unset, so an empty string would
    // fail here.
    EXPECT_FALSE(player->id || player->playerName || player->accessToken || player->anonymousKey);
    EXPECT_EQ(player->level, 0);
    EXPECT_EQ(player->loginType, LoginType::Anonymous);
    auto run = players->PlayerNetwork();
    EXPECT_FALSE(run->Inventory() || run->Formations() || run->ShopList() || run->EquipmentCharms() ||
                 run->AdditionalStats());
}

// ToModel writes into the player it is given and returns that same object, so code that already
// holds the pointer sees the new values. The login type is set to something other than the
// Anonymous of a fresh profile, as a reset to the default would otherwise go unnoticed.
TEST_F(PlayerSessionTests, ToModelCopiesTheProfileAndKeepsTheCredentials) {
    auto player = players->Player();
    player->accessToken = "a";
    player->refreshToken = "r";
    player->anonymousKey = "k";
    player->loginType = LoginType::Google;
    UserModel model;
    model.Id = "id-1";
    model.PlayerName = "Name";
    model.Avatar = "Scootie";
    model.WalletAdrress = "wallet";
    model.Level = 4;
    model.MMR = 1200;
    model.IMMR = 900;
    model.DiffMmr = -3;
    model.TotalCharms = 7;
    EXPECT_EQ(PlayerModel::ToModel(model, player), player);
    EXPECT_EQ(player->id, "id-1");
    EXPECT_EQ(player->playerName, "Name");
    EXPECT_EQ(player->avartar, "Scootie");
    EXPECT_EQ(player->wallet, "wallet");
    EXPECT_EQ(player->level, 4);
    EXPECT_EQ(player->mmr, 1200);
    EXPECT_EQ(player->immr, 900);
    EXPECT_EQ(player->diffMmr, -3);
    EXPECT_EQ(player->totalCharms, 7);
    EXPECT_EQ(player->accessToken, "a");
    EXPECT_EQ(player->refreshToken, "r");
    EXPECT_EQ(player->anonymousKey, "k");
    EXPECT_EQ(player->loginType, LoginType::Google);
}

TEST_F(PlayerSessionTests, CredentialsAreStoredSealedAndAnEmptyOneStaysEmpty) {
    SaveCredentials("key-123", "access-456", "");
    std::string record = Record();
    EXPECT_EQ(record.find("key-123"), std::string::npos);
    EXPECT_EQ(record.find("access-456"), std::string::npos);
    EXPECT_NE(record.find("Saved"), std::string::npos);      // other members as they are
    EXPECT_EQ(players->Player()->accessToken, "access-456"); // memory keeps plain text

    // A restart, so the values below come from the record and not from memory.
    StartSession();
    EXPECT_EQ(players->Player()->anonymousKey, "key-123");
    EXPECT_EQ(players->Player()->accessToken, "access-456");
    EXPECT_EQ(players->Player()->refreshToken, "");
}

TEST_F(PlayerSessionTests, PlainCredentialsOfAnOlderFileLoadAndAreSealedAtTheNextSave) {
    SaveCredentials("key-1", "access-1", "refresh-1");
    // Rewrite the record as an older client wrote it: the three credentials in the clear.
    std::string record = Record();
    const std::pair<const char*, const char*> plain[] = {
        {"anonymousKey", "legacy-key"}, {"accessToken", "legacy-access"}, {"refreshToken", "legacy-refresh"}};
    for (const auto& [field, value] : plain) {
        // The group takes the member's name and everything up to the opening quote of its value;
        // the sealed text stays outside the group. A member "accessToken":"enc1:..." thus becomes
        // "accessToken":"legacy-access".
        std::regex sealed("(\"" + std::string(field) + "\"[^\"]*\")enc1:[A-Za-z0-9+/=]+");
        // Without a match the replacement would change nothing, and the test would go on to load
        // sealed values.
        ASSERT_TRUE(std::regex_search(record, sealed)) << field;
        // The value comes straight after $1, so it must not begin with a digit, which would be
        // read as part of the group number.
        record = std::regex_replace(record, sealed, std::string("$1") + value);
    }
    // The temporary stream closes at the end of the statement, so the whole text is on disk before
    // the restart.
    std::ofstream(RecordPath(), std::ios::binary | std::ios::trunc) << record;

    StartSession();
    EXPECT_EQ(players->Player()->anonymousKey, "legacy-key");
    EXPECT_EQ(players->Player()->accessToken, "legacy-access");
    EXPECT_EQ(players->Player()->refreshToken, "legacy-refresh");
    players->Save();
    for (const auto& [field, value] : plain) {
        EXPECT_EQ(Record().find(value), std::string::npos) << value;
    }
    // Loads once more to show that the newly sealed values can also be opened.
    StartSession();
    EXPECT_EQ(players->Player()->accessToken, "legacy-access");
}

TEST_F(PlayerSessionTests, CredentialsThatCannotBeDecryptedReadAsEmpty) {
    SaveCredentials("key-1", "access-1", "refresh-1");
    // The data restored on another device: its key store holds no key for them.
    engine::os::KeyStore::SetBackend(std::make_shared<engine::os::MemoryKeyStore>());
    StartSession();
    EXPECT_EQ(players->Player()->anonymousKey, "");
    EXPECT_EQ(players->Player()->accessToken, "");
    EXPECT_EQ(players->Player()->refreshToken, "");
    // Only the credentials are lost; the rest of the record still loads.
    EXPECT_EQ(players->Player()->playerName, "Saved");
    EXPECT_TRUE(app.Logs().Contains("could not be decrypted"));

    // A key store that cannot give a key: the credentials are not written at all, never in the clear.
    engine::os::KeyStore::SetBackend(std::make_shared<UnreachableStore>());
    SaveCredentials("key-2", "access-2", "refresh-2");
    EXPECT_EQ(Record().find("access-2"), std::string::npos);
    EXPECT_EQ(Record().find("key-2"), std::string::npos);
    // The log is searched too, since a save that could not seal a value might name it there.
    EXPECT_FALSE(app.Logs().Contains("access-2"));
}
