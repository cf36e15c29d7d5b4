/*
 * Checks the container reader of VideoPexaFs from the whole file down to single LZ4 blocks. Most
 * tests take the container from twoBlocks, change one property, build the bytes and run them
 * through unpack, which gathers the data and node lists in one result. Others use a container laid
 * out by hand or one from the engine's own writer, so the reader is not tested only against the
 * test builder. The last tests call the block decoders directly with explicit source and output
 * ranges.
 */
#include "PexaBase5/Video/VideoPexaFs.h"

#include <numeric>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ContainerWriter.h"
#include "support/LogCapture.h"
#include "PexaBase5/Loader/AbHeadRule.h"
#include "PexaBase5/LogManager.h"
#include "engine/assets/Container.h"

using videotest::Bytes;
using videotest::TestBlock;
using videotest::TestContainer;
using videotest::TestNode;

namespace {

// The three lists run in parallel: entry i of each describes the same node, with its start counted
// in the unpacked data and not in the file. The data is empty when unpacking failed.
struct Unpacked {
    std::optional<Bytes> data;
    std::vector<int32_t> starts, lengths;
    std::vector<std::string> paths;
};

// The start argument is where the container begins in the file, for files that carry other bytes
// in front.
Unpacked unpack(const Bytes& file, int64_t start = 0) {
    Unpacked u;
    if (auto d = VideoPexaFs::TryDecompressPexaFs(file, start, u.starts, u.lengths, u.paths)) u.data.emplace(d->begin(), d->end());
    return u;
}

// Because 7 is odd, the values repeat only after 256 bytes (1, 8, 15 and so on), so a block that
// lands shifted by a few bytes does not compare equal.
Bytes counting(size_t n) {
    Bytes b(n);
    for (size_t i = 0; i < n; ++i) b[i] = static_cast<uint8_t>(i * 7 + 1);
    return b;
}

Bytes concat(const Bytes& a, const Bytes& b) {
    Bytes r = a;
    r.insert(r.end(), b.begin(), b.end());
    return r;
}

// The base for most cases: 100 bytes as an LZ4 block (kind 2), then 50 stored bytes (kind 0), 150
// unpacked in total, with one node lying exactly over each block.
TestContainer twoBlocks() {
    TestContainer c;
    c.blocks = {{counting(100), 2, {}}, {Bytes(50, 9), 0, {}}};
    c.nodes = {{0, 100, "cab-1"}, {100, 50, "cab-1.resource"}};
    return c;
}

class VideoPexaFsTest : public ::testing::Test {
protected:
    void SetUp() override { LogManager::getInst()->SetLogEnable(true); }
    testsupport::LogCapture log;
};

}  // namespace

// Laid out by hand: version 6, no padding, stored table, one stored block.
TEST_F(VideoPexaFsTest, ReadsAHandWrittenContainer) {
    // The header takes 36 bytes. The table is 56: 16 of hash, 4 of block count, 10 for the block,
    // 4 of node count and 22 for the node with its terminated name. The total size of 0 does no
    // harm here, since the table directly follows the header.
    const Bytes file = {
        'H', 'A', 'L', 'L', 'P', 'A', 'K', 0,  // signature
        0, 0, 0, 6,                            // format version
        'p', 0, 'e', 0,                        // player version, engine revision
        0, 0, 0, 0, 0, 0, 0, 0,                // total size
        0, 0, 0, 56, 0, 0, 0, 56,              // table sizes
        0, 0, 0, 0,                            // flags
        // table: hash, one block {4, 4, stored}, one node {0, 4, 0, "n"}
        0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 4, 0, 0, 0, 4, 0, 0, 0, 0, 0, 1,
        0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 4, 0, 0, 0, 0, 'n', 0,
        'a', 'b', 'c', 'd'};
    const Unpacked u = unpack(file);
    ASSERT_TRUE(u.data);
    EXPECT_EQ(*u.data, (Bytes{'a', 'b', 'c', 'd'}));
    EXPECT_EQ(u.starts, (std::vector<int32_t>{0}));
    EXPECT_EQ(u.lengths, (std::vector<int32_t>{4}));
    EXPECT_EQ(u.paths, (std::vector<std::string>{"n"}));
}

