#include "engine/text/Zip.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <thread>

#include "TextTestSupport.h"
#include "engine/core/Log.h"

using namespace engine;
using texttest::fixture;
using texttest::readFile;
using texttest::TempDir;
using texttest::toString;
namespace fsys = std::filesystem;

TEST(Zip, ListsAndReadsEntriesOfAnArchiveMadeByTheZipTool) {
    auto zip = ZipArchive::openFile(fixture("plain.zip"));
    ASSERT_TRUE(zip.ok()) << zip.error();
    ASSERT_EQ(zip->entries().size(), 4u);
    int64_t big = zip->find("res/sub/big.txt");
    ASSERT_GE(big, 0);
    EXPECT_EQ(zip->entries()[static_cast<size_t>(big)].size, 20000u);
    EXPECT_TRUE(zip->entries()[static_cast<size_t>(zip->find("res/"))].isDirectory);
    auto bytes = zip->read(big);
    ASSERT_TRUE(bytes.ok()) << bytes.error();
    EXPECT_EQ(toString(*bytes), std::string(20000, 'z'));
    EXPECT_FALSE(zip->read(big, 100).ok());  // over the caller's cap
    EXPECT_FALSE(zip->read(99).ok());
    EXPECT_EQ(zip->find("missing"), -1);
}

TEST(Zip, ExtractsFromBytesWithProgressPerEntryAndInBytes) {
    auto zip = ZipArchive::openBytes(readFile(fixture("plain.zip")));
    ASSERT_TRUE(zip.ok()) << zip.error();
    TempDir dir;
    std::vector<ZipProgress> seen;
    auto report = zip->extractAll(dir.str(), [&](const ZipProgress& p) { seen.push_back(p); });
    ASSERT_TRUE(report.ok()) << report.error();
    EXPECT_EQ(report->extracted, 4);
    EXPECT_EQ(report->bytes, 20004u);
    EXPECT_EQ(toString(readFile((dir.path() / "res/one.txt").string())), "one\n");
    EXPECT_EQ(fsys::file_size(dir.path() / "res/sub/big.txt"), 20000u);
    EXPECT_FALSE(fsys::exists(dir.path() / "res/sub/big.txt.part"));

    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.front().entriesDone, 0);
    EXPECT_EQ(seen.front().bytesDone, 0);
    EXPECT_EQ(seen.back().entriesDone, 4);
    EXPECT_EQ(seen.back().bytesDone, 20004);
    for (size_t i = 1; i < seen.size(); ++i) {
        EXPECT_GE(seen[i].entriesDone, seen[i - 1].entriesDone);
        EXPECT_GE(seen[i].bytesDone, seen[i - 1].bytesDone);
        EXPECT_EQ(seen[i].totalEntries, 4);
        EXPECT_EQ(seen[i].totalBytes, 20004);
    }
}

TEST(Zip, RefusesEntriesThatWouldLandOutsideTheFolder) {
    auto zip = ZipArchive::openFile(fixture("evil.zip"));
    ASSERT_TRUE(zip.ok()) << zip.error();
    TempDir dir;
    const fsys::path target = dir.path() / "out";
    log::LogCapture logs;
    auto report = zip->extractAll(target.string());
    ASSERT_TRUE(report.ok()) << report.error();
    EXPECT_EQ(report->refused,
              (std::vector<std::string>{"../escape.txt", "good/../../up.txt", "/abs.txt", "link"}));
    EXPECT_EQ(logs.count(log::Level::Error, "zip: refused entry"), 4u);
    EXPECT_TRUE(logs.contains("\"..\" in path"));
    EXPECT_TRUE(logs.contains("absolute path"));
    EXPECT_TRUE(logs.contains("symbolic link"));
    // The safe entries are there, nothing outside is.
    EXPECT_EQ(toString(readFile((target / "good/a.txt").string())), "alpha\n");
    EXPECT_EQ(fsys::file_size(target / "b.txt"), 5000u);
    EXPECT_FALSE(fsys::exists(dir.path() / "escape.txt"));
    EXPECT_FALSE(fsys::exists(dir.path() / "up.txt"));
    EXPECT_FALSE(fsys::exists(target / "link"));
    EXPECT_FALSE(fsys::exists("/abs.txt"));
}

TEST(Zip, UnsafeNameTable) {
    const std::pair<const char*, bool> cases[] = {
        {"a.txt", true},     {"a/b/c.txt", true}, {"a/..b", true},  {"..a/b", true},  {"./a", true},
        {"../a", false},     {"a/../../b", false}, {"a\\..\\b", false}, {"/etc/x", false}, {"\\x", false},
        {"C:/x", false},     {"..", false},       {"", false},       {"a/..", false},
    };
    for (auto [name, safe] : cases) EXPECT_EQ(ZipArchive::unsafeNameReason(name).empty(), safe) << name;
}

