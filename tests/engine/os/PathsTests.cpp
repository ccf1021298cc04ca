/*
 * Covers Paths: joining and splitting path text, turning arbitrary ids into file names and back,
 * and locating the data, desktop and content folders. The text functions are tested without any
 * setup. The folder lookups depend on environment variables and on process-wide overrides, so
 * their fixture records each variable before changing it and puts everything back in TearDown. An
 * override wins over the environment, and an empty one removes it.
 */
#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "support/TempFolder.h"
#include "engine/os/Paths.h"

using engine::os::Paths;

namespace {

// Sets environment variables for one test and restores them, along with the folder overrides.
class PathsEnvTest : public ::testing::Test {
protected:
    void Set(const char* name, const char* value) {
        // Only the first change to a variable records its old value. A test may set the same one
        // several times, and a later save would store the test's own value as the original.
        if (!_saved.count(name)) {
            const char* old = std::getenv(name);
            // An empty optional means the variable was not set, which TearDown must restore by
            // unsetting it, not by making it an empty string.
            _saved[name] = old ? std::optional<std::string>(old) : std::nullopt;
        }
        if (value) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }
    void TearDown() override {
        for (auto& [name, value] : _saved) {
            if (value) {
                setenv(name.c_str(), value->c_str(), 1);
            } else {
                unsetenv(name.c_str());
            }
        }
        Paths::SetDataDir("");
        Paths::SetDesktopDir("");
        Paths::SetContentDir("");
    }

private:
    std::map<std::string, std::optional<std::string>> _saved;
};

} // namespace

TEST(PathsTest, Join) {
    struct Case {
        std::string_view a, b;
        const char* joined;
    };
    // Exactly one slash ends up between the parts, whichever side brings its own, and an empty
    // part adds none.
    for (Case c : {Case{"a", "b", "a/b"}, Case{"a/", "b", "a/b"}, Case{"a", "/b", "a/b"}, Case{"", "b", "b"},
                   Case{"a", "", "a"}, Case{"/", "b", "/b"},
                   Case{"/data", "Profile/x.dat", "/data/Profile/x.dat"}, Case{"a", "//b", "a/b"}}) {
        EXPECT_EQ(Paths::Join(c.a, c.b), c.joined) << c.a << " + " << c.b;
    }
    EXPECT_EQ(Paths::Join({"root", "Profile", "", "Default", "Default.dat"}),
              "root/Profile/Default/Default.dat");
    EXPECT_EQ(Paths::FileName("a/b/c.dat"), "c.dat");
    EXPECT_EQ(Paths::ParentDir("a/b/c.dat"), "a/b");
    EXPECT_EQ(Paths::ParentDir("c.dat"), "");
    EXPECT_EQ(Paths::ParentDir("/c.dat"), "/");
    // Only the last extension is split off, and a leading dot alone does not start one.
    EXPECT_EQ(Paths::Stem("data/pets.list.json"), "pets.list");
    EXPECT_EQ(Paths::Extension("data/pets.list.json"), ".json");
    EXPECT_EQ(Paths::Extension("data/.hidden"), "");
}

TEST(PathsTest, PlainFileNames) {
    // Dots are refused only when the whole name is "." or "..", and "%41" is taken literally, not
    // decoded.
    for (std::string_view name : {"a", "Default.dat", "..a", "a..", "%41"}) {
        EXPECT_TRUE(Paths::IsPlainFileName(name)) << name;
    }
    for (std::string_view name :
         {std::string_view(""), std::string_view("."), std::string_view(".."), std::string_view("a/b"),
          std::string_view("a\\b"), std::string_view("/"), std::string_view("a\0b", 3)}) {
        EXPECT_FALSE(Paths::IsPlainFileName(name)) << name;
    }
    // The limit is 255 bytes, the usual maximum for one name on Linux file systems.
    EXPECT_TRUE(Paths::IsPlainFileName(std::string(255, 'x')));
    EXPECT_FALSE(Paths::IsPlainFileName(std::string(256, 'x')));
}

TEST(PathsTest, EncodedNamesArePlainAndDecodeBack) {
    for (std::string_view text :
         {std::string_view(""), std::string_view("."), std::string_view(".."),
          std::string_view("../../etc/passwd"), std::string_view("a\\b"), std::string_view("Hello World"),
          std::string_view("\xC3\xBCn\xC3\xAF"), std::string_view(".hidden"), std::string_view("%"),
          std::string_view("~x"), std::string_view("a\0b", 3), std::string_view("pet_01-a.png")}) {
        std::string encoded = Paths::EncodeFileName(text);
        EXPECT_TRUE(Paths::IsPlainFileName(encoded)) << encoded;
        // Decoding must give back the exact bytes, including the empty text, which therefore needs
        // a non-empty encoded form.
        EXPECT_EQ(Paths::DecodeFileName(encoded), std::string(text)) << encoded;
    }
    EXPECT_EQ(Paths::EncodeFileName("pet_01-a.png"), "pet_01-a.png");
    EXPECT_EQ(Paths::EncodeFileName("a/b"), "a%2Fb");
    // Ids that differ only in letter case stay apart on case-insensitive file systems.
    EXPECT_EQ(Paths::EncodeFileName("Cat"), "%43at");
    EXPECT_NE(Paths::EncodeFileName("Cat"), Paths::EncodeFileName("cat"));
    // Names the encoder never writes do not decode.
    for (std::string_view name : {"%61", "%4", "%zz", "%4f", "A", "a b", "~"}) {
        EXPECT_FALSE(Paths::DecodeFileName(name)) << name;
    }
}

