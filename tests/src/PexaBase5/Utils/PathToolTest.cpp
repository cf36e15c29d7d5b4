/*
 * Covers joining, shortening and rewriting paths as plain text, then creating directories on the
 * real disk. The text tests are tables of input and expected result, while the disk test works in
 * its own temporary folder and removes it at the end.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "PexaBase5/PathTool.h"
#include "engine/core/Log.h"

namespace {

TEST(PathTool, ConcatDir) {
    // When both sides bring a separator at the joint, just one is dropped, and doubled ones are
    // otherwise kept. An empty side adds no separator, so "a" and "" give "a".
    const struct {
        const char* a;
        const char* b;
        const char* expected;
    } cases[] = {
        {"a/", "/b", "a/b"}, {"a//", "b", "a//b"}, {"", "b", "b"},  {"a", "", "a"},
        {"a", "b", "a/b"},   {"a", "//b", "a//b"}, {"/", "/", "/"}, {"", "", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(PathTool::ConcatDir(c.a, c.b), c.expected) << c.a << " + " << c.b;
    // The overload taking a character appends it only if the path doesn't already end with it.
    EXPECT_EQ(PathTool::ConcatDir("a/b", '/'), "a/b/");
    EXPECT_EQ(PathTool::ConcatDir("a/b/", '/'), "a/b/");
    EXPECT_EQ(PathTool::GetSeparaor(), '/');
}

TEST(PathTool, ExpandDir) {
    // Each ".." removes the segment before it. A path that begins with ".." is returned as it is,
    // since nothing precedes it.
    const struct {
        const char* in;
        const char* expected;
    } cases[] = {
        {"a/b/../c", "a/c"}, {"a/./b", "a/b"},       {"a/b/.", "a/b"},     {"a/b/c/..", "a/b"},
        {"", ""},            {"a/./b/./c", "a/b/c"}, {"a/b/c/../../d", "a/d"}, {"/r/x/../y", "/r/y"}, {"../a", "../a"},
    };
    for (const auto& c : cases) EXPECT_EQ(PathTool::ExpandDir(c.in), c.expected) << c.in;
    for (const char* bad : {"x/../y", "a/../../b"}) {
        // Caught by hand because the message is checked as well as the type.
        try {
            PathTool::ExpandDir(bad);
            ADD_FAILURE() << bad << " expanded";
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "invalid path.") << bad;
        }
    }
}

TEST(PathTool, SeparatorAndModifiedPath) {
    EXPECT_EQ(PathTool::CorrectSeparator("a\\b\\c/d"), "a/b/c/d");
    EXPECT_EQ(PathTool::GetModifiedPath("a/b/c.png", "_x"), "a/b/c_x.png");
    // The suffix goes before the last dot of the file name, so the dot in the folder "b.c" plays
    // no part.
    EXPECT_EQ(PathTool::GetModifiedPath("a/b.c/d.tar.gz", "_2"), "a/b.c/d.tar_2.gz");
    EXPECT_EQ(PathTool::GetModifiedPath("a/noext", "_x"), "a/noext_x");
}

TEST(PathTool, CreateDirMakesEveryMissingParent) {
    namespace fs = std::filesystem;
    fs::path root = fs::temp_directory_path() / ("pathtool_" + std::to_string(::getpid()));
    // Process numbers are reused, so a folder left by an earlier run could otherwise be found
    // here.
    fs::remove_all(root);
    fs::create_directories(root);
    std::string deep = (root / "a/b/c").string();
    EXPECT_TRUE(PathTool::CreateDir(deep));
    EXPECT_TRUE(fs::is_directory(deep));
    EXPECT_TRUE(PathTool::CreateDir(deep + "/"));  // already there

    engine::log::LogCapture capture;
    EXPECT_FALSE(PathTool::CreateDir(""));
    std::string file = (root / "plain").string();
    { std::ofstream(file) << "x"; }
    // The parent is an ordinary file, so no directory can be made beneath it.
    EXPECT_FALSE(PathTool::CreateDir(file + "/sub"));
    EXPECT_TRUE(capture.contains("CreateDir: "));
    fs::remove_all(root);
}

}  // namespace