TEST(Zip, EntryOverTheSizeLimitIsRefusedAndWholeArchiveOverTotalFails) {
    auto zip = ZipArchive::openFile(fixture("plain.zip"));
    ASSERT_TRUE(zip.ok());
    TempDir dir;
    log::LogCapture logs;
    ZipLimits limits;
    limits.maxEntryBytes = 1000;
    auto report = zip->extractAll(dir.str(), {}, limits);
    ASSERT_TRUE(report.ok());
    EXPECT_EQ(report->refused, std::vector<std::string>{"res/sub/big.txt"});
    EXPECT_TRUE(logs.contains("over the entry limit"));
    EXPECT_FALSE(fsys::exists(dir.path() / "res/sub/big.txt"));

    ZipLimits total;
    total.maxTotalBytes = 10000;
    EXPECT_FALSE(zip->extractAll(dir.str(), {}, total).ok());
}

TEST(Zip, ALinkAlreadyInTheFolderCannotCarryEntriesOutside) {
    auto zip = ZipArchive::openFile(fixture("plain.zip"));
    ASSERT_TRUE(zip.ok());
    TempDir dir, outside;
    fsys::create_directories(dir.path() / "out");
    fsys::create_directory_symlink(outside.path(), dir.path() / "out" / "res");
    log::LogCapture logs;
    auto report = zip->extractAll((dir.path() / "out").string());
    ASSERT_TRUE(report.ok()) << report.error();
    EXPECT_EQ(report->extracted, 0);
    EXPECT_TRUE(fsys::is_empty(outside.path()));
    EXPECT_TRUE(logs.contains("resolves outside the folder"));
}

TEST(Zip, DamagedArchivesGiveErrors) {
    ByteVector good = readFile(fixture("plain.zip"));
    ByteVector cut(good.begin(), good.begin() + static_cast<long>(good.size() - 30));
    EXPECT_FALSE(ZipArchive::openBytes(cut).ok());
    EXPECT_FALSE(ZipArchive::openBytes(ByteVector{'P', 'K', 3, 4}).ok());
    EXPECT_FALSE(ZipArchive::openBytes({}).ok());
    EXPECT_FALSE(ZipArchive::openFile("/nonexistent.zip").ok());

    // Flip a byte inside big.txt's compressed data: the directory still opens,
    // the entry read fails its check.
    ByteVector bad = good;
    auto pos = std::string(good.begin(), good.end()).find("res/sub/big.txt");
    ASSERT_NE(pos, std::string::npos);
    size_t extraLen = good[pos - 2] | good[pos - 1] << 8;
    bad[pos + 15 + extraLen + 5] ^= 0x55;
    auto zip = ZipArchive::openBytes(bad);
    ASSERT_TRUE(zip.ok()) << zip.error();
    TempDir dir;
    auto r = zip->extractAll(dir.str());
    EXPECT_FALSE(r.ok());
    EXPECT_FALSE(fsys::exists(dir.path() / "res/sub/big.txt"));
    EXPECT_FALSE(fsys::exists(dir.path() / "res/sub/big.txt.part"));
}

TEST(Zip, SeparateArchivesExtractOnSeveralThreads) {
    TempDir dir;
    std::vector<std::thread> threads;
    std::atomic<int> ok{0};
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&, t] {
            auto zip = ZipArchive::openFile(fixture("plain.zip"));
            if (zip && zip->extractAll((dir.path() / std::to_string(t)).string())) ++ok;
        });
    }
    for (auto& th : threads) th.join();
    EXPECT_EQ(ok.load(), 4);
    EXPECT_EQ(fsys::file_size(dir.path() / "3/res/sub/big.txt"), 20000u);
}

TEST(Zip, AnEntryDeclaringMoreThanExpectedOrACancelEndsTheExtraction) {
    auto zip = ZipArchive::openFile(fixture("plain.zip"));
    ASSERT_TRUE(zip.ok());
    const ZipEntryInfo* big = nullptr;
    for (const auto& e : zip->entries())
        if (!e.isDirectory && (!big || e.size > big->size)) big = &e;
    ASSERT_TRUE(big && big->size > 1);
    auto filesIn = [](const TempDir& dir) {
        size_t n = 0;
        for (const auto& e : fsys::recursive_directory_iterator(dir.path())) n += e.is_regular_file();
        return n;
    };
    {
        TempDir dir;
        ZipLimits limits;
        limits.expectedBytes[big->name] = big->size - 1;
        auto report = zip->extractAll(dir.str(), {}, limits);
        ASSERT_FALSE(report.ok());
        EXPECT_NE(report.error().find(std::to_string(big->size - 1) + " expected"), std::string::npos) << report.error();
        EXPECT_EQ(filesIn(dir), 0u);  // decided before anything is written
    }
    {
        TempDir dir;
        ZipLimits limits;
        limits.expectedBytes[big->name] = big->size;
        EXPECT_TRUE(zip->extractAll(dir.str(), {}, limits).ok());
    }
    {
        TempDir dir;
        std::atomic<bool> stop{false};
        ZipLimits limits;
        limits.cancel = &stop;
        size_t calls = 0;
        // Cancelled from the progress of the first entry: the rest is never written.
        auto report = zip->extractAll(dir.str(), [&](const ZipProgress&) { stop = ++calls > 1; }, limits);
        ASSERT_FALSE(report.ok());
        EXPECT_NE(report.error().find("cancelled"), std::string::npos) << report.error();
        EXPECT_LT(filesIn(dir), 2u);
        for (const auto& e : fsys::recursive_directory_iterator(dir.path()))
            EXPECT_NE(e.path().extension(), ".part") << e.path();
    }
}
