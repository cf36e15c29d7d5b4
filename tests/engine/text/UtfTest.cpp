/*
 * Checks UTF-8 and UTF-16 helpers on lengths, cuts, conversions, byte order marks and case, with
 * malformed input beside ordinary text. Expected lengths are in UTF-16 units or bytes, depending
 * on the function, not in characters.
 */
#include "engine/text/Utf.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(Utf, LengthInUtf16Units) {
    // A character above U+FFFF takes a surrogate pair, so the emoji counts two although it is one
    // character.
    const std::pair<const char*, size_t> cases[] = {
        {"", 0}, {"abc", 3}, {"中文", 2}, {"é", 1}, {"😀", 2}, {"a😀b", 4},
        {"\xff", 1},          // a bad byte counts one replacement
        {"\xe4\xb8", 2},      // a cut sequence: each byte one
        {"\xc0\x80", 2},      // overlong NUL
        {"\xed\xa0\x80", 3},  // encoded surrogate
    };
    for (auto [text, units] : cases) EXPECT_EQ(utf16Length(text), units) << text;
}

TEST(Utf, CutByBytesEndsOnACharacterBoundary) {
    const std::string text = "a中😀b";  // 1 + 3 + 4 + 1 bytes
    // Bytes 2 to 4 hold the Chinese character, so limits of 2 and 3 fall back to "a".
    const std::pair<size_t, const char*> cases[] = {
        {0, ""}, {1, "a"}, {2, "a"}, {3, "a"}, {4, "a中"}, {7, "a中"}, {8, "a中😀"}, {9, "a中😀b"}, {100, "a中😀b"},
    };
    for (auto [bytes, expected] : cases) EXPECT_EQ(cutUtf8(text, bytes), expected) << bytes;
    EXPECT_EQ(leftUtf16(text, 2), "a中");
    EXPECT_EQ(leftUtf16(text, 3), "a中");  // never half a pair
    EXPECT_EQ(leftUtf16(text, 4), "a中😀");
}

TEST(Utf, ConvertsBetweenUtf8AndUtf16) {
    EXPECT_EQ(utf8ToUtf16("a😀中"), (std::u16string{u'a', 0xD83D, 0xDE00, 0x4E2D}));
    EXPECT_EQ(utf16ToUtf8(std::u16string{u'a', 0xD83D, 0xDE00, 0x4E2D}), "a😀中");
    // A high surrogate without its partner becomes U+FFFD, and the x after it is kept.
    EXPECT_EQ(utf16ToUtf8(std::u16string{0xD83D, u'x'}), "\xEF\xBF\xBDx");
    std::vector<char16_t> units;
    forEachUtf16Unit("😀", [&](char16_t u) { units.push_back(u); });
    EXPECT_EQ(units, (std::vector<char16_t>{0xD83D, 0xDE00}));

    // The explicit length keeps the embedded zero byte. After the little-endian mark, the bytes of
    // "-N" are 2D 4E, which is U+4E2D.
    EXPECT_EQ(*utf16BytesToUtf8(std::string("\xFF\xFE" "a\0-N", 6)), "a中");
    EXPECT_EQ(*utf16BytesToUtf8(std::string("\xFE\xFF\0a", 4)), "a");
    // Without a mark the bytes are read as little-endian.
    EXPECT_EQ(*utf16BytesToUtf8(std::string("a\0", 2)), "a");
    // Three bytes cannot be whole 16-bit units.
    EXPECT_FALSE(utf16BytesToUtf8("abc").ok());
}

TEST(Utf, ByteOrderMark) {
    EXPECT_TRUE(hasUtf8Bom("\xEF\xBB\xBFx"));
    EXPECT_FALSE(hasUtf8Bom("\xEF\xBB"));
    EXPECT_EQ(stripUtf8Bom("\xEF\xBB\xBF{}"), "{}");
    EXPECT_EQ(stripUtf8Bom("{}"), "{}");
    EXPECT_TRUE(isValidUtf8("a中\xEF\xBF\xBD"));
    EXPECT_FALSE(isValidUtf8("a\x80"));
}

TEST(Utf, InvariantCaseInsensitiveCompare) {
    // The ß is not expanded to SS, so those two strings differ at the fifth character.
    const std::tuple<const char*, const char*, int> cases[] = {
        {"abc", "ABC", 0},   {"Straße", "STRASSE", 1}, {"ÄÖÜ", "äöü", 0}, {"Привет", "пРИВЕТ", 0},
        {"a", "b", -1},      {"ab", "a", 1},           {"", "", 0},       {"i", "I", 0},
    };
    for (auto [a, b, sign] : cases) {
        int c = compareIgnoreCase(a, b);
        // Reduces the result to -1, 0 or 1, so the table relies on its sign alone.
        EXPECT_EQ((c > 0) - (c < 0), sign) << a << " / " << b;
    }
    EXPECT_EQ(toUpperInvariant("abc中é"), "ABC中É");
    EXPECT_EQ(toLowerInvariant("ÀB"), "àb");
}
