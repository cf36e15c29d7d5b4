/*
 * These tests check how clips are cut out of bundles into a local cache folder, how the cached
 * files are named, and when they are refused or deleted. The pure name rules run without a
 * fixture; the other tests build containers and MP4 files byte by byte and put them in a temporary
 * tree. Bundles lie under sd/assets and cached clips under sd/vp_local/player, next to the folder
 * of a second cache that uses similar file names. The code under test keeps static state, so the
 * fixture resets it around each test.
 */
#include "PexaBase5/Video/VideoAndroidLocalFile.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ContainerWriter.h"
#include "Mp4Builder.h"
#include "PexaBase5/LogManager.h"
#include "PexaBase5/Video/VideoCandidates.h"
#include "PexaBase5/Video/VideoLocalFile.h"
#include "engine/assets/Asset.h"
#include "engine/assets/Container.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

using namespace videotest;
namespace fs = std::filesystem;
using Names = VideoAndroidLocalFile::Names;
using Blocks = VideoAndroidLocalFile::Blocks;

namespace {

// Gives each test its own temporary tree and points the static lookup environment at it. The
// statics are reset in SetUp as well as TearDown, so a test doesn't depend on what ran before it.
class VideoAndroidLocalFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        LogManager::getInst()->SetLogEnable(true);
        base = dir.path().generic_string();
        fs::create_directories(base + "/sd/assets");
        VideoCandidates::s_env = {};
        VideoCandidates::s_env.bundleRoot = [this] { return base + "/sd/assets"; };
        VideoCandidates::s_env.findLoadedBundlePathByAssetName = [](const std::string&) { return std::string(); };
        VideoCandidates::s_dicClipToAbPath.clear();
        VideoMatch::s_fnLoadedBundles = nullptr;
        VideoMatch::s_fnVideoClipsInMemory = nullptr;
        VideoLocalFile::ResetForTests();
        VideoAndroidLocalFile::ResetForTests();
        cache = base + "/sd/vp_local/player";
    }
    void TearDown() override {
        // The bundleRoot lambda captures this, so it must be dropped before the fixture is
        // destroyed; otherwise a later lookup would call into a dead object.
        VideoCandidates::s_env = {};
        VideoCandidates::s_dicClipToAbPath.clear();
        VideoLocalFile::ResetForTests();
        VideoAndroidLocalFile::ResetForTests();
    }
    // Creates the parent folders, replaces an existing file and returns the path so calls can be
    // nested. The temporary stream closes at the end of its statement, so the bytes are written
    // out before the return.
    std::string put(const std::string& path, const Mp4Bytes& bytes) {
        fs::create_directories(fs::path(path).parent_path());
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                    static_cast<std::streamsize>(bytes.size()));
        return path;
    }
    // Directory iteration has no fixed order, so the names are sorted to compare equal to a
    // literal list. Subfolders are left out, and a missing folder throws.
    std::vector<std::string> filesIn(const std::string& folder) {
        std::vector<std::string> out;
        for (const auto& e : fs::directory_iterator(folder))
            if (e.is_regular_file()) out.push_back(e.path().filename().string());
        std::sort(out.begin(), out.end());
        return out;
    }
    testsupport::TempDir dir;
    std::string base, cache;
    testsupport::LogCapture log;
};

// A clip whose moov follows its mdat. The chunk offset 32 is the first media byte: 24 bytes of
// ftyp plus the 8-byte mdat header.
Mp4Bytes moovLast(uint64_t durationMs) {
    return cat({ftyp(), mdat(200), box("moov", cat({mvhd(1000, durationMs), trakWith(chunkTable("stco", {32}))}))});
}

}  // namespace

