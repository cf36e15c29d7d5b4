#include <gtest/gtest.h>

#include <fstream>

#include "Mp4Bytes.h"
#include "engine/video/Mp4Header.h"
#include "support/TempDir.h"

using namespace engine;
using namespace mp4test;

namespace {

TEST(Mp4Header, ReadsDurationFrameCountRateAndSize) {
    auto info = parseMp4(movie());
    ASSERT_TRUE(info) << info.error();
    EXPECT_EQ(info->timescale, 1000u);
    EXPECT_EQ(info->duration, 2000u);
    EXPECT_DOUBLE_EQ(info->durationSeconds, 2.0);
    EXPECT_EQ(info->frameCount, 48u);
    EXPECT_DOUBLE_EQ(info->frameRate, 24.0);
    EXPECT_DOUBLE_EQ(info->width, 640);
    EXPECT_DOUBLE_EQ(info->height, 360);
}

TEST(Mp4Header, BoxFormsAndVersions) {
    // Version 1 movie header, a 64-bit box size on the media data, a last box of size 0 (to the end).
    Bytes large;
    put32(large, 1);
    large.insert(large.end(), {'f', 'r', 'e', 'e'});
    put64(large, 16 + 4);
    large.insert(large.end(), {1, 2, 3, 4});
    Bytes toEnd = {0, 0, 0, 0, 'm', 'd', 'a', 't', 9, 9, 9};
    auto info = parseMp4(cat({ftyp(), large, box("moov", mvhd1(600, 1500)), toEnd}));
    ASSERT_TRUE(info) << info.error();
    EXPECT_DOUBLE_EQ(info->durationSeconds, 2.5);
    EXPECT_EQ(info->frameCount, 0u);  // no video track

    // The movie box first (files rewritten for streaming) is fine too.
    EXPECT_TRUE(parseMp4(cat({box("moov", mvhd0(10, 50)), ftyp()})));
}

TEST(Mp4Header, MalformedInputIsRefusedWithAReason) {
    Bytes shortSize = ftyp();
    put32(shortSize, 4);  // a box smaller than its own header
    shortSize.insert(shortSize.end(), {'m', 'o', 'o', 'v'});
    Bytes pastEnd = ftyp();
    put32(pastEnd, 4000);
    pastEnd.insert(pastEnd.end(), {'m', 'o', 'o', 'v', 0, 0});
    Bytes truncatedHeader = cat({ftyp(), box("moov", box("mvhd", Bytes{0, 0, 0, 0, 1, 2}))});
    Bytes deep = mdhd0(1, 1);
    for (int i = 0; i < 12; ++i) deep = box("mdia", deep);
    struct Case {
        const char* name;
        Bytes bytes;
        const char* reason;
    };
    const Case cases[] = {
        {"text", Bytes{'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd'}, "not an MP4 file"},
        {"empty", Bytes{}, "not an MP4 file"},
        {"no movie", cat({ftyp(), box("mdat", Bytes(4, 0))}), "no movie box"},
        {"size below header", shortSize, "box size out of bounds"},
        {"size past end", pastEnd, "box size out of bounds"},
        {"movie without header", cat({ftyp(), box("moov", Bytes{})}), "without a movie header"},
        {"truncated movie header", truncatedHeader, "truncated movie header"},
        {"nested too deep", cat({ftyp(), box("moov", cat({mvhd0(1, 1), box("trak", deep)}))}), "nested too deep"},
    };
    for (const auto& c : cases) {
        auto r = parseMp4(c.bytes);
        ASSERT_FALSE(r) << c.name;
        EXPECT_NE(r.error().find(c.reason), std::string::npos) << c.name << ": " << r.error();
    }
}

TEST(Mp4Header, SampleCountsPastTheBoxAreCutAndSumsDoNotWrap) {
    // Declares 1000 entries but holds one.
    auto cut = parseMp4(cat({ftyp(), box("moov", cat({mvhd0(10, 10), track("vide", 10, 10, stts({{5, 2}}, 1000))}))}));
    ASSERT_TRUE(cut) << cut.error();
    EXPECT_EQ(cut->frameCount, 5u);
    std::vector<std::pair<uint32_t, uint32_t>> many(8, {0xffffffffu, 1});
    auto big = parseMp4(cat({ftyp(), box("moov", cat({mvhd0(10, 10), track("vide", 10, 10, stts(many))}))}));
    ASSERT_TRUE(big);
    EXPECT_EQ(big->frameCount, 8ull * 0xffffffffull);
}

TEST(Mp4Header, FilesAreReadByTheirBoxHeaders) {
    testsupport::TempDir dir("mp4");
    auto write = [&](const std::string& name, const Bytes& b) {
        auto path = (dir / name).string();
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
        return path;
    };
    auto ok = readMp4File(write("clip.mp4", movie()));
    ASSERT_TRUE(ok) << ok.error();
    EXPECT_EQ(ok->frameCount, 48u);
    EXPECT_NE(readMp4File(write("fake.mp4", Bytes(64, 'x'))).error().find("not an MP4 file"), std::string::npos);
    EXPECT_NE(readMp4File((dir / "missing.mp4").string()).error().find("cannot open"), std::string::npos);
    Bytes cutFile = cat({ftyp(), box("moov", mvhd0(1000, 2000))});
    cutFile.resize(cutFile.size() - 10);  // the movie box now runs past the end
    EXPECT_NE(readMp4File(write("cut.mp4", cutFile)).error().find("out of bounds"), std::string::npos);
}

}  // namespace
