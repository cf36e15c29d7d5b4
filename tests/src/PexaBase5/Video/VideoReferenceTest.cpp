#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Mp4Builder.h"
#include "PexaBase5/LogManager.h"
#include "PexaBase5/Video/VideoCandidates.h"
#include "PexaBase5/Video/VideoExtract.h"
#include "PexaBase5/Video/VideoMatch.h"
#include "engine/assets/Asset.h"
#include "engine/assets/Container.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

using namespace videotest;
using Names = VideoExtract::Names;
using Blocks = VideoExtract::Blocks;

namespace {

class VideoReferenceTest : public ::testing::Test {
protected:
    void SetUp() override {
        LogManager::getInst()->SetLogEnable(true);
        base = dir.path().generic_string();
        std::filesystem::create_directories(base + "/sd/assets");
        VideoCandidates::s_env = {};
        VideoCandidates::s_env.bundleRoot = [this] { return base + "/sd/assets"; };
        VideoCandidates::s_dicClipToAbPath.clear();
        VideoMatch::s_fnLoadedBundles = nullptr;
        VideoMatch::s_fnVideoClipsInMemory = nullptr;
    }
    void TearDown() override {
        VideoCandidates::s_env = {};
        VideoCandidates::s_dicClipToAbPath.clear();
    }
    std::string put(const std::string& rel, const Mp4Bytes& bytes) {
        const std::filesystem::path p = base + "/" + rel;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                 static_cast<std::streamsize>(bytes.size()));
        return p.generic_string();
    }
    std::string bundle(const std::string& rel, const Mp4Bytes& content) {
        return put(rel, engine::container::write({{"CAB-9", content}}));
    }
    testsupport::TempDir dir;
    std::string base;
    testsupport::LogCapture log;
};

}  // namespace

TEST_F(VideoReferenceTest, MediaPathUsesItsOwnPlayableFile) {
    const Mp4Bytes mp4 = simpleMp4();
    const std::string path = put("game/Assets/Video/intro.mp4", mp4);
    Names names;
    Blocks blocks;
    ASSERT_TRUE(VideoExtract::TryExtractAllVideosByMediaPath(path, names, blocks));
    EXPECT_EQ(names, (Names{"intro"}));
    EXPECT_EQ(blocks, (Blocks{mp4}));
}

TEST_F(VideoReferenceTest, MediaPathSearchesBundlesByTheNameBeforeAt) {
    const Mp4Bytes a = simpleMp4(1000, 1000), b = simpleMp4(1000, 2000, 80);
    const std::string other = bundle("sd/assets/misc/unrelated.ab", a);
    const std::string holder = bundle("sd/assets/video/boss.ab", cat({a, b}));
    Names names;
    Blocks blocks;
    ASSERT_TRUE(VideoExtract::TryExtractAllVideosByMediaPath("Assets/Video/boss@intro.mp4", names, blocks));
    EXPECT_EQ(names, (Names{"intro_0", "intro_1"}));
    EXPECT_EQ(blocks, (Blocks{a, b}));
    EXPECT_EQ(VideoCandidates::s_dicClipToAbPath["Assets/Video/boss@intro.mp4"], holder);
    (void)other;
    EXPECT_FALSE(VideoExtract::TryExtractAllVideosByMediaPath("Assets/Video/nothing.mp4", names, blocks));
    EXPECT_EQ(log.count("Video extract from bundle failed: path=Assets/Video/nothing.mp4 name=nothing tried=1"), 1);
}

TEST_F(VideoReferenceTest, ClipFallsBackToARelatedLoadedBundle) {
    const Mp4Bytes mp4 = simpleMp4(1000, 3000);
    bundle("sd/assets/v/intro.ab", Mp4Bytes(64, 7));  // found first, holds no MP4
    const std::string pack = bundle("sd/assets/pack/intro_pack.ab", mp4);
    VideoCandidates::s_env.findLoadedBundlePathByAssetName = [](const std::string&) { return std::string(); };
    VideoCandidates::s_env.loadedBundleFullPaths = [pack] { return VideoCandidates::List{pack}; };
    const auto clip = std::make_shared<engine::VideoClip>("intro", "Assets/v/intro.mp4", 3.0, 30.0, engine::SharedBytes{});
    Names names;
    Blocks blocks;
    ASSERT_TRUE(VideoExtract::TryExtractAllVideos(clip.get(), names, blocks));
    EXPECT_EQ(blocks, (Blocks{mp4}));
    EXPECT_EQ(log.count("Video bundle fallback ready: " + pack), 1);
    EXPECT_EQ(VideoCandidates::s_dicClipToAbPath["Assets/v/intro.mp4"], pack);
    // A clip whose source file exists and plays needs no bundle.
    const std::string own = put("own/outro.mp4", mp4);
    const auto direct = std::make_shared<engine::VideoClip>("x", own, 3.0, 30.0, engine::SharedBytes{});
    ASSERT_TRUE(VideoExtract::TryExtractAllVideos(direct.get(), names, blocks));
    EXPECT_EQ(names, (Names{"outro"}));
    EXPECT_FALSE(VideoExtract::TryExtractAllVideos(nullptr, names, blocks));
}
