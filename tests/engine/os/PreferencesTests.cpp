/*
 * Checks that stored preferences survive being written to and read back from a JSON file. Tests
 * write through one store and then read through a second one on the same path, so what they
 * compare has passed through the disk rather than memory. Others write the JSON by hand and then
 * load it, to pin down how damaged, mistyped or out-of-range entries are treated. The static
 * Preferences front end is tested apart, because it depends on the process-wide data folder and
 * has to follow it when it changes.
 */
#include <cmath>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "engine/os/File.h"
#include "engine/os/Paths.h"
#include "engine/os/PreferenceStore.h"
#include "engine/os/Preferences.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

using engine::os::File;
using engine::os::Paths;
using engine::os::Preferences;
using engine::os::PreferenceStore;

TEST(PreferenceStoreTest, EveryChangeIsOnDiskWithoutSave) {
    TempFolder temp;
    std::string path = temp / "prefs/preferences.json"; // the folder is created on the first write
    {
        PreferenceStore store(path);
        store.SetInt("CURRENT_ENERGY", 4);
        // 0.25 has an exact binary form, so the plain equality check below needs no tolerance.
        store.SetFloat("volume", 0.25f);
        store.SetString("LAST_COOL_DOWN_START_TIME", "03/08/2026 14:05:09");
        store.SetString("doomed", "x");
        store.DeleteKey("doomed");
    }
    // A fresh store on the same path knows nothing but what the file holds.
    PreferenceStore again(path);
    EXPECT_EQ(again.GetInt("CURRENT_ENERGY"), 4);
    EXPECT_EQ(again.GetFloat("volume"), 0.25f);
    EXPECT_EQ(again.GetString("LAST_COOL_DOWN_START_TIME"), "03/08/2026 14:05:09");
    EXPECT_FALSE(again.HasKey("doomed"));

    again.DeleteAll();
    // The store that deleted the keys is still alive here, so the deletion must have reached the
    // file at once and not in a destructor.
    EXPECT_FALSE(PreferenceStore(path).HasKey("CURRENT_ENERGY"));
}

TEST(PreferenceStoreTest, MissingOrMistypedKeysGiveTheDefault) {
    TempFolder temp;
    PreferenceStore store(temp / "preferences.json");
    store.SetInt("int", 7);
    store.SetFloat("float", 1.5f);
    store.SetString("text", "hello");
    EXPECT_EQ(store.GetInt("missing", -1), -1);
    // No conversion between number types: the stored 1.5 gives the default -1, not a truncated 1.
    EXPECT_EQ(store.GetInt("float", -1), -1);
    EXPECT_EQ(store.GetInt("text", -1), -1);
    EXPECT_EQ(store.GetFloat("int", -1.0f), -1.0f);
    EXPECT_EQ(store.GetString("int", "none"), "none");
    EXPECT_TRUE(store.HasKey("int"));
    // A key holds one value: storing another type replaces it.
    store.SetString("int", "now text");
    EXPECT_EQ(store.GetInt("int", -1), -1);
    EXPECT_EQ(PreferenceStore(store.FilePath()).GetString("int"), "now text");
}

TEST(PreferenceStoreTest, UnusualValuesSurviveTheFile) {
    TempFolder temp;
    std::string path = temp / "preferences.json";
    {
        PreferenceStore store(path);
        // JSON has no literal for NaN or infinity, so these two need a form of their own in the
        // file.
        store.SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
        store.SetFloat("inf", -std::numeric_limits<float>::infinity());
        store.SetFloat("tiny", 1e-30f);
        store.SetInt("min", std::numeric_limits<int>::min());
        store.SetString("unicode", "\xC3\xBC \"quoted\"\n");
        store.SetString("", "empty key");
    }
    PreferenceStore again(path);
    // NaN is unequal even to itself, so EXPECT_EQ could never pass here.
    EXPECT_TRUE(std::isnan(again.GetFloat("nan")));
    EXPECT_EQ(again.GetFloat("inf"), -std::numeric_limits<float>::infinity());
    EXPECT_EQ(again.GetFloat("tiny"), 1e-30f);
    EXPECT_EQ(again.GetInt("min"), std::numeric_limits<int>::min());
    EXPECT_EQ(again.GetString("unicode"), "\xC3\xBC \"quoted\"\n");
    EXPECT_EQ(again.GetString(""), "empty key");
}

