/*
 * Builds small MP4 files in memory, passes them to static functions of VideoMp4 and checks what
 * comes back. One group covers the read-only questions: whether a file is playable, whether moov
 * lies in the head, how long the movie is and how large a box is. The other moves moov in front of
 * mdat and checks that the chunk offsets in stco and co64 follow the media data. For that,
 * entriesOf reads the tables back from the output, and the copying rewrite serves as the reference
 * for the in-place and two-piece forms.
 */
#include "PexaBase5/Video/VideoMp4.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Mp4Builder.h"
#include "PexaBase5/LogManager.h"
#include "support/LogCapture.h"

using namespace videotest;
using Reorder = VideoMp4::Reorder;

namespace {

// Used by the rewrite tests, several of which count log lines. GoogleTest constructs a new fixture
// for each test, so each one gets its own capture object.
class VideoMp4Test : public ::testing::Test {
protected:
    // Logging is switched on first because the expected "moov moved" line is counted through the
    // capture.
    void SetUp() override { LogManager::getInst()->SetLogEnable(true); }
    testsupport::LogCapture log;
};

// Offsets of the first stco/co64 table found in the file (its entries).
std::vector<uint64_t> entriesOf(const Mp4Bytes& file, const std::string& type) {
    // Searches byte by byte instead of walking boxes, so a table is found at any nesting depth,
    // even below boxes that the patcher does not enter. With the box starting at p, the type is at
    // p + 4, the entry count at p + 12 and the entries begin at p + 16. The loop bound covers the
    // count but not the entries, so callers pass well-formed tables.
    for (size_t p = 0; p + 16 <= file.size(); ++p) {
        if (std::string(file.begin() + static_cast<long>(p) + 4, file.begin() + static_cast<long>(p) + 8) != type)
            continue;
        const uint32_t n = VideoMp4::ReadUInt32BE(file, static_cast<int64_t>(p + 12));
        std::vector<uint64_t> out;
        for (uint32_t i = 0; i < n; ++i)
            out.push_back(type == "co64" ? VideoMp4::ReadUInt64BE(file, static_cast<int64_t>(p + 16 + i * 8))
                                         : VideoMp4::ReadUInt32BE(file, static_cast<int64_t>(p + 16 + i * 4)));
        return out;
    }
    return {};
}

}  // namespace

TEST(VideoMp4Checks, FtypAndMoovDecidePlayable) {
    const Mp4Bytes moov = box("moov", mvhd(1000, 5000));
    struct Case {
        const char* name;
        Mp4Bytes bytes;
        bool playable;
    };
    // The ftyp sizes bracket the accepted range: 16 and 24 bytes pass, while 12 (8 header + 4
    // payload) and 264 do not. Junk before ftyp is tolerated, so ftyp need not be at offset 0. A
    // size of 0 means "to the end", which is fine for a last moov but makes an earlier free box
    // swallow the moov behind it.
    const std::vector<Case> cases = {
        {"ftyp moov mdat", simpleMp4(), true},
        {"16-byte ftyp then moov", cat({ftyp(16), moov}), true},
        {"moov after mdat", cat({ftyp(), mdat(40), moov}), true},
        {"ftyp after junk", cat({Mp4Bytes(5, 0xFF), ftyp(), moov}), true},
        {"no moov", cat({ftyp(), mdat(40)}), false},
        {"ftyp too small", cat({box("ftyp", Mp4Bytes(4, 0)), moov}), false},
        {"ftyp above 256", cat({ftyp(264), moov}), false},
        {"moov cut short", [&] {
             // Removing one byte leaves moov's size field claiming one byte more than the file
             // holds. This check wants the whole box, unlike HasMoovBoxInHead, which is content
             // with its header.
             Mp4Bytes b = cat({ftyp(), moov});
             b.resize(b.size() - 1);
             return b;
         }(), false},
        {"64-bit moov", cat({ftyp(), largeBox("moov", mvhd(1, 1))}), true},
        {"box of size 0 before moov", cat({ftyp(), Mp4Bytes{0, 0, 0, 0, 'f', 'r', 'e', 'e'}, moov}), false},
        {"moov of size 0 last", cat({ftyp(), mdat(40), toEnd(moov)}), true},
        {"under 16 bytes", Mp4Bytes(15, 0), false},
    };
    for (const Case& k : cases) EXPECT_EQ(VideoMp4::IsPlayableMp4Bytes(k.bytes), k.playable) << k.name;
}

