/*
 * These tests check how a clip's name or media path is turned into an ordered list of possible
 * bundle files, and how one that exists is then chosen. Scoring and path conversion are tested as
 * pure functions. The fixture tests lay out small files under a bundle root, a data folder and a
 * streaming folder, then compare the candidate list or the path found. Order matters throughout,
 * since earlier candidates are preferred. Found paths are remembered in a static map, which the
 * fixture clears around each test.
 */
#include "PexaBase5/Video/VideoCandidates.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "PexaBase5/LogManager.h"
#include "engine/assets/Asset.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

using List = VideoCandidates::List;

namespace {

// Redirects the static environment to three roots in a temporary tree. The hooks for loaded
// bundles stay unset here, so a test that needs them installs its own.
class VideoCandidatesTest : public ::testing::Test {
protected:
    void SetUp() override {
        LogManager::getInst()->SetLogEnable(true);
        base = dir.path().generic_string();
        std::filesystem::create_directories(base + "/sd/assets");
        std::filesystem::create_directories(base + "/data");
        std::filesystem::create_directories(base + "/streaming");
        VideoCandidates::s_env = {};
        VideoCandidates::s_env.bundleRoot = [this] { return base + "/sd/assets"; };
        VideoCandidates::s_env.persistentDataPath = [this] { return base + "/data"; };
        VideoCandidates::s_env.sdRoot = [this] { return base + "/sd"; };
        VideoCandidates::s_env.streamingPath = [this] { return base + "/streaming"; };
        VideoCandidates::s_dicClipToAbPath.clear();
    }
    void TearDown() override {
        // The hooks capture this and must not outlive the fixture.
        VideoCandidates::s_env = {};
        VideoCandidates::s_dicClipToAbPath.clear();
    }
    // Creates a one-byte file below base, with its folders, and returns the path with forward
    // slashes so that it compares equal to the candidate strings.
    std::string touch(const std::string& rel) {
        const std::filesystem::path p = base + "/" + rel;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p) << "x";
        return p.generic_string();
    }
    // Installs a lookup that finds no bundle for any asset name, so it adds nothing and the
    // candidates come from the path rules alone.
    void withLoader() {
        VideoCandidates::s_env.findLoadedBundlePathByAssetName = [](const std::string&) { return std::string(); };
    }
    testsupport::TempDir dir;
    std::string base;
    testsupport::LogCapture log;
};

}  // namespace

TEST(VideoCandidatesScore, ScoresAndStableSort) {
    struct Case {
        std::string wanted;
        List in, out;
    };
    // The expected orders cover an exact name ahead of a partial one, the ranking of the notice
    // variants, a match on the part before the underscore, and an empty name that leaves the input
    // order alone.
    const std::vector<Case> cases = {
        {"intro", {"a/intro.ab", "b/notice_l.ab", "c/intro_all.ab"}, {"a/intro.ab", "c/intro_all.ab", "b/notice_l.ab"}},
        {"notice_intro", {"y/notice_all.ab", "x/notice_l.ab", "z/notice.ab"}, {"z/notice.ab", "x/notice_l.ab", "y/notice_all.ab"}},
        {"boss_intro", {"q/other.ab", "p/boss.ab"}, {"p/boss.ab", "q/other.ab"}},
        {"", {"b.ab", "a.ab"}, {"b.ab", "a.ab"}},
    };
    for (const Case& k : cases) {
        // Sorting happens in place, so each case works on a copy.
        List list = k.in;
        VideoCandidates::SortBundleCandidatesByName(k.wanted, list);
        EXPECT_EQ(list, k.out) << k.wanted;
    }
    // These scores explain the second case above: 3 for notice.ab, 2 for notice_l.ab and 1 for
    // notice_all.ab, sorted from high to low.
    EXPECT_EQ(VideoCandidates::GetBundlePathScore("x/notice_l.ab", "notice_intro"), 2);
    EXPECT_EQ(VideoCandidates::GetBundlePathScore("y/notice_all.ab", "notice_intro"), 1);
    EXPECT_EQ(VideoCandidates::GetBundlePathScore("z/notice.ab", "notice_intro"), 3);
    EXPECT_EQ(VideoCandidates::GetBundlePathScore("", "intro"), 0);
}