TEST(PathsTest, LongTextsAreHashedToAPlainName) {
    std::string a(300, 'A');
    // The texts differ only in their last character, so different names show that the whole text
    // counts, not just a prefix.
    std::string b = a.substr(0, 299) + "B";
    std::string encodedA = Paths::EncodeFileName(a);
    std::string encodedB = Paths::EncodeFileName(b);
    EXPECT_TRUE(Paths::IsPlainFileName(encodedA));
    // Escaped, 300 capitals would take 900 bytes. Past 200 a hashed name is used instead, which is
    // repeatable but cannot be decoded.
    EXPECT_LE(encodedA.size(), 200u);
    EXPECT_NE(encodedA, encodedB);
    EXPECT_EQ(encodedA, Paths::EncodeFileName(a));
    EXPECT_FALSE(Paths::DecodeFileName(encodedA));
    // A name just at the limit is still reversible, one past it is not.
    std::string fits(200, 'x');
    EXPECT_EQ(Paths::EncodeFileName(fits), fits);
    EXPECT_FALSE(Paths::DecodeFileName(Paths::EncodeFileName(fits + "x")));
    // The limit applies to the encoded length: each slash becomes three bytes, so 67 of them make
    // 201 although the text itself is short.
    EXPECT_FALSE(Paths::DecodeFileName(Paths::EncodeFileName(std::string(67, '/')))); // 201 bytes encoded
}

TEST_F(PathsEnvTest, DataFolderDefaultsAndOverride) {
    Set("XDG_DATA_HOME", "/xdg/data");
    EXPECT_EQ(Paths::DataDir(), "/xdg/data/menagerie");
    // A relative XDG_DATA_HOME is ignored, as if it were unset, and the folder under HOME is used.
    // The lookup follows the environment at the time of the call.
    Set("XDG_DATA_HOME", "relative/ignored");
    Set("HOME", "/home/player");
    EXPECT_EQ(Paths::DataDir(), "/home/player/.local/share/menagerie");
    Set("XDG_DATA_HOME", nullptr);
    EXPECT_EQ(Paths::DataDir(), "/home/player/.local/share/menagerie");

    TempFolder temp;
    Paths::SetDataDir(temp / "data");
    EXPECT_EQ(Paths::DataDir(), temp / "data");
    // SetDataDir only records the path; the folder is created here.
    EXPECT_TRUE(Paths::EnsureDataDir());
    EXPECT_TRUE(std::filesystem::is_directory(temp / "data"));
    Paths::SetDataDir("");
    EXPECT_EQ(Paths::DataDir(), "/home/player/.local/share/menagerie");
}

TEST_F(PathsEnvTest, DesktopFolderFromTheUserDirsFile) {
    TempFolder temp;
    Set("HOME", temp.Path().c_str());
    Set("XDG_DESKTOP_DIR", nullptr);
    Set("XDG_CONFIG_HOME", (temp / "config").c_str());
    // With neither the variable nor the user-dirs file present, the answer falls back to Desktop
    // under HOME, and the folder need not exist.
    EXPECT_EQ(Paths::DesktopDir(), temp / "Desktop");

    std::filesystem::create_directories(temp / "config");
    // The steps from here add one source at a time, each outranking the previous: the file, with
    // $HOME expanded, then the environment variable, then the override.
    std::ofstream(temp / "config/user-dirs.dirs") << "# comment\nXDG_DESKTOP_DIR=\"$HOME/Schreibtisch\"\n";
    EXPECT_EQ(Paths::DesktopDir(), temp / "Schreibtisch");
    Set("XDG_DESKTOP_DIR", "/elsewhere/desk");
    EXPECT_EQ(Paths::DesktopDir(), "/elsewhere/desk");
    Paths::SetDesktopDir(temp / "override");
    EXPECT_EQ(Paths::DesktopDir(), temp / "override");
}

TEST_F(PathsEnvTest, ContentFolder) {
    // MENAGERIE_SOURCE_DIR is a string set by the build, so the default content folder is the
    // source tree's own assets.
    EXPECT_EQ(Paths::ContentDir(), std::string(MENAGERIE_SOURCE_DIR) + "/assets");
    Paths::SetContentDir("/somewhere/assets");
    EXPECT_EQ(Paths::ContentDir(), "/somewhere/assets");
}