TEST(VideoMp4Checks, HeadCheckNeedsOnlyHeadersInRange) {
    // The mdat runs past the head; the moov header behind it still counts when it lies in the head.
    const Mp4Bytes file = cat({ftyp(), mdat(100), box("moov", mvhd(1, 1))});
    const auto len = static_cast<int64_t>(file.size());
    EXPECT_TRUE(VideoMp4::HasMoovBoxInHead(file, 0, len));
    // The moov starts at 24 + 100 = 124, so a head of 132 bytes just holds its 8-byte size and
    // type. At 131 the type is cut and the answer flips.
    EXPECT_TRUE(VideoMp4::HasMoovBoxInHead(file, 0, 24 + 100 + 8));  // moov header only
    EXPECT_FALSE(VideoMp4::HasMoovBoxInHead(file, 0, 24 + 100 + 7));
    // A huge 32-bit size or a 64-bit size below 16 ends the walk.
    Mp4Bytes huge = cat({ftyp(), box("mdat"), box("moov")});
    // Byte 24 is the top byte of mdat's big-endian size, right after the 24-byte ftyp. The size
    // becomes 0x80000008, which would be negative as a signed 32-bit number.
    huge[24] = 0x80;
    EXPECT_FALSE(VideoMp4::HasMoovBoxInHead(huge, 0, static_cast<int64_t>(huge.size())));
    // A 32-bit size of 1 says that the real size follows the type as 64 bits. Here that is 8, less
    // than the 16 bytes the long header itself takes, so the walk must not step on to moov.
    Mp4Bytes small64 = cat({ftyp(), Mp4Bytes{0, 0, 0, 1, 'm', 'd', 'a', 't', 0, 0, 0, 0, 0, 0, 0, 8}, box("moov")});
    EXPECT_FALSE(VideoMp4::HasMoovBoxInHead(small64, 0, static_cast<int64_t>(small64.size())));
}

TEST(VideoMp4Checks, DurationFromMvhdOfBothVersions) {
    const Mp4Bytes v0 = simpleMp4(1000, 12346);
    EXPECT_DOUBLE_EQ(VideoMp4::GetMp4Duration(v0, 0, static_cast<int64_t>(v0.size())), 12.346);
    // 6000000000 does not fit in 32 bits, so the result is right only if version 1 is read with
    // its 64-bit duration: 6000000000 / 600 = 10000000 seconds.
    const Mp4Bytes v1 = cat({ftyp(), box("moov", mvhd(600, 6000000000ull, 1)), mdat(16)});
    EXPECT_DOUBLE_EQ(VideoMp4::GetMp4Duration(v1, 0, static_cast<int64_t>(v1.size())), 10000000.0);
    // A timescale of 0 must give 0 seconds instead of a division by zero.
    const Mp4Bytes noScale = simpleMp4(0, 100);
    EXPECT_EQ(VideoMp4::GetMp4Duration(noScale, 0, static_cast<int64_t>(noScale.size())), 0);
    // Offset 10 with the full length ends 10 bytes beyond the data. The range is refused, not
    // clamped.
    EXPECT_EQ(VideoMp4::GetMp4Duration(v0, 10, static_cast<int64_t>(v0.size())), 0);  // range past the end
}

