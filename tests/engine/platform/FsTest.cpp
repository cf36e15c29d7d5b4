/*
 * Checks the Files class on real temporary folders: plain reads and writes, confinement to the
 * sandbox root, atomic replacement, listing and search, and file times. Paths are given relative
 * to the root, or absolute if they lie inside it. Expected failures come back as results whose
 * ok() is false, so the tests check ok() where failure is the point and dereference the result
 * where a value is. The crash tests call the lower-level atomic writers directly, because those
 * take a hook that runs just before the rename.
 */
#include "engine/platform/Fs.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>

#include "support/TempDir.h"
#include "engine/platform/AtomicFile.h"
#include "engine/text/DateTime.h"

using namespace engine;
namespace fsys = std::filesystem;

TEST(Files, ReadWriteAppendDeleteAndDirectories) {
    testsupport::TempDir dir;
    Files files(dir.path());
    // Neither persistent nor a exists yet: writing a file creates the missing folders above it.
    ASSERT_TRUE(files.writeAll("persistent/a/b.txt", "hello").ok());
    EXPECT_TRUE(files.exists("persistent/a/b.txt"));
    EXPECT_TRUE(files.isFile("persistent/a/b.txt"));
    EXPECT_TRUE(files.isDirectory("persistent/a"));
    ASSERT_TRUE(files.append("persistent/a/b.txt", " world").ok());
    EXPECT_EQ(*files.readText("persistent/a/b.txt"), "hello world");
    EXPECT_EQ(*files.length("persistent/a/b.txt"), 11);
    auto first = files.readFirst("persistent/a/b.txt", 4);
    EXPECT_EQ(std::string(first->begin(), first->end()), "hell");
    // Asking for more than the file holds yields the whole file, here 11 bytes, and no error.
    EXPECT_EQ(files.readFirst("persistent/a/b.txt", 100)->size(), 11u);
    // Unlike readFirst, the limit of readAll does not shorten the result: 11 bytes against a cap
    // of 5 is a failure.
    EXPECT_FALSE(files.readAll("persistent/a/b.txt", 5).ok());  // over the cap

    // Absolute paths inside the sandbox are the same files.
    const std::string absolute = (dir.path() / "persistent/a/b.txt").string();
    EXPECT_EQ(*files.readText(absolute), "hello world");

    ASSERT_TRUE(files.remove("persistent/a/b.txt").ok());
    EXPECT_FALSE(files.exists("persistent/a/b.txt"));
    EXPECT_TRUE(files.remove("persistent/a/b.txt").ok());  // already gone
    EXPECT_FALSE(files.remove("persistent/a").ok());       // a folder
    EXPECT_FALSE(files.readAll("missing.txt").ok());
    ASSERT_TRUE(files.createDirectory("x/y/z").ok());
    ASSERT_TRUE(files.writeAll("x/y/z/f", "1").ok());
    ASSERT_TRUE(files.removeDirectory("x").ok());
    EXPECT_FALSE(files.exists("x"));
    // The root itself may not be removed, although its absolute path counts as inside the sandbox.
    EXPECT_FALSE(files.removeDirectory(dir.path().string()).ok());
}

TEST(Files, ConfinedToTheSandbox) {
    testsupport::TempDir dir, outside;
    // The sandbox is a subfolder of the temporary folder, so a file that escaped through ".."
    // would land where the test can look for it.
    fsys::create_directories(dir.path() / "box");
    Files files(dir.path() / "box");
    fsys::create_directory_symlink(outside.path(), dir.path() / "box" / "link");
    // Pairs each refused path with a part of the error it must give, so a path refused for the
    // wrong reason also fails. "a/.." would end up inside the root and is refused all the same.
    // The NUL case needs its explicit length 3, or the string would end after "a".
    const std::pair<std::string, const char*> cases[] = {
        {"../escape.txt", "\"..\""},
        {"a/../../escape.txt", "\"..\""},
        {"a/..", "\"..\""},
        {"/etc/passwd", "outside the sandbox"},
        {(dir.path() / "other.txt").string(), "outside the sandbox"},
        {std::string("a\0b", 3), "NUL"},
        {"", "empty"},
        {"link/x.txt", "leads outside"},
    };
    for (const auto& [path, why] : cases) {
        auto r = files.writeAll(path, "x");
        ASSERT_FALSE(r.ok()) << path;
        EXPECT_NE(r.error().find(why), std::string::npos) << path << ": " << r.error();
        EXPECT_FALSE(files.exists(path));
        EXPECT_FALSE(files.readAll(path).ok());
        EXPECT_FALSE(files.writeAtomic(path, "x").ok());
        EXPECT_FALSE(files.remove(path).ok());
    }
    // Checks the disk as well as the results: a call could report failure and still have written
    // through the link.
    EXPECT_TRUE(fsys::is_empty(outside.path()));
    EXPECT_FALSE(fsys::exists(dir.path() / "escape.txt"));
    EXPECT_TRUE(files.writeAll("a/./b..c", "ok").ok());  // dots inside names are fine
}

