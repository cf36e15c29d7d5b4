#include "engine/assets/Container.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include <zlib.h>

#include "HandBytes.h"
#include "engine/text/Lz4.h"

using namespace engine;
using testbytes::Bytes;
using testbytes::HandContainer;

namespace {

std::vector<uint8_t> text(const std::string& s) { return {s.begin(), s.end()}; }

// Two nodes of stored data, as the layout places them: the second at 16.
HandContainer twoNodes() {
    HandContainer h;
    Bytes data;
    data.raw("objects-bytes").padTo(16).raw("blob");
    h.blocks.push_back({data.b, static_cast<int32_t>(data.size()), 0});
    h.nodes = {{0, 13, "objects"}, {16, 4, "blobs.resource"}};
    return h;
}

std::vector<uint8_t> noisy(size_t n, unsigned seed) {
    std::mt19937 rng(seed);
    std::vector<uint8_t> v(n);
    for (size_t i = 0; i < n; ++i) v[i] = (i / 64) % 3 ? static_cast<uint8_t>(i / 97) : static_cast<uint8_t>(rng());
    return v;
}

}  // namespace

TEST(Container, WritesTheLayoutByteForByte) {
    const auto objects = text("objects-bytes");
    const auto blob = text("blob");
    container::WriteOptions o;
    o.blocks = container::Compression::Stored;
    o.table = container::Compression::Stored;
    const auto written = container::write({{"objects", objects}, {"blobs.resource", blob}}, o);
    HandContainer want = twoNodes();
    // "crc1" and the CRC-32 of the 20 unpacked bytes.
    Bytes data;
    data.raw("objects-bytes").padTo(16).raw("blob");
    want.hash = Bytes().raw("crc1").be32(static_cast<uint32_t>(crc32(0, data.b.data(), 20))).zeros(8).b;
    EXPECT_EQ(written, want.build());
}

TEST(Container, ReadsHandWrittenContainers) {
    struct Case {
        const char* name;
        int32_t version;
        uint32_t flags;
    };
    const Case cases[] = {
        {"version 7, padded", 7, 512},
        {"version 6 without padding", 6, 0},
        {"version 6 padded by flag", 6, 512},
        {"table at the end", 7, 512 | 128},
        {"table at the end, unpadded data", 7, 128},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        HandContainer h = twoNodes();
        h.version = c.version;
        h.flags = c.flags;
        std::string error;
        auto u = container::read(h.build(), 0, &error);
        ASSERT_TRUE(u) << error;
        ASSERT_EQ(u->nodes.size(), 2u);
        EXPECT_EQ(u->nodes[1].path, "blobs.resource");
        EXPECT_EQ(std::string(u->data.begin() + 16, u->data.begin() + 20), "blob");
        EXPECT_EQ(std::string(u->data.begin(), u->data.begin() + 13), "objects-bytes");
    }
}

TEST(Container, ReadsLz4AndHighCompressionBlocksAfterAHead) {
    HandContainer h;
    // Literal "ab", then a match at offset 2 of 6 bytes: "abababab".
    const std::vector<uint8_t> lz4 = {0x22, 'a', 'b', 0x02, 0x00};
    h.blocks = {{lz4, 8, 2}, {lz4, 8, 3}, {text("tail"), 4, 0}};
    h.nodes = {{0, 20, "objects"}};
    std::vector<uint8_t> file(37, 0xAA);  // a filler head
    const auto c = h.build();
    file.insert(file.end(), c.begin(), c.end());
    std::string error;
    auto u = container::read(file, 37, &error);
    ASSERT_TRUE(u) << error;
    EXPECT_EQ(std::string(u->data.begin(), u->data.end()), "abababababababab" "tail");
    EXPECT_FALSE(container::read(file, 0));
}

TEST(Container, RoundTripsEveryWriteOption) {
    const auto big = noisy(300000, 1);  // three blocks
    const auto small = text("small node");
    for (auto kind : {container::Compression::Stored, container::Compression::Lz4, container::Compression::Lz4Hc})
        for (bool atEnd : {false, true})
            for (bool padded : {false, true})
                for (int32_t version : {6, 7}) {
                    SCOPED_TRACE(testing::Message() << "kind " << int(kind) << " atEnd " << atEnd << " padded "
                                                    << padded << " version " << version);
                    container::WriteOptions o;
                    o.blocks = kind;
                    o.table = kind;
                    o.tableAtEnd = atEnd;
                    o.padded = padded;
                    o.version = version;
                    const auto bytes = container::write({{"objects", small}, {"blobs.resource", big}}, o);
                    std::string error;
                    auto u = container::read(bytes, 0, &error);
                    ASSERT_TRUE(u) << error;
                    const auto* n = u->find("blobs.resource");
                    ASSERT_NE(n, nullptr);
                    EXPECT_EQ(n->offset % 16, 0u);
                    EXPECT_EQ(std::vector<uint8_t>(u->data.begin() + static_cast<long>(n->offset),
                                                   u->data.begin() + static_cast<long>(n->offset + n->size)),
                              big);
                    if (kind != container::Compression::Stored) {
                        EXPECT_LT(bytes.size(), big.size());
                    }
                }
}