// Writers use a 64-bit size for large media data (and some for every box), and
// size 0 for a last box written before its length was known.
TEST(VideoMp4Checks, DurationIsTheMovieHeadersThrough64BitAndToTheEndSizes) {
    const Mp4Bytes moov = box("moov", mvhd(600, 3000));  // 5 s
    Mp4Bytes tooLarge = asLarge(mdat(40));
    tooLarge[15] = 41;  // one byte past the range
    Mp4Bytes below16 = asLarge(mdat(40));
    // Byte 15 is the low byte of the 64-bit size, so the box now claims 15 bytes, one less than
    // its own header.
    below16[15] = 15;
    const Mp4Bytes fragments = cat({box("moof", box("mfhd", Mp4Bytes(8, 0))), mdat(32),
                                    box("moof", box("mfhd", Mp4Bytes(8, 1))), mdat(48)});
    // The mehd payload carries a fragment duration of 0x2328 = 9000, which would be 9 s at a
    // timescale of 1000. The cases below expect 8 s or 0, which shows that only mvhd is consulted.
    const Mp4Bytes mehd = box("mvex", cat({box("mehd", {0, 0, 0, 0, 0, 0, 0x23, 0x28}), box("trex", Mp4Bytes(24, 0))}));
    struct Case {
        const char* name;
        Mp4Bytes bytes;
        double seconds;
    };
    // The expected 5.0 is mvhd's 3000 / 600 wherever the walk reaches it. Long headers must be
    // skipped both at the top level and inside moov, and a size of 0 inside moov ends with that
    // moov. Cases where the walk stops before moov give 0.
    const std::vector<Case> cases = {
        {"64-bit mdat before moov", cat({ftyp(), asLarge(mdat(100)), moov}), 5.0},
        {"64-bit free before moov", cat({ftyp(), largeBox("free"), moov}), 5.0},
        {"64-bit moov", cat({ftyp(), asLarge(moov), mdat(16)}), 5.0},
        {"64-bit child before mvhd", cat({ftyp(), box("moov", cat({asLarge(box("udta")), mvhd(600, 3000)}))}), 5.0},
        {"64-bit mvhd, version 0", cat({ftyp(), box("moov", asLarge(mvhd(600, 3000)))}), 5.0},
        {"64-bit mvhd, version 1", cat({ftyp(), box("moov", asLarge(mvhd(600, 6000000000ull, 1)))}), 10000000.0},
        {"mdat of size 0 after moov", cat({ftyp(), moov, toEnd(mdat(64))}), 5.0},
        {"moov of size 0 last", cat({ftyp(), mdat(40), toEnd(moov)}), 5.0},
        {"size 0 inside moov", cat({ftyp(), box("moov", toEnd(mvhd(600, 3000)))}), 5.0},
        {"fragmented, duration in mvhd", cat({ftyp(), box("moov", cat({mvhd(1000, 8000), mehd})), fragments}), 8.0},
        {"fragmented, mvhd duration 0", cat({ftyp(), box("moov", cat({mvhd(1000, 0), mehd})), fragments}), 0},
        {"size 0 before moov takes the rest", cat({ftyp(), toEnd(mdat(40)), moov}), 0},
        {"64-bit size past the range", cat({ftyp(), tooLarge, moov}), 0},
        {"64-bit size below 16", cat({ftyp(), below16, moov}), 0},
    };
    for (const Case& k : cases)
        EXPECT_DOUBLE_EQ(VideoMp4::GetMp4Duration(k.bytes, 0, static_cast<int64_t>(k.bytes.size())), k.seconds) << k.name;
    // The range given is the file: a size 0 runs to its end, not to the data's.
    const Mp4Bytes two = cat({ftyp(), toEnd(moov), simpleMp4(1000, 2000)});
    // The range ends exactly where the size-0 moov does, although another movie follows in the
    // same buffer.
    EXPECT_DOUBLE_EQ(VideoMp4::GetMp4Duration(two, 0, 24 + static_cast<int64_t>(moov.size())), 5.0);
    const auto second = 24 + static_cast<int64_t>(moov.size());
    // Reading from a non-zero offset must find the second movie's own header: 2000 / 1000 = 2
    // seconds.
    EXPECT_DOUBLE_EQ(VideoMp4::GetMp4Duration(two, second, static_cast<int64_t>(two.size()) - second), 2.0);
}

