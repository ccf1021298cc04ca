#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "engine/os/Clock.h"
#include "framework/core/BaseDataSlot.h"
#include "framework/core/StorageTestSupport.h"
#include "support/LogCapture.h"

using namespace framework::core;
using namespace storage_tests;

namespace {

std::string FormatName(const ::testing::TestParamInfo<DataFormat>& info) {
    switch (info.param) {
    case DataFormat::Binary:
        return "Binary";
    case DataFormat::Json:
        return "Json";
    case DataFormat::Nodes:
        return "Nodes";
    }
    return "Unknown";
}

class StorageFormatTest : public ::testing::TestWithParam<DataFormat> {};

// Records, profiles and the global store survive a restart in every format, across switching
// and deletion.
TEST_P(StorageFormatTest, RecordsProfilesAndGlobalStoreRoundTrip) {
    StorageRoot root(GetParam());
    {
        auto storage = root.Open();
        EXPECT_EQ(storage->LastLoadedProfileName(), "Default");
        auto player = storage->GetProfileData<PlayerRecord>();
        player->nickname = "Pip";
        player->level = 7;
        ASSERT_TRUE(storage->SaveSingleProfileData(player));

        auto device = storage->GetGlobalData<DeviceRecord>();
        device->deviceId = "device-1";
        ASSERT_TRUE(storage->SaveGlobalData());

        storage->SwitchProfileData("alice");
        storage->GetProfileData<PlayerRecord>()->nickname = "Alice";
        storage->GetProfileData<SoundRecord>()->volume = 0.25f;
        ASSERT_TRUE(storage->SaveProfileData());
    }
    {
        auto storage = root.Open();
        EXPECT_EQ(storage->LastLoadedProfileName(), "alice");
        EXPECT_EQ(storage->ProfileData()->ProfileName(), "alice");
        EXPECT_EQ(storage->GetProfileData<PlayerRecord>()->nickname, "Alice");
        EXPECT_FLOAT_EQ(storage->GetProfileData<SoundRecord>()->volume, 0.25f);
        EXPECT_EQ(storage->ProfileData()->Version(), 1);
        EXPECT_EQ(storage->GetGlobalData<DeviceRecord>()->deviceId, "device-1");
        EXPECT_EQ(storage->GlobalData()->Version(), 1);

        storage->SwitchProfileData("Default");
        auto player = storage->GetProfileData<PlayerRecord>();
        EXPECT_EQ(player->nickname, "Pip");
        EXPECT_EQ(player->level, 7);

        storage->DeleteProfileData("alice");
        EXPECT_FALSE(std::filesystem::exists(root / "Profile/alice"));
        EXPECT_TRUE(IsFile(root / "Profile/Default/Default.dat"));
        storage->DeleteGlobalData();
        storage->DeleteAllProfileData();
        EXPECT_FALSE(std::filesystem::exists(root / "Profile"));
        EXPECT_FALSE(std::filesystem::exists(root / "Global/GlobalData.dat"));
    }
    {
        auto storage = root.Open();
        // The last profile name survives the logout deletion; its profile starts fresh.
        EXPECT_EQ(storage->ProfileData()->ProfileName(), "Default");
        EXPECT_EQ(storage->GetProfileData<PlayerRecord>()->nickname, "");
        EXPECT_EQ(storage->GetGlobalData<DeviceRecord>()->deviceId, "");
    }
}

INSTANTIATE_TEST_SUITE_P(Formats, StorageFormatTest,
                         ::testing::Values(DataFormat::Binary, DataFormat::Json, DataFormat::Nodes),
                         FormatName);

class StorageTest : public ::testing::Test {
protected:
    void TearDown() override { engine::os::Clock::UseSystem(); }
    StorageRoot root;
    testing_support::LogCapture logs;
};

TEST_F(StorageTest, SingleSavesWriteTheWholeProfileOnlyWhenItIsNewOrChanged) {
    auto storage = root.Open();
    int pre = 0, post = 0;
    storage->OnProfileDataPreSaving().Subscribe([&] { ++pre; });
    storage->OnProfileDataPostSaving().Subscribe([&] { ++post; });

    // First run: the record, then the last profile name, then the new slot.
    auto player = storage->GetProfileData<PlayerRecord>();
    EXPECT_TRUE(storage->ProfileData()->IsDirty());
    ASSERT_TRUE(storage->SaveSingleProfileData(player));
    EXPECT_EQ(root.TakeWrites(),
              (std::vector<std::string>{"Profile/Default/PlayerRecord.dat", "database_info.txt",
                                        "Profile/Default/Default.dat"}));
    EXPECT_EQ(storage->ProfileData()->Version(), 1);
    EXPECT_FALSE(storage->ProfileData()->IsDirty());
    EXPECT_EQ(pre, 1);
    EXPECT_EQ(post, 1);

    // Next run: loading the listed record marks the slot dirty, so the first save is a whole one.
    storage = root.Open();
    pre = post = 0;
    storage->OnProfileDataPreSaving().Subscribe([&] { ++pre; });
    storage->OnProfileDataPostSaving().Subscribe([&] { ++post; });
    EXPECT_TRUE(storage->ProfileData()->IsDirty());
    auto sound = storage->GetProfileData<SoundRecord>();
    ASSERT_TRUE(storage->SaveSingleProfileData(sound));
    EXPECT_EQ(root.TakeWrites(),
              (std::vector<std::string>{"database_info.txt", "Profile/Default/PlayerRecord.dat",
                                        "Profile/Default/SoundRecord.dat", "Profile/Default/Default.dat"}));
    EXPECT_EQ(storage->ProfileData()->Version(), 2);
    EXPECT_EQ(pre, 1);
    EXPECT_EQ(post, 1);

    // Clean slot: only the record's own file, no events, version unchanged.
    sound->mute = true;
    ASSERT_TRUE(storage->SaveSingleProfileData(sound));
    EXPECT_EQ(root.TakeWrites(), (std::vector<std::string>{"Profile/Default/SoundRecord.dat"}));
    EXPECT_EQ(storage->ProfileData()->Version(), 2);
    EXPECT_EQ(pre, 1);

    // Only the held object is ever written.
    EXPECT_FALSE(storage->SaveSingleProfileData(std::make_shared<SoundRecord>()));
    EXPECT_TRUE(root.TakeWrites().empty());
    EXPECT_TRUE(root.Open()->GetProfileData<SoundRecord>()->mute);
}

TEST_F(StorageTest, ModifiedDateIsTheLocalSaveTimeAsFileTime) {
    auto moment = engine::os::DateTime::Local(2026, 3, 4, 5, 6, 7);
    engine::os::Clock::SetManual(moment);
    auto storage = root.Open();
    EXPECT_EQ(storage->ProfileData()->ModifiedDate(), -1);
    ASSERT_TRUE(storage->SaveSingleProfileData(storage->GetProfileData<PlayerRecord>()));
    EXPECT_EQ(storage->ProfileData()->ModifiedDate(), moment.ToFileTime());
    EXPECT_EQ(root.Open()->ProfileData()->ModifiedDate(), moment.ToFileTime());
}

TEST_F(StorageTest, MissingRecordFileComesBackAsDefaultAndDefaultsAreTakenIntoUse) {
    auto storage = root.Open();
    auto player = storage->GetProfileData<PlayerRecord>();
    player->level = 9;
    storage->GetProfileData<SoundRecord>();
    ASSERT_TRUE(storage->SaveProfileData());
    std::filesystem::remove(root / "Profile/Default/PlayerRecord.dat");

    storage = root.Open();
    auto types = storage->ProfileData()->DataTypes();
    EXPECT_NE(std::find(types.begin(), types.end(), engine::Type::Of<PlayerRecord>()), types.end());
    EXPECT_EQ(storage->GetProfileData<PlayerRecord>()->level, 1);

    // A default given to the storage applies to the next loaded slot and is handed out once asked for.
    auto preset = std::make_shared<SoundRecord>();
    preset->volume = 0.5f;
    IPersistentStorage::ProfileDataMap defaults;
    defaults[engine::Type::Of<SoundRecord>()] = preset;
    storage->SetDefaultProfileData(defaults);
    storage->SwitchProfileData("bob");
    EXPECT_EQ(storage->GetProfileData<SoundRecord>(), preset);
    EXPECT_EQ(storage->GetProfileData<SoundRecord>(), preset);
    EXPECT_TRUE(storage->ProfileData()->IsDirty());
}

TEST_F(StorageTest, SwitchingSavesFirstAndRaisesItsEventsInOrder) {
    auto storage = root.Open();
    std::vector<std::string> events;
    storage->OnPrepareSwapProfile().Subscribe([&] { events.push_back("swap"); });
    storage->OnProfileDataPreSaving().Subscribe([&] { events.push_back("pre"); });
    storage->OnProfileDataPostSaving().Subscribe([&] { events.push_back("post"); });
    storage->OnProfileDataLoaded().Subscribe([&] { events.push_back("loaded"); });

    storage->SwitchProfileData("Default");
    EXPECT_TRUE(events.empty());

    storage->GetProfileData<PlayerRecord>()->nickname = "kept";
    storage->SwitchProfileData("second");
    EXPECT_EQ(events, (std::vector<std::string>{"swap", "pre", "post", "loaded"}));
    EXPECT_EQ(storage->LastLoadedProfileName(), "second");
    EXPECT_EQ(root.Open()->LastLoadedProfileName(), "second");
    storage->SwitchProfileData("Default");
    EXPECT_EQ(storage->GetProfileData<PlayerRecord>()->nickname, "kept");

    // Switching to a given slot takes it as it is, without reading files.
    events.clear();
    auto given = std::make_shared<ProfileDataSlot>("given", IProfileDataSlot::MetadataMap{});
    storage->SwitchProfileData(given);
    EXPECT_EQ(storage->ProfileData(), given);
    EXPECT_EQ(events, (std::vector<std::string>{"swap", "pre", "post", "loaded"}));
    storage->SwitchProfileData(std::make_shared<ProfileDataSlot>("given", IProfileDataSlot::MetadataMap{}));
    EXPECT_EQ(storage->ProfileData(), given);
}

TEST_F(StorageTest, DeletingAnotherProfileLeavesTheHeldOneAndRaisesNothing) {
    auto storage = root.Open();
    storage->SwitchProfileData("other");
    ASSERT_TRUE(storage->SaveSingleProfileData(storage->GetProfileData<PlayerRecord>()));
    storage->SwitchProfileData("Default");
    int cleared = 0;
    storage->OnProfileDataCleared().Subscribe([&] { ++cleared; });

    storage->DeleteProfileData("other");
    EXPECT_FALSE(std::filesystem::exists(root / "Profile/other"));
    EXPECT_EQ(cleared, 0);
    EXPECT_EQ(storage->ProfileData()->ProfileName(), "Default");

    storage->DeleteProfileData("Default");
    EXPECT_EQ(cleared, 1);
}

// Type names in a file choose nothing outside the registry: a record class that no longer exists
// is skipped, an unknown or foreign record reads as a fresh record and its file is kept aside.
TEST_F(StorageTest, TypeNamesFromFilesOnlyPickRegisteredExpectedTypes) {
    auto storage = root.Open();
    storage->GetProfileData<PlayerRecord>()->nickname = "original";
    storage->GetProfileData<SoundRecord>();
    ASSERT_TRUE(storage->SaveProfileData());

    std::string slotPath = root / "Profile/Default/Default.dat";
    std::string slot = ReadAll(slotPath);
    slot.replace(slot.find("storage_tests::SoundRecord"), 26, "storage_tests::GoneRecord");
    WriteAll(slotPath, slot);
    // The gone class's own file, which nothing can read any more, is left alone.
    std::string sound = ReadAll(root / "Profile/Default/SoundRecord.dat");
    std::string gone = sound;
    gone.replace(gone.find("storage_tests::SoundRecord"), 26, "storage_tests::GoneRecord");
    WriteAll(root / "Profile/Default/GoneRecord.dat", gone);
    std::filesystem::remove(root / "Profile/Default/SoundRecord.dat");
    std::string playerPath = root / "Profile/Default/PlayerRecord.dat";
    std::string player = ReadAll(playerPath);
    std::string unknown = player;
    unknown.replace(unknown.find("storage_tests::PlayerRecord"), 27, "storage_tests::EvilRecord");
    WriteAll(playerPath, unknown);

    storage = root.Open();
    auto types = storage->ProfileData()->DataTypes();
    ASSERT_EQ(types.size(), 2u);
    EXPECT_TRUE(types[1].IsNull()); // kept in its slot, skipped on load
    EXPECT_EQ(storage->ProfileData()->DataMap()->size(), 1u);
    EXPECT_EQ(storage->GetProfileData<PlayerRecord>()->nickname, "");
    EXPECT_EQ(ReadAll(playerPath + ".unreadable"), unknown);
    EXPECT_EQ(ReadAll(root / "Profile/Default/GoneRecord.dat"), gone);

    // A registered record of another class under this type's file name is refused as well.
    WriteAll(playerPath, sound);
    storage = root.Open();
    EXPECT_EQ(storage->GetProfileData<PlayerRecord>()->nickname, "");
    EXPECT_EQ(ReadAll(playerPath + ".unreadable.1"), sound);
}

// A damaged slot file used to start an empty profile whose next save overwrote every record file
// with defaults. The damaged file is renamed first and the records it listed are read back.
TEST_F(StorageTest, UnreadableSlotFileIsKeptAsideAndItsRecordsAreReadBack) {
    auto storage = root.Open();
    storage->GetProfileData<PlayerRecord>()->nickname = "session";
    ASSERT_TRUE(storage->SaveProfileData());
    std::string folder = root / "Profile/Default";
    std::string record = ReadAll(folder + "/PlayerRecord.dat");
    WriteAll(folder + "/Default.dat", "{ not a slot");

    storage = root.Open();
    EXPECT_EQ(storage->GetProfileData<PlayerRecord>()->nickname, "session");
    ASSERT_TRUE(storage->SaveSingleProfileData(storage->GetProfileData<PlayerRecord>()));

    EXPECT_EQ(Entries(folder),
              (std::vector<std::string>{"Default.dat", "Default.dat.unreadable", "PlayerRecord.dat"}));
    EXPECT_EQ(ReadAll(folder + "/Default.dat.unreadable"), "{ not a slot");
    EXPECT_EQ(ReadAll(folder + "/PlayerRecord.dat"), record);
    EXPECT_TRUE(logs.Contains("could not be read"));
    EXPECT_EQ(root.Open()->GetProfileData<PlayerRecord>()->nickname, "session");
}

// The first save writes the record, the last profile name, then the slot; a process that died
// before the slot file left a record that the next start ignored and its first save overwrote.
// The same held for a record type added by a save that stopped before rewriting the slot.
TEST_F(StorageTest, RecordFilesASaveWroteBeforeItsSlotAreReadBack) {
    struct Case {
        const char* name;
        std::vector<std::string> removed; // what the interrupted save had not written yet
    };
    for (const Case& c : {Case{"first save", {"Profile/Default/Default.dat", "database_info.txt"}},
                          Case{"new record type", {}}}) {
        SCOPED_TRACE(c.name);
        StorageRoot fresh;
        auto storage = fresh.Open();
        storage->GetProfileData<PlayerRecord>()->nickname = "login";
        ASSERT_TRUE(storage->SaveSingleProfileData(storage->GetProfileData<PlayerRecord>()));
        if (c.removed.empty()) {
            // A second record file written on a clean slot, as a save that died before the slot.
            std::string slot = ReadAll(fresh / "Profile/Default/Default.dat");
            auto sound = storage->GetProfileData<SoundRecord>();
            sound->volume = 0.5f;
            ASSERT_TRUE(storage->SaveSingleProfileData(sound));
            WriteAll(fresh / "Profile/Default/Default.dat", slot);
        }
        for (const std::string& path : c.removed) {
            std::filesystem::remove(fresh / path);
        }

        storage = fresh.Open();
        EXPECT_EQ(storage->GetProfileData<PlayerRecord>()->nickname, "login");
        auto other = storage->GetProfileData<DeviceRecordProfile>();
        ASSERT_TRUE(storage->SaveSingleProfileData(other));
        auto again = fresh.Open();
        EXPECT_EQ(again->GetProfileData<PlayerRecord>()->nickname, "login");
        if (c.removed.empty()) {
            EXPECT_FLOAT_EQ(again->GetProfileData<SoundRecord>()->volume, 0.5f);
        }
    }
}

// A read that failed for any reason used to set the whole profile aside, for good. Only damage
// does that now: a file that could not be read stays where it is and is not written over.
TEST_F(StorageTest, AFileThatCannotBeReadIsLeftWhereItIsAndNotWrittenOver) {
    auto storage = root.Open();
    storage->GetProfileData<PlayerRecord>()->nickname = "session";
    storage->GetProfileData<SoundRecord>()->volume = 0.25f;
    ASSERT_TRUE(storage->SaveProfileData());
    std::string folder = root / "Profile/Default";
    auto before = [&](const std::string& file) { return ReadAll(folder + "/" + file); };
    const std::string slot = before("Default.dat");
    const std::string player = before("PlayerRecord.dat");

    for (std::string unreadable : {"Default.dat", "PlayerRecord.dat"}) {
        SCOPED_TRACE(unreadable);
        logs.Clear();
        auto reader = std::make_shared<FlakyReader>(root.format);
        reader->failing.insert(unreadable);
        storage = root.Open(reader);
        EXPECT_TRUE(logs.Contains("could not be read; it is left as it is"));
        storage->GetProfileData<PlayerRecord>()->nickname = "changed";
        EXPECT_FALSE(storage->SaveSingleProfileData(storage->GetProfileData<PlayerRecord>()));
        EXPECT_EQ(Entries(folder),
                  (std::vector<std::string>{"Default.dat", "PlayerRecord.dat", "SoundRecord.dat"}));
        EXPECT_EQ(before("Default.dat"), slot);
        EXPECT_EQ(before("PlayerRecord.dat"), player);
    }
    // Once the files can be read again, the profile is whole.
    storage = root.Open();
    EXPECT_EQ(storage->GetProfileData<PlayerRecord>()->nickname, "session");
    EXPECT_FLOAT_EQ(storage->GetProfileData<SoundRecord>()->volume, 0.25f);
    EXPECT_EQ(storage->ProfileData()->Version(), 1);
}

TEST_F(StorageTest, GlobalRecordOfAnUnknownClassReadsAsAFreshRecord) {
    auto storage = root.Open();
    auto device = std::make_shared<DeviceRecord>();
    device->deviceId = "old";
    storage->SetGlobalData(device);
    ASSERT_TRUE(storage->SaveGlobalData());
    std::string path = root / "Global/GlobalData.dat";
    std::string text = ReadAll(path);
    // Rename the record's own class, not the type value that keys it.
    const std::string stored = R"("$type": "storage_tests::DeviceRecord")";
    size_t at = text.find(stored);
    ASSERT_NE(at, std::string::npos);
    WriteAll(path, text.replace(at, stored.size(), R"("$type": "storage_tests::Unknown")"));

    storage = root.Open();
    auto fresh = storage->GetGlobalData<DeviceRecord>();
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->deviceId, "");
    EXPECT_EQ(storage->GetGlobalData<DeviceRecord>(), fresh);
}

