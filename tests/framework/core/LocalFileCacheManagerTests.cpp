/*
 * Exercises a cache that keeps bytes and textures in memory and, on request, in files under a
 * FileCache folder. The usual path is to store something, empty memory through the low-memory
 * handler, then read again, so that the second answer has to come from disk. The cache is reached
 * through static calls, while the fixture points the data folder at a new temporary directory for
 * each test. Further tests feed in damaged pictures and awkward ids, and check that files stay in
 * the folder and that bad ones are removed.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/net/ImageCodec.h"
#include "engine/os/File.h"
#include "engine/os/Paths.h"
#include "framework/core/LocalFileCacheManager.h"
#include "support/TestApp.h"

using namespace framework::core;
using engine::os::File;
using Bytes = LocalFileCacheManager::Bytes;

namespace {

// Pixel i gets red i*9 and blue 200-i, so neighbouring pixels differ and a shifted or swapped
// picture would be noticed. The 5 x 3 picture reaches red 14*9 = 126; red would wrap from i = 29
// on.
std::shared_ptr<engine::world::Texture> Gradient(int width, int height) {
    std::vector<std::uint8_t> rgba;
    for (int i = 0; i < width * height; ++i) {
        rgba.insert(rgba.end(),
                    {static_cast<std::uint8_t>(i * 9), 40, static_cast<std::uint8_t>(200 - i), 255});
    }
    return engine::world::Texture::FromRgba(width, height, std::move(rgba));
}

Bytes BytesOf(const std::string& text) {
    return Bytes(text.begin(), text.end());
}

// A stepped app whose writable folder is a fresh temporary one.
class LocalFileCacheManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp overwrites the X characters in place, so the pattern must be a writable string,
        // and afterwards it holds the real path.
        std::string pattern = (std::filesystem::temp_directory_path() / "filecache-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dataDir = pattern;
        engine::os::Paths::SetDataDir(dataDir);
    }
    void TearDown() override {
        // The static path should not go on naming a folder that is about to be removed.
        engine::os::Paths::SetDataDir("");
        std::filesystem::remove_all(dataDir);
    }
    std::string CachePath(const std::string& fileName) const { return dataDir + "/FileCache/" + fileName; }
    // Puts bytes on disk without going through the cache, so nothing is in memory for that id. The
    // folder is created here because no earlier cache write may have made it.
    void WriteRaw(const std::string& fileName, const std::string& bytes) {
        ASSERT_TRUE(File::CreateDirectories(dataDir + "/FileCache"));
        ASSERT_TRUE(File::WriteAtomic(CachePath(fileName), bytes));
    }

    testing_support::TestApp app;
    std::string dataDir;
};

TEST_F(LocalFileCacheManagerTest, BytesComeFromMemoryFirstAndFromTheirCacheFileAfterwards) {
    // The third argument asks for a file as well as the memory copy; without it the entry is lost
    // when memory is emptied.
    LocalFileCacheManager::CacheFile("level", {1, 2, 3}, true);
    ASSERT_TRUE(File::IsFile(CachePath("level.cache")));
    ASSERT_TRUE(File::Delete(CachePath("level.cache")));
    bool called = false;
    LocalFileCacheManager::GetCacheFile("level", [&](LocalFileCacheManager::BytesPtr bytes) {
        called = true;
        ASSERT_TRUE(bytes);
        EXPECT_EQ(*bytes, (Bytes{1, 2, 3})); // memory: the deleted file is never looked at
    });
    // The callback captures locals by reference, which works here because it has run by the time
    // the call returns.
    EXPECT_TRUE(called); // before the call returns

    // Stores the entry again to bring back the file deleted above, since the next part reads from
    // disk.
    LocalFileCacheManager::CacheFile("level", {1, 2, 3}, true);
    LocalFileCacheManager::CacheFile("blob", {4, 5}, true, ".bin");
    LocalFileCacheManager::CacheFile("memory-only", {6});
    LocalFileCacheManager::OnMemoryLow();
    EXPECT_TRUE(app.Logs().ContainsExact("Start to clear cache"));

    LocalFileCacheManager::BytesPtr level, blob, memoryOnly;
    LocalFileCacheManager::GetCacheFile("level", [&](auto bytes) { level = bytes; });
    LocalFileCacheManager::GetCacheFile("blob", [&](auto bytes) { blob = bytes; });
    LocalFileCacheManager::GetCacheFile("memory-only", [&](auto bytes) { memoryOnly = bytes; });
    ASSERT_TRUE(level);
    EXPECT_EQ(*level, (Bytes{1, 2, 3}));
    EXPECT_EQ(blob, nullptr); // only the ".cache" file is read
    EXPECT_EQ(memoryOnly, nullptr);
    // The failed look-up above was not remembered as a lasting miss: naming the extension finds
    // the file.
    auto bin = LocalFileCacheManager::GetCacheFileSync("blob", ".bin");
    ASSERT_TRUE(bin);
    EXPECT_EQ(*bin, (Bytes{4, 5}));
}

TEST_F(LocalFileCacheManagerTest, DeletingAFileLeavesTheTextureOfTheSameId) {
    auto texture = Gradient(2, 2);
    LocalFileCacheManager::CacheFile("ant", {7}, true);
    LocalFileCacheManager::CacheTexture("ant", texture);
    LocalFileCacheManager::DeleteCacheFile("ant");
    EXPECT_FALSE(File::Exists(CachePath("ant.cache")));
    // Null shows that the memory copy went with the file; a leftover copy would still have been
    // returned.
    EXPECT_EQ(LocalFileCacheManager::GetCacheFileSync("ant"), nullptr);
    // Bytes and textures are held apart even under one id, so this is still the very same object.
    EXPECT_EQ(LocalFileCacheManager::GetCacheTextureSync("ant"), texture);
}

TEST_F(LocalFileCacheManagerTest, TexturesAreKeptAsPngAndDecodedOnceFromDisk) {
    auto texture = Gradient(5, 3);
    LocalFileCacheManager::CacheTexture("pet", texture, true);
    LocalFileCacheManager::CacheTexture("unsaved", Gradient(1, 1));
    EXPECT_EQ(LocalFileCacheManager::GetCacheTextureSync("pet"), texture);
    auto file = File::ReadText(CachePath("pet.png"));
    ASSERT_TRUE(file);
    EXPECT_EQ(engine::net::ImageCodec::DetectFormat(file.value), engine::net::ImageFormat::Png);

    LocalFileCacheManager::OnMemoryLow();
    auto loaded = LocalFileCacheManager::GetCacheTextureSync("pet");
    ASSERT_TRUE(loaded);
    // A different object shows that the picture was decoded from its file. PNG is lossless, so the
    // pixels must still be equal.
    EXPECT_NE(loaded, texture);
    EXPECT_EQ(loaded->Width(), 5);
    EXPECT_EQ(loaded->Height(), 3);
    EXPECT_EQ(loaded->Pixels(), texture->Pixels());
    EXPECT_EQ(LocalFileCacheManager::GetCacheTextureSync("pet"), loaded); // shared, not decoded again
    EXPECT_EQ(LocalFileCacheManager::GetCacheTextureSync("unsaved"), nullptr);
    EXPECT_EQ(LocalFileCacheManager::GetCacheTextureSync("never-cached"), nullptr);
}

TEST_F(LocalFileCacheManagerTest, ADamagedOrOversizedFileIsDroppedNotKeptAsABlankPicture) {
    std::string png = *engine::net::ImageCodec::EncodePng({8, 8, std::vector<std::uint8_t>(8 * 8 * 4, 90)});
    // The same file claiming 60000 x 60000 pixels.
    std::string huge = png;
    // In a PNG the width is at byte 16, after an 8-byte signature, a 4-byte length and a 4-byte
    // chunk type, and the height follows at 20. Both are big-endian: 0x0000EA60 is 60000. The
    // explicit length of 4 matters because the text starts with zero bytes. As RGBA such a picture
    // would take 60000 * 60000 * 4 bytes, about 14.4 GB.
    for (int offset : {16, 20}) {
        huge.replace(offset, 4, std::string("\x00\x00\xEA\x60", 4));
    }
    struct Case {
        const char* name;
        std::string bytes;
    };
    // The truncated case keeps a complete header, 8 + 25 = 33 bytes, and breaks off 7 bytes into
    // the next chunk, so checking the header alone would not catch it.
    for (const Case& c :
         {Case{"garbage", "not a picture"}, Case{"truncated", png.substr(0, 40)}, Case{"huge", huge}}) {
        SCOPED_TRACE(c.name);
        // Clears messages from earlier cases, so the log check below speaks for this case.
        app.Logs().Clear();
        WriteRaw(std::string(c.name) + ".png", c.bytes);
        EXPECT_EQ(LocalFileCacheManager::GetCacheTextureSync(c.name), nullptr);
        EXPECT_FALSE(File::Exists(CachePath(std::string(c.name) + ".png")));
        EXPECT_TRUE(app.Logs().Contains("Dropping the damaged cache file FileCache/" + std::string(c.name)));
        // Nothing was pinned: a fresh download can take the id.
        auto fresh = Gradient(2, 2);
        LocalFileCacheManager::CacheTexture(c.name, fresh);
        EXPECT_EQ(LocalFileCacheManager::GetCacheTextureSync(c.name), fresh);
    }
}

TEST_F(LocalFileCacheManagerTest, IdsFromServersBecomeFileNamesInsideTheCacheFolderOnly) {
    // "%41nt" reads as "Ant" once percent-decoded, so it must not land on the same file as the
    // plain id. The id with a zero byte needs its length given, and 300 characters is longer than
    // common file systems allow for one name.
    const std::vector<std::string> ids = {"Ant",
                                          "../../escape",
                                          "a/b",
                                          "..",
                                          ".hidden",
                                          "",
                                          "C:\\temp\\x",
                                          "%41nt",
                                          std::string("a\0b", 3),
                                          std::string(300, 'z')};
    for (const auto& id : ids) {
        // The content repeats the id, so two ids sharing a file would show up as wrong bytes when
        // read back.
        LocalFileCacheManager::CacheFile(id, BytesOf("bytes of " + id), true);
    }
    EXPECT_TRUE(File::IsFile(CachePath("Ant.cache"))); // a plain id keeps its name
    std::vector<std::string> files = File::ListFilesRecursive(dataDir);
    EXPECT_EQ(files.size(), ids.size()); // one file each: no id overwrote another
    for (const auto& file : files) {
        EXPECT_EQ(engine::os::Paths::ParentDir(file), dataDir + "/FileCache") << file;
    }
    // From FileCache, "../../escape" would lead to the folder above the data folder.
    EXPECT_FALSE(File::Exists(std::filesystem::path(dataDir).parent_path().string() + "/escape.cache"));

    // With memory empty, the ids have to map to the same file names again for the reads to
    // succeed.
    LocalFileCacheManager::OnMemoryLow();
    for (const auto& id : ids) {
        auto bytes = LocalFileCacheManager::GetCacheFileSync(id);
        ASSERT_TRUE(bytes) << id;
        EXPECT_EQ(*bytes, BytesOf("bytes of " + id));
    }
}

TEST_F(LocalFileCacheManagerTest, InitializeEmptiesTheMapsOnTheLowMemorySignal) {
    auto texture = Gradient(1, 1);
    LocalFileCacheManager::CacheTexture("icon", texture);
    LocalFileCacheManager::CacheFile("data", {1});
    LocalFileCacheManager::Initialize();
    LocalFileCacheManager::Initialize(); // subscribes once
    EXPECT_EQ(LocalFileCacheManager::GetCacheTextureSync("icon"), texture);
    engine::Application::LowMemory().Invoke();
    // A second subscription would have logged the message twice.
    EXPECT_EQ(app.Logs().CountContaining("Start to clear cache"), 1);
    EXPECT_EQ(LocalFileCacheManager::GetCacheTextureSync("icon"), nullptr);
    // Neither entry was saved to disk, so emptying memory leaves nothing to fall back on.
    EXPECT_EQ(LocalFileCacheManager::GetCacheFileSync("data"), nullptr);
}

} // namespace
