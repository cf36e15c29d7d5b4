/*
 * Checks how fish tracks and spawn scripts travel from packed bytes or scrambled text into tables,
 * and how cursors and lookups then read them. The packed tests compare records with hand-written
 * values and load bytes through the Set...Bytes calls, while the text tests scramble a literal and
 * parse it into a local table. Cursor and lookup tests mostly fill the static maps by hand, which
 * keeps decoding out of their results. The last test reads those same maps from Lua. Because the
 * maps are static, the fixture has to empty them around each test.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "Game_Logic/QARV/Game/FishLogic/FishScript/QARV_FishScriptData.h"
#include "Game_Logic/QARV/Game/FishLogic/FishTrack/QARV_FishTrackData.h"
#include "Game_Logic/QARV/Game/FishLogic/FishTrack/QARV_SpawnAsset.h"
#include "SpawnDataFixtures.h"
#include "support/LogCapture.h"

namespace {

using namespace spawnfixtures;
using engine::log::Level;

// Clearing before a test stops leftovers from elsewhere in the process from satisfying a lookup,
// and clearing afterwards stops this test's tracks and scripts from leaking onward.
class SpawnTrackScriptTest : public ::testing::Test {
protected:
    void SetUp() override { clearAllTables(); }
    void TearDown() override { clearAllTables(); }
    // GoogleTest builds a new fixture object for each test, so the exact message counts below
    // refer to one test only.
    testsupport::LogCapture log;
};

// One big track, id 3, one point: x 1.00, z -1.00, heading bytes 0x10 0x90.
const std::vector<uint8_t> kOneTrackAsset = {
    'Q', 'T', 'R', 'K',                                        // kind tag
    1, 1, 0, 0, 0, 0x01, 0x00, 0x03, 0x00,                     // big index: 3 x 65536 + 1
    2, 6, 0, 0, 0, 0x64, 0x00, 0x9C, 0xFF, 0x10, 0x90,         // its point
    1, 0, 0, 0, 0, 2, 0, 0, 0, 0,                              // small: none
    1, 0, 0, 0, 0, 2, 0, 0, 0, 0,                              // grampus: none
};

// Reads the same heading through two accessors. The stored bytes 0x10 0x90 are little-endian
// 0x9010 = 36880, or 368.80 degrees at a hundredth per unit. GetTrackPointByIndex hands that back
// as stored, while GetIndexTrackPoint reduces it to 8.80.
TEST_F(SpawnTrackScriptTest, PackedPointDecodesAndHeadingIsReadModulo360) {
    ASSERT_TRUE(QARV_FishTrackUtil::SetFishTrackBytes(kOneTrackAsset));
    QARV_FishTrack cursor;
    cursor.Reset(3, false);
    EXPECT_EQ(cursor.GetTrackType(), QARV_FishTrack::TrackType::TRACK_BIG);
    ASSERT_EQ(cursor.GetTrackPointSize(), 1);
    const QARV_TrackPointDef p = cursor.GetTrackPointByIndex(0);
    EXPECT_FLOAT_EQ(p.fX, 1.0f);
    // The asset stores no y: each point is only x, z and heading, two bytes apiece, and decoding
    // supplies -98.
    EXPECT_FLOAT_EQ(p.fY, -98.0f);
    EXPECT_FLOAT_EQ(p.fZ, -1.0f);
    EXPECT_FLOAT_EQ(p.dAngleValue, 368.80f);
    float x, y, z, angle;
    ASSERT_TRUE(cursor.GetIndexTrackPoint(0, x, y, z, angle));
    // A tolerance is needed because floats near 368 are about 3e-5 apart, far coarser than the few
    // steps near 8.8 that EXPECT_FLOAT_EQ would allow.
    EXPECT_NEAR(angle, 8.80f, 1e-3);
    // index = point count, a negative index: no point
    EXPECT_FALSE(cursor.GetIndexTrackPoint(1, x, y, z, angle));
    EXPECT_FALSE(cursor.GetIndexTrackPoint(-1, x, y, z, angle));
    // The two accessors fail differently past the end of a loaded track: this one throws, the
    // other returns false.
    EXPECT_THROW(cursor.GetTrackPointByIndex(1), std::out_of_range);
}

TEST_F(SpawnTrackScriptTest, PackingWritesTheSameBytes) {
    QARV_TrackTable big, none;
    auto t = std::make_shared<QARV_VectorTrackInfo>();
    // 368.75 is exact in float (368.80 would cut to 36879).
    t->vTrackPoint.push_back({1.0f, -98.0f, -1.0f, 368.75f});
    big[3] = t;
    QARV_FishTrackData record;
    ASSERT_TRUE(record.Compression(big, none, none));
    auto expected = kOneTrackAsset;
    // Offset 22 is the heading's low byte: 4 tag bytes, 9 for the index list, 5 for the point
    // list's header and 4 for x and z. 36875 is 0x900B, so the high byte stays 0x90.
    expected[22] = 0x0B;  // 36875
    EXPECT_EQ(record.ToBytes(), expected);
}

// Negative headings are wrapped into a positive turn before packing, and a coordinate is accepted
// up to and including 32 on either side of zero. One point outside that range makes the whole
// Compression call fail.
TEST_F(SpawnTrackScriptTest, PackingHeadingsAndTheCoordinateRange) {
    struct Case {
        float x, heading;
        bool ok;
        std::vector<uint8_t> headingBytes;
    };
    const std::vector<Case> cases = {
        {0.0f, -10.0f, true, {0xB8, 0x88}},  // 350 x 100 = 35000
        {32.0f, 0.0f, true, {0x00, 0x00}},
        {-32.0f, 0.0f, true, {0x00, 0x00}},
        {32.01f, 0.0f, false, {}},
    };
    for (const Case& c : cases) {
        QARV_TrackTable big, none;
        auto t = std::make_shared<QARV_VectorTrackInfo>();
        t->vTrackPoint.push_back({c.x, -98.0f, 0.0f, c.heading});
        big[1] = t;
        QARV_FishTrackData record;
        // A new capture for each case keeps the error count below from including messages of an
        // earlier case.
        testsupport::LogCapture caught;
        EXPECT_EQ(record.Compression(big, none, none), c.ok) << c.x;
        if (c.ok) {
            // One point takes six bytes, so the heading starts at offset 4, after x and z.
            ASSERT_EQ(record.m_lisdata1.size(), 6u);
            EXPECT_EQ(std::vector<uint8_t>(record.m_lisdata1.begin() + 4, record.m_lisdata1.end()), c.headingBytes);
        } else {
            EXPECT_EQ(caught.count(Level::Error, "t.ix:"), 1);
        }
    }
    QARV_TrackTable tooBig, none;
    // The index packs the id above the low 16 bits, as id x 65536 + count. An id of 65536 would
    // need 2^32, which a 32-bit entry cannot hold, so it must be refused and logged.
    tooBig[65536] = straightTrack(1);
    QARV_FishTrackData record;
    EXPECT_FALSE(record.Compression(tooBig, none, none));
    EXPECT_EQ(log.count(Level::Error, "1Number Too Big key:65536"), 1);
}

// Loading a second record adds to the tables without replacing ids already there. The differing
// lengths, 3 and 7 points, show which version of track 5 survived.
TEST_F(SpawnTrackScriptTest, ATrackIdInBothAssetsKeepsTheFirstDecoded) {
    QARV_TrackTable a, b, none;
    a[5] = straightTrack(3);
    b[5] = straightTrack(7);
    QARV_FishTrackData first, second;
    ASSERT_TRUE(first.Compression(a, none, none));
    ASSERT_TRUE(second.Compression(b, none, none));
    QARV_FishTrackUtil::SetFishTrackData(first);
    QARV_FishTrackUtil::SetFishTrackData(second);
    QARV_FishTrack cursor;
    cursor.Reset(5, true);
    EXPECT_EQ(cursor.GetTrackPointSize(), 3);
}

// Id 4 exists as both a small and a grampus track, so the answer reveals the search order.
// GetTrackInfoByAllID finds the small one even with the flag set, whereas GetTrackInfoByID lets
// the flag choose the grampus table.
TEST_F(SpawnTrackScriptTest, LookUpOrderAndUnknownTracks) {
    QARV_FishTrackUtil::m_mapVcSmallTrackPoint[4] = straightTrack(2);
    QARV_FishTrackUtil::m_mapVcGrampusTrackPoint[4] = straightTrack(9);
    QARV_FishTrackUtil::m_mapVcGrampusTrackPoint[6] = straightTrack(9);
    std::shared_ptr<const QARV_VectorTrackInfo> t;
    using TT = QARV_FishTrack::TrackType;
    EXPECT_EQ(QARV_FishTrackUtil::GetTrackInfoByAllID(4, true, t), TT::TRACK_SMALL);
    EXPECT_EQ(QARV_FishTrackUtil::GetTrackInfoByID(4, true, t), TT::TRACK_GRAMPUS);
    EXPECT_EQ(QARV_FishTrackUtil::GetTrackInfoByID(4, false, t), TT::TRACK_SMALL);
    QARV_FishTrack cursor;
    // Resetting to an unknown id leaves a usable but empty cursor. The later queries do not log
    // again, hence the single error expected at the end.
    cursor.Reset(99, false);
    float x, y, z, a;
    EXPECT_EQ(cursor.GetTrackPointSize(), 0);
    EXPECT_FALSE(cursor.GetIndexTrackPoint(0, x, y, z, a));
    // With no track at all, this accessor returns a zeroed point instead of throwing as it does
    // for a bad index on a loaded track.
    const QARV_TrackPointDef p = cursor.GetTrackPointByIndex(0);
    EXPECT_EQ(p.fX, 0.0f);
    EXPECT_EQ(log.count(Level::Error, "TRACK_UNKNOW"), 1);
}

// Decoding is all or nothing: an input that fails at any depth must leave no partial track behind,
// because IsAlreadyLoaded would then report data.
TEST_F(SpawnTrackScriptTest, TruncatedOrCorruptAssetsLeaveTheTablesEmpty) {
    std::vector<std::vector<uint8_t>> bad;
    // The cuts fall at nothing at all, inside the tag, inside the index value, inside the point,
    // and just after the first byte of the grampus section.
    for (size_t n : {0u, 3u, 12u, 20u, 35u}) bad.emplace_back(kOneTrackAsset.begin(), kOneTrackAsset.begin() + n);
    auto extra = kOneTrackAsset;
    // A single surplus byte is also an error, so the decoder has to account for the entire input.
    extra.push_back(0);
    bad.push_back(extra);
    auto wrongCount = kOneTrackAsset;
    wrongCount[9] = 2;  // two points promised, one stored
    bad.push_back(wrongCount);
    auto wrongTag = kOneTrackAsset;
    wrongTag[0] = 'X';
    bad.push_back(wrongTag);
    for (const auto& bytes : bad) {
        EXPECT_FALSE(QARV_FishTrackUtil::SetFishTrackBytes(bytes)) << bytes.size();
        // The tables are not cleared between inputs, so one that left data behind would make the
        // following checks fail as well.
        EXPECT_FALSE(QARV_FishTrackUtil::IsAlreadyLoaded());
    }
}

TEST_F(SpawnTrackScriptTest, AssetCompletionTakesOnlyBinaryRecordsOfItsKind) {
    int decoded = 0;
    // The callback always succeeds, so a false result from Handle comes from its own checks, and
    // the counter proves that decoding was never attempted.
    auto decode = [&](std::span<const uint8_t>) { return ++decoded > 0; };
    const std::string path = QARV_FishTrackUtil::TRACK_DATA_PATH;
    EXPECT_FALSE(qarv_spawnasset::Handle(nullptr, path, "QARV_FishTrackData", decode));
    // The kind matches here, but the content is text and the byte buffer is empty, so it is not
    // accepted as a binary record.
    auto json = std::make_shared<engine::DataAsset>("track", "QARV_FishTrackData", "{}", engine::ByteBuffer());
    EXPECT_FALSE(qarv_spawnasset::Handle(json, path, "QARV_FishTrackData", decode));
    auto other = std::make_shared<engine::DataAsset>("track", "Other", "", engine::ByteBuffer{1});
    EXPECT_FALSE(qarv_spawnasset::Handle(other, path, "QARV_FishTrackData", decode));
    EXPECT_EQ(decoded, 0);
    auto ok = std::make_shared<engine::DataAsset>("track", "QARV_FishTrackData", "", engine::ByteBuffer{1});
    EXPECT_TRUE(qarv_spawnasset::Handle(ok, path, "QARV_FishTrackData", decode));
    EXPECT_EQ(decoded, 1);
}

// The first GetNextFrame after a Reset stands for frame 1, not 0. An entry with act frame 0 is
// therefore never yielded, as script 1 shows over five calls.
TEST_F(SpawnTrackScriptTest, ScriptCursorYieldsEntriesByActFrame) {
    QARV_FishScriptUtil::m_mapVcScriptFrame[1] = script({{false, 0, 1, 5}});
    QARV_FishScriptUtil::m_mapVcScriptFrame[2] = script({{false, 1, 1, 5}, {true, 3, 1, 6}, {false, 1, 1, 7}});
    QARV_FishScript cursor;
    std::vector<const QARV_ScriptFrameDef*> due;
    ASSERT_TRUE(cursor.Reset(1, 0));
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(cursor.GetNextFrame(due));
    ASSERT_TRUE(cursor.Reset(2, 0));
    // One row per call, frames 1 to 4. Types 5 and 7 share frame 1 and keep their list order
    // although type 6 sits between them, and a frame with nothing due must also empty the output
    // list.
    const std::vector<std::vector<int>> expected = {{5, 7}, {}, {6}, {}};
    for (const auto& types : expected) {
        EXPECT_EQ(cursor.GetNextFrame(due), !types.empty());
        std::vector<int> got;
        for (const auto* e : due) got.push_back(e->iFishType);
        EXPECT_EQ(got, types);
    }
    // A failed Reset must drop the previous script, so the cursor yields nothing and its frame
    // index does not advance.
    EXPECT_FALSE(cursor.Reset(77, 0));
    EXPECT_EQ(log.count("FishScript set not have this scriptID[77]"), 1);
    EXPECT_FALSE(cursor.GetNextFrame(due));
    EXPECT_EQ(cursor.GetNowFrameIndex(), 0);
}

TEST_F(SpawnTrackScriptTest, ScriptFishKindsAndLastFrame) {
    auto& t = QARV_FishScriptUtil::m_mapVcScriptFrame;
    t[1] = script({{true, 1, 1, 5}, {false, 2, 1, 6}});
    t[2] = script({{false, 1, 1, 5}});
    t[3] = script({{true, 1, 1, 5}});
    t[4] = script({});
    // Pairs of script id and expected kind: 2 for big and small mixed, 1 for small only, 0 for big
    // only. An empty script and an unknown id also give 0, so 0 alone does not prove that big fish
    // exist.
    const std::vector<std::pair<int, int>> cases = {{1, 2}, {2, 1}, {3, 0}, {4, 0}, {9, 0}};
    for (auto [id, kind] : cases) EXPECT_EQ(QARV_FishScriptUtil::GetScriptIdContainsFishType(id), kind) << id;
    QARV_FishTrackUtil::m_mapVcSmallTrackPoint[1] = straightTrack(50);
    QARV_FishTrackUtil::m_mapVcBigTrackPoint[1] = straightTrack(10);
    QARV_FishScript cursor;
    ASSERT_TRUE(cursor.Reset(1, 0));
    // The big entry ends at 1 + 10 = 11, so the later end wins. Both entries name track 1, and the
    // big flag decides which table supplies its length.
    EXPECT_EQ(cursor.GetLastFrame(), 52);  // the small entry's track: 2 + 50
}

// Pins the packed integers first, then decodes them again. Two values share one integer as high x
// 65536 + low, and coordinates are stored in hundredths, so -1.5 becomes -150.
TEST_F(SpawnTrackScriptTest, ScriptRecordRoundTripAndGoldenLists) {
    QARV_ScriptTable table;
    auto list = std::make_shared<QARV_ScriptFrameList>();
    QARV_ScriptFrameDef d;
    d.bBigFish = true;
    d.iActFrameIndex = 7;
    d.iTrackID = 2;
    d.iFishType = 9;
    d.fX = -1.5f;
    d.fZ = 0.25f;
    list->push_back(d);
    table[4] = list;
    QARV_FishScriptData record;
    ASSERT_TRUE(record.Compression(table, false));
    EXPECT_EQ(record.m_lisIndex, std::vector<int32_t>{4 * 65536 + 1});
    // The big flag occupies the high half and the act frame the low half.
    EXPECT_EQ(record.m_lisBigFishActFrameIndex, std::vector<int32_t>{65536 + 7});
    EXPECT_EQ(record.m_iTrackIDFishType, std::vector<int32_t>{2 * 65536 + 9});
    EXPECT_EQ(record.m_iX, std::vector<int32_t>{-150});
    EXPECT_TRUE(record.m_iY.empty());
    EXPECT_EQ(record.m_iz, std::vector<int32_t>{25});
    ASSERT_TRUE(QARV_FishScriptUtil::SetFishScriptBytes(record.ToBytes()));
    auto back = QARV_FishScriptUtil::GetScriptInfoByID(4);
    ASSERT_TRUE(back && back->size() == 1);
    EXPECT_TRUE((*back)[0].bBigFish);
    EXPECT_EQ((*back)[0].iActFrameIndex, 7);
    EXPECT_FLOAT_EQ((*back)[0].fX, -1.5f);
    // A list shorter than the index promises: nothing decoded.
    QARV_FishScriptUtil::ClearAllScriptData();
    record.m_iz.clear();
    EXPECT_FALSE(QARV_FishScriptUtil::SetFishScriptBytes(record.ToBytes()));
    EXPECT_FALSE(QARV_FishScriptUtil::IsAlreadyLoaded());
}

// Unscrambling must follow the same restarts as scrambling, or the text after the first "@" would
// come back garbled.
TEST_F(SpawnTrackScriptTest, ScrambleRoundTripRestartsTheKeyAtEachAt) {
    const std::string plain = "[1,0](0,5,1,2,80,-80)@(1,6,2,3,0,0)@";
    const auto s = scrambled(plain);
    EXPECT_NE(std::string(s.begin(), s.end()), plain);
    const auto back = QARV_AesOperation::Unscramble(s);
    EXPECT_EQ(std::string(back.begin(), back.end()), plain);
    // The byte after an "@" is scrambled with key position 0.
    const size_t at = plain.find('@');
    EXPECT_EQ(s[at + 1], static_cast<uint8_t>(plain[at + 1] ^ QARV_AesOperation::gXorTable[0]));
}

// Compares only which script ids survive parsing. It does not show how many entries a surviving
// block kept.
TEST_F(SpawnTrackScriptTest, ScriptTextGrammar) {
    struct Case {
        std::string text;
        std::vector<int> ids;
    };
    const std::vector<Case> cases = {
        {"[1,0](0,5,1,2,80,-80)@\n[2,0](1,6,3,4,0,0)", {1, 2}},
        {"\n[1,0](0,5,1,2,80,-80)", {}},                                // must start with "["
        {"[1,0](0,5,1,2,0,0)[0,0](0,5,1,2,0,0)[3,0](0,5,1,2,0,0)", {1}},  // id 0 closes: reading stops
        {"[1,0](0,5,1,2,0,0)[4,0][5,0](0,5,1,2,0,0)", {1}},              // an empty block stops too
        {"[1,0](0,5,1,2,0,0,9)(0,70000,1,2,0,0)(0,1,1,1,0,0)[2,0](0,1,1,1,0,0)", {1, 2}},  // malformed dropped
        {"[1,0](0,5,1,2,0,0)[1,0](0,6,1,2,0,0)", {1}},                   // repeated id: the first stays
        {"[1,0](0,5,1,2,0,0000000000000000000000000000000)", {}},        // over-long entry dropped
    };
    for (const Case& c : cases) {
        QARV_ScriptTable table;
        testsupport::LogCapture caught;
        QARV_FishScriptUtil::ParseFishScriptText(scrambled(c.text), table);
        std::vector<int> ids;
        for (const auto& [id, list] : table) ids.push_back(id);
        EXPECT_EQ(ids, c.ids) << c.text;
    }
    QARV_ScriptTable table;
    // Fields run flag, type, act frame, track, x, z. The flag 7 reads as big, and text coordinates
    // are divided by 80, so 80 gives 1.0 and -40 gives -0.5.
    QARV_FishScriptUtil::ParseFishScriptText(scrambled("[1,3](7,5,12,2,80,-40)@"), table);
    ASSERT_EQ(table.count(1), 1u);
    const QARV_ScriptFrameDef& e = (*table[1])[0];
    EXPECT_TRUE(e.bBigFish);
    EXPECT_EQ(e.iFishType, 5);
    EXPECT_EQ(e.iActFrameIndex, 12);
    EXPECT_EQ(e.iTrackID, 2);
    EXPECT_FLOAT_EQ(e.fX, 1.0f);
    EXPECT_FLOAT_EQ(e.fZ, -0.5f);
    QARV_FishScriptUtil::ParseFishScriptText({}, table);
    EXPECT_EQ(log.count(Level::Error, "读取脚本失败，请退出"), 1);
}

// Each point is x, z, heading, with x and z in eightieths. The second "[1]" block is the last
// thing in the text, so the duplicate check has to cover the final block too; track 1 keeps its
// two points and the repeat is logged.
TEST_F(SpawnTrackScriptTest, TrackTextRepeatedIdAtTheEndKeepsTheFirst) {
    QARV_TrackTable table;
    QARV_FishTrackUtil::ParseFishTrackText(scrambled("[1](80,-80,10.5)(160,0,-20)@[2](0,0,0)[1](8,8,8)"), table);
    ASSERT_EQ(table.size(), 2u);
    ASSERT_EQ(table[1]->vTrackPoint.size(), 2u);
    EXPECT_FLOAT_EQ(table[1]->vTrackPoint[0].fX, 1.0f);
    EXPECT_FLOAT_EQ(table[1]->vTrackPoint[0].fZ, -1.0f);
    EXPECT_FLOAT_EQ(table[1]->vTrackPoint[0].dAngleValue, 10.5f);
    EXPECT_FLOAT_EQ(table[1]->vTrackPoint[1].fY, -98.0f);
    EXPECT_EQ(log.count(Level::Error, "重复的轨迹：1"), 1);
}

}  // namespace

#include "Game_Logic/QARV/Bindings.h"
#include "engine/core/EngineHost.h"
#include "support/ScriptHost.h"

namespace {

// Lua reads the same static maps that are filled here from C++. Id 4 exists only as a track, so
// WhetherHaveScript(4) must be false: tracks and scripts do not share ids.
TEST_F(SpawnTrackScriptTest, ScriptSurface) {
    engine::EngineHost host;
    registerQARVBindings();
    QARV_FishScriptUtil::m_mapVcScriptFrame[3] = spawnfixtures::script({{true, 1, 1, 5}, {false, 2, 1, 6}});
    QARV_FishTrackUtil::m_mapVcSmallTrackPoint[4] = spawnfixtures::straightTrack(3);
    // Declared after the engine host, so it is destroyed first.
    testsupport::ScriptHost lua;
    ASSERT_TRUE(lua.run(R"(
        kind = QARV_FishScriptUtil.GetScriptIdContainsFishType(3)
        have = QARV_FishScriptUtil.WhetherHaveScript(4)
        local info = QARV_SpeCreateInfo()
        info.iMainID = 200001
        main = info.iMainID
    )"));
    EXPECT_EQ(lua.global("kind").toString(), "2");
    EXPECT_EQ(lua.global("have").toString(), "false");
    EXPECT_EQ(lua.global("main").toString(), "200001");
}

}  // namespace
