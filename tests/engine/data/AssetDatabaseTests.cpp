/*
 * Loads small JSON files and texts into an asset database and checks how names turn into shared
 * objects. Entries may refer to assets defined later or in another file, so the hooks and fields
 * are checked only after a whole load. What cannot be used falls into two groups: text that does
 * not parse becomes an error in the report, while a bad entry or reference only gives a warning
 * and the rest loads. The last tests cover cloning and assets added from code, which share the
 * same set of names.
 */
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "support/TempFolder.h"
#include "TestTypes.h"
#include "engine/data/AssetDatabase.h"

using engine::LogLevel;
using engine::data::AssetDatabase;
using test::Element;
using test::PetRecord;

namespace {

void WriteFile(const std::string& path, const std::string& text) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    // The stream is a temporary, so the file is flushed and closed at the end of this statement
    // and can be read at once.
    std::ofstream(path) << text;
}

// Pets come first in path order and point at elements and at each other defined later.
class AssetFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The list is shared by all tests in the process, so names left by an earlier test would
        // break the order check.
        test::LoadedOrder().clear();
        WriteFile(folder / "a/pets.json", R"([
            {"$type": "test::PetRecord", "name": "Kitten", "attack": 1, "element": "Fire",
             "evolvesTo": "Cat", "weaknesses": ["Water", "Earth"],
             "bonus": [{"key": "Fire", "value": 2}, {"key": "Water", "value": -1}]},
            {"$type": "test::PetRecord", "name": "Cat", "attack": 5, "element": "Fire", "evolvesTo": "Lion"}
        ])");
        // Has no "name", so the asset takes its name from the file: Lion.
        WriteFile(folder / "b/Lion.json",
                  R"({"$type": "test::PetRecord", "attack": 9, "displayName": "King"})");
        // Neither loaded nor counted as skipped, since the report expects zero skipped entries.
        WriteFile(folder / "b/readme.txt", "not data");
        // Sorted last by path, so each element reference in the pets file points forward to
        // something not yet read.
        WriteFile(folder / "z/elements.json", R"([
            {"$type": "test::Element", "name": "Fire"},
            {"$type": "test::Element", "name": "Water"},
            {"$type": "test::Element", "name": "Earth"}
        ])");
    }

    TempFolder folder;
    AssetDatabase db;
};

} // namespace

TEST_F(AssetFolderTest, ReferencesResolveByNameAcrossFilesToOneSharedObject) {
    auto report = db.LoadFolder(folder.Path());
    EXPECT_TRUE(report.Ok());
    // Two pets in the array, Lion in its own file and three elements make six.
    EXPECT_EQ(report.loaded, 6u);
    EXPECT_EQ(report.skipped, 0u);

    auto kitten = db.Get<PetRecord>("Kitten");
    auto cat = db.Get<PetRecord>("Cat");
    auto lion = db.Get<PetRecord>("Lion"); // named after its file
    auto fire = db.Get<Element>("Fire");
    ASSERT_TRUE(kitten && cat && lion && fire);
    EXPECT_EQ(lion->displayName, "King");
    // Compares pointers, not contents: both pets must hold the very object the database returns.
    EXPECT_EQ(kitten->element, fire);
    EXPECT_EQ(cat->element, fire);
    EXPECT_EQ(kitten->evolvesTo, cat);
    EXPECT_EQ(cat->evolvesTo, lion);
    EXPECT_EQ(fire->Value(), "Fire");
    // Enumeration values listed by name, also as map keys.
    ASSERT_EQ(kitten->weaknesses.size(), 2u);
    EXPECT_EQ(kitten->weaknesses[0], db.Get<Element>("Water"));
    EXPECT_EQ(kitten->weaknesses[1]->Value(), "Earth");
    ASSERT_EQ(kitten->bonus.size(), 2u);
    // A key is the shared element itself, so looking up with the object from the database finds
    // the entry read from "Fire".
    EXPECT_EQ(*kitten->bonus.TryGet(fire), 2);
    EXPECT_EQ(kitten->bonus.begin()->first, fire);

    EXPECT_EQ(db.Find("Kitten"), kitten);
    EXPECT_EQ(db.Get<Element>("Kitten"), nullptr); // wrong type
    EXPECT_EQ(db.Find("Nobody"), nullptr);
}

