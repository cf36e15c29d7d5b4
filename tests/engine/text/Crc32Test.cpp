/*
 * Compares the engine's CRC-32 with zlib's, used here as the reference, over fixed values, many
 * lengths and alignments, and data fed in pieces. The engine function takes the bytes alone or a
 * running value followed by the bytes.
 */
#include "engine/text/Crc32.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <random>
#include <vector>

using engine::crc::crc32;

namespace {

// The leading :: picks zlib's function over the engine's crc32 named by the using declaration
// above.
uint32_t zlibCrc(uint32_t crc, const uint8_t* p, size_t n) {
    return static_cast<uint32_t>(::crc32(crc, p, static_cast<uInt>(n)));
}

}  // namespace

TEST(Crc32, KnownValues) {
    const std::string check = "123456789";
    EXPECT_EQ(crc32({reinterpret_cast<const uint8_t*>(check.data()), check.size()}), 0xCBF43926u);
    EXPECT_EQ(crc32({}), 0u);
    const std::vector<uint8_t> zeros(4096, 0);
    EXPECT_EQ(crc32(zeros), zlibCrc(0, zeros.data(), zeros.size()));
}

// Every length across the short path, the folding loop and its tails, at
// unaligned starts and from running values: zlib's values each time.
TEST(Crc32, SameValuesAsZlibForEveryLengthStartAndRunningValue) {
    // A fixed seed gives the same bytes on each run, so a failure can be repeated.
    std::mt19937 rng(3);
    // The furthest read ends at 13 + 1100 = 1113, well inside the buffer.
    std::vector<uint8_t> data(3000);
    for (auto& b : data) b = static_cast<uint8_t>(rng());
    for (size_t len = 0; len <= 1100; ++len)
        for (size_t start : {0u, 1u, 7u, 13u})
            for (uint32_t running : {0u, 0xFFFFFFFFu, 0x1234ABCDu}) {
                const uint8_t* p = data.data() + start;
                // ASSERT ends the test at the first mismatch; one fault could otherwise print
                // thousands of the 1101 * 4 * 3 combinations.
                ASSERT_EQ(crc32(running, {p, len}), zlibCrc(running, p, len))
                    << "len " << len << " start " << start << " running " << running;
            }
}

TEST(Crc32, PiecesContinueToTheWholeValue) {
    std::mt19937 rng(5);
    std::vector<uint8_t> data(1 << 20);
    for (auto& b : data) b = static_cast<uint8_t>(rng() % 7);  // runs and repeats
    const uint32_t whole = crc32(data);
    EXPECT_EQ(whole, zlibCrc(0, data.data(), data.size()));
    uint32_t running = 0;
    for (size_t at = 0; at < data.size();) {
        // Pieces are 1 to 70000 bytes long, cut to what is left. The 1 + keeps a piece from being
        // empty, so the loop always moves on.
        const size_t n = std::min<size_t>(data.size() - at, 1 + rng() % 70000);
        running = crc32(running, {data.data() + at, n});
        at += n;
    }
    EXPECT_EQ(running, whole);
}