TEST(VideoMp4Checks, BoxSizes) {
    // The first box is 8 + 8 = 16 bytes and the second, with its 16-byte header, 16 + 4 = 20, so
    // the data is 36 bytes long.
    const Mp4Bytes data = cat({box("free", Mp4Bytes(8, 0)), largeBox("skip", Mp4Bytes(4, 0))});
    const auto len = static_cast<int64_t>(data.size());
    int64_t size = 0;
    EXPECT_TRUE(VideoMp4::TryReadMp4BoxSize(data, 0, len, size));
    EXPECT_EQ(size, 16);
    // The third argument is the end of the range, not a length: the box at 16 ends at 36, which
    // equals len, and fails below once the end is 35.
    EXPECT_TRUE(VideoMp4::TryReadMp4BoxSize(data, 16, len, size));
    EXPECT_EQ(size, 20);
    EXPECT_FALSE(VideoMp4::TryReadMp4BoxSize(data, 0, 15, size));  // passes the end
    EXPECT_FALSE(VideoMp4::TryReadMp4BoxSize(data, 16, len - 1, size));
    // The size of 0 resolves to the distance from the box to the range's end, here 8 header bytes
    // plus 3. A range of 7 cannot hold the header and fails.
    const Mp4Bytes toEnd = {0, 0, 0, 0, 'm', 'd', 'a', 't', 1, 2, 3};
    EXPECT_TRUE(VideoMp4::TryReadMp4BoxSize(toEnd, 0, 11, size));
    EXPECT_EQ(size, 11);
    EXPECT_FALSE(VideoMp4::TryReadMp4BoxSize(toEnd, 0, 7, size));
    Mp4Bytes huge64 = largeBox("mdat");
    // All eight size bytes become 0xFF, which is -1 when taken as signed and far past the range
    // when taken as unsigned. Both readings have to be refused.
    for (int i = 8; i < 16; ++i) huge64[static_cast<size_t>(i)] = 0xFF;
    EXPECT_FALSE(VideoMp4::TryReadMp4BoxSize(huge64, 0, 16, size));
}

TEST_F(VideoMp4Test, MovesMoovForwardAndShiftsOffsets) {
    struct Case {
        size_t freeSize;
        int64_t delta;
    };
    // The delta is the mdat's new position minus its old one. With an 8-byte free box, mdat moves
    // from 24 + 8 = 32 to 24 + 500 = 524, giving 492. With 600 bytes of free, it moves from 632 to
    // 532, giving -100, because the dropped free box is larger than the moov put in front.
    for (Case k : {Case{8, 492}, Case{600, -100}}) {
        const size_t ftypSize = k.freeSize == 8 ? 24 : 32;
        const Mp4Bytes moov = sizedBox("moov", cat({mvhd(1000, 2000), trakWith(chunkTable("stco", {700, 1000}))}), 500);
        const Mp4Bytes file = cat({ftyp(ftypSize), box("free", Mp4Bytes(k.freeSize - 8, 0)), mdat(1000), moov});
        // The loop runs twice on one capture, so it is emptied to let each pass expect exactly one
        // line.
        log.clear();
        Mp4Bytes out;
        ASSERT_EQ(VideoMp4::RewriteMp4WithMoovFirst(file, out), Reorder::Rewritten) << k.delta;
        ASSERT_EQ(out.size(), ftypSize + 500 + 1000);
        EXPECT_TRUE(VideoMp4::IsBoxType(out, ftypSize + 4, "moov"));
        EXPECT_TRUE(VideoMp4::IsBoxType(out, ftypSize + 504, "mdat"));
        EXPECT_EQ(entriesOf(out, "stco"),
                  (std::vector<uint64_t>{static_cast<uint64_t>(700 + k.delta), static_cast<uint64_t>(1000 + k.delta)}));
        EXPECT_EQ(Mp4Bytes(out.begin() + static_cast<long>(ftypSize + 500), out.end()), mdat(1000));
        const std::string line = "Video mp4 moov moved delta=" + std::to_string(k.delta) +
                                 " bytes=" + std::to_string(out.size());
        EXPECT_EQ(log.count(line), 1) << line;
    }
}

TEST_F(VideoMp4Test, LeavesFilesAloneWhenMoovLeadsOrABoxIsMissing) {
    Mp4Bytes out = {1, 2, 3};
    EXPECT_EQ(VideoMp4::RewriteMp4WithMoovFirst(simpleMp4(), out), Reorder::Unchanged);
    // The output argument must keep its previous contents when nothing is rewritten.
    EXPECT_EQ(out, (Mp4Bytes{1, 2, 3}));
    EXPECT_EQ(log.count("moov moved"), 0);
    const Mp4Bytes moov = box("moov", mvhd(1, 1));
    // None covers a file lacking mdat, one lacking ftyp and one too short to hold the boxes, as
    // opposed to Unchanged, where the order is already right.
    EXPECT_EQ(VideoMp4::RewriteMp4WithMoovFirst(cat({ftyp(), moov}), out), Reorder::None);
    EXPECT_EQ(VideoMp4::RewriteMp4WithMoovFirst(cat({mdat(32), moov}), out), Reorder::None);
    EXPECT_EQ(VideoMp4::RewriteMp4WithMoovFirst(Mp4Bytes(15, 0), out), Reorder::None);
    // A box size that breaks the walk hides what follows it.
    Mp4Bytes broken = cat({ftyp(), mdat(32), Mp4Bytes{0, 0, 0, 3, 'f', 'r', 'e', 'e'}, moov});
    EXPECT_EQ(VideoMp4::RewriteMp4WithMoovFirst(broken, out), Reorder::None);
}

