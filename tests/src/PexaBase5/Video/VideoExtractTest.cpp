/*
 * Checks how videos are cut out of a bundle file, from the smallest readers up to the call that
 * takes a path. Readers for strings, ranges and MP4 lengths run on hand-made bytes first. Two
 * collectors come next: one pairs names in a serialized node with ranges in its resource node, the
 * other scans bytes for whole MP4 files. The call on a file unpacks the container and prefers the
 * pairing, with the scan as the fallback, and scans the raw bytes if unpacking fails. Names and
 * blocks are parallel lists, and a clip that cannot be named gets an empty name.
 */
#include "PexaBase5/Video/VideoExtract.h"

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ContainerWriter.h"
#include "Mp4Builder.h"
#include "PexaBase5/Loader/AbHeadRule.h"
#include "PexaBase5/LogManager.h"
#include "PexaBase5/Video/VideoMatch.h"
#include "engine/assets/Container.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

using namespace videotest;
using Names = VideoExtract::Names;
using Blocks = VideoExtract::Blocks;

namespace {

// At 1000 units per second the duration is in milliseconds. Tests give clips different durations
// or sizes so that a swapped block shows up.
Bytes mp4Of(uint64_t durationMs, size_t mdatSize = 64) { return simpleMp4(1000, durationMs, mdatSize); }

// The nodes are parallel arrays of start, length and path, with the starts counted from the
// beginning of data.
struct Bundle {
    Bytes data;
    VideoExtract::Nodes nodes;
};

// Serialized node at 0, ".resource" node after it holding the given MP4s back to back.
Bundle streamed(const Bytes& cab, const std::vector<Bytes>& clips) {
    Bundle b;
    b.data = cab;
    // Has to be taken before the clips are appended: it is both the length of the serialized node
    // and the start of the resource node.
    const auto resStart = static_cast<int32_t>(b.data.size());
    for (const Bytes& c : clips) b.data.insert(b.data.end(), c.begin(), c.end());
    b.nodes.starts = {0, resStart};
    b.nodes.lengths = {static_cast<int32_t>(cab.size()), static_cast<int32_t>(b.data.size()) - resStart};
    b.nodes.paths = {"CAB-1", "CAB-1.resource"};
    return b;
}

class VideoExtractTest : public ::testing::Test {
protected:
    // The engine's lists are left unset, so extraction has only the bytes to go by.
    void SetUp() override {
        LogManager::getInst()->SetLogEnable(true);
        VideoMatch::s_fnLoadedBundles = nullptr;
        VideoMatch::s_fnVideoClipsInMemory = nullptr;
    }
    testsupport::LogCapture log;
};

}  // namespace

// A string is a four-byte length, low byte first, then the text, then padding up to a multiple of
// four.
TEST(VideoExtractStrings, AlignedStringRules) {
    struct Case {
        const char* name;
        Bytes data;
        bool ok;
        std::string text;
        int64_t next;
    };
    // In the first case the length is 5, so the text ends at 9 and the next field starts at 12;
    // the zero that is counted as the fifth byte is dropped from the text. The bytes 1 and 4 make
    // 1 + 4 * 256 = 1025, one above the limit. The huge length has to be refused whether it is
    // read as signed or unsigned.
    const std::vector<Case> cases = {
        {"fifth byte zero", {5, 0, 0, 0, 'a', 'b', 'c', 'd', 0, 9, 9, 9}, true, "abcd", 12},
        {"aligned", {4, 0, 0, 0, 'a', 'b', 'c', 'd'}, true, "abcd", 8},
        {"empty", {0, 0, 0, 0}, true, "", 4},
        {"control byte", {2, 0, 0, 0, 'a', 10}, false, "", 0},
        {"past the end", {9, 0, 0, 0, 'a', 'b'}, false, "", 0},
        {"above 1024", {1, 4, 0, 0}, false, "", 0},
        {"huge length", {0xFF, 0xFF, 0xFF, 0xFF, 'a'}, false, "", 0},
    };
    for (const Case& k : cases) {
        std::string text;
        int64_t next = 0;
        EXPECT_EQ(VideoExtract::TryReadPexaAlignedString(k.data, 0, static_cast<int64_t>(k.data.size()), text, next),
                  k.ok)
            << k.name;
        // After a refusal the two outputs are not checked, so callers should not rely on them.
        if (k.ok) {
            EXPECT_EQ(text, k.text) << k.name;
            EXPECT_EQ(next, k.next) << k.name;
        }
    }
}