TEST(Container, RefusesMalformedContainers) {
    struct Case {
        const char* name;
        std::function<std::vector<uint8_t>()> make;
    };
    auto with = [](auto edit) {
        return [edit] {
            HandContainer h = twoNodes();
            edit(h);
            return h.build();
        };
    };
    const auto good = twoNodes().build();
    const Case cases[] = {
        {"empty file", [] { return std::vector<uint8_t>{}; }},
        {"wrong signature", [&] { auto b = good; b[3] = 'X'; return b; }},
        {"cut inside the header", [&] { return std::vector<uint8_t>(good.begin(), good.begin() + 20); }},
        {"cut inside the block data", [&] { return std::vector<uint8_t>(good.begin(), good.end() - 3); }},
        {"negative version", with([](HandContainer& h) { h.version = -1; })},
        {"no blocks", with([](HandContainer& h) { h.blockCount = 0; })},
        {"4097 blocks", with([](HandContainer& h) { h.blockCount = 4097; })},
        {"5000 nodes", with([](HandContainer& h) { h.nodeCount = 5000; })},
        {"node table past the end", with([](HandContainer& h) { h.nodeCount = 3; })},
        {"node past the data", with([](HandContainer& h) { h.nodes[1].size = 5; })},
        {"negative node offset", with([](HandContainer& h) { h.nodes[1].offset = -1; })},
        {"stored block of the wrong size", with([](HandContainer& h) { h.blocks[0].unpacked += 1; })},
        {"unsupported block kind", with([](HandContainer& h) { h.blocks[0].kind = 1; })},
        {"block that does not decompress", with([](HandContainer& h) { h.blocks[0].kind = 2; })},
        {"lz4 block short of its size",
         with([](HandContainer& h) { h.blocks = {{{0x30, 'a', 'b', 'c'}, 4, 2}}; h.nodes = {{0, 3, "objects"}}; })},
        {"unpacked data over 128 MiB",
         with([](HandContainer& h) { h.blocks.push_back({{0x00}, 134217728, 2}); })},
        {"block size zero", with([](HandContainer& h) { h.blocks[0].unpacked = 0; })},
        {"data not matching its checksum",
         with([](HandContainer& h) { h.hash = Bytes().raw("crc1").be32(12345).zeros(8).b; })},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        EXPECT_FALSE(container::read(c.make(), 0, &error));
        EXPECT_FALSE(error.empty());
    }
    // Every cut of a good container is refused, never read past.
    for (size_t n = 0; n < good.size(); ++n)
        EXPECT_FALSE(container::read(std::span(good.data(), n), 0)) << "cut at " << n;
}