TEST_F(VideoPexaFsTest, UnpacksStoredAndLz4BlocksWithTheirNodes) {
    // The table itself may be stored (0) or LZ4 (2 and 3), independently of how the blocks are
    // packed.
    for (int tableKind : {0, 2, 3}) {
        TestContainer c = twoBlocks();
        c.tableKind = tableKind;
        const Unpacked u = unpack(c.build());
        ASSERT_TRUE(u.data) << tableKind;
        EXPECT_EQ(*u.data, concat(counting(100), Bytes(50, 9)));
        EXPECT_EQ(u.starts, (std::vector<int32_t>{0, 100}));
        EXPECT_EQ(u.lengths, (std::vector<int32_t>{100, 50}));
        EXPECT_EQ(u.paths, (std::vector<std::string>{"cab-1", "cab-1.resource"}));
    }
}

TEST_F(VideoPexaFsTest, AnLz4BlockShorterThanItsSizeEndsInZeros) {
    TestContainer c = twoBlocks();
    c.blocks[0].kind = 2;
    // The block still decodes to 100 bytes but claims 106. The missing 6 are zeros, and the next
    // block starts at 106, so later data stays where the sizes put it.
    c.blocks[0].unpackedSize = 106;
    const Unpacked u = unpack(c.build());
    ASSERT_TRUE(u.data);
    EXPECT_EQ(*u.data, concat(concat(counting(100), Bytes(6, 0)), Bytes(50, 9)));
}

TEST_F(VideoPexaFsTest, ReadsWhatTheEngineWriterWrites) {
    const Bytes clip = counting(300000);
    engine::container::WriteOptions options;
    // The 300000-byte clip is larger than four such blocks, so it has to be joined correctly
    // across block borders.
    options.blockSize = 65536;
    for (bool atEnd : {false, true}) {
        options.tableAtEnd = atEnd;
        const Bytes file = engine::container::write({{"CAB-x/CAB-x.resource", clip}}, options);
        const Unpacked u = unpack(file);
        ASSERT_TRUE(u.data) << atEnd;
        ASSERT_EQ(u.starts.size(), 1u);
        EXPECT_EQ(Bytes(u.data->begin() + u.starts[0], u.data->begin() + u.starts[0] + u.lengths[0]), clip);
    }
}

TEST_F(VideoPexaFsTest, FindsTheContainerAfterTheHeadAtZeroOrAnywhere) {
    const std::string path = "/sd/assets/video/boss.ab";
    const Bytes container = twoBlocks().build();
    // The head is made for the name "boss", matching the file name in the path, and the container
    // is expected right behind it.
    const Bytes head = AbHeadRule::makeHead("boss");
    const int64_t n = static_cast<int64_t>(head.size());
    const Bytes withHead = concat(head, container);
    EXPECT_EQ(VideoPexaFs::ResolvePexaFsOffset(withHead, path), n);
    EXPECT_EQ(VideoPexaFs::ResolvePexaFsOffset(container, path), 0);
    const Bytes shifted = concat(Bytes(5, 0xEE), container);
    // Neither the head's length nor 0 fits here, so the signature has to be found by searching.
    EXPECT_EQ(VideoPexaFs::ResolvePexaFsOffset(shifted, path), 5);
    EXPECT_EQ(VideoPexaFs::ResolvePexaFsOffset(Bytes(200, 0), path), -1);
    EXPECT_TRUE(unpack(withHead, n).data);
    EXPECT_TRUE(unpack(shifted, 5).data);
    // Signature checks stay inside the data.
    EXPECT_FALSE(VideoPexaFs::IsPexaFsAt(container, -1));
    // Seven bytes are one short of the signature with its closing zero.
    EXPECT_FALSE(VideoPexaFs::IsPexaFsAt(Bytes(container.begin(), container.begin() + 7), 0));
}