TEST(Files, AtomicWriteReplacesWholeAndKeepsMode) {
    testsupport::TempDir dir;
    Files files(dir.path());
    ASSERT_TRUE(files.writeAtomic("cfg/key.ini", "old", 0600).ok());
    ASSERT_TRUE(files.writeAtomic("cfg/key.ini", "new contents", 0600).ok());
    EXPECT_EQ(*files.readText("cfg/key.ini"), "new contents");
    struct stat st {};
    ASSERT_EQ(::stat((dir.path() / "cfg/key.ini").c_str(), &st), 0);
    // The mask drops the file type bits from st_mode and leaves the permissions.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(*files.list("cfg"), std::vector<std::string>{"key.ini"});  // no temporary file left

    AtomicWriteOptions crash;
    // Throws after the new contents are written and before the rename, the moment at which a crash
    // would leave a half-finished update. The target must still hold the old text.
    crash.beforeRename = [](const fsys::path&) { throw std::runtime_error("crash"); };
    EXPECT_THROW((void)writeFileAtomic(dir.path() / "cfg/key.ini", "half", crash), std::runtime_error);
    EXPECT_EQ(*files.readText("cfg/key.ini"), "new contents");
}

TEST(Files, AtomicWriteOfPiecesIsTheirJoin) {
    testsupport::TempDir dir;
    Files files(dir.path());
    const std::string big(1 << 20, 'm');
    // Mixes an empty piece and one of 1 MiB with short ones, so the join is checked across very
    // uneven sizes.
    const std::string_view pieces[] = {"head|", "", big, "|tail"};
    ASSERT_TRUE(files.writeAtomicPieces("out/clip.mp4", pieces, 0640).ok());
    EXPECT_EQ(*files.readText("out/clip.mp4"), "head|" + big + "|tail");
    struct stat st {};
    ASSERT_EQ(::stat((dir.path() / "out/clip.mp4").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    EXPECT_EQ(*files.list("out"), std::vector<std::string>{"clip.mp4"});
    ASSERT_TRUE(files.writeAtomicPieces("out/clip.mp4", {}).ok());  // none: an empty file
    EXPECT_EQ(*files.length("out/clip.mp4"), 0);
    EXPECT_FALSE(files.writeAtomicPieces("../clip.mp4", pieces).ok());

    AtomicWriteOptions crash;
    crash.beforeRename = [](const fsys::path&) { throw std::runtime_error("crash"); };
    // Puts known contents back first, since the file was emptied above; otherwise an untouched
    // file could not be told from a lost one.
    ASSERT_TRUE(files.writeAtomic("out/clip.mp4", "kept").ok());
    EXPECT_THROW((void)writeFileAtomicPieces(dir.path() / "out/clip.mp4", pieces, crash), std::runtime_error);
    EXPECT_EQ(*files.readText("out/clip.mp4"), "kept");
}

TEST(Files, ListAndWildcardSearch) {
    testsupport::TempDir dir;
    Files files(dir.path());
    for (const char* f : {"b/lobby.ab", "b/game/fish.ab", "b/game/fish.ab.manifest", "b/game/deep/x.ab", "b/ver1.txt",
                          "b/ver12.txt"})
        ASSERT_TRUE(files.writeAll(f, "x").ok());
    // One level only, sorted, with folders marked by a trailing slash.
    EXPECT_EQ(*files.list("b"), (std::vector<std::string>{"game/", "lobby.ab", "ver1.txt", "ver12.txt"}));
    // The search goes into subfolders by default and gives sorted paths relative to "b". The
    // pattern must match the whole file name, so "fish.ab.manifest" is left out.
    EXPECT_EQ(*files.find("b", "*.ab"), (std::vector<std::string>{"game/deep/x.ab", "game/fish.ab", "lobby.ab"}));
    EXPECT_EQ(*files.find("b", "*.ab", false), std::vector<std::string>{"lobby.ab"});
    // A question mark stands for exactly one character, so "ver12.txt" does not match.
    EXPECT_EQ(*files.find("b", "ver?.txt"), std::vector<std::string>{"ver1.txt"});
    EXPECT_FALSE(files.list("nope").ok());
    // A star may match nothing, a question mark may not, and case counts. "*a*a*a*" needs three
    // letters a, so "aaa" matches with its stars empty and "aa" does not.
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"abc", "*", true},   {"abc", "a*c", true}, {"abc", "a?c", true},   {"abc", "a*d", false},
        {"", "*", true},      {"", "?", false},     {"aaa", "*a*a*a*", true}, {"aa", "*a*a*a*", false},
        {"x.ab", "*.AB", false},
    };
    for (auto [name, w, match] : cases) EXPECT_EQ(Files::wildcardMatch(name, w), match) << name << " " << w;
}

TEST(Files, LastWriteTimeInTicks) {
    testsupport::TempDir dir;
    Files files(dir.path());
    ASSERT_TRUE(files.writeAll("t.txt", "x").ok());
    const fsys::path p = dir.path() / "t.txt";
    // The first entry is the access time, the second the modification time that is under test.
    struct timespec times[2] = {{0, 0}, {1704067200, 500}};  // 2024-01-01 00:00:00.0000005 UTC
    ASSERT_EQ(::utimensat(AT_FDCWD, p.c_str(), times, 0), 0);
    // A tick is 100 ns, so the 500 ns set above must appear as 5 ticks; a time cut to whole
    // seconds would miss them.
    EXPECT_EQ(*files.lastWriteTicks("t.txt"), DateTime(2024, 1, 1).ticks() + 5);
    EXPECT_FALSE(files.lastWriteTicks("missing").ok());
}