// A text with an @ counts as a whole, provided something stands before the @ and it has no slash
// of either kind. A path ending in .mp4, in capitals or not, gives its stem. Resource file names
// and plain words name nothing.
TEST(VideoExtractStrings, WhichTextsNameAClip) {
    const std::vector<std::pair<std::string, std::optional<std::string>>> cases = {
        {"boss@intro", "boss@intro"}, {"a/b@c", std::nullopt},   {"@intro", std::nullopt},
        {"Assets/Video/intro.MP4", "intro"}, {".mp4", std::nullopt}, {"CAB-1.resource", std::nullopt},
        {"x.RESS", std::nullopt}, {"", std::nullopt}, {"plain", std::nullopt}, {"a\\b@c", std::nullopt}};
    for (const auto& [text, want] : cases) EXPECT_EQ(VideoExtract::TryGetCollectedVideoName(text), want) << text;
}

TEST(VideoExtractStrings, StreamedRangesAreBoundedWithoutOverflow) {
    Bytes d;
    // A range is two eight-byte numbers, the offset and then the size, so reading one takes 16
    // bytes.
    le64(d, 10), le64(d, 16);
    uint64_t o = 0, s = 0;
    EXPECT_TRUE(VideoExtract::TryReadStreamedRange(d, 0, 16, 26, o, s));
    EXPECT_EQ(o, 10u);
    EXPECT_EQ(s, 16u);
    // The range ends at 10 + 16 = 26. A resource of 26 bytes just holds it, and one of 25 does
    // not.
    EXPECT_FALSE(VideoExtract::TryReadStreamedRange(d, 0, 16, 25, o, s));
    // Only 15 bytes may be read here, one short of a full range.
    EXPECT_FALSE(VideoExtract::TryReadStreamedRange(d, 0, 15, 26, o, s));
    struct Case {
        uint64_t offset, size;
    };
    // A size of 15 is one below the smallest accepted, and 67108865 is one above 64 MiB. In the
    // third case the size is fine, but offset plus size wraps round to 23, which a check on the
    // plain sum would let through.
    for (Case k : {Case{0, 15}, Case{0, 67108865}, Case{UINT64_MAX - 8, 32}, Case{UINT64_MAX, UINT64_MAX}}) {
        Bytes e;
        le64(e, k.offset), le64(e, k.size);
        // The resource length is as large as it can be, so an ordinary bound cannot be what
        // refuses the first two cases.
        EXPECT_FALSE(VideoExtract::TryReadStreamedRange(e, 0, 16, INT64_MAX, o, s)) << k.offset << " " << k.size;
    }
}

// The length is found by walking the top-level boxes from ftyp on and adding up their sizes. It is
// 0 unless a moov was met on the way.
TEST(VideoExtractMp4, LengthWalkEndsWhereTheFileEnds) {
    const Bytes moov = box("moov", mvhd(1, 1));
    struct Case {
        const char* name;
        Bytes data;
        int64_t length;
    };
    const Bytes base = cat({ftyp(), moov, mdat(40)});
    // The free box adds 12: a header of 8 and 4 bytes of content. The junk gives a box size of 3,
    // less than a header, so the walk ends before it. An mdat of size 0 runs to the end of the
    // data, here 8 + 2 bytes after the 24 of ftyp and the moov. The unprintable type ends the walk
    // before moov is reached, hence 0.
    const std::vector<Case> cases = {
        {"ftyp moov mdat", base, static_cast<int64_t>(base.size())},
        {"trailing free", cat({base, box("free", Bytes(4, 0))}), static_cast<int64_t>(base.size()) + 12},
        {"next file's ftyp", cat({base, ftyp()}), static_cast<int64_t>(base.size())},
        {"junk after", cat({base, Bytes{0, 0, 0, 3, 1, 2, 3, 4}}), static_cast<int64_t>(base.size())},
        {"no moov", cat({ftyp(), mdat(40)}), 0},
        {"mdat to the end", cat({ftyp(), moov, Bytes{0, 0, 0, 0, 'm', 'd', 'a', 't', 1, 2}}),
         static_cast<int64_t>(24 + moov.size() + 10)},
        {"unprintable type", cat({ftyp(), Bytes{0, 0, 0, 8, 'm', 'o', 'o', 1}, moov, mdat(16)}), 0},
    };
    for (const Case& k : cases)
        EXPECT_EQ(VideoExtract::GetMp4Length(k.data, 0, static_cast<int64_t>(k.data.size())), k.length) << k.name;
    // A negative start, or an end one byte past the data, gives 0 and no read outside the buffer.
    EXPECT_EQ(VideoExtract::GetMp4Length(base, -1, 10), 0);
    EXPECT_EQ(VideoExtract::GetMp4Length(base, 0, static_cast<int64_t>(base.size()) + 1), 0);
}