TEST(VideoAndroidLocalFileNames, PairingAndNames) {
    // x.mp4, range, range, y.mp4, range.
    const Names names = {"x", "y"};
    // Names sit at 0 and 100, so ranges at 40 and 80 both take "x", the nearest name before them,
    // and the one at 140 takes "y".
    const std::vector<int64_t> positions = {0, 100};
    EXPECT_EQ(VideoAndroidLocalFile::PairStreamedName(names, positions, 40, 0), "x");
    EXPECT_EQ(VideoAndroidLocalFile::PairStreamedName(names, positions, 80, 1), "x");
    EXPECT_EQ(VideoAndroidLocalFile::PairStreamedName(names, positions, 140, 2), "y");
    EXPECT_EQ(VideoAndroidLocalFile::PairStreamedName({}, {}, 10, 0), "clip0");
    EXPECT_EQ(VideoAndroidLocalFile::PairStreamedName({}, {}, 30, 1), "clip1");
    // Before every name: the name with the range's own index.
    EXPECT_EQ(VideoAndroidLocalFile::PairStreamedName({"a", "b"}, {50, 60}, 10, 1), "b");
    // Index 3 lies outside the single name, so the result falls back to a name made from the
    // index.
    EXPECT_EQ(VideoAndroidLocalFile::PairStreamedName({"a"}, {50}, 10, 3), "clip3");
    // The part after "@" is compared without regard to case, while an extension is not stripped,
    // as the next check shows.
    EXPECT_TRUE(VideoAndroidLocalFile::IsSameVideoName("boss@INTRO", "intro"));
    EXPECT_FALSE(VideoAndroidLocalFile::IsSameVideoName("intro.mp4", "intro"));
    // A versioned name is the clip name, exactly three numbers and the extension. Two numbers, or
    // other text before the three, do not match.
    EXPECT_TRUE(VideoAndroidLocalFile::IsVersionedName("intro_5_6_7.mp4", "intro", ".mp4"));
    EXPECT_FALSE(VideoAndroidLocalFile::IsVersionedName("intro_5_6.mp4", "intro", ".mp4"));
    EXPECT_FALSE(VideoAndroidLocalFile::IsVersionedName("intro_x_5_6_7.mp4", "intro", ".mp4"));
}

// Builds a serialized node followed by its resource node, with strings and ranges interleaved, to
// show which strings can name a range.
TEST_F(VideoAndroidLocalFileTest, StreamedNamesComeOnlyFromMp4Strings) {
    // The three clips differ in duration and length (204, 220 and 236 bytes), so a range cut at
    // the wrong place cannot equal the expected block.
    const Mp4Bytes a = simpleMp4(1000, 1000), b = simpleMp4(1000, 2000, 80), c = simpleMp4(1000, 3000, 96);
    Bytes cab;
    pexaString(cab, "Assets/x.mp4");
    streamedRange(cab, 0, a.size());
    streamedRange(cab, a.size(), b.size());
    pexaString(cab, "boss@y");  // not an MP4 string here
    pexaString(cab, ".mp4");
    streamedRange(cab, a.size() + b.size(), c.size());
    Bytes data = cab;
    const Mp4Bytes res = cat({a, b, c});
    data.insert(data.end(), res.begin(), res.end());
    VideoExtract::Nodes nodes;
    // The resource node starts where the serialized node ends, and the recorded range offsets (0,
    // 204 and 424) count from that start.
    nodes.starts = {0, static_cast<int32_t>(cab.size())};
    nodes.lengths = {static_cast<int32_t>(cab.size()), static_cast<int32_t>(res.size())};
    nodes.paths = {"CAB-1", "CAB-1.resource"};
    Names names;
    Blocks blocks;
    ASSERT_TRUE(VideoAndroidLocalFile::TryCollectByStreamedResource(data, nodes, names, blocks));
    // The second range has no string of its own and reuses "x". The third takes the bare ".mp4"
    // string just before it, whose stem is empty; "boss@y" and the ".resource" paths name nothing.
    EXPECT_EQ(names, (Names{"x", "x", ""}));
    EXPECT_EQ(blocks, (Blocks{a, b, c}));
}