TEST_F(AssetFolderTest, OnLoadedRunsInLoadOrderAfterAllFieldsAreRead) {
    db.LoadFolder(folder.Path());
    // Elements do not show up in this list; it holds the pets in path order, then in the order
    // within their file.
    EXPECT_EQ(test::LoadedOrder(), (std::vector<std::string>{"Kitten", "Cat", "Lion"}));
    // Kitten's hook ran before Lion's file came up in order, and still saw Cat's fields.
    EXPECT_EQ(db.Get<PetRecord>("Kitten")->evolvedAttackSeenOnLoad, 5);
    // Cat's hook already sees Lion's attack of 9, although Lion's file comes after Cat's.
    EXPECT_EQ(db.Get<PetRecord>("Cat")->evolvedAttackSeenOnLoad, 9);
    // Lion is both listed and referred to by Cat, yet its hook runs once.
    EXPECT_EQ(db.Get<PetRecord>("Lion")->onLoadedCalls, 1);

    std::vector<std::string> all;
    for (const auto& pet : db.All<PetRecord>()) {
        all.push_back(pet->Name());
    }
    EXPECT_EQ(all, (std::vector<std::string>{"Kitten", "Cat", "Lion"}));
    EXPECT_EQ(db.All<Element>().front()->Name(), "Fire");
    // Asking for the base type returns pets and elements together.
    EXPECT_EQ(db.All<engine::Asset>().size(), 6u);

    db.Clear();
    EXPECT_EQ(db.Count(), 0u);
    EXPECT_EQ(db.Find("Fire"), nullptr);
}

TEST_F(AssetFolderTest, MalformedFilesAreReportedAndTheRestLoads) {
    // Breaks off before the value, so the parser rejects the whole file.
    WriteFile(folder / "b/broken.json", R"({"$type": "test::Element", "name": )");
    test::LogCapture log;
    auto report = db.LoadFolder(folder.Path());
    ASSERT_EQ(report.errors.size(), 1u);
    EXPECT_NE(report.errors[0].find("broken.json"), std::string::npos);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "broken.json"));
    // The same six as without the broken file: one bad file takes nothing else with it.
    EXPECT_EQ(report.loaded, 6u);
    EXPECT_TRUE(db.Find("Lion"));

    // A folder that does not exist makes the report not Ok, unlike entries that are merely
    // skipped.
    EXPECT_FALSE(AssetDatabase().LoadFolder(folder / "missing").Ok());
}

TEST(AssetDatabaseTest, UnusableEntriesAreSkippedWithAWarning) {
    AssetDatabase db;
    test::LogCapture log;
    // Only the first Fire and Water are usable. The six others are an unknown type, a type that is
    // not an asset, an abstract one, an entry without a type, a taken name and a plain number.
    auto report = db.LoadText(R"([
        {"$type": "test::Element", "name": "Fire"},
        {"$type": "test::Gone", "name": "Ghost"},
        {"$type": "test::NotAnAsset", "name": "Plain"},
        {"$type": "test::AbstractAsset", "name": "Abstract"},
        {"name": "Typeless"},
        {"$type": "test::Element", "name": "Fire"},
        42,
        {"$type": "test::Element", "name": "Water"}
    ])",
                              "mixed.json");
    // Skipped entries do not make a load fail; only errors do.
    EXPECT_TRUE(report.Ok());
    EXPECT_EQ(report.loaded, 2u);
    EXPECT_EQ(report.skipped, 6u);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "test::Gone"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Fire is taken"));
    EXPECT_EQ(log.Count(LogLevel::Warning), 6u);
    EXPECT_FALSE(db.Find("Ghost"));
    EXPECT_FALSE(db.Find("Plain"));
    EXPECT_TRUE(db.Get<Element>("Water"));

    // A later load cannot replace a loaded name, but it can refer to it.
    db.LoadText(R"([{"$type": "test::PetRecord", "name": "Fire"},
                    {"$type": "test::PetRecord", "name": "Salamander", "element": "Fire"}])",
                "later.json");
    // The rejected entry was a pet, so names are unique over all asset types and not per type.
    EXPECT_TRUE(db.Get<Element>("Fire"));
    EXPECT_EQ(db.Get<PetRecord>("Salamander")->element, db.Get<Element>("Fire"));

    auto malformed = db.LoadText("{", "bad.json");
    ASSERT_EQ(malformed.errors.size(), 1u);
    EXPECT_NE(malformed.errors[0].find("bad.json"), std::string::npos);
}

