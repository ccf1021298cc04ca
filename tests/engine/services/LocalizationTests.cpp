/*
 * Covers two things: looking up texts in per-language JSON tables, and turning locale names from
 * the environment into a language. The table tests write small files into a folder of their own
 * and point the static Localization at it, resetting it before and after because its state
 * outlives a test. The locale tests need no files, but one changes environment variables and must
 * put them back.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/services/Localization.h"
#include "support/LogCapture.h"

using namespace engine;
using namespace engine::services;

namespace {

class LocalizationTest : public ::testing::Test {
protected:
    std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                   ("menagerie-l10n-" + std::to_string(::getpid()) + "-" +
                                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Capture starts when the fixture is built, before SetUp, so messages from loading a table are
    // caught whenever the load happens.
    testing_support::LogCapture logs;

    void SetUp() override {
        std::filesystem::create_directories(folder);
        // The number and the nested object are the two entries reported as not being texts; the
        // empty string counts as a text.
        Write("English.json", R"({"menu_play": "Play", "empty": "", "count": 3, "nested": {"a": "b"}})");
        Write("Vietnamese.json", R"({"menu_play": "Choi"})");
        Write("Broken.json", R"({"menu_play": )");
        Localization::Reset();
        Localization::SetFolder(folder.string());
    }
    void TearDown() override {
        Localization::Reset();
        std::filesystem::remove_all(folder);
    }
    void Write(const std::string& name, const std::string& text) { std::ofstream(folder / name) << text; }
};

TEST_F(LocalizationTest, LooksUpTheCurrentLanguageAndGivesEmptyTextForMissingKeys) {
    EXPECT_EQ(Localization::CurrentLanguage(), "English");
    EXPECT_EQ(Localization::Get("menu_play"), "Play");
    EXPECT_EQ(Localization::Get("no_such_key"), "");
    // Get gives empty text both for this key and for a missing one; only Has tells them apart.
    EXPECT_TRUE(Localization::Has("empty"));
    EXPECT_FALSE(Localization::Has("count")); // not a text
    EXPECT_TRUE(logs.Contains("2 entries are not texts"));
    EXPECT_TRUE(Localization::SetLanguage("Vietnamese"));
    EXPECT_EQ(Localization::CurrentLanguage(), "Vietnamese");
    EXPECT_EQ(Localization::Get("menu_play"), "Choi");
}

TEST_F(LocalizationTest, MissingMalformedAndUnsafeLanguages) {
    EXPECT_FALSE(Localization::SetLanguage("Klingon"));
    // A failed load still switches the language and leaves no English texts behind, so menu_play
    // now gives empty text.
    EXPECT_EQ(Localization::CurrentLanguage(), "Klingon");
    EXPECT_EQ(Localization::Get("menu_play"), "");
    EXPECT_TRUE(logs.Contains("No localization table for Klingon"));
    EXPECT_FALSE(Localization::SetLanguage("Broken"));
    EXPECT_TRUE(logs.Contains("is not a JSON object"));
    // Names that could lead outside the folder, or that are empty or hidden, are refused before
    // the switch, so Broken stays current, unlike with a missing table.
    for (const char* bad : {"../English", "", "a/b", ".hidden"}) {
        EXPECT_FALSE(Localization::SetLanguage(bad)) << bad;
    }
    EXPECT_EQ(Localization::CurrentLanguage(), "Broken");
}

TEST(LocaleTest, LocalesMapToLanguages) {
    struct Case {
        const char* locale;
        SystemLanguage expected;
    };
    // Either separator works, and encoding and modifier are ignored. For Chinese the region or
    // script decides the variant, and a bare zh stays general.
    const Case cases[] = {
        {"en_US.UTF-8", SystemLanguage::English},
        {"vi_VN", SystemLanguage::Vietnamese},
        {"zh_CN.UTF-8", SystemLanguage::ChineseSimplified},
        {"zh-Hans", SystemLanguage::ChineseSimplified},
        {"zh_TW.Big5", SystemLanguage::ChineseTraditional},
        {"zh-Hant-HK", SystemLanguage::ChineseTraditional},
        {"zh", SystemLanguage::Chinese},
        {"de_DE@euro", SystemLanguage::German},
        {"xx_YY", SystemLanguage::Unknown},
        {"", SystemLanguage::Unknown},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Localization::ParseLocale(c.locale), c.expected) << c.locale;
    }
}

TEST(LocaleTest, DeviceLocaleFollowsTheEnvironmentsPrecedence) {
    const char* names[] = {"LC_ALL", "LC_MESSAGES", "LANG", "LANGUAGE"};
    std::string saved[4];
    bool had[4];
    for (int i = 0; i < 4; ++i) {
        const char* v = std::getenv(names[i]);
        // Remembers unset apart from set but empty, so that the loop at the end restores exactly
        // what was there.
        had[i] = v != nullptr;
        saved[i] = v ? v : "";
        unsetenv(names[i]);
    }
    setenv("LANG", "vi_VN.UTF-8", 1);
    setenv("LC_ALL", "C", 1); // "C" says nothing about the language
    EXPECT_EQ(Localization::DeviceLanguage(), SystemLanguage::Vietnamese);
    // LC_MESSAGES now wins over LANG, which still says Vietnamese.
    setenv("LC_MESSAGES", "zh_TW", 1);
    EXPECT_EQ(Localization::DeviceLanguage(), SystemLanguage::ChineseTraditional);
    unsetenv("LC_ALL");
    unsetenv("LC_MESSAGES");
    unsetenv("LANG");
    // LANGUAGE holds a list separated by colons, and its first entry is taken once the other three
    // are gone.
    setenv("LANGUAGE", "fr_FR:en", 1);
    EXPECT_EQ(Localization::DeviceLocale(), "fr_FR");
    for (int i = 0; i < 4; ++i) {
        if (had[i]) {
            setenv(names[i], saved[i].c_str(), 1);
        } else {
            unsetenv(names[i]);
        }
    }
}

} // namespace
