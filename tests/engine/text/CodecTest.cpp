/*
 * Checks the hex, Base64 and hash helpers against fixed vectors, round trips and malformed input.
 * Decoders and file hashes return a result that holds either a value or an error, so inputs that
 * may fail are tested with ok(), while the in-memory hashes return their text directly.
 */
#include "engine/text/Codec.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(Hex, EncodesInBothCasesAndDecodesEither) {
    const ByteVector bytes{0x00, 0x0f, 0xa5, 0xff};
    EXPECT_EQ(hexEncode(bytes), "000fa5ff");
    EXPECT_EQ(hexEncode(bytes, HexCase::Upper), "000FA5FF");
    EXPECT_EQ(*hexDecode("000fA5Ff"), bytes);
    EXPECT_TRUE(hexDecode("")->empty());
}

TEST(Hex, RejectsOddLengthAndNonHexCharacters) {
    // The first two have an odd length; the others are even and must fail on their characters.
    // "+1" and "0 " are the kind of text a general number parser might accept, and "\xff" is
    // negative where char is signed.
    for (const char* bad : {"0", "abc", "0g", "zz", "0 ", "+1", "\xff\xff"}) {
        auto r = hexDecode(bad);
        EXPECT_FALSE(r.ok()) << bad;
        EXPECT_NE(r.error().find("hex:"), std::string::npos);
    }
}

// The lengths 0 to 6 cover each kind of ending: one byte left over gives two digits and "==" ("f"
// is Zg==), two give three digits and "=" ("fo" is Zm8=), and none gives no padding.
TEST(Base64, Rfc4648Vectors) {
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},         {"f", "Zg=="},         {"fo", "Zm8="},         {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"},
    };
    for (auto [plain, coded] : cases) {
        EXPECT_EQ(base64Encode(asBytes(plain)), coded);
        auto back = base64Decode(coded);
        ASSERT_TRUE(back.ok()) << coded;
        EXPECT_EQ(std::string(back->begin(), back->end()), plain);
    }
}

TEST(Base64, AllByteValuesRoundTrip) {
    ByteVector all;
    for (int i = 0; i < 256; ++i) all.push_back(static_cast<uint8_t>(i));
    std::string coded = base64Encode(all);
    EXPECT_EQ(coded.substr(0, 8), "AAECAwQF");
    // 256 is 85 * 3 + 1, so the text ends with the full group fc fd fe, "/P3+", and the lone ff,
    // "/w==". These eight characters include both non-alphanumeric digits, + and /.
    EXPECT_EQ(coded.substr(coded.size() - 8), "/P3+/w==");
    EXPECT_EQ(*base64Decode(coded), all);
}

TEST(Base64, RejectsMalformedInput) {
    // Covers missing, surplus and misplaced padding, data after the padding, a digit count that
    // stays incomplete once the space is skipped, and the URL-safe digits - and _, which this
    // decoder does not take.
    for (const char* bad : {"Zg=", "Zg", "Z===", "====", "Zm 9", "Zm9-", "Zg=a", "=Zm9", "Zm9=Zm9v", "Zm9v_w==", "\xff\xff=="}) {
        EXPECT_FALSE(base64Decode(bad).ok()) << bad;
    }
}

// In "Zh==" the h is 33, binary 100001. Only its top two bits belong to the byte, so the low 0001
// is dropped and the result is still "f". In "Zm9=" the last two bits of the 9 are dropped the
// same way.
TEST(Base64, SkipsLineBreaksAndIgnoresUnusedBits) {
    const std::pair<const char*, const char*> cases[] = {
        {"Zm9v\r\nYmFy", "foobar"}, {" Zm9v YmE= ", "fooba"}, {"Zm9v\n", "foo"}, {"\t", ""}, {"Zh==", "f"}, {"Zm9=", "fo"},
    };
    for (auto [coded, plain] : cases) {
        auto r = base64Decode(coded);
        ASSERT_TRUE(r.ok()) << coded;
        EXPECT_EQ(std::string(r->begin(), r->end()), plain) << coded;
    }
}

// The 62-character input leaves no room for MD5's padding in one 64-byte block, and the
// 80-character input fills more than one by itself.
TEST(Hashes, Rfc1321Md5Suite) {
    const std::pair<const char*, const char*> cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (auto [in, hex] : cases) EXPECT_EQ(md5Hex(in), hex) << in;
    EXPECT_EQ(md5Hex("abc", HexCase::Upper), "900150983CD24FB0D6963F7D28E17F72");
}

TEST(Hashes, Sha1AndSha256KnownVectors) {
    EXPECT_EQ(sha1Hex(""), "da39a3ee5e6b4b0d3255bfef95601890afd80709");
    EXPECT_EQ(sha1Hex("abc"), "a9993e364706816aba3e25717850c26c9cd0d89d");
    EXPECT_EQ(sha1Hex("abc", HexCase::Upper), "A9993E364706816ABA3E25717850C26C9CD0D89D");
    EXPECT_EQ(sha256Hex(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    // hashBytes gives the raw digest, 32 bytes, where the hex form has 64 characters.
    EXPECT_EQ(hashBytes(HashKind::Sha256, asBytes("abc")).size(), 32u);
}

TEST(Hashes, FileHashesMatchTheHashOfTheBytes) {
    const std::string path = std::string(HALL_SOURCE_DIR) + "/content/fixtures/text/hello.txt";
    auto r = md5FileHex(path);
    ASSERT_TRUE(r.ok());
    // The expected hash comes from this literal, so the fixture must match it byte for byte, line
    // endings included.
    EXPECT_EQ(*r, md5Hex("Hello, gzip!\nThe quick brown fox jumps over the lazy dog.\n"));
    EXPECT_FALSE(md5FileHex("/nonexistent/file").ok());
    EXPECT_EQ(*hashFileHex(HashKind::Sha1, path, HexCase::Upper), sha1Hex("Hello, gzip!\nThe quick brown fox jumps over the lazy dog.\n", HexCase::Upper));
}

TEST(Hashes, Fnv1a32Vectors) {
    // Empty input never enters the hashing loop, so the result is the FNV offset basis itself.
    EXPECT_EQ(fnv1a32(""), 0x811c9dc5u);
    EXPECT_EQ(fnv1a32("a"), 0xe40c292cu);
    EXPECT_EQ(fnv1a32("foobar"), 0xbf9cf968u);
}