TEST(VideoCandidatesPaths, AssetPathsAndModules) {
    // Everything through the Resources folder is dropped along with the extension, and backslashes
    // become forward slashes.
    EXPECT_EQ(VideoCandidates::ConvertOriginalPathToAssetPath("Assets\\Resources\\Video\\intro.mp4"), "Video/intro");
    // The prefix matches in lower case too, and the dot in a folder name is not taken for an
    // extension.
    EXPECT_EQ(VideoCandidates::ConvertOriginalPathToAssetPath("assets/resources/x.y/z"), "x.y/z");
    // Game_Resource is not a Resources folder, so just the leading Assets/ goes.
    EXPECT_EQ(VideoCandidates::ConvertOriginalPathToAssetPath("Assets/Game_Resource/fish/a.mp4"), "Game_Resource/fish/a");
    // A dot at the start of the file name does not begin an extension; cutting there would leave
    // nothing.
    EXPECT_EQ(VideoCandidates::ConvertOriginalPathToAssetPath("Resources/.hidden"), ".hidden");
    EXPECT_EQ(VideoCandidates::GetModuleNameFromAssetPath("Game_Resource/fish/fish_video/intro"), "fish");
    EXPECT_EQ(VideoCandidates::GetModuleNameFromAssetPath("/intro"), "");
    EXPECT_TRUE(VideoCandidates::IsRelatedBundlePathByName("Intro", "v/boss_INTRO.ab"));
    // Neither name contains the other; sharing the notice prefix is enough.
    EXPECT_TRUE(VideoCandidates::IsRelatedBundlePathByName("notice_a", "v/notice_b.ab"));
    // An empty name would be contained in any path, so it has to be refused explicitly.
    EXPECT_FALSE(VideoCandidates::IsRelatedBundlePathByName("", "v/x.ab"));
}

TEST_F(VideoCandidatesTest, MappedAliasAndDuplicatePaths) {
    withLoader();
    List list;
    VideoCandidates::AddBundleCandidatesFromAssetPath("Game_Resource/fish/fish_video/intro", list);
    const std::string root = base + "/sd/assets/";
    // One asset path gives four candidates: lower case, as written, without Game_Resource, and
    // with the fish_video folder shortened to video.
    EXPECT_EQ(list, (List{root + "game_resource/fish/fish_video/intro.ab", root + "Game_Resource/fish/fish_video/intro.ab",
                          root + "fish/fish_video/intro.ab", root + "fish/video/intro.ab"}));
    // The same path through a second hint stays in its first place.
    VideoCandidates::AddFullBundlePath("fish/fish_video/intro.ab", list);
    VideoCandidates::AddFullBundlePath(root + "fish/video/intro.ab", list);
    // A relative path and a full path to listed files add nothing, because duplicates are found
    // after the path has been completed with the root.
    EXPECT_EQ(list.size(), 4u);
    // "@" paths map to the bundle before it.
    List at;
    VideoCandidates::AddMappedBundlePath("video/boss@intro", at);
    EXPECT_EQ(at.front(), root + "video/boss.ab");
}

TEST_F(VideoCandidatesTest, RelativePathGivesTheStreamingCopyWhenItExists) {
    List list;
    // The bundle-root path is listed although no such file exists, while a streaming copy is added
    // only once it is on disk.
    VideoCandidates::AddFullBundlePath("video\\intro.ab", list);
    EXPECT_EQ(list, (List{base + "/sd/assets/video/intro.ab"}));
    const std::string copy = touch("streaming/video/intro.ab");
    list.clear();
    VideoCandidates::AddFullBundlePath("video/intro.ab", list);
    EXPECT_EQ(list, (List{base + "/sd/assets/video/intro.ab", copy}));
    // A full path under the bundle root finds the same copy.
    list.clear();
    // The doubled slash must be collapsed before the root is cut off, or the remainder would not
    // lead to the streaming copy.
    VideoCandidates::AddStreamingBundlePath(base + "/sd/assets//video/intro.ab", list);
    EXPECT_EQ(list, (List{copy}));
}

