#include "PexaBase5/GZipTextHelper.h"

#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

TEST(GZipTextHelperTest, TextRoundTripsThroughBase64Gzip) {
    const std::string texts[] = {
        "a",
        "{\"tables\":[1,2,3]}",
        "捕鱼大厅 — 日志限流 ✓ 🐟",
        std::string("nul\0inside", 10),
        std::string(100000, 'x'),  // spans many inflate blocks
    };
    for (const std::string& text : texts) {
        std::string packed = GZipTextHelper::GZipCompressString(text);
        EXPECT_EQ(packed.find_first_not_of(
                      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/="),
                  std::string::npos);
        EXPECT_EQ(GZipTextHelper::GZipDecompressString(packed), text);
        EXPECT_EQ(GZipTextHelper::GetStringByDataset(text), packed);
    }
    EXPECT_EQ(GZipTextHelper::GZipCompressString(""), "");
    EXPECT_EQ(GZipTextHelper::GZipDecompressString(""), "");
}

TEST(GZipTextHelperTest, ReadsGzipWrittenByHand) {
    // "hi\n" as the gzip tool writes it: header, stored-free deflate, CRC32, size.
    const std::vector<uint8_t> gz = {0x1f, 0x8b, 0x08, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x03, 0xcb, 0xc8,
                                     0xe4, 0x02, 0x00, 0x7a, 0x7a, 0x6f, 0xed, 0x03, 0x00, 0x00, 0x00};
    auto out = GZipTextHelper::Decompress(gz);
    EXPECT_EQ(std::string(out.begin(), out.end()), "hi\n");
    auto again = GZipTextHelper::Compress(out);
    ASSERT_GE(again.size(), 2u);
    EXPECT_EQ(again[0], 0x1f);
    EXPECT_EQ(again[1], 0x8b);
}

TEST(GZipTextHelperTest, DamagedInputThrows) {
    std::string good = GZipTextHelper::GZipCompressString("hello hello hello");
    const std::string bad[] = {
        "not base64!",
        good.substr(0, good.size() - 4),  // cut stream
        "aGVsbG8=",                       // Base64 of something that is not gzip
    };
    for (const std::string& b : bad) {
        EXPECT_THROW(GZipTextHelper::GZipDecompressString(b), std::invalid_argument) << b;
    }
    const std::vector<uint8_t> junk = {1, 2, 3, 4};
    EXPECT_THROW(GZipTextHelper::Decompress(junk), std::invalid_argument);
}

}  // namespace