TEST(VideoExtractMp4, BlobScanCutsFilesAndNamesThem) {
    const Bytes a = mp4Of(1000), b = mp4Of(2000, 80);
    Names names;
    Blocks blocks;
    // Two files back to back, with names written near them.
    Bytes named = cat({Bytes{'x', '_', '1', '.', 'm', 'p', '4', 0}, a, b, Bytes{' ', 'X', '_', '1', '.', 'M', 'P', '4', ' '},
                       Bytes{'x', '_', '2', '.', 'm', 'p', '4'}});
    ASSERT_TRUE(VideoExtract::TryCollectByMp4Blobs("intro", named, 0, names, blocks));
    // Three names are written in the data, but X_1 repeats x_1 in capitals. That leaves two names
    // for two files, which are matched in order.
    EXPECT_EQ(names, (Names{"x_1", "x_2"}));
    EXPECT_EQ(blocks, (Blocks{a, b}));
    // No names: the wanted name and the stretch index.
    ASSERT_TRUE(VideoExtract::TryCollectByMp4Blobs("intro", cat({a, b}), 0, names, blocks));
    // The lists still held the results of the call before, so the collector replaces them and does
    // not append.
    EXPECT_EQ(names, (Names{"intro_0", "intro_1"}));
    ASSERT_TRUE(VideoExtract::TryCollectByMp4Blobs("", a, 0, names, blocks));
    // With no wanted name either, "clip" takes its place.
    EXPECT_EQ(names, (Names{"clip_0"}));
    // An ftyp followed only by mdat (the walk then broken) is skipped 8 bytes on; the file after it is found.
    const Bytes broken = cat({ftyp(), mdat(40), Bytes{0, 0, 0, 3}});
    // The size of 3 at the end of the broken part stops the walk before it could borrow the moov
    // of the next file. Each result is a start and a length.
    const auto found = VideoExtract::CollectMp4Blobs(cat({broken, a}), 0, static_cast<int64_t>(broken.size() + a.size()));
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0], (std::pair<int64_t, int64_t>{static_cast<int64_t>(broken.size()), static_cast<int64_t>(a.size())}));
    EXPECT_FALSE(VideoExtract::TryCollectByMp4Blobs("intro", broken, 0, names, blocks));
    EXPECT_FALSE(VideoExtract::TryCollectByMp4Blobs("intro", a, 1, names, blocks));  // search starts past it
}

TEST(VideoExtractMp4, EmbeddedKeysAreRunsBeforeDotMp4) {
    // The leading dots are not part of a key, the capital spelling repeats the first key, the lone
    // .mp4 has no run before it, and .mp3 does not count.
    const std::string text = "..a-b@c_1.mp4 zz.MP4 A-B@C_1.mp4 .mp4 q.mp3 last.mP4";
    const Bytes data(text.begin(), text.end());
    EXPECT_EQ(VideoExtract::CollectEmbeddedVideoKeys(data), (Names{"a-b@c_1", "zz", "last"}));
    EXPECT_TRUE(VideoExtract::CollectEmbeddedVideoKeys(Bytes{'a', '.', 'm', 'p', '4'}).empty());  // under 16 bytes
}