TEST_F(VideoCandidatesTest, MediaPathIsFoundRememberedAndSearchedAgainWhenGone) {
    const std::string file = touch("sd/assets/video/intro.ab");
    std::string found;
    ASSERT_TRUE(VideoCandidates::TryGetAssetBundleFilePathByMediaPath("Assets/Video/intro.mp4", found, true));
    EXPECT_EQ(found, file);
    // The map is keyed by the media path exactly as it was passed in.
    EXPECT_EQ(VideoCandidates::s_dicClipToAbPath["Assets/Video/intro.mp4"], file);
    // The remembered entry now points to a missing file. The next lookup must notice this and
    // search again instead of returning it.
    std::filesystem::remove(file);
    // Found by the name search in the roots instead, in a module folder.
    const std::string other = touch("data/assets/pack/big_intro_v2.ab");
    ASSERT_TRUE(VideoCandidates::TryGetAssetBundleFilePathByMediaPath("Assets/Video/intro.mp4", found, true));
    EXPECT_EQ(found, other);
    std::filesystem::remove(other);
    EXPECT_FALSE(VideoCandidates::TryGetAssetBundleFilePathByMediaPath("Assets/Video/intro.mp4", found, true));
    // Exactly one such message shows that the two successful lookups did not log a failure.
    EXPECT_EQ(log.count("Video bundle path not found: path=Assets/Video/intro.mp4 root=" + base + "/sd/assets tried="), 1);
    EXPECT_FALSE(VideoCandidates::TryGetAssetBundleFilePathByMediaPath("", found, true));
}

// The same file is on disk for both lookups, so only the key decides: notice_2 reaches
// pack_notice_l.ab and intro does not.
TEST_F(VideoCandidatesTest, NoticeFoldersAreSearchedOnlyForNoticeKeys) {
    const std::string notice = touch("sd/assets/lobby/pack_notice_l.ab");
    List list;
    VideoCandidates::CollectBundlePathCandidatesByMediaPath("Assets/lobby/notice_2.mp4", list);
    EXPECT_NE(std::find(list.begin(), list.end(), notice), list.end());
    list.clear();
    VideoCandidates::CollectBundlePathCandidatesByMediaPath("Assets/lobby/intro.mp4", list);
    EXPECT_EQ(std::find(list.begin(), list.end(), notice), list.end());
}

TEST_F(VideoCandidatesTest, LoadedBundlesContribute) {
    // The lookup answers only to the file name with its extension, so holder.ab appears only if
    // the asset is asked for in that form.
    VideoCandidates::s_env.findLoadedBundlePathByAssetName = [this](const std::string& name) {
        return name == "intro.mp4" ? base + "/sd/assets/v/holder.ab" : std::string();
    };
    VideoCandidates::s_env.loadedBundleFullPaths = [this] { return List{base + "/sd/assets/v/intro_pack.ab", "/x/other.ab"}; };
    VideoCandidates::s_env.loadedBundleNames = [] { return List{"v/intro_named", "v/unrelated"}; };
    const std::string named = touch("data/intro_named.ab");
    List list;
    VideoCandidates::CollectBundlePathCandidatesByMediaPath("Assets/v/intro.mp4", list);
    const std::string root = base + "/sd/assets/";
    // The order is the path rule, the bundle holding the asset, related loaded paths, then related
    // loaded names. Unrelated entries are filtered out. Just the last path was created on disk, so
    // a listed candidate need not exist.
    EXPECT_EQ(list, (List{root + "v/intro.ab", root + "v/holder.ab", root + "v/intro_pack.ab", root + "v/intro_named",
                          root + "intro_named.ab", named}));
}

TEST_F(VideoCandidatesTest, ClipFindsItsBundleByNameInRootOrder) {
    // No folder on disk matches this path, so the bundle has to be found by the clip's name.
    auto clip = std::make_shared<engine::VideoClip>("boss", "Assets/x/unlisted/boss.mp4", 3.0, 30.0, engine::SharedBytes{});
    // The file in the data folder is created first, so the result below cannot come from creation
    // order; the bundle root wins even with its file two folders deep.
    const std::string second = touch("data/boss.ab");
    const std::string first = touch("sd/assets/deep/er/boss.ab");
    std::string found;
    ASSERT_TRUE(VideoCandidates::TryGetAssetBundleFilePath(clip.get(), found, true));
    EXPECT_EQ(found, first);
    // The result is remembered under the clip's original path, not under its name.
    EXPECT_EQ(VideoCandidates::s_dicClipToAbPath["Assets/x/unlisted/boss.mp4"], first);
    (void)second;
}
