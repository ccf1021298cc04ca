/*
 * Compares the localization tables in the source tree with one another and with the text keys
 * quoted in the screens' code. English is the reference: the other languages are measured against
 * it, and keys from the code are looked up in it alone, so the two tests together cover all three
 * languages. Files are read at run time from the source folder.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

namespace {

// A file that cannot be opened gives an empty string, not an error.
std::string Read(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

nlohmann::json Table(const char* language) {
    auto path = std::filesystem::path(MENAGERIE_SOURCE_DIR) / "assets" / "localization" /
                (std::string(language) + ".json");
    // With exceptions turned off, missing or malformed text gives a discarded value, which is not
    // an object; the is_object checks report it.
    return nlohmann::json::parse(Read(path), nullptr, false);
}

} // namespace

// The three shipped languages hold the same keys, none with an empty text.
TEST(LocalizationTablesTests, EveryLanguageHasEveryKeyWithAText) {
    nlohmann::json english = Table("English");
    ASSERT_TRUE(english.is_object());
    for (const char* language : {"Vietnamese", "Chinese"}) {
        nlohmann::json other = Table(language);
        ASSERT_TRUE(other.is_object()) << language;
        for (const auto& [key, text] : english.items()) {
            ASSERT_TRUE(other.contains(key)) << language << " lacks " << key;
            EXPECT_FALSE(other[key].get<std::string>().empty()) << language << ": " << key;
        }
        // Each English key was found above, so equal sizes leave no room for an extra key.
        EXPECT_EQ(other.size(), english.size()) << language << " has keys English lacks";
    }
    for (const auto& [key, text] : english.items()) {
        EXPECT_FALSE(text.get<std::string>().empty()) << key;
    }
}

// Every text key the screens name in their code is in the tables (view names, analytics events and sprite
// names, which share the prefixes, are not texts).
TEST(LocalizationTablesTests, EveryKeyTheScreensUseIsTranslated) {
    nlohmann::json english = Table("English");
    // Matches a whole quoted literal and captures it without the quotes. A key joined from pieces,
    // such as "popup_" + name, is not seen.
    const std::regex literal("\"((mainmenu|login|settings|popup|loading|warning|shopscreen)_[a-z0-9_]+)\"");
    std::set<std::string> missing;
    int found = 0;
    for (const char* folder : {"game/ui", "game/net", "game/shop"}) {
        // Looks at the folder itself, not at its sub-folders.
        for (const auto& entry :
             std::filesystem::directory_iterator(std::filesystem::path(MENAGERIE_SOURCE_DIR) / folder)) {
            if (entry.path().extension() != ".cpp" && entry.path().extension() != ".h") {
                continue;
            }
            std::string source = Read(entry.path());
            for (std::sregex_iterator it(source.begin(), source.end(), literal), end; it != end; ++it) {
                std::string key = (*it)[1];
                if (key.ends_with("_view") || key.ends_with("_click") || key.ends_with("_background")) {
                    continue;
                }
                ++found;
                if (!english.contains(key)) {
                    missing.insert(key + " (" + entry.path().filename().string() + ")");
                }
            }
        }
    }
    // Guards against passing with nothing checked, for instance when the pattern stops matching.
    // It counts uses, so a repeated key counts again.
    EXPECT_GT(found, 40);
    for (const std::string& key : missing) {
        ADD_FAILURE() << "no text for " << key;
    }
}