TEST(Container, SizesThePackedBytesCannotGiveAreRefusedBeforeAnythingIsAllocated) {
    struct Case {
        const char* name;
        std::function<std::vector<uint8_t>()> make;
        const char* error;
    };
    auto with = [](auto edit) {
        return [edit] {
            HandContainer h = twoNodes();
            edit(h);
            return h.build();
        };
    };
    const Case cases[] = {
        {"an LZ4 block claiming 100 MiB from one byte",
         with([](HandContainer& h) { h.blocks = {{{0x00}, 100 << 20, 2}}; h.nodes = {{0, 1, "objects"}}; }),
         "block larger than its packed size allows"},
        {"a stored block claiming more than it holds", with([](HandContainer& h) { h.blocks[0].unpacked += 1; }),
         "block larger than its packed size allows"},
        // The header's table sizes: packed at 35, unpacked at 39, flags at 43; LZ4 table claiming 128 MiB - 1.
        {"an LZ4 block table claiming 128 MiB",
         [] {
             auto b = twoNodes().build();
             for (int i = 0; i < 4; ++i) b[39 + i] = uint8_t(0x07ffffffu >> (24 - 8 * i));
             b[46] = uint8_t(b[46] | 2);
             return b;
         },
         "block table larger than its packed size allows"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        EXPECT_FALSE(container::read(c.make(), 0, &error));
        EXPECT_EQ(error, c.error);
    }
}

// Both places a large checksum is summed, the product's choice restored after each test.
class LargeContainer : public ::testing::TestWithParam<container::LargeChecksum> {
protected:
    void SetUp() override { container::setLargeChecksum(GetParam()); }
    void TearDown() override { container::setLargeChecksum(container::LargeChecksum::Auto); }
};
INSTANTIATE_TEST_SUITE_P(Container, LargeContainer,
                         ::testing::Values(container::LargeChecksum::Auto, container::LargeChecksum::Helper),
                         [](const auto& info) {
                             return info.param == container::LargeChecksum::Auto ? std::string("Auto")
                                                                                 : std::string("Helper");
                         });

// From 16 MiB on a helper thread populates the pages (and may sum the checksum):
// the data read and every refusal stay what they are for small containers.
TEST_P(LargeContainer, LargeDataReadsAndFailsAsSmallDataDoes) {
    const std::vector<uint8_t> big = noisy((size_t(17) << 20) + 5, 9);
    for (auto kind : {container::Compression::Lz4, container::Compression::Stored}) {
        SCOPED_TRACE(static_cast<int>(kind));
        container::WriteOptions o;
        o.blocks = kind;
        const auto bytes = container::write({{"objects", big}}, o);
        std::string error;
        auto u = container::read(bytes, 0, &error);
        ASSERT_TRUE(u) << error;
        ASSERT_GE(u->data.size(), big.size());
        EXPECT_TRUE(std::equal(big.begin(), big.end(), u->data.begin()));
        // The last block cut short: refused with the helper at work.
        EXPECT_FALSE(container::read(std::span(bytes.data(), bytes.size() - 10), 0, &error));
        EXPECT_EQ(error, "block past the end");
    }
    container::WriteOptions stored;
    stored.blocks = container::Compression::Stored;
    auto damaged = container::write({{"objects", big}}, stored);
    damaged[damaged.size() - 1000] ^= 1;
    std::string error;
    EXPECT_FALSE(container::read(damaged, 0, &error));
    EXPECT_EQ(error, "data does not match its checksum");
}

// The checksum of large data is summed block by block on the decoding thread,
// or in 1 MiB steps by the helper and the decoder and joined: whole steps
// only, a short last step, many steps; a byte changed in the first, a middle
// or the last step is caught, and reads one after another (each in the block
// the last one freed) keep their own bytes.
TEST_P(LargeContainer, LargeDataIsCheckedInEveryStep) {
    const size_t sizes[] = {size_t(16) << 20, (size_t(17) << 20) + 5, (size_t(40) << 20) + 123};
    container::WriteOptions stored;
    stored.blocks = container::Compression::Stored;
    unsigned seed = 20;
    for (size_t size : sizes) {
        SCOPED_TRACE(size);
        const std::vector<uint8_t> data = noisy(size, ++seed);
        const auto bytes = container::write({{"objects", data}}, stored);
        for (int round = 0; round < 3; ++round) {
            std::string error;
            auto u = container::read(bytes, 0, &error);
            ASSERT_TRUE(u) << error;
            ASSERT_GE(u->data.size(), size);
            EXPECT_TRUE(std::equal(data.begin(), data.end(), u->data.begin()));
        }
        // Stored blocks end the file, so the data's byte i lies `size - i` before its end.
        for (size_t at : {size_t(0), size / 2, size - 1}) {
            SCOPED_TRACE(at);
            auto damaged = bytes;
            damaged[damaged.size() - size + at] ^= 0x40;
            std::string error;
            EXPECT_FALSE(container::read(damaged, 0, &error));
            EXPECT_EQ(error, "data does not match its checksum");
        }
    }
}

// Large unpacked data lands in the block the last one freed when that fits
// (trimmed when larger): each read still holds exactly its own bytes.
TEST(Container, LargeReadsOneAfterAnotherHoldTheirOwnBytes) {
    struct Case {
        size_t size;
        unsigned seed;
    };
    const Case cases[] = {
        {(size_t(8) << 20) + 3, 1},  // fresh
        {(size_t(8) << 20) + 3, 2},  // the same length again
        {(size_t(5) << 20) + 7, 3},  // a shorter block: the kept one trimmed
        {(size_t(9) << 20) + 1, 4},  // longer than the kept one: fresh
        {size_t(3) << 20, 5},        // under half the kept one: fresh
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        const std::vector<uint8_t> data = noisy(c.size, c.seed);
        const auto bytes = container::write({{"objects", data}});
        std::string error;
        auto u = container::read(bytes, 0, &error);
        ASSERT_TRUE(u) << error;
        ASSERT_EQ(u->data.size(), data.size());
        EXPECT_TRUE(std::equal(data.begin(), data.end(), u->data.begin()));
    }
    // Two alive at once: neither is handed the other's block.
    const auto a = noisy(size_t(4) << 20, 6), b = noisy(size_t(4) << 20, 7);
    auto ua = container::read(container::write({{"objects", a}}), 0);
    auto ub = container::read(container::write({{"objects", b}}), 0);
    ASSERT_TRUE(ua && ub);
    EXPECT_NE(ua->data.data(), ub->data.data());
    EXPECT_TRUE(std::equal(a.begin(), a.end(), ua->data.begin()));
    EXPECT_TRUE(std::equal(b.begin(), b.end(), ub->data.begin()));
}
