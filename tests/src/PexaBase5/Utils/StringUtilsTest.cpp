/*
 * Pins down the exact results of the text helpers: hex, version numbers, cutting by length,
 * decoding, trimming, number formats, MD5 and packed text. Most tests are tables of small inputs
 * chosen at the edges. Many expectations follow the rules of a UTF-16 runtime although the strings
 * here are UTF-8, so characters are counted and hashed in 16-bit units. The helpers are called as
 * statics and no state passes between tests.
 */
#include <gtest/gtest.h>

#include "PexaBase5/StringUtils.h"

namespace {

TEST(StringUtils, Hex) {
    // Seven digits give three bytes: the odd one at the end is dropped without an error, whereas a
    // character that isn't hex throws.
    EXPECT_EQ(StringUtils::HexString2Bytes("00ff7Fa"), (std::vector<uint8_t>{0x00, 0xFF, 0x7F}));
    EXPECT_EQ(StringUtils::HexString2Bytes(""), std::vector<uint8_t>{});
    EXPECT_THROW(StringUtils::HexString2Bytes("0g"), std::invalid_argument);
    EXPECT_EQ(StringUtils::Bytes2HexString(std::vector<uint8_t>{0x00, 0xAB, 0x0F}), "00AB0F");
    EXPECT_EQ(StringUtils::Bytes2HexString(uint8_t{0x9C}), "9C");
    EXPECT_EQ(StringUtils::strTable[15], "F");
}

TEST(StringUtils, EraseZeroTail) {
    using namespace std::string_literals;
    // The s suffix keeps the zero byte inside the string; a plain literal would already end there
    // and the test would prove nothing.
    EXPECT_EQ(StringUtils::EraseZeroTail("abc\0def"s), "abc");
    EXPECT_EQ(StringUtils::EraseZeroTail("\0abc"s), "");
    EXPECT_EQ(StringUtils::EraseZeroTail("abc"), "abc");
    EXPECT_EQ(StringUtils::EraseZeroTail(""), "");
}

TEST(StringUtils, VersionNumbers) {
    // The dots are removed and the rest is read as one integer, so "1.0.23" becomes 1023 and "1.1"
    // becomes 11. Text that doesn't parse, or doesn't fit 64 bits, gives 0.
    const struct {
        const char* ver;
        int64_t expected;
    } cases[] = {
        {"1.0.23", 1023},  {"2", 2},      {"1.1", 11},  {"1.0.10", 1010}, {"1.0a", 0},
        {"", 0},           {"...", 0},    {"-1.2", -12}, {"99999999999999999999", 0}, {" 1.2 ", 12},
    };
    for (const auto& c : cases) EXPECT_EQ(StringUtils::getVersionNum(c.ver), c.expected) << c.ver;
}

TEST(StringUtils, CutByByteLength) {
    const std::string wide2 = "\xE4\xBD\xA0\xE5\xA5\xBD";       // two wide characters
    const std::string emoji = "a\xF0\x9F\x98\x80" "b";            // a, one character outside the BMP, b
    // ASCII costs one and any other 16-bit unit costs two, so the emoji, a pair of units, costs
    // four and fits after "a" only from length 5. A literal "?" also costs two: "a?b" cut at 2
    // keeps just "a". A character that doesn't fit whole is left out, and a negative length gives
    // an empty text.
    const struct {
        std::string in;
        int32_t len;
        std::string expected;
    } cases[] = {
        {wide2, 3, "\xE4\xBD\xA0"}, {wide2, 4, wide2}, {wide2, 1, ""}, {"abc", 2, "ab"},
        {"a?b", 2, "a"},            {"a?b", 3, "a?"},  {"", 5, ""},     {"abc", 0, ""},
        {emoji, 4, "a"},            {emoji, 5, "a\xF0\x9F\x98\x80"},   {"abc", -1, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(StringUtils::cutStrByByteLen(c.in, c.len), c.expected) << c.in << " " << c.len;
}

TEST(StringUtils, Utf8Decoding) {
    std::vector<uint8_t> withMark = {0xEF, 0xBB, 0xBF, 'h', 'i'};
    EXPECT_EQ(StringUtils::GetStringUtf8(withMark), "hi");
    EXPECT_EQ(StringUtils::GetStringUtf8({0xEF, 0xBB, 0xBF}), "");
    // A byte that can't be decoded turns into U+FFFD and decoding carries on after it.
    EXPECT_EQ(StringUtils::GetStringUtf8({'a', 0xFF, 'b'}), "a\xEF\xBF\xBD" "b");
    EXPECT_EQ(StringUtils::GetStringUtf8({0xC0, 0xAF}), "\xEF\xBF\xBD\xEF\xBF\xBD");  // overlong
    std::vector<uint8_t> bytes = {'x', 'y', 'z', 'w'};
    EXPECT_EQ(StringUtils::GetStringUtf8NoBom(bytes, 1), "yzw");
    EXPECT_EQ(StringUtils::GetStringUtf8NoBom(bytes, 1, 2), "yz");
    // An offset equal to the size is still valid and yields nothing. Below, 3 + 2 passes the end
    // of four bytes and throws.
    EXPECT_EQ(StringUtils::GetStringUtf8NoBom(bytes, 4), "");
    EXPECT_THROW(StringUtils::GetStringUtf8NoBom(bytes, 3, 2), std::out_of_range);
    EXPECT_THROW(StringUtils::GetStringUtf8NoBom(bytes, -1), std::out_of_range);
}

TEST(StringUtils, Trim) {
    EXPECT_EQ(StringUtils::Trim(" \t a b \r\n"), "a b");
    EXPECT_EQ(StringUtils::Trim("\xC2\xA0x\xE3\x80\x80"), "x");
    // The last byte of this character is 0xA0, the code of the no-break space. Trimming has to
    // work on whole characters, or it would cut this one apart.
    EXPECT_EQ(StringUtils::Trim("\xE4\xBD\xA0"), "\xE4\xBD\xA0");
    EXPECT_EQ(StringUtils::Trim("   "), "");
}

}  // namespace

namespace {

TEST(StringUtils, NumberFormatsOfTheRuntime) {
    // The width in D3 counts digits and not the sign, so -5 becomes "-005". The "#" placeholders
    // print nothing for zero.
    const struct {
        int64_t num;
        const char* format;
        const char* expected;
    } ints[] = {{1234567, "N0", "1,234,567"}, {-5, "D3", "-005"}, {0, "#,#", ""}, {255, "X2", "FF"}, {42, "", "42"}};
    for (const auto& c : ints) EXPECT_EQ(StringUtils::formatI(c.num, c.format), c.expected) << c.format;
    // 2.675 is stored slightly below its written value, so rounding the exact binary number would
    // give 2.67. The expected 2.68 needs rounding on the short decimal form, with halves going
    // away from zero.
    const struct {
        double num;
        const char* format;
        const char* expected;
    } reals[] = {{2.675, "F2", "2.68"}, {0.0, "#.#####", ""}, {1234.5, "N1", "1,234.5"}, {0.125, "0.##", "0.13"}};
    for (const auto& c : reals) EXPECT_EQ(StringUtils::formatF(c.num, c.format), c.expected) << c.format;
    EXPECT_THROW(StringUtils::formatF(1.5, "X2"), std::invalid_argument);
}

TEST(StringUtils, Md5OfTheAsciiForm) {
    EXPECT_EQ(StringUtils::StrToMD5(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(StringUtils::StrToMD5("abc"), "900150983cd24fb0d6963f7d28e17f72");
    // Each wide character hashes as "?": the same digest as "a??".
    EXPECT_EQ(StringUtils::StrToMD5("a\xE4\xBD\xA0\xE5\xA5\xBD"), StringUtils::StrToMD5("a??"));
    // A character outside the BMP is two units, so two "?".
    EXPECT_EQ(StringUtils::StrToMD5("\xF0\x9F\x98\x80"), StringUtils::StrToMD5("??"));
}

TEST(StringUtils, GzipBase64Texts) {
    const std::string text = "{\"replay\":[1,2,3],\"name\":\"\xE4\xBD\xA0\xE5\xA5\xBD\"}";
    std::string packed = StringUtils::Compress(text);
    EXPECT_EQ(StringUtils::Decompress(packed), text);
    // An empty text stays empty in both directions and doesn't become a gzip stream without
    // content.
    EXPECT_EQ(StringUtils::Compress(""), "");
    EXPECT_EQ(StringUtils::Decompress(""), "");
    // "hi\n" as written by `gzip -n`, in Base64.
    EXPECT_EQ(StringUtils::Decompress("H4sIAAAAAAAAA8vI5AIAenpv7QMAAAA="), "hi\n");
    EXPECT_THROW(StringUtils::Decompress("H4sIAAAAAAAAA8vI5AIAeqB7tAMAAAA="), std::invalid_argument);  // bad check sum
    // Broken Base64, a missing gzip header and a wrong check sum all raise the same exception
    // type, so a caller needs just one handler.
    EXPECT_THROW(StringUtils::Decompress("not base64!"), std::invalid_argument);
    EXPECT_THROW(StringUtils::Decompress("aGVsbG8="), std::invalid_argument);  // Base64 of "hello", not gzip
}

}  // namespace
