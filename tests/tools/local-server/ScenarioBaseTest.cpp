/*
 * Checks how scenario files build on each other, what the showcase scenario contains, and how an
 * image's path sets its size. The inheritance test writes small JSON files to a temporary folder,
 * loads them and reads merged values back through State. None of the tests here starts the server,
 * so they need no port or client.
 */
#include "ImageFactory.h"
#include "LocalServer.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <set>

namespace localserver::test {
namespace {

using nlohmann::json;

// Members merge one by one inside state: the child's round_mana of 9 replaces the base's 3, while
// add_gold_amount, which the child does not name, keeps the base's 7.
TEST(ScenarioBaseTest, AScenarioStartsFromItsBaseAndReplacesOnlyTheMembersItNames) {
    auto folder = std::filesystem::path(::testing::TempDir()) / "scenario-base";
    std::filesystem::create_directories(folder);
    // The stream is a temporary, destroyed at the end of the statement. The file is therefore
    // written out and closed before the server reads it.
    std::ofstream(folder / "base.json")
        << json{{"state", {{"round_mana", 3}, {"add_gold_amount", 7}}},
                {"replies", {{"GET /api/v1/leaderboard/mine", {{"data", 1}}}}}}
               .dump();
    std::ofstream(folder / "child.json")
        << json{{"base", "base.json"}, {"state", {{"round_mana", 9}}}}.dump();
    LocalServer server;
    std::string error;
    ASSERT_TRUE(server.LoadScenarioFile((folder / "child.json").string(), &error)) << error;
    EXPECT_EQ(server.State("/round_mana"), 9);
    EXPECT_EQ(server.State("/add_gold_amount"), 7);

    // A base names a file beside the scenario, nothing else.
    for (const char* base : {"../base.json", "/etc/hosts", "", "sub/base.json"}) {
        // Opening the stream empties the file, so each pass tests one bad name alone.
        std::ofstream(folder / "bad.json") << json{{"base", base}}.dump();
        EXPECT_FALSE(server.LoadScenarioFile((folder / "bad.json").string(), &error)) << base;
    }
    // A scenario that is its own base would load forever without a limit on depth; the error must
    // name that limit.
    std::ofstream(folder / "loop.json") << json{{"base", "loop.json"}}.dump();
    EXPECT_FALSE(server.LoadScenarioFile((folder / "loop.json").string(), &error));
    EXPECT_NE(error.find("too many nested bases"), std::string::npos);
    EXPECT_EQ(server.State("/round_mana"), 9); // nothing changed
    std::filesystem::remove_all(folder);
}

TEST(ScenarioBaseTest, TheShowcaseFightUsesEveryActionNameAndEveryBuffTag) {
    LocalServer server;
    std::string error;
    ASSERT_TRUE(server.LoadScenarioFile(LocalServer::ScenarioPath("battle-showcase.json"), &error)) << error;
    json fights = server.State("/fights");
    // Exactly one fight, so looking at the first covers the whole script.
    ASSERT_EQ(fights.size(), 1u);
    std::set<std::string> names;
    for (const auto& turn : fights[0]["battle"]["turns"]) {
        // A set, because turns repeat their actions and only the presence of each name matters.
        // Further names in the script do not fail the test.
        names.insert(turn["action_type"].get<std::string>());
    }
    for (const char* name :
         {"Attack", "SneakAttack", "DualStrike", "Dmg", "Move", "CloseUp", "BuffStat", "Summon", "PreAttack",
          "Status", "EquipCharmToPet", "ResurrectPet", "SweepDeath", "EndRound"}) {
        EXPECT_TRUE(names.count(name)) << name;
    }
    EXPECT_FALSE(server.State("/player").is_null()); // the rest comes from the default scenario
}

// The size is the number between the @ and the extension. The answer is 0 for a path without one,
// for a number too small or too large, and for text that is not a number.
TEST(ImageFactoryTest, ASizedPictureIsARoundTokenOfThatSize) {
    EXPECT_EQ(ImageFactory::SizeOf("/images/pets/cat@128.png"), 128u);
    EXPECT_EQ(ImageFactory::SizeOf("/images/pets/cat.png"), 0u);
    EXPECT_EQ(ImageFactory::SizeOf("/images/pets/cat@4.png"), 0u);
    EXPECT_EQ(ImageFactory::SizeOf("/images/pets/cat@99999999999.png"), 0u);
    EXPECT_EQ(ImageFactory::SizeOf("/images/pets/c@t.png"), 0u);
    // Width fills bytes 16 to 19 and height 20 to 23, so bytes 19 and 23 are the low ones and hold
    // 64 in full.
    std::string png = ImageFactory::Png("/images/pets/cat@64.png");
    // The header's width and height, big-endian, right after the signature and the chunk head.
    EXPECT_EQ(static_cast<unsigned char>(png[19]), 64);
    EXPECT_EQ(static_cast<unsigned char>(png[23]), 64);
    // Without a size in the path the picture is 32 pixels wide.
    EXPECT_EQ(static_cast<unsigned char>(ImageFactory::Png("/images/pets/cat.png")[19]), 32);
}

} // namespace
} // namespace localserver::test
