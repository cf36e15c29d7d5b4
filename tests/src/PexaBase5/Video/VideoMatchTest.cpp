/*
 * Checks how MP4 blocks cut out of a bundle are paired with clip names. Names and blocks are
 * parallel lists: the find functions return an index into them, or -1 when nothing fits or several
 * entries fit equally, and relabelling corrects the names in place. Evidence is tried in order,
 * names before durations, and an ambiguous match is dropped, not guessed. Clips already loaded
 * come in through two static hooks, which the fixture clears around each test.
 */
#include "PexaBase5/Video/VideoMatch.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Mp4Builder.h"
#include "PexaBase5/LogManager.h"
#include "PexaBase5/Video/VideoKeys.h"
#include "engine/assets/Asset.h"
#include "support/LogCapture.h"

using namespace videotest;
using Names = VideoMatch::Names;
using Blocks = VideoMatch::Blocks;

namespace {

// Adding 0.5 rounds to the nearest millisecond, so a product just under a whole number is not cut
// to the one below.
Mp4Bytes clipOf(double seconds) { return simpleMp4(1000, static_cast<uint64_t>(seconds * 1000 + 0.5)); }

// The clip carries no media bytes; the tests vary the name, source path and length.
VideoMatch::Clip clip(const std::string& name, const std::string& source, double length) {
    return std::make_shared<engine::VideoClip>(name, source, length, 30.0, engine::SharedBytes{});
}

class VideoMatchTest : public ::testing::Test {
protected:
    void SetUp() override {
        LogManager::getInst()->SetLogEnable(true);
        VideoMatch::s_fnLoadedBundles = nullptr;
        VideoMatch::s_fnVideoClipsInMemory = nullptr;
    }
    // The hooks are static, so they are cleared again for whatever test runs next.
    void TearDown() override { SetUp(); }
    testsupport::LogCapture log;
};

}  // namespace

TEST(VideoKeysTest, NamesComparedByTheirKeys) {
    // Folder, extension and everything up to the last @ are dropped. If that would leave nothing,
    // as for ".mp4", "dir/" or "a@", the text stays as it is, whereas GetMediaFileKey falls back
    // to "clip".
    EXPECT_EQ(VideoKeys::NormalizeVideoKey("Assets\\Video\\boss@intro.mp4"), "intro");
    EXPECT_EQ(VideoKeys::NormalizeVideoKey(".mp4"), ".mp4");
    EXPECT_EQ(VideoKeys::NormalizeVideoKey("dir/"), "dir/");
    EXPECT_EQ(VideoKeys::GetNameAfterAt("a@"), "a@");
    EXPECT_EQ(VideoKeys::GetNameBeforeAt("@intro"), "");
    EXPECT_EQ(VideoKeys::GetNameBeforeAt("x@boss@intro"), "x@boss");
    EXPECT_EQ(VideoKeys::GetMediaFileKey("video/boss@intro.mp4"), "intro");
    EXPECT_EQ(VideoKeys::GetMediaFileKey("video/.mp4"), "clip");
    EXPECT_TRUE(VideoKeys::IsSameVideoName("prefix@INTRO.mp4", "intro"));
    EXPECT_FALSE(VideoKeys::IsSameVideoName("intro_x", "intro"));
    // Two empty names do not count as the same, so unnamed entries cannot match each other.
    EXPECT_FALSE(VideoKeys::IsSameVideoName("", ""));
}

TEST_F(VideoMatchTest, MediaPathFindsExactThenPartialNames) {
    const Blocks two = {clipOf(1), clipOf(2)};
    struct Case {
        Names names;
        Blocks blocks;
        int index;
    };
    // An exact key wins wherever it stands in the list. A partial match such as boss_intro counts
    // if it is the single one; with intro_2 beside it the result is -1. One lone block is taken in
    // spite of two partial names.
    const std::vector<Case> cases = {
        {{"intro", "boss_intro"}, two, 0},
        {{"boss_intro", "intro"}, two, 1},
        {{"boss_intro", "x"}, two, 0},
        {{"boss_intro", "intro_2"}, two, -1},
        {{"boss_intro", "intro_2"}, {clipOf(1)}, 0},
        {{"x@intro.mp4", "y"}, two, 0},
        {{}, two, -1},
        {{"a", "b"}, {}, -1},
    };
    for (const Case& k : cases)
        EXPECT_EQ(VideoMatch::FindExtractedVideoIndexByName("video/intro.mp4", k.names, k.blocks), k.index)
            << ::testing::PrintToString(k.names) << " " << k.blocks.size();
}

TEST_F(VideoMatchTest, ClipFindsByNameThenByDuration) {
    const auto c = clip("intro", "", 10.0);
    struct Case {
        std::vector<double> durations;
        int index;
    };
    // Against 10 s, both 10.2 and 9.9 are close enough, so the answer is -1 although 9.9 is
    // nearer. 11 is already too far.
    for (Case k : {Case{{10.2, 9.9}, -1}, Case{{10.2, 12}, 0}, Case{{12, 10.2}, 1}, Case{{11, 12}, -1}}) {
        Blocks blocks;
        for (double d : k.durations) blocks.push_back(clipOf(d));
        EXPECT_EQ(VideoMatch::FindExtractedVideoIndex(c.get(), {"a", "b"}, blocks), k.index) << k.durations[0];
    }
    EXPECT_EQ(VideoMatch::FindExtractedVideoIndex(c.get(), {"x", "intro"}, {clipOf(1), clipOf(2)}), 1);
    // With a single block there is nothing to choose, so it is taken although 3 s is far from 10
    // s.
    EXPECT_EQ(VideoMatch::FindExtractedVideoIndex(c.get(), {"x"}, {clipOf(3)}), 0);
}