TEST(VideoExtractMp4, PlayableSliceFindsFtypAndMeasures) {
    const Bytes a = mp4Of(1000);
    // Ten bytes in front and thirty behind: the cut has to find its own start and stop where the
    // boxes end, not where the data does.
    const Bytes data = cat({Bytes(10, 0), a, Bytes(30, 0xEE)});
    const auto cut = VideoExtract::CopyPlayableSlice(data, 0, static_cast<int64_t>(data.size()));
    ASSERT_TRUE(cut);
    EXPECT_EQ(*cut, a);
    EXPECT_FALSE(VideoExtract::CopyPlayableSlice(data, 0, 20));  // moov cut off
    EXPECT_FALSE(VideoExtract::CopyPlayableSlice(data, -1, 10));
    // The last argument is a length, not an end: from 5 on, the full size would reach five bytes
    // past the data.
    EXPECT_FALSE(VideoExtract::CopyPlayableSlice(data, 5, static_cast<int64_t>(data.size())));
    EXPECT_FALSE(VideoExtract::CopyPlayableSlice(data, 0, 0));

    // Cut with what holds the data: a view of it that keeps it alive; without: a copy.
    auto held = std::make_shared<const Bytes>(data);
    const auto view = VideoExtract::CutPlayableSlice(*held, 0, static_cast<int64_t>(data.size()), held);
    const auto copy = VideoExtract::CutPlayableSlice(*held, 0, static_cast<int64_t>(data.size()), nullptr);
    ASSERT_TRUE(view && copy);
    // The view points into the original buffer, just after the ten leading bytes, while the copy
    // has storage of its own.
    EXPECT_EQ(view->data(), held->data() + 10);
    EXPECT_NE(copy->data(), held->data() + 10);
    // Drops the test's own reference, so the view is now what keeps the buffer alive.
    held.reset();
    EXPECT_EQ(*view, VideoBlock(a));  // still readable once the cutter let go
    EXPECT_EQ(*copy, VideoBlock(a));
    EXPECT_FALSE(VideoExtract::CutPlayableSlice(data, 0, 20, nullptr));
}

// Each name is followed by its own range, so a name owns the first range found between it and the
// next name. Offsets count from the start of the resource node: a lies at 0 and b at a.size().
TEST_F(VideoExtractTest, StreamedResourcesPairNamesWithTheirRanges) {
    const Bytes a = mp4Of(1000), b = mp4Of(2000, 80);
    Bytes cab;
    pexaString(cab, "Assets/Video/a.mp4");
    streamedRange(cab, 0, a.size());
    pexaString(cab, "Assets/Video/b.mp4");
    streamedRange(cab, a.size(), b.size());
    const Bundle bundle = streamed(cab, {a, b});
    Names names;
    Blocks blocks;
    ASSERT_TRUE(VideoExtract::TryCollectByStreamedResource("a", bundle.data, bundle.nodes, names, blocks));
    EXPECT_EQ(names, (Names{"a", "b"}));
    EXPECT_EQ(blocks, (Blocks{a, b}));
    EXPECT_EQ(log.count("Video extract cab names: a,b"), 1);
    EXPECT_EQ(log.count("Video extract pairs: a=" + std::to_string(a.size()) + ",b=" + std::to_string(b.size())), 1);
}

// A name is given only when its stretch of bytes, up to the next name, holds exactly one range.
// The first range here stands before any name, and the other two share one, so nothing tells which
// of them is boss@intro. The videos are still returned, in order, with empty names.
TEST_F(VideoExtractTest, RangesOutsideAWindowOrSharingOneComeOutUnnamed) {
    const Bytes a = mp4Of(1000), b = mp4Of(2000, 80), c = mp4Of(3000, 96);
    // A range before every name, then a name with two ranges in its window.
    Bytes cab;
    streamedRange(cab, 0, a.size());
    pexaString(cab, "boss@intro");
    streamedRange(cab, a.size(), b.size());
    streamedRange(cab, a.size() + b.size(), c.size());
    const Bundle bundle = streamed(cab, {a, b, c});
    Names names;
    Blocks blocks;
    ASSERT_TRUE(VideoExtract::TryCollectByStreamedResource("intro", bundle.data, bundle.nodes, names, blocks));
    EXPECT_EQ(names, (Names{"", "", ""}));
    EXPECT_EQ(blocks, (Blocks{a, b, c}));
}