TEST(PreferenceStoreTest, DamagedFileStartsEmptyAndIsRepaired) {
    TempFolder temp;
    std::string path = temp / "preferences.json";
    // The text breaks off before its two closing braces, so it does not parse as JSON even though
    // "a" is readable in it.
    ASSERT_TRUE(File::WriteAtomic(path, std::string_view("{\"ints\": {\"a\": 1")));
    PreferenceStore store(path);
    EXPECT_FALSE(store.HasKey("a"));
    store.SetInt("b", 2);
    EXPECT_EQ(PreferenceStore(path).GetInt("b"), 2);

    // Entries of the wrong JSON kind are skipped, the others kept.
    ASSERT_TRUE(File::WriteAtomic(path, std::string_view(R"({"ints": {"a": "x", "b": 3}, "strings": 5})")));
    // The file was replaced behind the open store, which still held b = 2; the 3 below shows that
    // the reload took the file's value.
    store.Reload();
    EXPECT_FALSE(store.HasKey("a"));
    EXPECT_EQ(store.GetInt("b"), 3);
}

TEST(PreferencesTest, FollowsTheDataFolder) {
    TempFolder first, second;
    Paths::SetDataDir(first.Path());
    Preferences::SetInt("tutorial_done", 1);
    EXPECT_EQ(Preferences::FilePath(), first / "preferences.json");
    EXPECT_TRUE(File::IsFile(first / "preferences.json"));

    Paths::SetDataDir(second.Path());
    // No Reload is called after the switch: changing the data folder is enough to leave the first
    // folder's values behind.
    EXPECT_FALSE(Preferences::HasKey("tutorial_done"));
    Preferences::SetString("name", "second");

    Paths::SetDataDir(first.Path());
    EXPECT_EQ(Preferences::GetInt("tutorial_done"), 1);
    EXPECT_FALSE(Preferences::HasKey("name"));

    // A write from outside is seen after Reload.
    PreferenceStore(first / "preferences.json").SetInt("tutorial_done", 0);
    Preferences::Reload();
    // The default is -1 so that a stored 0 can be told from a missing key.
    EXPECT_EQ(Preferences::GetInt("tutorial_done", -1), 0);
    EXPECT_TRUE(Preferences::Save());
    // The data folder is static state that outlives this test, so it must not stay on the
    // temporary folder.
    Paths::SetDataDir("");
}

TEST(PreferenceStoreTest, NumbersOutOfRangeAreNotReadAsOtherValues) {
    TempFolder temp;
    std::string path = temp / "preferences.json";
    // Narrowing to 32 bits would turn big into 705032704, low into 2147483647 and huge into -1,
    // all believable values. The digits entry does not fit 64 bits either, and 1e300 is far above
    // the largest float, about 3.4e38.
    ASSERT_TRUE(File::WriteAtomic(path, std::string_view(R"({"ints": {"big": 5000000000, "low": -2147483649,
        "huge": 18446744073709551615, "max": 2147483647, "min": -2147483648, "digits": 1000000000000000000000},
        "floats": {"wide": 1e300, "ok": 0.5}})")));
    // The capture has to exist before the store, since the file is loaded and its bad entries are
    // logged during construction.
    testing_support::LogCapture logs;
    PreferenceStore store(path);
    for (const char* key : {"big", "low", "huge", "digits", "wide"}) {
        EXPECT_FALSE(store.HasKey(key)) << key;
        EXPECT_TRUE(logs.Contains(std::string("Preferences: ") + key + " holds")) << key;
    }
    EXPECT_EQ(store.GetInt("big", -1), -1);
    EXPECT_EQ(store.GetInt("max"), 2147483647);
    EXPECT_EQ(store.GetInt("min"), -2147483648);
    EXPECT_EQ(store.GetFloat("ok"), 0.5f);
}
