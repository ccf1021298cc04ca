/*
 * Exercises File against a real temporary folder: atomic writes and reads, failed writes,
 * listings, renames, deletes and the sweep of temporaries left by dead processes. A write goes to
 * a hidden temporary beside its target and is then renamed over it, so the tests look at the raw
 * folder as well as at the returned values. Failures are expected as results (false, an error text
 * or an empty list), not as exceptions.
 */
#include <csignal>
#include <filesystem>
#include <string>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>

#include "support/TempFolder.h"
#include "engine/os/File.h"

using engine::os::File;
namespace fs = std::filesystem;

namespace {

// Every entry of a folder, hidden ones included.
std::vector<std::string> RawListing(const std::string& folder) {
    // Reads the folder through std::filesystem instead of File::ListFiles, because File's own
    // listing leaves out the hidden temporaries these tests look for.
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    // The directory iterator gives no fixed order, so sorting is what makes a comparison with a
    // literal list dependable.
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace

TEST(FileTest, WriteThenReadTextAndBytes) {
    TempFolder temp;
    std::string path = temp / "save.dat";
    // The explicit length of 29 keeps the embedded zero byte and the text after it; without it the
    // string would end after "line two".
    std::string text("line one\nline two\0with a zero", 29);
    std::string error;
    ASSERT_TRUE(File::WriteAtomic(path, text, &error)) << error;
    auto read = File::ReadText(path);
    ASSERT_TRUE(read) << read.error;
    EXPECT_EQ(read.value, text);

    std::vector<uint8_t> bytes = {0, 1, 2, 255, 254};
    ASSERT_TRUE(File::WriteAtomic(path, std::span<const uint8_t>(bytes)));
    EXPECT_EQ(File::ReadBytes(path).value, bytes);
    // Empty content is a valid write over an existing file, and reading it back must succeed with
    // no bytes, which differs from a failed read.
    ASSERT_TRUE(File::WriteAtomic(path, std::string_view()));
    auto empty = File::ReadBytes(path);
    EXPECT_TRUE(empty);
    EXPECT_TRUE(empty.value.empty());
    EXPECT_EQ(RawListing(temp.Path()), std::vector<std::string>{"save.dat"}); // no temporary left behind

    // A name at the file-name limit still gets a temporary file that fits.
    std::string longName(255, 'n');
    // With 255 characters the name leaves no room for the extra dot and suffix of a temporary, so
    // the temporary's name cannot simply be the target's name with additions.
    EXPECT_TRUE(File::WriteAtomic(temp / longName, std::string_view("x"), &error)) << error;
    EXPECT_EQ(File::ReadText(temp / longName).value, "x");
}

TEST(FileTest, ReadFailuresAreResults) {
    TempFolder temp;
    auto missing = File::ReadText(temp / "missing.txt");
    EXPECT_FALSE(missing);
    // The error has to name the path, so that a log line shows which file was meant.
    EXPECT_NE(missing.error.find("missing.txt"), std::string::npos);
    EXPECT_FALSE(File::ReadBytes(temp.Path())); // a folder
}

TEST(FileTest, FailedWritesLeaveTheOldFileWholeAndNoTemporary) {
    TempFolder temp;
    std::string path = temp / "prefs.json";
    ASSERT_TRUE(File::WriteAtomic(path, std::string_view("old content")));

    // A write that runs out of room part-way (here a file-size limit) must not touch the old file.
    struct rlimit saved {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    struct rlimit small = saved;
    // Only the soft limit is lowered. The hard limit stays as it was, which lets an unprivileged
    // process raise the soft one again below.
    small.rlim_cur = 16;
    // Crossing the limit raises SIGXFSZ, which ends the process by default. With the signal
    // ignored, the write call fails with an error instead, and that is the path under test.
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    std::string error;
    // 4096 bytes against a limit of 16 makes the write fail after the temporary was opened. The
    // result is kept in a variable so that limit and handler are restored before any expectation
    // runs.
    bool written = File::WriteAtomic(path, std::string(4096, 'n'), &error);
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_FALSE(written);
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(File::ReadText(path).value, "old content");
    EXPECT_EQ(RawListing(temp.Path()), std::vector<std::string>{"prefs.json"});

    // The target is a folder: the rename fails and the temporary goes away.
    fs::create_directories(temp / "taken");
    EXPECT_FALSE(File::WriteAtomic(temp / "taken", std::string_view("x")));
    // The folder is missing: nothing is created.
    EXPECT_FALSE(File::WriteAtomic(temp / "no/such/folder.txt", std::string_view("x"), &error));
    // Only the old file and the folder made above remain, so neither failed write left a temporary
    // and the missing parent "no" was not created.
    EXPECT_EQ(RawListing(temp.Path()), (std::vector<std::string>{"prefs.json", "taken"}));
}

TEST(FileTest, FoldersListingsAndDeletes) {
    TempFolder temp;
    EXPECT_TRUE(File::CreateDirectories(temp / "a/b/c"));
    EXPECT_TRUE(File::CreateDirectories(temp / "a/b/c")); // already there
    ASSERT_TRUE(File::WriteAtomic(temp / "a/z.txt", std::string_view("z")));
    ASSERT_TRUE(File::WriteAtomic(temp / "a/m.txt", std::string_view("m")));
    ASSERT_TRUE(File::WriteAtomic(temp / "a/b/c/deep.json", std::string_view("{}")));
    // This name has the form of File's own temporaries: a dot, the target name, then ".tmp-", a
    // process id and a counter. The listings below must leave it out.
    ASSERT_TRUE(File::WriteAtomic(temp / "a/.m.txt.tmp-1-2", std::string_view("left by a crash")));

    // Results are full paths in sorted order: m.txt comes first although z.txt was written first.
    // Subfolders are not listed as files.
    EXPECT_EQ(File::ListFiles(temp / "a"), (std::vector<std::string>{temp / "a/m.txt", temp / "a/z.txt"}));
    EXPECT_EQ(File::ListDirectories(temp / "a"), std::vector<std::string>{temp / "a/b"});
    // The order is by whole path, so "a/b/c/deep.json" sorts ahead of "a/m.txt" despite lying
    // deeper.
    EXPECT_EQ(File::ListFilesRecursive(temp / "a"),
              (std::vector<std::string>{temp / "a/b/c/deep.json", temp / "a/m.txt", temp / "a/z.txt"}));
    EXPECT_TRUE(File::ListFiles(temp / "missing").empty());

    EXPECT_TRUE(File::Exists(temp / "a/b"));
    EXPECT_TRUE(File::IsDirectory(temp / "a/b"));
    EXPECT_FALSE(File::IsFile(temp / "a/b"));
    EXPECT_TRUE(File::IsFile(temp / "a/m.txt"));

    EXPECT_TRUE(File::Rename(temp / "a/m.txt", temp / "a/z.txt")); // replaces
    EXPECT_EQ(File::ReadText(temp / "a/z.txt").value, "m");
    EXPECT_FALSE(File::Exists(temp / "a/m.txt"));
    // The source was moved away by the rename above, so a second attempt has nothing to move and
    // reports failure.
    EXPECT_FALSE(File::Rename(temp / "a/m.txt", temp / "a/n.txt"));

    EXPECT_FALSE(File::Delete(temp / "a/b")); // not a file
    EXPECT_TRUE(File::Delete(temp / "a/z.txt"));
    EXPECT_FALSE(File::Delete(temp / "a/z.txt"));
    // Takes the folder with everything in it, here c/deep.json, and reports false once the folder
    // is gone.
    EXPECT_TRUE(File::DeleteDirectory(temp / "a/b"));
    EXPECT_FALSE(File::Exists(temp / "a/b/c/deep.json"));
    EXPECT_FALSE(File::DeleteDirectory(temp / "a/b"));
}

TEST(FileTest, LeftoverTemporariesOfOtherProcessesAreRemovedAndNothingElse) {
    TempFolder temp, outside;
    ASSERT_TRUE(File::CreateDirectories(temp / "Data/Profile/alice"));
    ASSERT_TRUE(File::CreateDirectories(temp / "keys"));
    ASSERT_TRUE(File::WriteAtomic(outside / "keep.dat", std::string_view("not ours")));
    // The running process's id separates its own temporaries, which may still be in use, from
    // those of other processes.
    std::string own = std::to_string(::getpid());
    const std::vector<std::string> stale = {".preferences.json.tmp-999999-0",
                                            "Data/Profile/alice/.alice.dat.tmp-42-17",
                                            // the key-file store's temporaries, in its folder
                                            "keys/session.key.tmp-999999-0", "keys/.key.tmp-5-1"};
    // Each name misses the pattern in one respect: a suffix that is not numeric ("draft", "2x"),
    // no leading dot, no target name before ".tmp-", a missing counter, this process's id, or a
    // key-style temporary with the wrong extension or in the wrong folder.
    const std::vector<std::string> kept = {"preferences.json",
                                           "Data/Profile/alice/alice.dat",
                                           ".a.dat.tmp-" + own +
                                               "-3", // a write of this process may be under way
                                           ".notes.tmp-draft",
                                           "a.dat.tmp-1-2",
                                           ".b.tmp-1-2x",
                                           ".tmp-1-2",
                                           "keys/session.key",
                                           "keys/session.key.tmp-" + own + "-0",
                                           "keys/session.dat.tmp-5-1",
                                           "keys/.key.tmp-5",
                                           "Data/session.key.tmp-5-1"}; // not in the key folder
    for (const auto& name : stale) {
        ASSERT_TRUE(File::WriteAtomic(temp / name, std::string_view("sealed old token")));
    }
    for (const auto& name : kept) {
        ASSERT_TRUE(File::WriteAtomic(temp / name, std::string_view("x")));
    }
    // A link that looks like a leftover is not followed to what it points at.
    fs::create_symlink(outside / "keep.dat", temp / ".link.tmp-7-7");
    fs::create_symlink(outside / "keep.dat", temp / "keys/link.key.tmp-7-7");

    // Four is the size of the stale list, so the two links are not part of the count.
    EXPECT_EQ(File::RemoveLeftoverTemporaries(temp.Path()), 4);
    for (const auto& name : stale) {
        EXPECT_FALSE(File::Exists(temp / name)) << name;
    }
    for (const auto& name : kept) {
        EXPECT_TRUE(File::IsFile(temp / name)) << name;
    }
    EXPECT_TRUE(File::IsFile(outside / "keep.dat"));
    EXPECT_EQ(File::RemoveLeftoverTemporaries(temp / "missing"), 0);
}