TEST_F(VideoPexaFsTest, PadsTheHeaderFromVersion7OrWithTheFlag) {
    struct Case {
        int32_t version;
        bool padded;
    };
    for (Case k : {Case{6, false}, Case{6, true}, Case{7, false}, Case{7, true}}) {
        TestContainer c = twoBlocks();
        c.version = k.version;
        c.padded = k.padded;
        EXPECT_TRUE(unpack(c.build()).data) << k.version << k.padded;
    }
    // A version-7 layout relabelled as version 6 is read without the padding and fails.
    TestContainer c = twoBlocks();
    c.padded = false;
    Bytes file = c.build();
    // Byte 11 is the low byte of the big-endian version that follows the 8-byte signature.
    file[11] = 6;
    EXPECT_FALSE(unpack(file).data);
}

TEST_F(VideoPexaFsTest, TableAtTheEndUsesTheTotalSizeOnlyWhenItFits) {
    TestContainer c = twoBlocks();
    c.atEnd = true;
    const Bytes exact = c.build();
    // None of these totals can be used: zero, negative, one byte past the file and 2^40, which
    // does not fit in 32 bits. The table is then located from the end of the data instead.
    for (int64_t total : {int64_t{0}, int64_t{-5}, static_cast<int64_t>(exact.size()) + 1, int64_t{1} << 40}) {
        c.totalSize = total;
        EXPECT_TRUE(unpack(c.build()).data) << total;
    }
    // With the right total size, bytes after the container are not taken for the table.
    c.totalSize.reset();
    EXPECT_TRUE(unpack(concat(exact, Bytes(33, 0xAB))).data);
    // A total size that puts the table before the file's start fails.
    c.totalSize = 3;
    EXPECT_FALSE(unpack(c.build()).data);
}

TEST_F(VideoPexaFsTest, BlockAndNodeCountsAreBounded) {
    // A bad block count fails the whole container, since without blocks there is no data.
    for (int32_t count : {0, -1, 4097}) {
        TestContainer c = twoBlocks();
        c.blockCount = count;
        EXPECT_FALSE(unpack(c.build()).data) << count;
    }
    // A bad node count only costs the node list; the 100 + 50 unpacked bytes are still returned.
    for (int32_t count : {5000, -3}) {
        TestContainer c = twoBlocks();
        c.nodeCount = count;
        const Unpacked u = unpack(c.build());
        ASSERT_TRUE(u.data) << count;
        EXPECT_EQ(u.data->size(), 150u);
        EXPECT_TRUE(u.starts.empty());
    }
    // A count larger than the nodes present keeps those read.
    TestContainer c = twoBlocks();
    c.nodeCount = 3;
    EXPECT_EQ(unpack(c.build()).paths.size(), 2u);
}

TEST_F(VideoPexaFsTest, NodesOutsideTheDataOrThe32BitRangeAreLeftOut) {
    TestContainer c = twoBlocks();
    // The data is 150 bytes long, so 151 and 140 + 20 = 160 go past it, while 149 + 1 = 150 just
    // fits. Cut to 32 bits, the wide offset would become 0 and the wide size 4, both of which
    // would look valid. INT64_MAX + 100 overflows if the end is computed by plain addition.
    c.nodes = {{0, 151, "past-end"}, {140, 20, "overlaps-end"}, {0, 0, "empty"}, {-1, 4, "negative"},
               {(int64_t{1} << 32), 4, "wide-offset"}, {0, (int64_t{1} << 32) + 4, "wide-size"},
               {INT64_MAX, 100, "overflow"}, {149, 1, "last-byte"}};
    const Unpacked u = unpack(c.build());
    ASSERT_TRUE(u.data);
    EXPECT_EQ(u.paths, (std::vector<std::string>{"last-byte"}));
    EXPECT_EQ(u.starts, (std::vector<int32_t>{149}));
}

