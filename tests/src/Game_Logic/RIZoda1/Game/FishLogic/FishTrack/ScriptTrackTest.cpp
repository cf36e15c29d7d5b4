// The second game's fish scripts and tracks: the script player, the script
// and track tables, the track asset and its stored form, the track record,
// and unpacking line-ups twice.
#include <gtest/gtest.h>

#include "Game_Logic/RIZoda1/Game/FishLogic/FishScript/RiZoda1_FishScript.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/FishScript/RiZoda1_FishScriptUtil.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/FishTrack/RiZoda1_FishTrack.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/FishTrack/RiZoda1_FishTrackData.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/FishTrack/RiZoda1_FishTrackUtil.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/SpawnData/RiZoda1_FishLineUpData.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/SpawnData/RiZoda1_FishScriptData.h"
#include "Game_Logic/RIZoda1/Global/RiZoda1_AssetLoader.h"
#include "PexaBase5/LogManager.h"
#include "engine/assets/AssetKinds.h"
#include "support/LogCapture.h"

namespace {

// Each frame sits at (1.5, -2.5, 3). The fractions are there for the check-line test, where
// truncation toward zero gives 1 - 2 + 3 = 2 for the position part of a frame's sum.
RiZoda1_ScriptFrameDef frame(uint16_t act, uint16_t track, uint16_t type, bool big = false) {
    RiZoda1_ScriptFrameDef f;
    f.iActFrameIndex = act;
    f.iTrackID = track;
    f.iFishType = type;
    f.bBigFish = big;
    f.iX = 1.5f;
    f.iY = -2.5f;
    f.iZ = 3;
    return f;
}

// Every component is derived from the index, so a point read back tells where it came from: point
// 2 is (2, 2 * 2, 1) with show 2 and speed 102. A lost or shifted point therefore fails a
// comparison.
RiZoda1_VectorTrackInfo track(int32_t points, int32_t degree, float angle = 0) {
    RiZoda1_VectorTrackInfo t;
    t.iTrackDegree = degree;
    for (int32_t i = 0; i < points; ++i)
        t.vTrackPoint.push_back({static_cast<float>(i), static_cast<float>(2 * i), 1.0f, angle,
                                 static_cast<uint8_t>(i % 16), static_cast<uint16_t>(100 + i)});
    return t;
}

class RiZoda1ScriptTrack : public ::testing::Test {
protected:
    // Tests below expect exact counts of log lines, so the logger's rates are put back to their
    // start before each one.
    RiZoda1ScriptTrack() { LogManager::getInst()->resetRates(); }
    // The script table, the track table, their load flags and the loader hook are static. Left
    // filled, they would give the next test scripts and tracks it never added, or an asset from
    // this test's stub.
    ~RiZoda1ScriptTrack() override {
        RiZoda1_FishScriptUtil::ClearAllScriptData();
        RiZoda1_FishScriptUtil::g_bLoadScriptOk = false;
        RiZoda1_FishTrackUtil::ClearAllTrackData();
        RiZoda1_FishTrackUtil::g_bLoadTrackOk = false;
        RiZoda1_AssetLoader::loadSync = nullptr;
    }
    // As a member it exists before the constructor's body runs and outlives the destructor's body,
    // so lines logged by the clean-up are captured as well.
    testsupport::LogCapture log;
};

// The player steps its index before it reads. Reset to 0, the first call reads index 1 and yields
// types 2 and 3. Index 2 has no frames and returns false, index 3 yields type 4, and index 4 lies
// past the end.
TEST_F(RiZoda1ScriptTrack, TheScriptPlayerHandsOutEachFrameFromTheOneAfterItsStart) {
    RiZoda1_FishScriptUtil::m_mapVcScriptFrame.add(
        1, {frame(0, 5, 1), frame(1, 5, 2), frame(1, 6, 3), frame(3, 5, 4)});
    RiZoda1_FishScript player;
    ASSERT_TRUE(player.Reset(1, 0));
    // The same list goes into every call. The second call must give an empty result after the
    // first gave two frames, so GetNextFrame has to clear the list itself, even when it returns
    // false.
    std::vector<const RiZoda1_ScriptFrameDef*> out;
    // call, yields, types
    const std::vector<std::pair<bool, std::vector<int>>> calls = {{true, {2, 3}}, {false, {}}, {true, {4}}, {false, {}}};
    for (const auto& [yields, types] : calls) {
        EXPECT_EQ(player.GetNextFrame(out), yields);
        std::vector<int> got;
        for (const auto* f : out) got.push_back(f->iFishType);
        EXPECT_EQ(got, types);
    }
    EXPECT_EQ(player.GetNowFrameIndex(), 4);  // the frame at index 0 was never handed out
    // A failed Reset must also drop the script that was playing. Had script 1 been kept, the
    // GetNextFrame below would have moved the index on from 0.
    EXPECT_FALSE(player.Reset(2, 0));
    EXPECT_EQ(log.count("FishScript set not have this scriptID[2]"), 1);
    EXPECT_FALSE(player.GetNextFrame(out));
    EXPECT_EQ(player.GetNowFrameIndex(), 0);  // no script: no advance
}

TEST_F(RiZoda1ScriptTrack, LastFrameCountsOnlyKnownTracksAndIfScriptOverReadsAsTheGameHasIt) {
    // Frame 9 names track 77, which is not in the track table, so it is left out of the search for
    // the last frame. The answer is 2, from the frame on track 5, and not 9.
    RiZoda1_FishScriptUtil::m_mapVcScriptFrame.add(1, {frame(2, 5, 1), frame(9, 77, 1)});
    RiZoda1_FishTrackUtil::AddTmpTrack(5, track(2, 3));
    RiZoda1_FishScript player;
    player.Reset(1, 0);
    EXPECT_EQ(player.GetLastFrame(), 2);
    EXPECT_TRUE(player.IfScriptOver());  // true while frame 2 is still ahead
    // The comparison includes the last frame itself: with a last frame of 2, starts at 0 and 2
    // both answer true, and a start at 3 answers false.
    player.Reset(1, 2);
    EXPECT_TRUE(player.IfScriptOver());
    player.Reset(1, 3);
    EXPECT_FALSE(player.IfScriptOver());
}

// The kinds are 2 for a script with both big and small fish, 1 for big fish alone and 0 for small
// fish alone. An empty script (4) and an unknown one (5) also give 0, so 0 does not prove that a
// script exists.
TEST_F(RiZoda1ScriptTrack, ScriptKindsByBigAndSmallFishAndTheCheckLine) {
    auto& t = RiZoda1_FishScriptUtil::m_mapVcScriptFrame;
    t.add(1, {frame(1, 1, 1, true), frame(1, 1, 2)});
    t.add(2, {frame(1, 1, 1, true)});
    t.add(3, {frame(1, 1, 1)});
    // An entry without frames still counts as a script: WhetherHaveScript(4) is true and the check
    // line reports size 4, though nothing from it enters the sum.
    t.add(4, {});
    // script, kind
    for (const auto& [id, kind] : std::vector<std::pair<int32_t, int>>{{1, 2}, {2, 1}, {3, 0}, {4, 0}, {5, 0}})
        EXPECT_EQ(RiZoda1_FishScriptUtil::GetScriptIdContainsFishType(id), kind) << id;
    EXPECT_TRUE(RiZoda1_FishScriptUtil::WhetherHaveScript(4));
    EXPECT_TRUE(RiZoda1_FishScriptUtil::IsAlreadyLoaded());
    // The sum is 5 + 6 + 5 + 5 = 21 over the four frames. Rounding y down to -3 instead of
    // truncating it to -2 would take one off each frame and give 17.
    RiZoda1_FishScriptUtil::DataCheck();
    // per frame: trunc(1.5) + act 1 + type + track 1 + trunc(-2.5) + 3 = type + 4
    EXPECT_EQ(log.count("Data check4 size:4 sum:" + std::to_string((1 + 4) + (2 + 4) + (1 + 4) + (1 + 4))), 1);
}

// The points of all tracks lie end to end in the coordinate lists, and the size list alone tells
// where one track stops: sizes 3, 0, 2 cut the x values into 0 1 2, nothing, and 0 1. Ids keep the
// order in which they were added, and 0 and 65535 are the ends of the 16-bit range.
TEST_F(RiZoda1ScriptTrack, TheTrackAssetPacksToParallelListsAndBack) {
    RiZoda1_TrackTable table;
    table.add(7, track(3, 3, 45));
    table.add(0, track(0, 1));
    table.add(65535, track(2, 65535));
    RiZoda1_FishTrackData data;
    ASSERT_TRUE(data.Compression(table));
    EXPECT_EQ(data.m_lisTrackIds, (std::vector<uint16_t>{7, 0, 65535}));
    EXPECT_EQ(data.m_lisTrackSizes, (std::vector<uint16_t>{3, 0, 2}));
    EXPECT_EQ(data.m_lisTrackDegree, (std::vector<uint16_t>{3, 1, 65535}));
    EXPECT_EQ(data.m_lisX, (std::vector<float>{0, 1, 2, 0, 1}));
    EXPECT_EQ(data.m_lisShow, (std::vector<uint8_t>{0, 1, 2, 0, 1}));
    EXPECT_EQ(data.m_lisAniSpeed, (std::vector<uint16_t>{100, 101, 102, 100, 101}));
    EXPECT_TRUE(data.m_lisX2.empty());

    // Through the stored form: the heading is not carried.
    std::string error;
    auto back = RiZoda1_FishTrackData::FromBytes("track", data.ToBytes(), error);
    ASSERT_TRUE(back) << error;
    RiZoda1_TrackTable out;
    ASSERT_TRUE(back->Decompression(out));
    ASSERT_EQ(out.size(), 3u);
    // Track 7 went in with a heading of 45 and is expected back with 0. All its other values must
    // survive unchanged.
    auto expected = track(3, 3, 0);
    EXPECT_EQ(*out.find(7), expected);
    EXPECT_EQ(out.find(0)->Count(), 0);
    EXPECT_EQ(*out.find(65535), track(2, 65535));  // the empty track shifted nothing
}

// Ids and degrees are stored in 16 bits, so 70000 and 65536 are refused, while 65535 passes in the
// test above. Packing stops at the first offending track and does not roll the lists back, so
// after a false return they hold a partial result.
TEST_F(RiZoda1ScriptTrack, TrackLimitsFailThePacking) {
    RiZoda1_TrackTable big;
    big.add(1, track(1, 3));
    big.add(70000, track(1, 3));
    RiZoda1_FishTrackData data;
    EXPECT_FALSE(data.Compression(big));
    EXPECT_EQ(log.count("1Number Too Big key:70000 count:1"), 1);
    EXPECT_EQ(data.m_lisTrackIds, (std::vector<uint16_t>{1}));  // written before the failure
    RiZoda1_TrackTable deep;
    deep.add(2, track(1, 65536));
    EXPECT_FALSE(data.Compression(deep));
    EXPECT_EQ(log.count("track degree error! 65536"), 1);
}

// Each list is a four-byte count followed by four-byte elements, low byte first, even where the
// value in memory is a byte or a short. So 0x2C, 1 is 44 + 256 = 300, and an empty list is four
// zero bytes.
TEST_F(RiZoda1ScriptTrack, StoredTrackBytesWrittenByHand) {
    // One track: id 9, 1 point, degree 3; x 1.0, y -1.0, z 0; show 5, speed 300.
    const std::vector<uint8_t> bytes = {
        'R', 'Z', 'S', 'D', 1, 11, 0, 0,  //
        1, 0, 0, 0, 9, 0, 0, 0,           // ids
        1, 0, 0, 0, 1, 0, 0, 0,           // sizes
        1, 0, 0, 0, 3, 0, 0, 0,           // degrees
        1, 0, 0, 0, 0, 0, 0x80, 0x3F,     // x
        1, 0, 0, 0, 0, 0, 0x80, 0xBF,     // y
        1, 0, 0, 0, 0, 0, 0, 0,           // z
        0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  // x2, y2, z2
        1, 0, 0, 0, 5, 0, 0, 0,           // show
        1, 0, 0, 0, 0x2C, 1, 0, 0,        // animation speed
    };
    std::string error;
    auto data = RiZoda1_FishTrackData::FromBytes("track", bytes, error);
    ASSERT_TRUE(data) << error;
    RiZoda1_TrackTable t;
    data->Decompression(t);
    const auto* tr = t.find(9);
    ASSERT_TRUE(tr);
    EXPECT_EQ(tr->iTrackDegree, 3);
    EXPECT_EQ(tr->vTrackPoint[0], (RiZoda1_TrackPointDef{1.0f, -1.0f, 0.0f, 0.0f, 5, 300}));
    // Writing the parsed asset must reproduce the input byte for byte, which pins the writer to
    // the same hand-made layout as the reader.
    EXPECT_EQ(data->ToBytes(), bytes);
    // A show value that does not fit a byte is refused.
    auto bad = bytes;
    // The last eight bytes are the speed list and the eight before them the show list, whose value
    // starts 12 bytes from the end. Its second byte is thus 11 from the end, and setting it to 1
    // turns 5 into 5 + 256 = 0x105.
    bad[bad.size() - 11] = 1;  // show 0x105
    EXPECT_FALSE(RiZoda1_FishTrackData::FromBytes("track", bad, error));
}

TEST_F(RiZoda1ScriptTrack, ADuplicateTrackIsSkippedAndShortListsDropTheAsset) {
    RiZoda1_TrackTable table;
    table.add(3, track(2, 3));
    RiZoda1_FishTrackData data;
    data.Compression(table);
    RiZoda1_TrackTable out;
    // The table already holds a track 3 with five points, the asset one with two. The entry
    // already present wins, the clash is logged, and unpacking still returns true.
    out.add(3, track(5, 1));
    EXPECT_TRUE(data.Decompression(out));
    EXPECT_EQ(out.find(3)->Count(), 5);
    EXPECT_EQ(log.count("RiZoda1_FishTrackData Decompression has key 3"), 1);
    // The size list still promises two points while one x value is left. The call must fail
    // without leaving a half-filled track in the table.
    data.m_lisX.pop_back();
    RiZoda1_TrackTable none;
    EXPECT_FALSE(data.Decompression(none));
    EXPECT_TRUE(none.empty());
}

TEST_F(RiZoda1ScriptTrack, TheTrackTableLookupsAndItsLoad) {
    RiZoda1_TrackTable table;
    table.add(4, track(3, 2));
    auto data = std::make_shared<RiZoda1_FishTrackData>();
    data->Compression(table);
    // The stub answers for one exact key and gives null for any other, so a load that asked under
    // another name would fail the flag check below.
    RiZoda1_AssetLoader::loadSync = [&](const std::string& key) -> engine::AssetPtr {
        return key == "rizoda1/game/fish_script3d/track" ? data : nullptr;
    };
    RiZoda1_FishTrackUtil::LoadAllTrackData();
    EXPECT_TRUE(RiZoda1_FishTrackUtil::g_bLoadTrackOk);
    EXPECT_EQ(RiZoda1_FishTrackUtil::GetTrackPoint(4, 2), engine::Vector3(2, 4, 1));
    // The track has points 0 to 2. An index past the end and an unknown track both give the zero
    // vector, so a caller cannot tell either from a real point at the origin.
    EXPECT_EQ(RiZoda1_FishTrackUtil::GetTrackPoint(4, 3), engine::Vector3());
    EXPECT_EQ(RiZoda1_FishTrackUtil::GetTrackPoint(5, 0), engine::Vector3());
    // The big-fish flag picks between the two kinds for a known track. For an unknown id the flag
    // has no effect.
    EXPECT_EQ(RiZoda1_FishTrackUtil::GetTrackInfoByID(4, true), RiZoda1_TrackType::TRACK_BIG);
    EXPECT_EQ(RiZoda1_FishTrackUtil::GetTrackInfoByID(4, false), RiZoda1_TrackType::TRACK_SMALL);
    EXPECT_EQ(RiZoda1_FishTrackUtil::GetTrackInfoByID(5, true), RiZoda1_TrackType::TRACK_UNKNOW);
    EXPECT_EQ(RiZoda1_FishTrackUtil::AddTmpTrack(RiZoda1_FishTrackUtil::TMP_TRACK_ID, track(1, 1)), -9999);
    EXPECT_EQ(RiZoda1_FishTrackUtil::GetTrackIds(), (std::vector<int32_t>{4, -9999}));
    // A wrong asset kind leaves the flag down.
    RiZoda1_AssetLoader::loadSync = [](const std::string&) -> engine::AssetPtr {
        return std::make_shared<RiZoda1_FishScriptData>();
    };
    // The table is emptied before the asset is judged: after a load that fails on the asset's
    // kind, both track 4 and the temporary track are gone.
    RiZoda1_FishTrackUtil::LoadAllTrackData();
    EXPECT_FALSE(RiZoda1_FishTrackUtil::g_bLoadTrackOk);
    EXPECT_TRUE(RiZoda1_FishTrackUtil::GetTrackIds().empty());
}

TEST_F(RiZoda1ScriptTrack, AFishTrackRecordTakesItsTracksPointsAndReducesHeadings) {
    // Headings are reduced to less than a full turn with their sign kept: 370 becomes 10 and -370
    // becomes -10, not 350.
    RiZoda1_FishTrackUtil::AddTmpTrack(1, track(2, 3, 370));
    RiZoda1_FishTrackUtil::AddTmpTrack(2, track(1, 3, -370));
    RiZoda1_FishTrack t;
    t.Reset(1, true);
    EXPECT_EQ(t.m_trackType, RiZoda1_TrackType::TRACK_BIG);
    EXPECT_EQ(t.GetTrackPointSize(), 2);  // the life of the fish
    float x = 0, y = 0, a = 0;
    ASSERT_TRUE(t.GetIndexTrackPoint(1, x, y, a));
    EXPECT_EQ(std::make_tuple(x, y, a), std::make_tuple(1.0f, 2.0f, 10.0f));
    EXPECT_FALSE(t.GetIndexTrackPoint(2, x, y, a));
    EXPECT_FALSE(t.GetIndexTrackPoint(-1, x, y, a));
    t.Reset(2, false);
    ASSERT_TRUE(t.GetIndexTrackPoint(0, x, y, a));
    EXPECT_FLOAT_EQ(a, -10.0f);
    // Track 3 does not exist. Reset must then discard the points of track 2, or the record would
    // go on along a track it no longer has.
    t.Reset(3, false);
    EXPECT_EQ(t.GetTrackPointSize(), 0);
    EXPECT_FALSE(t.GetIndexTrackPoint(0, x, y, a));
}

TEST_F(RiZoda1ScriptTrack, ShortsAsLowByteFirst) {
    EXPECT_EQ(RiZoda1_FishTrackData::ConvertShortToByteArray(0x1234), (std::array<uint8_t, 2>{0x34, 0x12}));
    // The same two bytes make 0xFFFE = 65534. Read as a signed short that is 65534 - 65536 = -2,
    // so the two readers differ in sign handling and not in byte order.
    const uint8_t b[] = {0xFE, 0xFF};
    EXPECT_EQ(RiZoda1_FishTrackData::ConvertByteArrayToShort(b), -2);
    EXPECT_EQ(RiZoda1_FishTrackData::ConvertByteArrayToUShort(b), 0xFFFE);
}

TEST_F(RiZoda1ScriptTrack, UnpackingTheSameLineUpsTwiceLogsEachAsADuplicate) {
    RiZoda1_LineupTable table;
    RiZoda1_LineupInfoDef window;
    window.iStartFrame = 1;
    window.iEndFrame = 9;
    window.vcFishLineup.push_back({5, 2, 50001});
    table.add(11, {window});
    // Two windows under one id show that duplicates are judged by id: the second unpacking logs 12
    // once, not once per window, and its list stays at two windows instead of growing to four.
    table.add(12, {window, window});
    RiZoda1_FishLineUpData data;
    ASSERT_TRUE(data.Compression(table));
    RiZoda1_LineupTable out;
    ASSERT_TRUE(data.Decompression(out));
    ASSERT_TRUE(data.Decompression(out));
    EXPECT_EQ(out.size(), 2u);
    EXPECT_EQ(out.find(12)->size(), 2u);
    EXPECT_EQ(log.count("Has Same Lineup: 11"), 1);
    EXPECT_EQ(log.count("Has Same Lineup: 12"), 1);
}

}  // namespace