TEST_F(VideoMatchTest, RelabelsByDurationsThenTheLastPairLeft) {
    VideoMatch::s_fnLoadedBundles = [] {
        VideoMatch::LoadedBundle b;
        b.assetNames = {"assets/video/boss/intro.mp4", "assets/video/boss/outro.mp4"};
        b.loadAllVideoClips = [] {
            return std::optional<VideoMatch::Clips>(
                VideoMatch::Clips{clip("intro", "Assets/Video/Boss/intro.mp4", 5.0), clip("outro", "", 7.0)});
        };
        return std::vector<VideoMatch::LoadedBundle>{b};
    };
    Names names = {"x"};
    // 5.1 s fits intro alone. 20 s fits nothing, but one name and one block are then left and are
    // paired as outro. The list also grows from one name to two.
    VideoMatch::RelabelExtractedVideos("intro", {}, names, {clipOf(5.1), clipOf(20)});
    EXPECT_EQ(names, (Names{"intro", "outro"}));
    EXPECT_EQ(log.count("Video extract clips: intro=5,outro=7"), 1);
}

TEST_F(VideoMatchTest, SeveralClipsWithinToleranceRenameNothing) {
    VideoMatch::s_fnVideoClipsInMemory = [] {
        return VideoMatch::Clips{clip("a", "Assets/V/a.mp4", 5.0), clip("b", "Assets/V/b.mp4", 5.1),
                                 clip("c", "Other/c.mp4", 5.05)};
    };
    Names names = {"n1", "n2"};
    // 5.05 s lies within reach of both 5.0 and 5.1, and 9 s fits neither. With no first pair made,
    // two blocks remain open and the last-pair rule cannot apply.
    VideoMatch::RelabelExtractedVideos("a", {}, names, {clipOf(5.05), clipOf(9)});
    EXPECT_EQ(names, (Names{"n1", "n2"}));  // two clips of the same folder fit the first block; c is elsewhere
    // The wanted name is matched without regard to case and brings in the clips from the same
    // folder, so b is included and c is not.
    const auto clips = VideoMatch::CollectLoadedVideoClipsByWantedName("A");
    ASSERT_TRUE(clips);
    ASSERT_EQ(clips->size(), 2u);
    EXPECT_EQ((*clips)[1]->name(), "b");
    EXPECT_FALSE(VideoMatch::CollectLoadedVideoClipsByWantedName("zzz"));
}

TEST_F(VideoMatchTest, UniqueSerializedNamesFillUnnamedBlocks) {
    struct Case {
        Names cab, names, expected;
    };
    // A serialized name is usable if it occurs once, ignoring case, and is not already taken. The
    // usable names must equal the empty slots in number: in the first case a is a duplicate, so b
    // fills the one gap, but in the second b alone cannot fill two.
    const std::vector<Case> cases = {
        {{"a", "b", "a"}, {"", "x"}, {"b", "x"}},
        {{"a", "b", "a"}, {"", ""}, {"", ""}},
        {{"a", "b"}, {"", ""}, {"a", "b"}},
        {{"a", "b"}, {"a", ""}, {"a", "b"}},
        {{"A", "a"}, {""}, {""}},
        {{}, {""}, {""}},
    };
    for (const Case& k : cases) {
        Names names = k.names;
        Blocks blocks(names.size(), clipOf(1));
        VideoMatch::RelabelExtractedVideos("w", k.cab, names, blocks);
        EXPECT_EQ(names, k.expected) << ::testing::PrintToString(k.cab) << ::testing::PrintToString(k.names);
    }
    // An empty name list is first extended to the number of blocks, which opens the slot that q
    // fills.
    Names padded;
    VideoMatch::RelabelExtractedVideos("w", {"q"}, padded, {clipOf(1)});
    EXPECT_EQ(padded, (Names{"q"}));
}

TEST(VideoMatchText, SecondsAndAssetNames) {
    EXPECT_EQ(VideoMatch::FormatSeconds(12.5), "12.5");
    // At most three decimals are kept, rounded, and trailing zeros are removed, so 0.0004 becomes
    // 0.
    EXPECT_EQ(VideoMatch::FormatSeconds(3.14159), "3.142");
    EXPECT_EQ(VideoMatch::FormatSeconds(7.0), "7");
    EXPECT_EQ(VideoMatch::FormatSeconds(0.0004), "0");
    EXPECT_TRUE(VideoMatch::IsVideoAssetName("a/B.MOV"));
    EXPECT_TRUE(VideoMatch::IsVideoAssetName("b.m4v"));
    EXPECT_FALSE(VideoMatch::IsVideoAssetName("b.mp3"));
}
