/*
 * Opens archives from files and from memory, reads and extracts their entries, and compares the
 * result on disk, the report and the log with what is expected. Two outcomes are kept apart: an
 * entry that is refused is listed in the report while the extraction goes on, whereas damage, a
 * broken total or expected size, or a cancel fails the whole call. Besides fixtures, the later
 * tests build archives byte by byte or with the zip tool, and use unzip as a second opinion.
 * Extraction goes into temporary folders, so the tests do not depend on each other.
 */
#include "engine/text/Zip.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <span>
#include <thread>

#include "TextTestSupport.h"
#include "engine/core/Log.h"
#include "engine/text/Crc32.h"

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
    // The index is signed because -1 means not found, so it is checked before the cast that
    // indexes the list.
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
    // Folder entries count as extracted too, while the bytes are those of the files: 4 for one.txt
    // and 20000 for big.txt.
    EXPECT_EQ(report->extracted, 4);
    EXPECT_EQ(report->bytes, 20004u);
    EXPECT_EQ(toString(readFile((dir.path() / "res/one.txt").string())), "one\n");
    EXPECT_EQ(fsys::file_size(dir.path() / "res/sub/big.txt"), 20000u);
    // No .part file may remain beside the finished one.
    EXPECT_FALSE(fsys::exists(dir.path() / "res/sub/big.txt.part"));

    ASSERT_FALSE(seen.empty());
    // The first report comes before any work is counted and the last one equals the totals; in
    // between the counts may stand still but not fall.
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
    // Extracting one level down means that "../escape.txt" would land in the temporary folder,
    // where the checks below can look for it.
    const fsys::path target = dir.path() / "out";
    log::LogCapture logs;
    auto report = zip->extractAll(target.string());
    // Refused entries do not make the call fail; they are named in the report, and this comparison
    // also fixes their order.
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
    // The reason is empty for an accepted name. Two dots count only as a whole path component, so
    // "..a/b" passes and "a/.." does not, even though it would stay inside the folder. Backslashes
    // separate components just like slashes.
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
    // big.txt has 20000 bytes and is refused, while the 4 bytes of one.txt stay under the limit.
    limits.maxEntryBytes = 1000;
    auto report = zip->extractAll(dir.str(), {}, limits);
    ASSERT_TRUE(report.ok());
    EXPECT_EQ(report->refused, std::vector<std::string>{"res/sub/big.txt"});
    EXPECT_TRUE(logs.contains("over the entry limit"));
    EXPECT_FALSE(fsys::exists(dir.path() / "res/sub/big.txt"));

    ZipLimits total;
    // The files add up to 20004 bytes, and going over the total is an error for the whole call,
    // not a refused entry.
    total.maxTotalBytes = 10000;
    EXPECT_FALSE(zip->extractAll(dir.str(), {}, total).ok());
}

TEST(Zip, ALinkAlreadyInTheFolderCannotCarryEntriesOutside) {
    auto zip = ZipArchive::openFile(fixture("plain.zip"));
    ASSERT_TRUE(zip.ok());
    TempDir dir, outside;
    fsys::create_directories(dir.path() / "out");
    // The entry names contain nothing suspicious here; res is already a link, so writing
    // res/one.txt would follow it into the other folder. Only the resolved path shows this, which
    // a check of names cannot replace.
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
    // The record that leads a reader to the central directory sits at the end of a zip file, so
    // losing the last 30 bytes makes the archive unreadable.
    ByteVector cut(good.begin(), good.begin() + static_cast<long>(good.size() - 30));
    EXPECT_FALSE(ZipArchive::openBytes(cut).ok());
    EXPECT_FALSE(ZipArchive::openBytes(ByteVector{'P', 'K', 3, 4}).ok());
    EXPECT_FALSE(ZipArchive::openBytes({}).ok());
    EXPECT_FALSE(ZipArchive::openFile("/nonexistent.zip").ok());

    // Flip a byte inside big.txt's compressed data: the directory still opens,
    // the entry read fails its check.
    ByteVector bad = good;
    // The first hit is the name in the local header, since the local headers come before the
    // central directory.
    auto pos = std::string(good.begin(), good.end()).find("res/sub/big.txt");
    ASSERT_NE(pos, std::string::npos);
    // The two bytes just before the name are the length of the extra field, low byte first.
    size_t extraLen = good[pos - 2] | good[pos - 1] << 8;
    // The name is 15 bytes long, so this skips the name and the extra field and lands on the sixth
    // byte of the data.
    bad[pos + 15 + extraLen + 5] ^= 0x55;
    auto zip = ZipArchive::openBytes(bad);
    ASSERT_TRUE(zip.ok()) << zip.error();
    TempDir dir;
    auto r = zip->extractAll(dir.str());
    // Damaged data fails the extraction as a whole, and neither the file nor its .part may be
    // left.
    EXPECT_FALSE(r.ok());
    EXPECT_FALSE(fsys::exists(dir.path() / "res/sub/big.txt"));
    EXPECT_FALSE(fsys::exists(dir.path() / "res/sub/big.txt.part"));
}