TEST_F(VideoPexaFsTest, MalformedBlocksFail) {
    struct Case {
        const char* name;
        TestContainer c;
    };
    std::vector<Case> cases;
    {
        TestContainer c = twoBlocks();
        c.blocks[1].unpackedSize = 51;  // stored with differing sizes
        cases.push_back({"stored size mismatch", c});
    }
    {
        TestContainer c = twoBlocks();
        c.blocks[1].kind = 1;  // LZMA
        cases.push_back({"lzma block", c});
    }
    {
        TestContainer c = twoBlocks();
        c.tableKind = 1;
        cases.push_back({"lzma table", c});
    }
    {
        TestContainer c = twoBlocks();
        c.blocks[0].unpackedSize = 0;
        cases.push_back({"empty block", c});
    }
    for (const Case& k : cases) EXPECT_FALSE(unpack(k.c.build()).data) << k.name;

    // Too much unpacked data in total.
    TestContainer big = twoBlocks();
    // The first block alone claims the full limit, so the 50 bytes of the second push the sum over
    // it.
    big.blocks[0].unpackedSize = static_cast<int32_t>(VideoPexaFs::s_iMaxAbBytes);
    EXPECT_FALSE(unpack(big.build()).data);
}

TEST_F(VideoPexaFsTest, TableSizesOutOfRangeFail) {
    const Bytes good = twoBlocks().build();
    // Tries zero, 128 MiB plus one byte, and a value that is negative as a signed 32-bit number,
    // in each of the two table size fields.
    for (uint32_t size : {0u, 0x08000001u, 0x80000000u}) {
        for (size_t at : {size_t{28}, size_t{32}}) {
            Bytes file = good;
            for (int i = 0; i < 4; ++i) file[at + static_cast<size_t>(i)] = static_cast<uint8_t>(size >> (24 - 8 * i));
            EXPECT_FALSE(unpack(file).data) << size << " at " << at;
        }
    }
}

TEST_F(VideoPexaFsTest, CutFilesFailAndAReadPastTheEndIsLogged) {
    const Bytes file = twoBlocks().build();
    // The cuts fall at different stages, from an empty file to one missing only its last byte.
    // None may return partial data.
    for (size_t keep : {size_t{0}, size_t{8}, size_t{20}, size_t{36}, size_t{60}, file.size() - 1}) {
        EXPECT_FALSE(unpack(Bytes(file.begin(), file.begin() + static_cast<long>(keep))).data) << keep;
    }
    // The loop above may have logged too, so the capture is emptied to tie the single expected
    // line to the 20-byte cut.
    log.clear();
    EXPECT_FALSE(unpack(Bytes(file.begin(), file.begin() + 20)).data);
    EXPECT_EQ(log.count("Video pexafs decompress failed: "), 1);
    EXPECT_FALSE(unpack(file, -4).data);
    EXPECT_FALSE(unpack(file, static_cast<int64_t>(file.size()) + 10).data);
}