TEST(AssetDatabaseTest, BrokenReferencesReadAsNone) {
    AssetDatabase db;
    test::LogCapture log;
    db.LoadText(R"([
        {"$type": "test::Element", "name": "Fire"},
        {"$type": "test::PetRecord", "name": "Cat", "element": "Nowhere", "evolvesTo": "Fire",
         "weaknesses": ["Fire", "Missing", null], "anything": "Fire"}
    ])",
                "refs.json");
    auto cat = db.Get<PetRecord>("Cat");
    ASSERT_TRUE(cat);
    EXPECT_EQ(cat->element, nullptr);
    // The name exists but has the wrong type for the field, which reads as none, just like an
    // unknown name.
    EXPECT_EQ(cat->evolvesTo, nullptr);    // Fire is not a pet
    ASSERT_EQ(cat->weaknesses.size(), 3u); // slots are kept
    EXPECT_EQ(cat->weaknesses[0], db.Get<Element>("Fire"));
    EXPECT_EQ(cat->weaknesses[1], nullptr);
    EXPECT_EQ(cat->weaknesses[2], nullptr);
    // The same name that evolvesTo could not take is accepted here, because the field's type
    // decides what fits.
    EXPECT_EQ(cat->anything, db.Find("Fire")); // any asset fits a plain asset field
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Nowhere"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Missing"));
}

TEST(AssetDatabaseTest, CloneCopiesFieldsAndKeepsSharedReferences) {
    AssetDatabase db;
    // Cat holds both kinds of reference: names that point to shared assets, and under "anything"
    // an object written in place, with no name.
    db.LoadText(R"([
        {"$type": "test::Element", "name": "Fire"},
        {"$type": "test::PetRecord", "name": "Lion", "attack": 9},
        {"$type": "test::PetRecord", "name": "Cat", "attack": 5, "element": "Fire", "evolvesTo": "Lion",
         "weaknesses": ["Fire"], "anything": {"$type": "test::PetRecord", "attack": 3, "element": "Fire"}}
    ])",
                "clone.json");
    auto cat = db.Get<PetRecord>("Cat");
    ASSERT_TRUE(cat && cat->anything);

    auto copy = db.Clone(cat);
    ASSERT_TRUE(copy);
    EXPECT_NE(copy, cat);
    EXPECT_EQ(copy->Name(), "Cat");
    EXPECT_EQ(copy->attack, 5);
    EXPECT_EQ(copy->element, db.Get<Element>("Fire"));
    EXPECT_EQ(copy->evolvesTo, db.Get<PetRecord>("Lion"));
    EXPECT_EQ(copy->weaknesses, cat->weaknesses);
    // Stays at one: a count carried over from cat and then raised by another hook run would give
    // two.
    EXPECT_EQ(copy->onLoadedCalls, 1);
    EXPECT_EQ(copy->evolvedAttackSeenOnLoad, 9);
    // The inline asset belongs to its holder, so the copy has its own.
    auto inlineCopy = std::dynamic_pointer_cast<PetRecord>(copy->anything);
    ASSERT_TRUE(inlineCopy);
    EXPECT_NE(inlineCopy, cat->anything);
    EXPECT_EQ(inlineCopy->attack, 3);
    EXPECT_EQ(inlineCopy->element, db.Get<Element>("Fire"));

    // Changes the copy to show that the two objects do not share their fields.
    copy->attack = 100;
    EXPECT_EQ(cat->attack, 5);
    // The copy has the same name as the original, yet looking up that name still gives the
    // original.
    EXPECT_EQ(db.Get<PetRecord>("Cat"), cat); // the copy is not registered
    // A copy of a copy: its references to shared assets still go by name.
    EXPECT_EQ(db.Clone(copy)->evolvesTo, db.Get<PetRecord>("Lion"));
}

TEST(AssetDatabaseTest, AssetsMadeInCode) {
    AssetDatabase db;
    auto water = std::make_shared<Element>();
    water->SetName("Water");
    EXPECT_TRUE(db.Add(water, "code"));
    // Without a name the asset could not be found or referred to, so Add refuses it.
    EXPECT_FALSE(db.Add(std::make_shared<Element>(), "code")); // no name
    auto again = std::make_shared<Element>();
    again->SetName("Water");
    // Refused because the name is taken; the first object stays, as the reference loaded below
    // shows.
    EXPECT_FALSE(db.Add(again));
    // A single object is accepted in place of an array, and its reference finds the asset that was
    // added from code.
    db.LoadText(R"({"$type": "test::PetRecord", "name": "Fish", "element": "Water"})", "fish.json");
    EXPECT_EQ(db.Get<PetRecord>("Fish")->element, water);
}