TEST(Zip, SeparateArchivesExtractOnSeveralThreads) {
    TempDir dir;
    std::vector<std::thread> threads;
    std::atomic<int> ok{0};
    for (int t = 0; t < 4; ++t) {
        // The thread number is captured by value because the loop changes t while the threads run.
        // Each thread opens its own archive object and writes to its own folder; only the atomic
        // counter is shared.
        threads.emplace_back([&, t] {
            auto zip = ZipArchive::openFile(fixture("plain.zip"));
            if (zip && zip->extractAll((dir.path() / std::to_string(t)).string())) ++ok;
        });
    }
    // The threads use locals of this test by reference, so they must end before the count is read
    // and before those locals go away.
    for (auto& th : threads) th.join();
    EXPECT_EQ(ok.load(), 4);
    EXPECT_EQ(fsys::file_size(dir.path() / "3/res/sub/big.txt"), 20000u);
}

TEST(Zip, AnEntryDeclaringMoreThanExpectedOrACancelEndsTheExtraction) {
    auto zip = ZipArchive::openFile(fixture("plain.zip"));
    ASSERT_TRUE(zip.ok());
    const ZipEntryInfo* big = nullptr;
    // Picks the largest file, so that the limit below can be one byte under its size and still
    // above zero.
    for (const auto& e : zip->entries())
        if (!e.isDirectory && (!big || e.size > big->size)) big = &e;
    ASSERT_TRUE(big && big->size > 1);
    // Folders are not counted, so a result of 0 still allows empty directories.
    auto filesIn = [](const TempDir& dir) {
        size_t n = 0;
        for (const auto& e : fsys::recursive_directory_iterator(dir.path())) n += e.is_regular_file();
        return n;
    };
    {
        TempDir dir;
        ZipLimits limits;
        // The limit is keyed by entry name. One byte too many ends the whole extraction, unlike
        // maxEntryBytes, which only refuses the entry.
        limits.expectedBytes[big->name] = big->size - 1;
        auto report = zip->extractAll(dir.str(), {}, limits);
        ASSERT_FALSE(report.ok());
        EXPECT_NE(report.error().find(std::to_string(big->size - 1) + " expected"), std::string::npos) << report.error();
        EXPECT_EQ(filesIn(dir), 0u);  // decided before anything is written
    }
    {
        TempDir dir;
        ZipLimits limits;
        // A size exactly equal to the expected one is allowed.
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
        // At most one file can be complete when the cancel takes effect, and the loop below checks
        // that no partial one stays behind.
        EXPECT_LT(filesIn(dir), 2u);
        for (const auto& e : fsys::recursive_directory_iterator(dir.path()))
            EXPECT_NE(e.path().extension(), ".part") << e.path();
    }
}

