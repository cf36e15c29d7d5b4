// The clip cache's view of what the engine holds: its open bundles, their
// asset names and clips, as the app's environment answers them.
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Mp4Builder.h"
#include "PexaBase5/LogManager.h"
#include "PexaBase5/Video/VideoCandidates.h"
#include "PexaBase5/Video/VideoLocalFile.h"
#include "PexaBase5/Video/VideoMatch.h"
#include "PexaBase5/Video/VideoMp4.h"
#include "engine/assets/Asset.h"
#include "engine/assets/Bundle.h"
#include "engine/assets/BundlePacker.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

using namespace videotest;
namespace fs = std::filesystem;

namespace {

// The short name is what load() takes, while the source path is what the bundle's list of asset
// names shows for a clip.
engine::objects::Entry clipEntry(const std::string& name, const std::string& source, const Mp4Bytes& mp4, double s) {
    return {name, "VideoClip", mp4, source, s, 30};
}

// Runs the lookups against real bundle files opened through the engine, with the app's own list
// functions installed as hooks. Those hooks and the engine's open bundles are shared by the whole
// process, so TearDown has to put both back.
class VideoEngineListsTest : public ::testing::Test {
protected:
    void SetUp() override {
        LogManager::getInst()->SetLogEnable(true);
        root = dir.path().generic_string() + "/sd/assets";
        fs::create_directories(root);
        // The environment starts without a list of open bundles; a test that wants the cache to
        // see them sets that entry itself.
        VideoCandidates::s_env = {};
        VideoCandidates::s_env.bundleRoot = [this] { return root; };
        VideoCandidates::s_dicClipToAbPath.clear();
        VideoMatch::s_fnLoadedBundles = VideoMatch::AppLoadedBundles;
        VideoMatch::s_fnVideoClipsInMemory = VideoMatch::AppVideoClipsInMemory;
        VideoLocalFile::ResetForTests();
    }
    void TearDown() override {
        // A bundle left open would show up in the next test's lists. One that a test has already
        // unloaded is still held here and gets a second unload.
        for (auto& b : open) b->unload(false);
        VideoCandidates::s_env = {};
        VideoCandidates::s_dicClipToAbPath.clear();
        VideoMatch::s_fnLoadedBundles = nullptr;
        VideoMatch::s_fnVideoClipsInMemory = nullptr;
        VideoLocalFile::ResetForTests();
    }
    // Packs the entries into a bundle file (below the bundle root unless `at` is given) and opens it.
    std::shared_ptr<engine::Bundle> openBundle(const std::string& rel, const std::vector<engine::objects::Entry>& entries,
                                               std::string at = {}) {
        std::string error;
        const auto packed = engine::pack::packEntries(entries, {}, error);
        // An EXPECT is used because a fatal assertion cannot leave a function that returns a
        // value.
        EXPECT_TRUE(packed) << error;
        const std::string path = (at.empty() ? root : at) + "/" + rel;
        fs::create_directories(fs::path(path).parent_path());
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(packed->data()), static_cast<std::streamsize>(packed->size()));
        // The temporary stream above is closed at the end of its statement, so the file is
        // complete on disk before it is opened.
        auto b = engine::Bundle::openFile(path);
        EXPECT_TRUE(b) << path;
        // Keeps the bundle alive for the test even when the caller drops the returned pointer.
        if (b) open.push_back(b);
        return b;
    }
    testsupport::TempDir dir;
    std::string root;
    std::vector<std::shared_ptr<engine::Bundle>> open;
    testsupport::LogCapture log;
};

}  // namespace

