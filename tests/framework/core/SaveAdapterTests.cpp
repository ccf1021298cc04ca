/*
 * Moves data between memory and real files in a temporary folder: through the serializer writer
 * and reader, the CSV writer and reader, and the static path helper. The round-trip tests write
 * with one side and read with the other, so they pass when both agree on the format, while
 * malformed input is put on disk directly with WriteAll. The path helper tests also redirect the
 * engine's data folder, a setting shared beyond one test, and have to reset it afterwards.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>

#include "engine/os/Paths.h"
#include "framework/core/CSVData.h"
#include "framework/core/CSVReader.h"
#include "framework/core/CSVWriter.h"
#include "framework/core/PathHelper.h"
#include "framework/core/StorageTestSupport.h"

using namespace framework::core;
using namespace storage_tests;

namespace {

TEST(SerializerAdapterTest, WritesIntoNewFoldersAndReadsBackTheConcreteType) {
    TempFolder folder;
    SerializerWriter writer(DataFormat::Nodes);
    SerializerReader reader(DataFormat::Nodes);
    auto record = std::make_shared<PlayerRecord>();
    record->nickname = "Pip";
    // Written through the base pointer, so the declared type is IProfileData and the file itself
    // has to say that the object is a PlayerRecord.
    std::shared_ptr<IProfileData> asBase = record;
    // Neither a nor b exists yet, so a successful write also shows that missing parent folders are
    // created.
    std::string path = folder / "a/b/record.dat";
    ASSERT_TRUE(writer.Write(asBase, path));

    auto read = reader.Read<std::shared_ptr<IProfileData>>(path);
    ASSERT_TRUE(read.has_value());
    auto typed = std::dynamic_pointer_cast<PlayerRecord>(*read);
    ASSERT_NE(typed, nullptr);
    EXPECT_EQ(typed->nickname, "Pip");

    // The declared kind still limits what a file may build.
    EXPECT_FALSE(reader.Read<std::shared_ptr<IGlobalData>>(path).has_value());
    // A wrong type, a missing file and damaged content give an empty result instead of an
    // exception.
    EXPECT_FALSE(reader.Read<std::string>(path).has_value());
    EXPECT_FALSE(reader.Read<std::string>(folder / "missing.dat").has_value());
    // The escape \x01 ends before g, which is no hex digit; text starting with a to f would be
    // swallowed into the escape.
    WriteAll(folder / "garbage.dat", "\xff\x01garbage");
    EXPECT_FALSE(reader.Read<std::shared_ptr<IProfileData>>(folder / "garbage.dat").has_value());
}

TEST(SerializerAdapterTest, DefaultWriterAndReaderUseDifferentFormats) {
    TempFolder folder;
    // The defaults do not form a pair: code that uses both must pass the same format to each, as
    // the last read below does.
    SerializerWriter writer;
    SerializerReader reader;
    EXPECT_EQ(writer.dataFormat, DataFormat::Json);
    EXPECT_EQ(reader.dataFormat, DataFormat::Binary);
    std::string text = "hello";
    ASSERT_TRUE(writer.Write(text, folder / "text.dat"));
    EXPECT_FALSE(reader.Read<std::string>(folder / "text.dat").has_value());
    EXPECT_EQ(SerializerReader(DataFormat::Json).Read<std::string>(folder / "text.dat"), "hello");
}

TEST(SerializerAdapterTest, EachReaderOffersOneKindOfRead) {
    TempFolder folder;
    // The file x does not exist, yet both calls throw: choosing the wrong kind of read is told
    // apart from a missing file, which gives an empty result.
    EXPECT_THROW(SerializerReader().Read(folder / "x"), std::logic_error);
    EXPECT_THROW(CSVReader().Read<std::string>(folder / "x"), std::logic_error);
}

TEST(CsvAdapterTest, RowsEndWithACommaAndReadBackWithATrailingEmptyCell) {
    TempFolder folder;
    CSVData data;
    data.datas["id"] = {"1", "2"};
    data.datas["name"] = {};
    std::string path = folder / "sub/table.csv";
    ASSERT_TRUE(CSVWriter().Write(data, path));
    // The key opens its row and a comma follows every cell, so an empty list still leaves "name,".
    EXPECT_EQ(ReadAll(path), "id,1,2,\nname,\n");

    auto read = std::dynamic_pointer_cast<CSVData>(CSVReader().Read(path));
    ASSERT_NE(read, nullptr);
    // The text after the last comma counts as a cell: two values were written and three come back.
    EXPECT_EQ(*read->datas.TryGet("id"), (std::vector<std::string>{"1", "2", ""}));
    EXPECT_EQ(*read->datas.TryGet("name"), (std::vector<std::string>{""}));

    // Anything but a table is not written.
    std::string text = "not a table";
    EXPECT_FALSE(CSVWriter().Write(text, folder / "other.csv"));
    EXPECT_FALSE(IsFile(folder / "other.csv"));
}

TEST(CsvAdapterTest, ReadsLinesAsRowsAndRefusesRepeatedKeys) {
    TempFolder folder;
    struct Case {
        const char* text;
        // False means the whole table is refused with a null result, not just the repeated row.
        bool readable;
        // Compared only for readable text. In the last case the empty line is a row of its own,
        // giving the keys a, "" and b, so 3.
        size_t rows;
    } cases[] = {
        {"solo\r\nk,a,,b\n", true, 2},
        {"k,1\nk,2\n", false, 0},
        {"a,1\n\n\nb,2\n", false, 0}, // two empty lines are two rows with the key ""
        {"a,1\n\nb,2\n", true, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        WriteAll(folder / "t.csv", c.text);
        auto read = std::dynamic_pointer_cast<CSVData>(CSVReader().Read(folder / "t.csv"));
        EXPECT_EQ(read != nullptr, c.readable);
        if (read) {
            EXPECT_EQ(read->datas.size(), c.rows);
        }
    }
    WriteAll(folder / "t.csv", "solo\nk,a,,b\n");
    auto read = std::dynamic_pointer_cast<CSVData>(CSVReader().Read(folder / "t.csv"));
    // A key without a comma has no cells at all, unlike "name," above, which has one empty cell.
    EXPECT_TRUE(read->datas.TryGet("solo")->empty());
    EXPECT_EQ(*read->datas.TryGet("k"), (std::vector<std::string>{"a", "", "b"}));
    EXPECT_EQ(CSVReader().Read(folder / "missing.csv"), nullptr);
}

class PathHelperTest : public ::testing::Test {
protected:
    // The folder member exists before SetUp and is removed after TearDown, so the data folder
    // never points at a deleted one.
    void SetUp() override { engine::os::Paths::SetDataDir(folder.Path()); }
    void TearDown() override { engine::os::Paths::SetDataDir(""); }
    TempFolder folder;
};

TEST_F(PathHelperTest, RelativePathsLiveUnderTheWritableFolder) {
    EXPECT_EQ(PathHelper::GetWritableFolder(), folder.Path());
    EXPECT_EQ(PathHelper::GetWritablePath("x/y.png"), folder / "x/y.png");

    const std::vector<uint8_t> bytes{1, 2, 3};
    // The last argument says whether the path is already complete; false places it under the
    // writable folder. The full path comes back on success.
    EXPECT_EQ(PathHelper::SaveFile(bytes, "cache/a.png", false), folder / "cache/a.png");
    EXPECT_TRUE(PathHelper::IsFileExist("cache/a.png", false));
    EXPECT_EQ(PathHelper::LoadFile("cache/a.png", false), bytes);
    EXPECT_EQ(PathHelper::GetFiles("cache", false), (std::vector<std::string>{folder / "cache/a.png"}));
    EXPECT_TRUE(PathHelper::DeleteFile(folder / "cache/a.png", true));
    EXPECT_FALSE(PathHelper::DeleteFile("cache/a.png", false));
    EXPECT_FALSE(PathHelper::LoadFile("cache/a.png", false).has_value());
}

TEST_F(PathHelperTest, ExistenceTestCreatesTheMissingFolder) {
    // The question changes the disk: the parent folder is created even though the answer is no.
    EXPECT_FALSE(PathHelper::IsFileExist("CrossPromote/123.png", false));
    EXPECT_TRUE(std::filesystem::is_directory(folder / "CrossPromote"));
    EXPECT_TRUE(PathHelper::GetFiles("nowhere", false).empty());
}

TEST_F(PathHelperTest, EmptyPathsDoNothing) {
    const std::vector<uint8_t> bytes{1};
    EXPECT_EQ(PathHelper::SaveFile(bytes, "", false), "");
    EXPECT_FALSE(PathHelper::IsFileExist("", true));
    EXPECT_FALSE(PathHelper::LoadFile("", false).has_value());
    EXPECT_FALSE(PathHelper::DeleteFile("", false));
    EXPECT_TRUE(PathHelper::GetFiles("", false).empty());
    // An empty root proves that none of the calls above left a file or folder behind.
    EXPECT_TRUE(Entries(folder.Path()).empty());
}

} // namespace
