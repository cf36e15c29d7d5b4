/*
 * Checks how version files are read and compared. Small files are written to a temporary
 * directory, parsed, and flattened to strings so that a mismatch prints readable records. The
 * lenient reader keeps what came before a bad line, the strict one refuses the file and says why,
 * and the comparison lists what has to be fetched from the remote side.
 */
#include "PexaBase5/BundleDd/VersionDiffer.h"

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "support/TempDir.h"

namespace {

// Binary mode keeps \r and \n exactly as the case wrote them. Opening truncates, so a name can be
// used again, and the stream is closed before the path is returned.
std::string writeFile(const testsupport::TempDir& dir, const std::string& name, const std::string& text) {
    std::ofstream(dir / name, std::ios::binary) << text;
    return (dir / name).string();
}

// Turns a record into path|hash|size, for example "ui.ab|aa|10", and keeps the order of the file.
std::vector<std::string> describe(const std::vector<VersionDifferInfo>& records) {
    std::vector<std::string> out;
    for (const auto& r : records) out.push_back(r.filePath + "|" + r.hashCode + "|" + std::to_string(r.fileSize));
    return out;
}

class VersionDifferTest : public ::testing::Test {
protected:
    void SetUp() override { engine::log::setStderrEnabled(false); }
    void TearDown() override { engine::log::setStderrEnabled(true); }
    testsupport::TempDir dir{"hall_version"};
};

TEST_F(VersionDifferTest, ReadsBundleLinesWhateverTheLineEndsAndTabRuns) {
    const std::vector<std::string> expected = {"ui.ab|aa|10", "sound/note.ab|bb|20"};
    struct Case {
        const char* name;
        // In the last case runs of tabs count as one separator, leading and trailing tabs and
        // blank lines are skipped, and a fourth field is ignored.
        std::string text;
    } cases[] = {
        {"lf", "ver:3\nui.ab\taa\t10\nsound/note.ab\tbb\t20\n"},
        {"crlf", "ver:3\r\nui.ab\taa\t10\r\nsound/note.ab\tbb\t20\r\n"},
        {"cr", "ver:3\rui.ab\taa\t10\rsound/note.ab\tbb\t20"},
        {"tab runs and blank lines", "ver:3\n\nui.ab\t\t\taa\t10\t\n\n\tsound/note.ab\tbb\t\t20\textra\n"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(describe(VersionDiffer::parseVersionFile(writeFile(dir, c.name, c.text))), expected) << c.name;
}

TEST_F(VersionDifferTest, BadLinesEndTheReadWithWhatCameBefore) {
    // The b.ab line has two fields and stops the read, so the valid c.ab line after it is lost
    // too.
    EXPECT_EQ(describe(VersionDiffer::parseVersionFile(writeFile(dir, "two", "ver:1\na.ab\taa\t5\nb.ab\tbb\nc.ab\tcc\t7\n"))),
              (std::vector<std::string>{"a.ab|aa|5"}));
    // A size that is no number does not count as a bad line: the record stays, with size 0.
    EXPECT_EQ(describe(VersionDiffer::parseVersionFile(writeFile(dir, "nan", "ver:1\na.ab\taa\tbig\n"))),
              (std::vector<std::string>{"a.ab|aa|0"}));
    // A repeated path ends the read, and the first record wins.
    EXPECT_EQ(describe(VersionDiffer::parseVersionFile(writeFile(dir, "dup", "ver:1\na.ab\taa\t1\na.ab\tbb\t2\n"))),
              (std::vector<std::string>{"a.ab|aa|1"}));
    EXPECT_TRUE(VersionDiffer::parseVersionFile((dir / "missing").string()).empty());
}

TEST_F(VersionDifferTest, DifferenceListsRemoteBundlesMissingOrChangedLocally) {
    // Here a.ab matches, b.ab differs in the case of its hash alone and counts as changed, and
    // old.ab exists only locally and is not reported. The result follows the order of the remote
    // file.
    const std::string local = writeFile(dir, "local", "ver:2\na.ab\taa\t1\nb.ab\tbb\t1\nold.ab\too\t1\n");
    const std::string remote = writeFile(dir, "remote", "ver:3\nc.ab\tcc\t1\nb.ab\tBB\t1\na.ab\taa\t1\n");
    EXPECT_EQ(describe(VersionDiffer(local, remote).getDifResult()), (std::vector<std::string>{"c.ab|cc|1", "b.ab|BB|1"}));
    // A local version not lower than the remote one: nothing, whatever the hashes.
    const std::string same = writeFile(dir, "same", "ver:3\nc.ab\tzz\t1\n");
    EXPECT_TRUE(VersionDiffer(same, remote).getDifResult().empty());
    // The space after "ver:" must be skipped: read as 9 the file is newer than 3 and nothing is
    // listed, while read as 0 it would list all three bundles.
    EXPECT_TRUE(VersionDiffer(writeFile(dir, "newer", "ver: 9\n"), remote).getDifResult().empty());
    // A missing local file reads as version 0.
    EXPECT_EQ(VersionDiffer((dir / "none").string(), remote).getDifResult().size(), 3u);
}

}  // namespace

namespace {

TEST_F(VersionDifferTest, AStrictReadNamesWhyAFileDoesNotRead) {
    struct Case {
        const char* name;
        // The case with zero bytes passes its length of 12, as the string would otherwise end at
        // the first zero.
        std::string text;
        const char* why;  // "" when it reads
    } cases[] = {
        {"good", "ver:3\nui.ab\taa\t10\n", ""},
        {"only the version line", "ver:3", ""},
        {"no ver: line", "3\nui.ab\taa\t10\n", "no \"ver:\" line"},
        {"empty", "", "no \"ver:\" line"},
        {"random bytes", std::string("\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d", 12), "no \"ver:\" line"},
        {"a line of two fields", "ver:1\na.ab\taa\t5\nb.ab\tbb\n", "bad line"},
        {"a repeated path", "ver:1\na.ab\taa\t1\na.ab\tbb\t2\n", "repeated path a.ab"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string why;
        auto records = VersionDiffer::readStrict(writeFile(dir, "strict", c.text), why);
        // An empty why makes *c.why the terminating zero, so a record list is expected exactly for
        // the cases without a reason. A file with just its version line counts as readable.
        EXPECT_EQ(records.has_value(), !*c.why);
        if (*c.why) {
            EXPECT_NE(why.find(c.why), std::string::npos) << why;
        }
    }
    std::string why;
    // The lenient reader returns an empty list for a missing file; the strict one reports it as a
    // failure with its own reason.
    EXPECT_FALSE(VersionDiffer::readStrict((dir / "missing").string(), why));
    EXPECT_EQ(why, "cannot open the file");
}

}  // namespace