TEST(VideoPexaFsLz4, DecodesTheBlockFormatsRules) {
    struct Case {
        const char* name;
        Bytes src;
        size_t outSize;
        bool ok;
        Bytes expected;  // the first bytes of the output
    };
    // The token's high nibble of 15 continues in the next bytes until one is below 255: 15 + 255 +
    // 255 + 3 = 528 literals.
    Bytes lit528 = {0xF0, 255, 255, 3};
    const Bytes letters = counting(528);
    lit528.insert(lit528.end(), letters.begin(), letters.end());
    // A token's high nibble counts literals and its low nibble the match length less 4. So 0x24
    // with offset 1 writes 2 literals and 8 copies of the last one, 10 bytes in all, and 0x1F
    // followed by a 0 gives one literal and a match of 15 + 0 + 4 = 19. In "match past output", 1
    // + 8 = 9 bytes do not fit into 8.
    std::vector<Case> cases = {
        {"528 literals", lit528, 528, true, letters},
        {"match of 19", {0x1F, 'a', 1, 0, 0}, 20, true, Bytes(20, 'a')},
        {"offset 1 repeats", {0x24, 'x', 'y', 1, 0}, 10, true, {'x', 'y', 'y', 'y', 'y', 'y', 'y', 'y', 'y', 'y'}},
        {"offset 2 overlapping", {0x20, 'x', 'y', 2, 0}, 6, true, {'x', 'y', 'x', 'y', 'x', 'y'}},
        {"ends after a match", {0x10, 'q', 1, 0}, 5, true, Bytes(5, 'q')},
        {"empty input", {}, 4, true, {}},
        {"output need not fill; the rest is zeros", {0x30, 'a', 'b', 'c'}, 10, true, {'a', 'b', 'c', 0, 0, 0, 0, 0, 0, 0}},
        {"offset past output", {0x10, 'a', 2, 0}, 16, false, {}},
        {"offset 0", {0x10, 'a', 0, 0}, 16, false, {}},
        {"literals past output", {0x30, 'a', 'b', 'c'}, 2, false, {}},
        {"literals past input", {0x30, 'a', 'b'}, 8, false, {}},
        {"match past output", {0x14, 'a', 1, 0}, 8, false, {}},
        {"length byte missing", {0xF0}, 64, false, {}},
        {"offset cut", {0x10, 'a', 1}, 8, false, {}},
    };
    for (const Case& k : cases) {
        // Filled with 0xEE, so the zeros expected behind a short result must have been written by
        // the decoder.
        Bytes out(k.outSize, 0xEE);
        const bool ok = VideoPexaFs::TryDecompressLz4(k.src, 0, static_cast<int64_t>(k.src.size()), out, 0,
                                                      static_cast<int64_t>(out.size()));
        EXPECT_EQ(ok, k.ok) << k.name;
        if (ok) {
            EXPECT_EQ(Bytes(out.begin(), out.begin() + static_cast<long>(k.expected.size())), k.expected) << k.name;
        }
    }
}

TEST(VideoPexaFsLz4, MatchesDoNotReachBeforeThisBlocksOutput) {
    // The second block's offset reaches into the first block's bytes.
    Bytes out(16, 0);
    const Bytes first = {0x40, 'a', 'b', 'c', 'd'};
    // After the literal at index 4, offset 3 points to index 2. That lies inside the array but
    // before this block's output start of 4, so the match is refused even though bytes are there.
    const Bytes second = {0x10, 'e', 3, 0};
    ASSERT_TRUE(VideoPexaFs::TryDecompressLz4(first, 0, 5, out, 0, 4));
    EXPECT_FALSE(VideoPexaFs::TryDecompressLz4(second, 0, 4, out, 4, 12));
    // Ranges outside their arrays fail.
    EXPECT_FALSE(VideoPexaFs::TryDecompressLz4(first, 2, 5, out, 0, 4));
    // 14 + 4 = 18 goes past the 16-byte output, just as 2 + 5 goes past the 5-byte source above.
    EXPECT_FALSE(VideoPexaFs::TryDecompressLz4(first, 0, 5, out, 14, 4));
    // The last argument selects the packing: 1 (LZMA) is refused, and 0 copies stored bytes with
    // the same range checks.
    EXPECT_FALSE(VideoPexaFs::TryDecompressBlock(first, 0, 5, out, 0, 4, 1));
    EXPECT_TRUE(VideoPexaFs::TryDecompressBlock(first, 1, 4, out, 4, 4, 0));
    EXPECT_FALSE(VideoPexaFs::TryDecompressBlock(first, 1, 4, out, 14, 4, 0));
}
