/*
 * Scans the sources in game/battle as plain text for quoted text keys and requires each one, with
 * a non-empty text, in the English, Vietnamese and Chinese tables.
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

// A file that can't be opened reads as empty text; for a table the parse then fails without
// throwing and the is_object check reports it.
std::string Read(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Every text key the battle, versus and result screens name is in all three tables, with a text.
TEST(ScreenTextsTests, EveryKeyTheBattleScreensUseIsTranslated) {
    const std::filesystem::path root(MENAGERIE_SOURCE_DIR);
    // Only complete literals match, so a key assembled at run time goes unnoticed.
    const std::regex literal("\"((battlescreen|resultscreen|shopscreen|pet)_[a-z0-9_]+)\"");
    std::set<std::string> keys;
    for (const auto& entry : std::filesystem::directory_iterator(root / "game" / "battle")) {
        std::string source = Read(entry.path());
        for (std::sregex_iterator it(source.begin(), source.end(), literal), end; it != end; ++it) {
            keys.insert((*it)[1]);
        }
    }
    // Guards against a scan that finds next to nothing and passes trivially.
    EXPECT_GT(keys.size(), 15u);
    for (const char* language : {"English", "Vietnamese", "Chinese"}) {
        auto table = nlohmann::json::parse(
            Read(root / "assets" / "localization" / (std::string(language) + ".json")), nullptr, false);
        ASSERT_TRUE(table.is_object()) << language;
        for (const std::string& key : keys) {
            EXPECT_TRUE(table.contains(key) && !table[key].get<std::string>().empty())
                << language << ": " << key;
        }
    }
}

} // namespace