TEST_F(VideoExtractTest, NeighbouringSameNamesCountOnce) {
    const Bytes a = mp4Of(1000);
    Bytes cab;
    // Both paths come down to the same name, as folder and case do not count. They are merged, so
    // the one range belongs to a single name.
    pexaString(cab, "Assets/a.mp4");
    pexaString(cab, "Assets/Other/A.mp4");
    streamedRange(cab, 0, a.size());
    const Bundle bundle = streamed(cab, {a});
    Names names;
    Blocks blocks;
    ASSERT_TRUE(VideoExtract::TryCollectByStreamedResource("a", bundle.data, bundle.nodes, names, blocks));
    EXPECT_EQ(names, (Names{"a"}));
    // Without a resource node there is nothing to pair.
    VideoExtract::Nodes noRes = bundle.nodes;
    // The pairing looks for a node whose path ends in .resource; the shorter ending does not
    // qualify.
    noRes.paths[1] = "CAB-1.ress";
    EXPECT_FALSE(VideoExtract::TryCollectByStreamedResource("a", bundle.data, noRes, names, blocks));
}

namespace {

// Creates missing parent folders and returns the path with forward slashes, the form the log
// checks below compare with.
std::string writeFile(const std::filesystem::path& path, const Bytes& bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                static_cast<std::streamsize>(bytes.size()));
    return path.generic_string();
}

}  // namespace

TEST_F(VideoExtractTest, BundleFilesAreUnpackedOrSearchedRaw) {
    testsupport::TempDir dir;
    const Bytes a = mp4Of(1000), b = mp4Of(2000, 80);
    Bytes cab;
    pexaString(cab, "Assets/Video/a.mp4");
    streamedRange(cab, 0, a.size());
    const Bytes resource = cat({a, b});
    const Bytes container = engine::container::write({{"CAB-1", cab}, {"CAB-1.resource", resource}});
    // A head stands in front of the container, so its signature is not at offset 0 and has to be
    // searched for.
    const std::string path = writeFile(dir.path() / "video" / "boss.ab", cat({AbHeadRule::makeHead("boss"), container}));

    Names names;
    Blocks blocks;
    ASSERT_TRUE(VideoExtract::TryExtractAllVideosFromAbFile("a", path, names, blocks, true));
    // The streamed pairing wins over the blob scan, which would also have found b.
    EXPECT_EQ(names, (Names{"a"}));
    EXPECT_EQ(blocks, (Blocks{a}));

    // A container that cannot be unpacked (an LZMA table) is searched raw from its start.
    TestContainer lzma;
    lzma.tableKind = 1;
    lzma.blocks = {{cat({a, b}), 0, {}}};
    const std::string raw = writeFile(dir.path() / "raw.ab", lzma.build());
    // Forgets earlier lines, so the count below belongs to this file alone.
    log.clear();
    ASSERT_TRUE(VideoExtract::TryExtractAllVideosFromAbFile("intro", raw, names, blocks, true));
    // The raw bytes hold two files and no names, so both are numbered after the wanted clip.
    EXPECT_EQ(names, (Names{"intro_0", "intro_1"}));
    EXPECT_EQ(log.count("Video pexafs decompress fail: " + raw + " offset=0"), 1);

    // No signature; no MP4 at all; a missing file.
    const std::string plain = writeFile(dir.path() / "plain.ab", a);
    // The file is a complete MP4, yet it is refused: without a container signature the bytes are
    // not searched at all.
    EXPECT_FALSE(VideoExtract::TryExtractAllVideosFromAbFile("a", plain, names, blocks, true));
    EXPECT_EQ(log.count("Video pexafs sign missing: " + plain), 1);
    // This one has a signature and unpacks, but its 64 bytes hold no MP4, so the failure comes
    // from the last step.
    const std::string empty = writeFile(dir.path() / "empty.ab", engine::container::write({{"CAB-2", Bytes(64, 1)}}));
    EXPECT_FALSE(VideoExtract::TryExtractAllVideosFromAbFile("a", empty, names, blocks, true));
    EXPECT_EQ(log.count("Video mp4 blob missing: clip=a ab=" + empty), 1);
    log.clear();
    // The last argument turns logging on: the same file that logged a missing blob above now fails
    // silently.
    EXPECT_FALSE(VideoExtract::TryExtractAllVideosFromAbFile("a", empty, names, blocks, false));
    EXPECT_FALSE(VideoExtract::TryExtractAllVideosFromAbFile("a", (dir.path() / "none.ab").string(), names, blocks, true));
    EXPECT_FALSE(VideoExtract::TryExtractAllVideosFromAbFile("a", "", names, blocks, true));
    // Covers all three calls since the clear. A missing file and an empty path write no line even
    // with logging asked for.
    EXPECT_EQ(log.count("Video "), 0);
}