TEST_F(VideoEngineListsTest, OpenBundlesTheirNamesAndClipsWithoutDecodingOtherAssets) {
    // The two clips differ in both length and size, so neither can pass for the other in the
    // checks below.
    const Mp4Bytes intro = simpleMp4(1000, 4000, 96), outro = simpleMp4(1000, 6000, 128);
    // A texture whose bytes do not decode: taking the lists must not try.
    const auto video = openBundle("video/cuts.ab", {{"table", "TextAsset", {'a', 'b'}, {}, 0, 0},
                                                    {"broken", "Texture", Mp4Bytes(40, 1), {}, 0, 0},
                                                    clipEntry("intro", "Assets/Video/intro.mp4", intro, 4),
                                                    clipEntry("outro", "Assets/Video/outro.mp4", outro, 6)});
    const auto other = openBundle("ui/words.ab", {{"words", "TextAsset", {'w'}, {}, 0, 0}});
    ASSERT_TRUE(video && other);

    const VideoCandidates::List names = VideoCandidates::AppEnvironment().loadedBundleNames();
    // Full paths, in the order the bundles were opened.
    EXPECT_EQ(names, (VideoCandidates::List{root + "/video/cuts.ab", root + "/ui/words.ab"}));

    const auto bundles = VideoMatch::AppLoadedBundles();
    ASSERT_EQ(bundles.size(), 2u);
    // Clips are listed by source path and other assets by name. The broken texture is listed too,
    // as its name can be read without decoding it.
    EXPECT_EQ(bundles[0].assetNames,
              (std::vector<std::string>{"table", "broken", "Assets/Video/intro.mp4", "Assets/Video/outro.mp4"}));
    EXPECT_EQ(bundles[1].assetNames, (std::vector<std::string>{"words"}));
    // Clips are loaded only when this function is called, not when the list of bundles is taken.
    const auto clips = bundles[0].loadAllVideoClips();
    ASSERT_TRUE(clips);
    ASSERT_EQ(clips->size(), 2u);
    // Compares pointers: the loader hands out the same clip object as a direct load and not a
    // second copy.
    EXPECT_EQ((*clips)[0], video->load<engine::VideoClip>("intro"));
    EXPECT_EQ((*clips)[1]->length(), 6);
    EXPECT_EQ(std::vector<uint8_t>((*clips)[1]->bytes().begin(), (*clips)[1]->bytes().end()), outro);
    const auto none = bundles[1].loadAllVideoClips();
    ASSERT_TRUE(none);
    // An open bundle without clips answers an empty list, which differs from the null answer of an
    // unloaded bundle further down.
    EXPECT_TRUE(none->empty());
    EXPECT_EQ(VideoMatch::AppVideoClipsInMemory(), *clips);
    // No load failure was logged, so the broken texture was never touched.
    EXPECT_EQ(log.count("does not load"), 0);

    // The clips of a wanted name come from the bundle listing it.
    const auto wanted = VideoMatch::LoadVideoClipsByWantedName("outro");
    ASSERT_TRUE(wanted);
    // The whole bundle's clips come back, intro included, so the caller still has to pick the one
    // it wanted.
    EXPECT_EQ(*wanted, *clips);

    // An unloaded bundle leaves every list, and a list taken before answers none.
    video->unload();
    EXPECT_EQ(VideoCandidates::AppEnvironment().loadedBundleNames(), (VideoCandidates::List{root + "/ui/words.ab"}));
    // The entry was taken while the bundle was open. Its loader notices the unload and answers
    // null instead of handing out stale clips.
    EXPECT_FALSE(bundles[0].loadAllVideoClips());
    EXPECT_TRUE(VideoMatch::AppVideoClipsInMemory().empty());
    EXPECT_FALSE(VideoMatch::LoadVideoClipsByWantedName("outro"));
}

TEST_F(VideoEngineListsTest, AClipIsCutFromABundleFoundOnlyAsAnOpenBundle) {
    const Mp4Bytes intro = simpleMp4(1000, 4000, 96), outro = simpleMp4(1000, 6000, 128);
    // Outside every folder the cache searches: only the open bundle's path leads here.
    const std::string elsewhere = dir.path().generic_string() + "/elsewhere";
    const auto pack = openBundle("intro_pack.ab", {clipEntry("intro", "Assets/Video/intro.mp4", intro, 4),
                                                   clipEntry("outro", "Assets/Video/outro.mp4", outro, 6)},
                                 elsewhere);
    ASSERT_TRUE(pack);
    const auto clip = pack->load<engine::VideoClip>("intro");
    ASSERT_TRUE(clip);

    // Without the list of open bundles the cache has no path to this file and answers an empty
    // string.
    EXPECT_EQ(VideoLocalFile::GetLocalFilePath(clip.get()), "");
    // Starts the second lookup from a fresh state, so that the empty answer above cannot decide
    // it.
    VideoLocalFile::ResetForTests();
    VideoCandidates::s_env.loadedBundleNames = VideoCandidates::AppEnvironment().loadedBundleNames;
    const std::string path = VideoLocalFile::GetLocalFilePath(clip.get());
    ASSERT_FALSE(path.empty());
    // The file name joins the clip's name, the size of the bundle file and 4000, the clip's 4 s in
    // milliseconds, so a bundle of another size leads to another file.
    EXPECT_EQ(fs::path(path).filename().string(),
              "intro_" + std::to_string(fs::file_size(elsewhere + "/intro_pack.ab")) + "_4000_7.mp4");
    std::ifstream in(path, std::ios::binary);
    // The bundle holds two clips, and the file is exactly the bytes of the one asked for.
    EXPECT_EQ(Mp4Bytes((std::istreambuf_iterator<char>(in)), {}), intro);
    // The bundle that supplied the clip is remembered under the clip's source path.
    EXPECT_EQ(VideoCandidates::s_dicClipToAbPath["Assets/Video/intro.mp4"], elsewhere + "/intro_pack.ab");
}