TEST_F(StorageTest, UnreadableGlobalFileAndLastProfileNameAreKeptAside) {
    WriteAll(root / "Global/GlobalData.dat", "garbage");
    WriteAll(root / "database_info.txt", "garbage");
    auto storage = root.Open();
    EXPECT_EQ(storage->LastLoadedProfileName(), "Default");
    EXPECT_EQ(storage->GlobalData()->Version(), 0);
    EXPECT_EQ(ReadAll(root / "Global/GlobalData.dat.unreadable"), "garbage");
    EXPECT_EQ(ReadAll(root / "database_info.txt.unreadable"), "garbage");
}

// A failed write was reported as success and advanced the version, the date and the dirty flag.
TEST_F(StorageTest, FailedWritesAreLoggedAndLeaveTheSlotAsItWas) {
    auto storage = root.Open();
    // A folder where a file should go makes the write fail.
    std::filesystem::create_directories(root / "Profile/Default/Default.dat");
    auto player = storage->GetProfileData<PlayerRecord>();
    EXPECT_FALSE(storage->SaveSingleProfileData(player));
    EXPECT_EQ(storage->ProfileData()->Version(), 0);
    EXPECT_EQ(storage->ProfileData()->ModifiedDate(), -1);
    EXPECT_TRUE(storage->ProfileData()->IsDirty());
    EXPECT_TRUE(logs.Contains("Profile/Default/Default.dat could not be written"));

    std::filesystem::remove(root / "Profile/Default/Default.dat");
    ASSERT_TRUE(storage->SaveSingleProfileData(player));
    ASSERT_EQ(storage->ProfileData()->Version(), 1);

    // A record file that cannot be written fails the whole save before the slot file is touched.
    std::filesystem::create_directories(root / "Profile/Default/SoundRecord.dat");
    storage->GetProfileData<SoundRecord>();
    int post = 0;
    storage->OnProfileDataPostSaving().Subscribe([&] { ++post; });
    EXPECT_FALSE(storage->SaveProfileData());
    EXPECT_EQ(storage->ProfileData()->Version(), 1);
    EXPECT_TRUE(storage->ProfileData()->IsDirty());
    EXPECT_EQ(post, 0);
    EXPECT_EQ(root.Open()->ProfileData()->Version(), 1);

    std::filesystem::create_directories(root / "Global/GlobalData.dat");
    storage->GetGlobalData<DeviceRecord>();
    EXPECT_FALSE(storage->SaveGlobalData());
    EXPECT_EQ(storage->GlobalData()->Version(), 0);
    EXPECT_EQ(storage->GlobalData()->ModifiedDate(), -1);
    EXPECT_TRUE(storage->GlobalData()->IsDirty());
}