TEST_F(VideoMp4Test, KeepsTheLastMdatAndDropsOtherBoxes) {
    const Mp4Bytes moov = box("moov", cat({mvhd(1, 1), trakWith(chunkTable("stco", {200}))}));
    const Mp4Bytes second = box("mdat", Mp4Bytes(40, 0x77));
    const Mp4Bytes file = cat({ftyp(), mdat(100), box("free"), second, moov, box("udta")});
    Mp4Bytes out;
    // Of the six input boxes, only ftyp, moov and the second mdat reach the output. The first
    // mdat, free and udta are left out, which is why the delta is measured from the last mdat.
    ASSERT_EQ(VideoMp4::RewriteMp4WithMoovFirst(file, out), Reorder::Rewritten);
    ASSERT_EQ(out.size(), 24 + moov.size() + second.size());
    EXPECT_EQ(Mp4Bytes(out.end() - 48, out.end()), second);
    // The second mdat stood at 24 + 100 + 8 = 132 and now follows ftyp and moov.
    EXPECT_EQ(entriesOf(out, "stco"), (std::vector<uint64_t>{200 + 24 + moov.size() - 132}));
}

TEST_F(VideoMp4Test, PatchesNestedCo64ButNotUnderOtherBoxes) {
    // The co64 sits under trak and must be shifted. The stco sits directly under meta, which the
    // patcher does not enter, so its 1000 has to survive. The entry 0x100000000 needs more than 32
    // bits and would lose its top in a 32-bit write.
    const Mp4Bytes moov = box("moov", cat({mvhd(1, 1), trakWith(chunkTable("co64", {0x100000000ull, 5})),
                                           box("meta", chunkTable("stco", {1000}))}));
    const Mp4Bytes file = cat({ftyp(), mdat(64), moov});
    Mp4Bytes out;
    ASSERT_EQ(VideoMp4::RewriteMp4WithMoovFirst(file, out), Reorder::Rewritten);
    const int64_t delta = static_cast<int64_t>(moov.size()) - 0;  // mdat was at 24, now at 24 + moov
    EXPECT_EQ(entriesOf(out, "co64"),
              (std::vector<uint64_t>{0x100000000ull + static_cast<uint64_t>(delta), 5 + static_cast<uint64_t>(delta)}));
    EXPECT_EQ(entriesOf(out, "stco"), (std::vector<uint64_t>{1000}));
}

TEST_F(VideoMp4Test, ContainersWithA64BitSizeHaveTheirChildrenPatched) {
    // The long header puts moov's children at offset 16, not 8. Starting at 8 would take the
    // 64-bit size for a child box and never reach the stco.
    const Mp4Bytes moov = largeBox("moov", cat({mvhd(1, 1), trakWith(chunkTable("stco", {500}))}));
    const Mp4Bytes file = cat({ftyp(), mdat(64), moov});
    Mp4Bytes out;
    ASSERT_EQ(VideoMp4::RewriteMp4WithMoovFirst(file, out), Reorder::Rewritten);
    EXPECT_EQ(entriesOf(out, "stco"), (std::vector<uint64_t>{500 + moov.size()}));
}