TEST_F(VideoAndroidLocalFileTest, WritesAsCutStampsTheTimeAndRewritesAfterARedownload) {
    const Mp4Bytes clip = moovLast(12346);
    const std::string bundle = put(base + "/sd/assets/video/intro.ab", engine::container::write({{"CAB-1", clip}}));
    // The length of 12.3456 s becomes 12346 in the file name, that is, milliseconds rounded to the
    // nearest whole number.
    const auto c = std::make_shared<engine::VideoClip>("intro", "Assets/Video/intro.mp4", 12.3456, 30.0, engine::SharedBytes{});
    const std::string path = VideoAndroidLocalFile::GetLocalFilePath(c.get());
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(fs::path(path).parent_path().generic_string(), cache);
    const std::string stamp = VideoAndroidLocalFile::BuildFileStamp(bundle);
    EXPECT_EQ(path, cache + "/intro_" + stamp + "_12346.mp4");
    // rfind with position 0 matches only at the start, so this checks that the stamp begins with
    // the bundle's length.
    EXPECT_EQ(stamp.rfind(std::to_string(fs::file_size(bundle)) + "_", 0), 0u);
    std::ifstream in(path, std::ios::binary);
    EXPECT_EQ(Mp4Bytes((std::istreambuf_iterator<char>(in)), {}), clip);  // moov left after mdat
    // With the bundle unchanged, a second call must give the same path.
    EXPECT_EQ(VideoAndroidLocalFile::GetLocalFilePath(c.get()), path);

    // Downloaded again with the same length: a new time, a new name, the old file gone.
    fs::last_write_time(bundle, fs::last_write_time(bundle) + std::chrono::seconds(5));
    const std::string again = VideoAndroidLocalFile::GetLocalFilePath(c.get());
    ASSERT_FALSE(again.empty());
    EXPECT_NE(again, path);
    // Listing the folder proves both halves at once: the new file exists and the one with the old
    // stamp was removed.
    EXPECT_EQ(filesIn(cache), (std::vector<std::string>{fs::path(again).filename().string()}));
}

// Both caches name files as the clip plus three numbers, and one folder lies inside the other.
// Each cleanup must therefore stay within its own folder.
TEST_F(VideoAndroidLocalFileTest, TheTwoCachesKeepEachOthersFiles) {
    const std::string older = put(cache + "/intro_5_6_7.mp4", simpleMp4());
    const std::string newer = put(base + "/sd/vp_local/intro_5_0_7.mp4", simpleMp4());
    VideoLocalFile::DeleteStaleLocalFilesByMediaPath("Assets/intro.mp4", base + "/sd/vp_local/intro_9_0_7.mp4");
    const auto c = std::make_shared<engine::VideoClip>("intro", "", 1.0, 30.0, engine::SharedBytes{});
    VideoAndroidLocalFile::DeleteStaleLocalFiles(c.get(), cache + "/intro_9_9_9.mp4");
    EXPECT_FALSE(fs::exists(older));
    EXPECT_FALSE(fs::exists(newer));
    // Each deleted only its own.
    put(older, simpleMp4());
    put(newer, simpleMp4());
    VideoLocalFile::DeleteStaleLocalFilesByMediaPath("Assets/intro.mp4", base + "/sd/vp_local/intro_9_0_7.mp4");
    // Together with the first round, where both files vanished, this shows that the file in the
    // player folder is removed by the other cleanup.
    EXPECT_TRUE(fs::exists(older));
    // Written again because the call above belongs to the cache that owns this file and may have
    // removed it.
    put(newer, simpleMp4());
    VideoAndroidLocalFile::DeleteStaleLocalFiles(c.get(), cache + "/intro_9_9_9.mp4");
    EXPECT_TRUE(fs::exists(newer));
}

TEST_F(VideoAndroidLocalFileTest, FileCheckReadsTheWholeFile) {
    // The moov starts at byte 614424, behind 600 KiB of media, so a check that read only the
    // beginning of the file would miss it.
    EXPECT_TRUE(VideoAndroidLocalFile::IsValidLocalVideoFile(
        put(cache + "/late.mp4", cat({ftyp(), mdat(600 * 1024), box("moov", mvhd(1, 1))}))));
    Mp4Bytes cut = cat({ftyp(), mdat(64), box("moov", mvhd(1, 1))});
    // Dropping four bytes leaves the moov header claiming more than the file holds.
    cut.resize(cut.size() - 4);
    EXPECT_FALSE(VideoAndroidLocalFile::IsValidLocalVideoFile(put(cache + "/cut.mp4", cut)));
    EXPECT_FALSE(VideoAndroidLocalFile::IsValidLocalVideoFile(put(cache + "/ftyp.mp4", ftyp(16))));
}

// The same walk as the newer cache: a complete "moov" does not make a clip cut
// short after it valid.
TEST_F(VideoAndroidLocalFileTest, FilesWhoseBoxesDoNotAddUpToTheirLengthAreRefused) {
    // Each case overwrites the same file, so the verdict has to come from the current bytes and
    // not from an earlier answer for that path.
    for (const Mp4Case& k : clipsWholeAndCutShort()) {
        const std::string file = put(cache + "/case.mp4", k.bytes);
        EXPECT_EQ(VideoAndroidLocalFile::IsValidLocalVideoFile(file), k.valid) << k.name;
    }
}