// Files were rewritten in place; now each save replaces the file by renaming a finished copy, so
// another link to the old file still sees the old content whole.
TEST_F(StorageTest, SavesReplaceFilesInsteadOfWritingInPlace) {
    auto storage = root.Open();
    auto player = storage->GetProfileData<PlayerRecord>();
    player->nickname = "first";
    ASSERT_TRUE(storage->SaveSingleProfileData(player));
    std::string path = root / "Profile/Default/PlayerRecord.dat";
    std::string before = ReadAll(path);
    std::filesystem::create_hard_link(path, root / "old-link");

    player->nickname = "second";
    ASSERT_TRUE(storage->SaveSingleProfileData(player));
    EXPECT_EQ(ReadAll(root / "old-link"), before);
    EXPECT_NE(ReadAll(path), before);
    EXPECT_EQ(Entries(root / "Profile/Default"),
              (std::vector<std::string>{"Default.dat", "PlayerRecord.dat"}));
}

// Profile names become folder names: anything but a plain file name is refused before it is used.
TEST_F(StorageTest, ProfileNamesThatAreNotPlainFileNamesAreRefused) {
    std::filesystem::create_directories(root / "victim");
    WriteAll(root / "victim/keep.txt", "keep");
    auto storage = root.Open();
    ASSERT_TRUE(storage->SaveSingleProfileData(storage->GetProfileData<PlayerRecord>()));

    for (const std::string& name :
         std::vector<std::string>{"../victim", "..", ".", "a/b", "a\\b", std::string("nul\0x", 5),
                                  std::string(PersistentStorage::MaxProfileNameLength + 1, 'x')}) {
        SCOPED_TRACE(name);
        logs.Clear();
        storage->SwitchProfileData(name);
        storage->LoadProfileData(name);
        storage->DeleteProfileData(name);
        storage->SetLastLoadedProfileName(name);
        EXPECT_EQ(logs.Count(engine::LogLevel::Error), 4);
        EXPECT_EQ(storage->LastLoadedProfileName(), "Default");
        EXPECT_EQ(storage->ProfileData()->ProfileName(), "Default");
    }
    EXPECT_EQ(ReadAll(root / "victim/keep.txt"), "keep");
    EXPECT_EQ(Entries(root.folder.Path()),
              (std::vector<std::string>{"Profile", "database_info.txt", "victim"}));
    EXPECT_EQ(Entries(root / "Profile"), (std::vector<std::string>{"Default"}));
    EXPECT_FALSE(PersistentStorage::IsValidProfileName(""));
    EXPECT_TRUE(PersistentStorage::IsValidProfileName("player-1.backup"));

    // A stored name that would leave the save root is not taken either.
    {
        StorageRoot other;
        auto writer = std::make_shared<SerializerWriter>(DataFormat::Json);
        std::string evil = "../victim";
        ASSERT_TRUE(writer->Write(evil, other / "database_info.txt"));
        EXPECT_EQ(other.Open()->LastLoadedProfileName(), "Default");
    }
}

