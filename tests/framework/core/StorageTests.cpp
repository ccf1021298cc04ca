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

    // A registered record of another class under this type's file name is refused as well.
    std::string sound = ReadAll(root / "Profile/Default/SoundRecord.dat");
    WriteAll(playerPath, sound);
    storage = root.Open();
    EXPECT_EQ(storage->GetProfileData<PlayerRecord>()->nickname, "");
    EXPECT_EQ(ReadAll(playerPath + ".unreadable.1"), sound);
}

// A damaged slot file used to start an empty profile whose next save overwrote every record file
// with defaults. The unreadable file and the records it listed are now renamed first.
TEST_F(StorageTest, UnreadableSlotFileKeepsTheProfileFilesAside) {
    auto storage = root.Open();
    storage->GetProfileData<PlayerRecord>()->nickname = "session";
    ASSERT_TRUE(storage->SaveProfileData());
    std::string folder = root / "Profile/Default";
    std::string record = ReadAll(folder + "/PlayerRecord.dat");
    WriteAll(folder + "/Default.dat", "{ not a slot");

    storage = root.Open();
    EXPECT_EQ(storage->ProfileData()->DataTypes().size(), 0u);
    EXPECT_EQ(storage->GetProfileData<PlayerRecord>()->nickname, "");
    ASSERT_TRUE(storage->SaveSingleProfileData(storage->GetProfileData<PlayerRecord>()));

    EXPECT_EQ(Entries(folder), (std::vector<std::string>{"Default.dat", "Default.dat.unreadable",
                                                         "PlayerRecord.dat", "PlayerRecord.dat.unreadable"}));
    EXPECT_EQ(ReadAll(folder + "/Default.dat.unreadable"), "{ not a slot");
    EXPECT_EQ(ReadAll(folder + "/PlayerRecord.dat.unreadable"), record);
    EXPECT_TRUE(logs.Contains("could not be read"));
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
