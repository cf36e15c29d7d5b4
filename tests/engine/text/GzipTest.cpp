/*
 * Tests gzip, zlib and raw deflate handling on fixture files, on data compressed here and on
 * damaged copies. Decompression returns a result with either the bytes or an error, and the gzip
 * form reads several members in a row and accepts zero padding after the last. Damaged cases are
 * made by editing the bytes of a good file, so they depend on the gzip layout: a header, the
 * deflate data, then a trailer of CRC and length.
 */
#include "engine/text/Gzip.h"

#include <gtest/gtest.h>

#include "TextTestSupport.h"
#include "engine/text/Codec.h"

using namespace engine;
using texttest::fixture;
using texttest::readFile;
using texttest::toString;

namespace {
// The decompressed content of hello.txt.gz and of the first member in two-members.gz, so it has to
// change together with those fixtures.
const std::string kHello = "Hello, gzip!\nThe quick brown fox jumps over the lazy dog.\n";
}

TEST(Gzip, ReadsFileWrittenByTheGzipTool) {
    auto r = gzipDecompress(readFile(fixture("hello.txt.gz")));
    ASSERT_TRUE(r.ok()) << r.error();
    EXPECT_EQ(toString(*r), kHello);
}

TEST(Gzip, ReadsEveryMemberOfAConcatenatedFile) {
    auto r = gzipDecompress(readFile(fixture("two-members.gz")));
    ASSERT_TRUE(r.ok()) << r.error();
    EXPECT_EQ(toString(*r), kHello + "second member\n");
}

TEST(Gzip, ZerosAfterTheLastMemberArePaddingAsForGunzipAnythingElseFails) {
    const ByteVector one = readFile(fixture("hello.txt.gz"));
    const ByteVector two = readFile(fixture("two-members.gz"));
    auto join = [](std::initializer_list<ByteVector> parts) {
        ByteVector r;
        for (const ByteVector& p : parts) r.insert(r.end(), p.begin(), p.end());
        return r;
    };
    const ByteVector tape(512, 0);
    struct Case {
        const char* what;
        ByteVector bytes;
        // Compared as an ending, so the two-member case only needs to name its last line.
        const char* text;  // nullptr: must fail
    };
    // The cut member lacks its last four bytes, the length field. The zeros that follow could be
    // read as a length of 0, which does not match the 58 bytes of text, so it must still fail.
    const Case cases[] = {
        {"one member, a tape block of zeros", join({one, tape}), kHello.c_str()},
        {"two members, then zeros", join({two, tape}), "second member\n"},
        {"a single zero", join({one, {0}}), kHello.c_str()},
        {"zeros, then a byte", join({one, tape, {'x'}}), nullptr},
        {"zeros, then another member", join({one, {0, 0, 0, 0}, one}), nullptr},
        {"text after the member", join({one, {'g', 'a', 'r', 'b', 'a', 'g', 'e'}}), nullptr},
        {"zeros only", tape, nullptr},
        {"a cut member, then zeros", join({ByteVector(one.begin(), one.end() - 4), tape}), nullptr},
    };
    for (const Case& c : cases) {
        auto r = gzipDecompress(c.bytes);
        if (!c.text) {
            EXPECT_FALSE(r.ok()) << c.what;
            continue;
        }
        ASSERT_TRUE(r.ok()) << c.what << ": " << r.error();
        const std::string got = toString(*r);
        EXPECT_TRUE(got.ends_with(c.text)) << c.what << ": " << got;
    }
    // Padding belongs to gzip files; a zlib stream still ends where it ends.
    EXPECT_FALSE(decompress(join({compress(asBytes("abc"), ZFormat::Zlib), tape}), ZFormat::Zlib).ok());
}

TEST(Gzip, CompressWritesAGzipHeaderAndRoundTripsInEachFormat) {
    ByteVector big;
    // The values repeat every 251 bytes, which gives the compressor something to shorten.
    for (int i = 0; i < 100000; ++i) big.push_back(static_cast<uint8_t>(i * 7 % 251));
    ByteVector gz = gzipCompress(big);
    // A gzip member has at least a 10-byte header and an 8-byte trailer. Stopping here also
    // protects the index reads below.
    ASSERT_GE(gz.size(), 18u);
    EXPECT_EQ(gz[0], 0x1f);
    EXPECT_EQ(gz[1], 0x8b);
    EXPECT_EQ(gz[2], 8);  // deflate
    for (ZFormat f : {ZFormat::Gzip, ZFormat::Zlib, ZFormat::Raw}) {
        auto back = decompress(compress(big, f), f);
        ASSERT_TRUE(back.ok()) << back.error();
        EXPECT_EQ(*back, big);
    }
    // Empty input still makes a complete gzip member, and reading it back is a success with no
    // bytes, unlike decompressing no bytes at all, which fails.
    auto empty = gzipDecompress(gzipCompress({}));
    ASSERT_TRUE(empty.ok());
    EXPECT_TRUE(empty->empty());
}

TEST(Gzip, DamagedInputGivesAnError) {
    ByteVector good = readFile(fixture("hello.txt.gz"));
    ByteVector cut(good.begin(), good.begin() + static_cast<long>(good.size() / 2));
    ByteVector badCrc = good;
    // The trailer is four CRC bytes followed by four length bytes, so the sixth from the end is
    // inside the CRC and the length stays intact.
    badCrc[badCrc.size() - 6] ^= 0xff;
    ByteVector badHeader = good;
    // Breaks the first of the two bytes that mark gzip data.
    badHeader[0] = 0;
    ByteVector trailing = good;
    trailing.push_back('x');
    const std::pair<const char*, ByteVector> cases[] = {
        {"empty", {}}, {"cut", cut}, {"crc", badCrc}, {"header", badHeader}, {"trailing", trailing},
        {"text", ByteVector{'h', 'i'}},
    };
    for (const auto& [what, bytes] : cases) {
        auto r = gzipDecompress(bytes);
        EXPECT_FALSE(r.ok()) << what;
        EXPECT_NE(r.error().find("gzip:"), std::string::npos) << what << ": " << r.error();
    }
    ByteVector zlibData = compress(asBytes("abc"), ZFormat::Zlib);
    // Even a single zero is refused here, since only the gzip format allows padding.
    zlibData.push_back(0);
    EXPECT_FALSE(decompress(zlibData, ZFormat::Zlib).ok());
}

TEST(Gzip, OutputLimitStopsADecompressionBomb) {
    ByteVector zeros(1 << 20, 0);
    ByteVector gz = gzipCompress(zeros);
    // Shows that under 4 KB of input can unpack to 1 MiB, so the size of the input says little
    // about the size of the output.
    EXPECT_LT(gz.size(), 4096u);
    auto r = gzipDecompress(gz, 1000);
    ASSERT_FALSE(r.ok());
    EXPECT_NE(r.error().find("larger than 1000"), std::string::npos);
    // The limit is inclusive: output of exactly that size still passes.
    EXPECT_TRUE(gzipDecompress(gz, zeros.size()).ok());
}