// A profile named after a record class had its slot and that record written to one file.
TEST_F(StorageTest, ProfileNamesThatAreRecordFileNamesAreRefused) {
    auto storage = root.Open();
    for (std::string name : {"PlayerRecord", "soundrecord"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(storage->SwitchProfileData(name));
        storage->LoadProfileData(name);
        EXPECT_EQ(storage->ProfileData()->ProfileName(), "Default");
        EXPECT_FALSE(std::filesystem::exists(root / ("Profile/" + name)));
    }
    EXPECT_TRUE(PersistentStorage::IsValidProfileName("PlayerRecords"));
}

// Switching went ahead after the save of the held profile failed, dropping what was unsaved.
TEST_F(StorageTest, SwitchingAfterAFailedSaveKeepsTheUnsavedProfile) {
    auto storage = root.Open();
    ASSERT_TRUE(storage->SaveSingleProfileData(storage->GetProfileData<PlayerRecord>()));
    std::filesystem::create_directories(root / "Profile/Default/SoundRecord.dat"); // cannot be written
    storage->GetProfileData<SoundRecord>()->volume = 0.75f;
    storage->GetProfileData<PlayerRecord>()->nickname = "unsaved";

    EXPECT_FALSE(storage->SwitchProfileData("other"));
    EXPECT_FALSE(storage->SwitchProfileData(
        std::make_shared<ProfileDataSlot>("given", IProfileDataSlot::MetadataMap{})));
    EXPECT_EQ(storage->ProfileData()->ProfileName(), "Default");
    EXPECT_EQ(storage->GetProfileData<PlayerRecord>()->nickname, "unsaved");
    EXPECT_TRUE(logs.Contains("Profile not switched"));

    std::filesystem::remove(root / "Profile/Default/SoundRecord.dat");
    EXPECT_TRUE(storage->SwitchProfileData("other"));
    EXPECT_EQ(root.Open()->LastLoadedProfileName(), "other");
}

// The type list of a slot file is outside input: a registered class that is not a record was
// constructed before it was found not to be one.
TEST_F(StorageTest, ATypeListNamingAClassThatIsNotARecordConstructsNothing) {
    auto storage = root.Open();
    storage->GetProfileData<SoundRecord>();
    ASSERT_TRUE(storage->SaveProfileData());
    std::string slotPath = root / "Profile/Default/Default.dat";
    std::string slot = ReadAll(slotPath);
    slot.replace(slot.find("storage_tests::SoundRecord"), 26, "storage_tests::CountedObject");
    WriteAll(slotPath, slot);
    std::filesystem::remove(root / "Profile/Default/SoundRecord.dat");

    CountedObject::constructed = 0;
    storage = root.Open();
    EXPECT_EQ(CountedObject::constructed, 0);
    EXPECT_TRUE(storage->ProfileData()->DataMap()->empty());
}

// Saves of a batch land as one: none of their files replaces an old one before the batch ends,
// a batch with a failed save changes nothing, and a start completes a batch a crash interrupted.
TEST_F(StorageTest, SaveBatchesLandWholeOrNotAtAll) {
    auto storage = root.Open();
    auto player = storage->GetProfileData<PlayerRecord>();
    auto sound = storage->GetProfileData<SoundRecord>();
    ASSERT_TRUE(storage->SaveProfileData());
    std::string folder = root / "Profile/Default";
    const std::string oldPlayer = ReadAll(folder + "/PlayerRecord.dat");

    storage->BeginSaveBatch();
    player->nickname = "batched";
    sound->volume = 0.5f;
    ASSERT_TRUE(storage->SaveSingleProfileData(player));
    storage->BeginSaveBatch(); // nested: only the outer end writes
    ASSERT_TRUE(storage->SaveSingleProfileData(sound));
    EXPECT_TRUE(storage->EndSaveBatch());
    EXPECT_EQ(ReadAll(folder + "/PlayerRecord.dat"), oldPlayer);
    EXPECT_TRUE(storage->EndSaveBatch());
    EXPECT_EQ(Entries(folder),
              (std::vector<std::string>{"Default.dat", "PlayerRecord.dat", "SoundRecord.dat"}));
    EXPECT_FALSE(IsFile(root / PersistentStorage::BatchJournalFileName));
    {
        auto next = root.Open();
        EXPECT_EQ(next->GetProfileData<PlayerRecord>()->nickname, "batched");
        EXPECT_FLOAT_EQ(next->GetProfileData<SoundRecord>()->volume, 0.5f);
    }

    // One save fails: the other one does not land either.
    storage = root.Open();
    player = storage->GetProfileData<PlayerRecord>();
    sound = storage->GetProfileData<SoundRecord>();
    ASSERT_TRUE(storage->SaveProfileData());
    const std::string savedPlayer = ReadAll(folder + "/PlayerRecord.dat");
    std::filesystem::create_directories(folder + "/SoundRecord.dat.batch"); // cannot be written
    storage->BeginSaveBatch();
    player->nickname = "lost";
    EXPECT_TRUE(storage->SaveSingleProfileData(player));
    EXPECT_FALSE(storage->SaveSingleProfileData(sound));
    EXPECT_FALSE(storage->EndSaveBatch());
    EXPECT_EQ(ReadAll(folder + "/PlayerRecord.dat"), savedPlayer);
    std::filesystem::remove(folder + "/SoundRecord.dat.batch");
    EXPECT_EQ(Entries(folder),
              (std::vector<std::string>{"Default.dat", "PlayerRecord.dat", "SoundRecord.dat"}));

    // A crash after the journal was written: the next start puts the batch in place. A crash
    // before it: the next start drops what the batch had written.
    WriteAll(folder + "/PlayerRecord.dat.batch", ReadAll(folder + "/PlayerRecord.dat"));
    std::string changed = savedPlayer;
    changed.replace(changed.find("batched"), 7, "crashed");
    WriteAll(folder + "/PlayerRecord.dat.batch", changed);
    WriteAll(root / PersistentStorage::BatchJournalFileName, "Profile/Default/PlayerRecord.dat\n../escape\n");
    WriteAll(folder + "/SoundRecord.dat.batch", "not listed");
    EXPECT_EQ(root.Open()->GetProfileData<PlayerRecord>()->nickname, "crashed");
    EXPECT_FALSE(IsFile(root / PersistentStorage::BatchJournalFileName));
    EXPECT_EQ(Entries(folder),
              (std::vector<std::string>{"Default.dat", "PlayerRecord.dat", "SoundRecord.dat"}));
    EXPECT_TRUE(logs.Contains("outside the save root"));
}

TEST_F(StorageTest, LoadSingleProfileDataReadsTheFileWithoutReplacingTheHeldRecord) {
    auto storage = root.Open();
    auto held = storage->GetProfileData<PlayerRecord>();
    held->nickname = "saved";
    ASSERT_TRUE(storage->SaveSingleProfileData(held));
    held->nickname = "changed";

    auto loaded = storage->LoadSingleProfileData<PlayerRecord>();
    EXPECT_EQ(loaded->nickname, "saved");
    EXPECT_EQ(storage->GetProfileData<PlayerRecord>(), held);

    auto fresh = storage->LoadSingleProfileData<SoundRecord>();
    EXPECT_EQ(storage->GetProfileData<SoundRecord>(), fresh);
}

TEST(BaseDataSlotTest, KeepsTheFirstRecordOfATypeAndMakesNone) {
    BaseDataSlot<IProfileData> slot;
    EXPECT_EQ(slot.DataMap(), nullptr);
    EXPECT_EQ(slot.GetData<PlayerRecord>(), nullptr);
    auto first = std::make_shared<PlayerRecord>();
    slot.SetData(first);
    slot.SetData(std::make_shared<PlayerRecord>());
    EXPECT_EQ(slot.GetData<PlayerRecord>(), first);
    EXPECT_EQ(slot.ModifiedDate(), 0);
}

} // namespace