TEST(VideoMp4Patch, EntriesWrapAndBadTablesAreLeftAlone) {
    // 32-bit entries wrap modulo 2^32; 64-bit ones take the sign-extended delta.
    Mp4Bytes stco = chunkTable("stco", {0xFFFFFFF0u, 3});
    // 0xFFFFFFF0 + 0x20 is 0x100000010, of which 32 bits keep 0x10, while 3 becomes 0x23.
    VideoMp4::PatchStcoEntries(stco, 0, static_cast<int64_t>(stco.size()), 0x20, false);
    EXPECT_EQ(entriesOf(stco, "stco"), (std::vector<uint64_t>{0x10, 0x23}));
    Mp4Bytes co64 = chunkTable("co64", {10});
    VideoMp4::PatchStcoEntries(co64, 0, static_cast<int64_t>(co64.size()), -20, true);
    EXPECT_EQ(entriesOf(co64, "co64"), (std::vector<uint64_t>{static_cast<uint64_t>(-10)}));
    // A count that does not fit the box (also one whose byte count overflows 32 bits).
    for (uint32_t count : {3u, 0x40000001u, 0xFFFFFFFFu, 0u}) {
        Mp4Bytes t = chunkTable("stco", {7, 8});
        // Overwrites the big-endian count, which follows the 8-byte box header and 4 bytes of
        // version and flags.
        for (int i = 0; i < 4; ++i) t[static_cast<size_t>(12 + i)] = static_cast<uint8_t>(count >> (24 - 8 * i));
        const Mp4Bytes before = t;
        VideoMp4::PatchStcoEntries(t, 0, static_cast<int64_t>(t.size()), 100, false);
        EXPECT_EQ(t, before) << count;
    }
}

TEST(VideoMp4Patch, DeepNestingIsCapped) {
    Mp4Bytes inner = chunkTable("stco", {1});
    // Wraps the table in 5000 nested trak boxes. The entry must still be 1 afterwards, so the
    // descent stops before reaching it instead of recursing once per level.
    for (int i = 0; i < 5000; ++i) inner = box("trak", inner);
    VideoMp4::PatchChunkOffsets(inner, 0, static_cast<int64_t>(inner.size()), 1);
    EXPECT_EQ(entriesOf(inner, "stco"), (std::vector<uint64_t>{1}));
}

TEST_F(VideoMp4Test, TheRewriteInPlaceAndInTwoPiecesGivesWhatTheCopyGives) {
    const Mp4Bytes moov = sizedBox("moov", cat({mvhd(1000, 2000), trakWith(chunkTable("stco", {700, 1000}))}), 500);
    const Mp4Bytes co64 = box("moov", cat({mvhd(1, 1), trakWith(chunkTable("co64", {0x100000000ull, 5}))}));
    const struct {
        const char* name;
        Mp4Bytes file;
    } cases[] = {
        {"free before mdat", cat({ftyp(), box("free"), mdat(1000), moov})},
        {"moved back", cat({ftyp(32), box("free", Mp4Bytes(592, 0)), mdat(1000), moov})},
        {"two mdat, trailing box", cat({ftyp(), mdat(100), box("free"), box("mdat", Mp4Bytes(40, 0x77)), co64, box("udta")})},
        {"64-bit moov", cat({ftyp(), mdat(64), largeBox("moov", cat({mvhd(1, 1), trakWith(chunkTable("stco", {500}))}))})},
        {"ftyp after mdat", cat({mdat(64), ftyp(), moov})},
        {"ftyp over 256", cat({ftyp(300), mdat(64), moov})},
        {"moov first", simpleMp4()},
        {"no mdat", cat({ftyp(), moov})},
        {"short", Mp4Bytes(15, 0)},
    };
    for (const auto& c : cases) {
        Mp4Bytes copied;
        // The copying form decides what is expected here, so this test proves that the three forms
        // agree. The exact positions and offsets are checked in the tests above.
        const Reorder expected = VideoMp4::RewriteMp4WithMoovFirst(c.file, copied);
        Mp4Bytes inPlace = c.file;
        EXPECT_EQ(VideoMp4::RewriteMp4WithMoovFirstInPlace(inPlace), expected) << c.name;
        // When the result is not Rewritten, the buffer passed in must come back byte for byte as
        // it was.
        EXPECT_EQ(inPlace, expected == Reorder::Rewritten ? copied : c.file) << c.name;

        // The plan's tail points into the buffer it was made from, so c.file has to stay alive and
        // unmodified while the plan is used.
        const VideoMp4::MoovFirst plan = VideoMp4::PlanMp4WithMoovFirst(c.file);
        EXPECT_EQ(plan.reorder, expected) << c.name;
        if (expected != Reorder::Rewritten) continue;
        EXPECT_EQ(cat({plan.head, Mp4Bytes(plan.tail.begin(), plan.tail.end())}), copied) << c.name;
        // The media data is the input's own, not a copy of it.
        if (!plan.tail.empty()) {
            EXPECT_GE(plan.tail.data(), c.file.data()) << c.name;
            EXPECT_LE(plan.tail.data() + plan.tail.size(), c.file.data() + c.file.size()) << c.name;
        }
    }
}