namespace {

// ---- archives as streaming writers and zip64 writers lay them out

void le(ByteVector& out, uint64_t v, int n) {
    for (int i = 0; i < n; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

// One entry to write. A name ending in a slash stands for a folder, and its mode should then carry
// the directory bits, as 040755 does.
struct Stored {
    std::string name, body;
    uint32_t mode = 0100644;  // Unix mode, kept in the high half of the external attributes
};

struct Layout {
    bool zip64 = false;          // sizes and offsets in zip64 fields, zip64 end records
    bool descriptorSign = true;  // "PK\7\8" before the data descriptor (it is optional)
    uint64_t declaredSize = 0;   // when set, the directory declares this size for every entry
};

// Stored (uncompressed) entries, each with its CRC and sizes left out of the
// local header and given after the data in a data descriptor, as a writer to
// a pipe does; the central directory holds the real values.
ByteVector streamedArchive(const std::vector<Stored>& files, const Layout& how) {
    // The directory is built in parallel with the data, because it needs each entry's offset, and
    // is appended after the last entry.
    ByteVector out, central;
    // All ones in a 32-bit size field sends the reader to the zip64 extra field; zero leaves the
    // size to the descriptor.
    const uint32_t mark = how.zip64 ? 0xFFFFFFFF : 0;
    for (const Stored& f : files) {
        const uint64_t offset = out.size();
        const auto body = std::span(reinterpret_cast<const uint8_t*>(f.body.data()), f.body.size());
        const uint32_t crc = crc::crc32(body);
        const uint64_t size = f.body.size();
        const uint64_t declared = how.declaredSize ? how.declaredSize : size;
        // The comma operator runs these writes from left to right, so the statement order is the
        // field order of the local header. Flag 0x0008 announces a data descriptor, and method 0
        // means stored.
        le(out, 0x04034b50, 4), le(out, how.zip64 ? 45 : 20, 2), le(out, 0x0008, 2), le(out, 0, 2);
        le(out, 0x5a21, 4), le(out, 0, 4), le(out, mark, 4), le(out, mark, 4);
        // The zip64 extra field takes 20 bytes: 2 for the tag, 2 for the length and two 8-byte
        // sizes, which stay zero here.
        le(out, f.name.size(), 2), le(out, how.zip64 ? 20 : 0, 2);
        out.insert(out.end(), f.name.begin(), f.name.end());
        if (how.zip64) le(out, 0x0001, 2), le(out, 16, 2), le(out, 0, 8), le(out, 0, 8);
        out.insert(out.end(), body.begin(), body.end());
        if (how.descriptorSign) le(out, 0x08074b50, 4);
        // The descriptor's two sizes grow from 4 to 8 bytes each in the zip64 form. Both are the
        // real size, even when the directory declares another.
        le(out, crc, 4), le(out, size, how.zip64 ? 8 : 4), le(out, size, how.zip64 ? 8 : 4);

        // The high byte 3 in 0x031e marks a Unix host, which gives the mode stored in the external
        // attributes its meaning.
        le(central, 0x02014b50, 4), le(central, 0x031e, 2), le(central, how.zip64 ? 45 : 20, 2);
        le(central, 0x0008, 2), le(central, 0, 2), le(central, 0x5a21, 4), le(central, crc, 4);
        // The compressed size stays true; only the uncompressed size can be replaced by the
        // declared one.
        le(central, how.zip64 ? 0xFFFFFFFF : size, 4), le(central, how.zip64 ? 0xFFFFFFFF : declared, 4);
        le(central, f.name.size(), 2), le(central, how.zip64 ? 28 : 0, 2), le(central, 0, 2);
        le(central, 0, 2), le(central, 0, 2), le(central, uint64_t{f.mode} << 16, 4);
        le(central, how.zip64 ? 0xFFFFFFFF : offset, 4);
        central.insert(central.end(), f.name.begin(), f.name.end());
        // The order inside this field is fixed: uncompressed size, compressed size, offset. With
        // the 4 bytes of tag and length that makes the 28 announced above.
        if (how.zip64) le(central, 0x0001, 2), le(central, 24, 2), le(central, declared, 8), le(central, size, 8), le(central, offset, 8);
    }
    // The offset must be taken before the directory is appended, since it is the current end of
    // the data.
    const uint64_t cdOffset = out.size(), cdSize = central.size(), n = files.size();
    out.insert(out.end(), central.begin(), central.end());
    if (how.zip64) {
        const uint64_t record = out.size();
        // 44 is the length of the record after its first 12 bytes: 2 + 2 + 4 + 4 and four 8-byte
        // numbers.
        le(out, 0x06064b50, 4), le(out, 44, 8), le(out, 0x031e, 2), le(out, 45, 2), le(out, 0, 4), le(out, 0, 4);
        le(out, n, 8), le(out, n, 8), le(out, cdSize, 8), le(out, cdOffset, 8);
        // The locator holds the position of the record just written, so a reader coming from the
        // end can find it.
        le(out, 0x07064b50, 4), le(out, 0, 4), le(out, record, 8), le(out, 1, 4);
    }
    le(out, 0x06054b50, 4), le(out, 0, 2), le(out, 0, 2);
    // In the zip64 form the classic end record holds only all-ones markers, which point the reader
    // to the zip64 record.
    le(out, how.zip64 ? 0xFFFF : n, 2), le(out, how.zip64 ? 0xFFFF : n, 2);
    le(out, how.zip64 ? 0xFFFFFFFF : cdSize, 4), le(out, how.zip64 ? 0xFFFFFFFF : cdOffset, 4), le(out, 0, 2);
    return out;
}

void writeFile(const fsys::path& path, const std::string& bytes) {
    fsys::create_directories(path.parent_path());
    // The temporary stream closes at the end of the statement, so the bytes are on disk before
    // another program opens the file.
    std::ofstream(path, std::ios::binary) << bytes;
}

void writeFile(const fsys::path& path, const ByteVector& bytes) { writeFile(path, toString(bytes)); }

// Quotes a path for the shell; the path must not contain a single quote itself.
std::string quoted(const fsys::path& p) { return "'" + p.string() + "'"; }

// Relative path -> bytes of every file below `root`, "/" for every folder.
std::map<std::string, std::string> tree(const fsys::path& root) {
    // A sorted map makes two trees comparable whatever order the directory iterator returns.
    std::map<std::string, std::string> out;
    for (const auto& e : fsys::recursive_directory_iterator(root)) {
        // Forward slashes make the keys match the names of entries in an archive.
        const std::string rel = fsys::relative(e.path(), root).generic_string();
        out[rel] = e.is_directory() ? "/" : toString(readFile(e.path().string()));
    }
    return out;
}

// What the standard tools make archives of: text, bytes that do not compress,
// an empty file and nested folders.
std::map<std::string, std::string> sourceFiles() {
    std::string noise(20000, 0);
    // A fixed nonzero start gives the same noise on each run; from zero the shifts and xors would
    // yield only zeros.
    uint32_t x = 2463534242u;
    for (char& c : noise) {
        x ^= x << 13, x ^= x >> 17, x ^= x << 5;
        c = static_cast<char>(x);
    }
    std::string text;
    while (text.size() < 30000) text += "hello, archive\n";
    return {{"one.txt", "one\n"}, {"empty.txt", ""}, {"sub/noise.bin", noise}, {"sub/deeper/text.txt", text}};
}

}  // namespace

// Each archive is extracted by us and by unzip: the two trees must be the same
// byte for byte (and hold what went in, where the source is known).
TEST(Zip, Zip64AndStreamedArchivesExtractLikeUnzip) {
    TempDir dir;
    const fsys::path src = dir / "src";
    for (const auto& [name, body] : sourceFiles()) writeFile(src / name, body);
    // The length is given because the text starts with a zero byte. The folder entry follows a
    // file inside it, so the extractor meets a folder that already exists.
    const std::vector<Stored> stored = {{"a.txt", "alpha\n"}, {"folder/b.bin", std::string("\0\1\2\3\xff", 5)},
                                        {"folder/", "", 040755}, {"zero.txt", ""}};
    writeFile(dir / "hand-zip64.zip", streamedArchive(stored, {.zip64 = true}));
    writeFile(dir / "hand-descriptor.zip", streamedArchive(stored, {}));
    writeFile(dir / "hand-unsigned.zip", streamedArchive(stored, {.descriptorSign = false}));
    const std::string cd = "cd " + quoted(src) + " && ";
    ASSERT_EQ(std::system((cd + "zip -q -r -fz ../zip64.zip .").c_str()), 0);
    // Writing to a pipe keeps zip from going back to fill in the headers, so sizes follow the
    // data.
    ASSERT_EQ(std::system((cd + "zip -q -r - . | cat > ../streamed.zip").c_str()), 0);
    ASSERT_EQ(std::system((cd + "zip -q -r -fz -0 ../zip64-stored.zip .").c_str()), 0);
    fsys::copy_file(fixture("python-stream.zip"), dir / "python-stream.zip");

    struct Case {
        const char* archive;
        bool fromSource;  // holds the source folder
    };
    const Case cases[] = {{"zip64.zip", true},         {"streamed.zip", true},        {"zip64-stored.zip", true},
                          {"python-stream.zip", false}, {"hand-zip64.zip", false},     {"hand-descriptor.zip", false},
                          {"hand-unsigned.zip", false}};
    // Taken once, before the loop, as the reference for the archives made from src.
    std::map<std::string, std::string> sourceTree = tree(src);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.archive);
        const fsys::path archive = dir / c.archive;
        const fsys::path byUnzip = dir / (std::string("unzip-") + c.archive);
        // Both tools get an empty folder of their own, so a file missed by one shows up as a
        // difference.
        ASSERT_EQ(std::system(("unzip -q -o " + quoted(archive) + " -d " + quoted(byUnzip)).c_str()), 0);
        auto zip = ZipArchive::openFile(archive.string());
        ASSERT_TRUE(zip.ok()) << zip.error();
        const fsys::path byUs = dir / (std::string("ours-") + c.archive);
        auto report = zip->extractAll(byUs.string());
        ASSERT_TRUE(report.ok()) << report.error();
        EXPECT_TRUE(report->refused.empty());
        const auto ours = tree(byUs);
        // Covers names, folders and contents in a single comparison.
        EXPECT_EQ(ours, tree(byUnzip));
        if (c.fromSource) {
            EXPECT_EQ(ours, sourceTree);
        }
        // Reading entries from memory gives the same bytes.
        auto inMemory = ZipArchive::openBytes(readFile(archive.string()));
        ASSERT_TRUE(inMemory.ok()) << inMemory.error();
        for (size_t i = 0; i < inMemory->entries().size(); ++i) {
            const ZipEntryInfo& e = inMemory->entries()[i];
            if (e.isDirectory) continue;
            auto bytes = inMemory->read(static_cast<int64_t>(i));
            ASSERT_TRUE(bytes.ok()) << e.name << ": " << bytes.error();
            // Here at() throws if the entry was not extracted, so a missing file cannot pass
            // unnoticed.
            EXPECT_EQ(toString(*bytes), ours.at(e.name)) << e.name;
        }
    }
    // Compares with the known bytes as well, since two tools agreeing does not prove that the
    // archive held the right data.
    EXPECT_EQ(tree(dir / "ours-hand-zip64.zip").at("folder/b.bin"), std::string("\0\1\2\3\xff", 5));
}

TEST(Zip, StreamedAndZip64ArchivesKeepEverySafetyCheck) {
    TempDir dir;
    const fsys::path out = dir / "out";
    // Both passes use the same out folder, so the second one extracts over the ok.txt left by the
    // first.
    for (bool zip64 : {false, true}) {
        SCOPED_TRACE(zip64 ? "zip64" : "descriptor");
        // The octal type bits 0120000 mark a symbolic link, and its body is the target path.
        const std::vector<Stored> hostile = {{"ok.txt", "fine"},
                                             {"../up.txt", "out"},
                                             {"/abs.txt", "out"},
                                             {"link", "/etc", 0120777}};
        auto zip = ZipArchive::openBytes(streamedArchive(hostile, {.zip64 = zip64}));
        ASSERT_TRUE(zip.ok()) << zip.error();
        log::LogCapture logs;
        auto report = zip->extractAll(out.string());
        ASSERT_TRUE(report.ok()) << report.error();
        EXPECT_EQ(report->refused, (std::vector<std::string>{"../up.txt", "/abs.txt", "link"}));
        EXPECT_TRUE(logs.contains("symbolic link"));
        EXPECT_EQ(toString(readFile((out / "ok.txt").string())), "fine");
        EXPECT_FALSE(fsys::exists(dir / "up.txt"));
        EXPECT_FALSE(fsys::exists(out / "link"));

        // Two entries of one name: the archive does not open, in either form.
        const ByteVector twice = streamedArchive({{"a.txt", "first"}, {"a.txt", "second"}}, {.zip64 = zip64});
        // Duplicate names are found while opening, before anything could be extracted.
        auto dup = ZipArchive::openBytes(twice);
        ASSERT_FALSE(dup.ok());
        EXPECT_NE(dup.error().find("two entries named \"a.txt\""), std::string::npos) << dup.error();
        writeFile(dir / "twice.zip", twice);
        EXPECT_FALSE(ZipArchive::openFile((dir / "twice.zip").string()).ok());

        // A declared 5 GiB (zip64) or 3 GiB entry is over the default entry cap.
        const uint64_t huge = zip64 ? uint64_t(5) << 30 : uint64_t(3) << 30;
        auto big = ZipArchive::openBytes(streamedArchive({{"big.bin", "tiny"}}, {.zip64 = zip64, .declaredSize = huge}));
        ASSERT_TRUE(big.ok()) << big.error();
        // Only 4 bytes are stored, so the declared size alone decides that the entry is refused.
        EXPECT_EQ(big->entries()[0].size, huge);
        auto capped = big->extractAll((dir / "big").string());
        ASSERT_TRUE(capped.ok()) << capped.error();
        EXPECT_EQ(capped->refused, std::vector<std::string>{"big.bin"});
        EXPECT_FALSE(big->read(0).ok());

        // The directory's CRC still checks the data of a streamed entry.
        ByteVector damaged = streamedArchive({{"a.txt", "alpha and omega"}}, {.zip64 = zip64});
        // Skips the 30-byte header, the 5-byte name and the extra field if present, then 3 more
        // bytes to the h of "alpha", which becomes H. The length is unchanged, so only the
        // checksum can tell.
        damaged[30 + 5 + (zip64 ? 20 : 0) + 3] ^= 0x20;
        auto bad = ZipArchive::openBytes(damaged);
        // Opening does not check the data; the damage shows when the entry is read or extracted.
        ASSERT_TRUE(bad.ok()) << bad.error();
        EXPECT_FALSE(bad->read(0).ok());
        EXPECT_FALSE(bad->extractAll((dir / "bad").string()).ok());
        EXPECT_FALSE(fsys::exists(dir / "bad/a.txt"));
    }
}
