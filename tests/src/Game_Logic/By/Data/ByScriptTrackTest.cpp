// Fish scripts and tracks of the first fishing game: the packed assets byte
// by byte, the players, the track look-up order and the source readers.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include "ByDataFixture.h"
#include "Game_Logic/By/Data/By_DataLoad.h"
#include "Game_Logic/By/Data/By_FishScriptData.h"
#include "Game_Logic/By/Data/By_FishTrackData.h"
#include "support/TempDir.h"

namespace {

using bytest::ByDataTest;
using engine::log::Level;

// Script tables keep a pointer for each id, so the records are wrapped in a shared list.
By_ScriptFrames frames(std::initializer_list<By_ScriptFrameDef> list) {
    return std::make_shared<By_ScriptFrameList>(list);
}

By_TrackInfo track(std::initializer_list<By_TrackPointDef> points) {
    auto t = std::make_shared<By_VectorTrackInfo>();
    t->vTrackPoint = points;
    return t;
}

// Script 3: a big fish (act 1, track 7, type 5, at 1.5 / -2) and a small one
// (act 3, track 258, type 10, at 0 / 0.25).
const char* kScriptBytes =
    "42534352"
    "01 01000000 02000300"
    "01 02000000 01000100 03000000"
    "01 02000000 05000700 0A000201"
    "03 02000000 0000C03F 00000000"
    "03 02000000 000000C0 0000803E";

TEST_F(ByDataTest, ScriptTablePacksToItsByteForm) {
    // Track 258 does not fit in one byte, so a lost or swapped byte would show. 1.5, -2 and 0.25
    // are exact in binary, which lets the floats be compared with plain equality.
    By_ScriptTable table{{3, frames({{true, 1, 7, 5, 1.5f, -2.0f}, {false, 3, 258, 10, 0.0f, 0.25f}})}};
    By_FishScriptData data;
    ASSERT_TRUE(data.Compression(table));
    EXPECT_EQ(data.ToBytes(), hex(kScriptBytes));
    // 1 - 2 + 1 + 5 + 7, then 0 + 0 + 3 + 10 + 258.
    EXPECT_EQ(logs.count("Data Check4 size:1 sum1:283"), 1);

    auto back = By_FishScriptData::FromBytes(hex(kScriptBytes));
    ASSERT_TRUE(back);
    // This fills the static table that GetScriptInfoByID and DataCheck read, so the checks below
    // depend on it.
    ASSERT_TRUE(By_FishScriptUtil::SetFishScriptData(*back));
    EXPECT_TRUE(By_FishScriptUtil::g_bLoadScriptOk);
    auto got = By_FishScriptUtil::GetScriptInfoByID(3);
    ASSERT_TRUE(got);
    ASSERT_EQ(got->size(), 2u);
    EXPECT_TRUE((*got)[0].bBigFish);
    EXPECT_EQ((*got)[1].iTrackID, 258);
    EXPECT_EQ((*got)[1].iY, 0.25f);
    EXPECT_EQ(By_FishScriptUtil::DataCheck(), 283);
    EXPECT_EQ(logs.count("Data check4 size:1 sum:283"), 1);

    // Truncated, padded or foreign bytes are no script table.
    auto bytes = hex(kScriptBytes);
    // The length has to match exactly: one byte less and one byte more are both refused.
    EXPECT_FALSE(By_FishScriptData::FromBytes(std::span(bytes).first(bytes.size() - 1)));
    bytes.push_back(0);
    EXPECT_FALSE(By_FishScriptData::FromBytes(bytes));
    bytes = hex(kScriptBytes);
    bytes[0] = 'Q';
    EXPECT_FALSE(By_FishScriptData::FromBytes(bytes));
}

TEST_F(ByDataTest, ScriptUnpackingReadsIdsWithTheirSignAndSkipsRepeats) {
    By_FishScriptData data;
    // The upper half of an index word is the script id, read with its sign, and the lower half is
    // its record count. 0x80000001 gives id -32768 with one record and 0x00050001 gives id 5 with
    // one, so the three words use up the three entries of the other lists in order.
    data.m_lisIndex = {static_cast<int32_t>(0x80000001u), 0x00050001, 0x00050001};
    data.m_lisBigFishActFrameIndex = {2, 131072, 65539};
    data.m_iTrackIDFishType = {0x00010002, 0x00030004, 0x00050006};
    data.m_iX = {0, 0, 0};
    data.m_iY = {0, 0, 0};
    By_ScriptTable table;
    ASSERT_TRUE(data.Decompression(table));
    ASSERT_EQ(table.count(-32768), 1u);
    EXPECT_FALSE((*table[5])[0].bBigFish);  // 131072 is past the big-fish range
    // Frame 0 also shows that the first record for id 5 was kept; the repeat's 65539 has 3 in its
    // lower half.
    EXPECT_EQ((*table[5])[0].iActFrameIndex, 0);
    EXPECT_EQ(logs.count(Level::Error, "repeated script id 5 skipped"), 1);

    data.m_iY.pop_back();  // one list short: nothing is taken
    By_ScriptTable none;
    EXPECT_FALSE(data.Decompression(none));
    EXPECT_TRUE(none.empty());

    // The id shares a 32-bit word with the record count, so 65536 does not fit in its half. The
    // script has no records, hence count:0 in the log.
    By_ScriptTable big{{65536, frames({})}};
    EXPECT_FALSE(data.Compression(big));
    EXPECT_EQ(logs.count(Level::Error, "4Number Too Big key:65536 count:0"), 1);
}

TEST_F(ByDataTest, ScriptReleasesFishFromFrameOne) {
    By_FishScriptUtil::m_mapVcScriptFrame = {
        {1, frames({{false, 1, 1, 5, 0, 0}, {false, 1, 1, 6, 0, 0}, {false, 3, 1, 7, 0, 0}, {false, 0, 1, 8, 0, 0}})},
        {2, frames({{true, 4, 9, 5, 0, 0}, {true, 1, 99, 5, 0, 0}})},
        {3, frames({})}};
    By_FishTrackUtil::m_mapVcSmallTrackPoint = {{1, track({{}, {}, {}, {}, {}})}};
    By_FishTrackUtil::m_mapVcBigTrackPoint = {{9, track({{}, {}})}};

    By_FishScript script;
    ASSERT_TRUE(script.Reset(1, 0));
    std::vector<By_ScriptFrameDef> out;
    // Fish released per call, counting from frame 1: two records have act frame 1 and one has act
    // frame 3. The record with act frame 0 is not released, because the first call already stands
    // for frame 1.
    const size_t released[] = {2, 0, 1, 0, 0};
    for (size_t want : released) {
        EXPECT_EQ(script.GetNextFrame(out), want > 0);
        // The same vector is passed again after a fuller frame and still has to match, so a call
        // replaces its contents instead of adding to them.
        EXPECT_EQ(out.size(), want);
    }
    EXPECT_EQ(script.GetNowFrameIndex(), 5);
    // A fish needs one frame for each point of its track, and the latest one to finish decides: 3
    // + 5 = 8 against 1 + 5 = 6.
    EXPECT_EQ(script.GetLastFrame(), 3 + 5);

    ASSERT_TRUE(script.Reset(2, 0));
    EXPECT_EQ(script.GetLastFrame(), 4 + 2);  // track 99 does not exist

    // A script without records can be set, but there is nothing to step through: the call fails
    // and the frame index stays at 0, where Reset has put it back from 5.
    ASSERT_TRUE(script.Reset(3, 0));
    EXPECT_FALSE(script.GetNextFrame(out));
    EXPECT_EQ(script.GetNowFrameIndex(), 0);

    EXPECT_FALSE(script.Reset(4, 0));
    EXPECT_EQ(logs.count(Level::Error, "FishScript set not have this scriptID[4]"), 1);
    EXPECT_FALSE(script.GetNextFrame(out));

    // The answer is 0 for a script of small fish and for an unknown id, 1 while both records are
    // big, and 2 once one of them has been made small.
    EXPECT_EQ(By_FishScriptUtil::GetScriptIdContainsFishType(1), 0);
    EXPECT_EQ(By_FishScriptUtil::GetScriptIdContainsFishType(2), 1);
    EXPECT_EQ(By_FishScriptUtil::GetScriptIdContainsFishType(4), 0);
    (*std::const_pointer_cast<By_ScriptFrameList>(By_FishScriptUtil::m_mapVcScriptFrame[2]))[0].bBigFish = false;
    EXPECT_EQ(By_FishScriptUtil::GetScriptIdContainsFishType(2), 2);
}

// Big track 2: (1.5, -0.25) heading -90 and (32, -32) heading 370.
const char* kTrackBytes =
    "4254524B"
    "01 01000000 02000200"
    "02 0C000000 9600 E7FF 7869 800C 80F3 8890"
    "01 00000000 02 00000000"
    "01 00000000 02 00000000"
    "01 00000000 02 00000000";

TEST_F(ByDataTest, TrackTablesPackToSixBytesAPoint) {
    By_TrackTable big{{2, track({{1.5f, -0.25f, -90.0f}, {32.0f, -32.0f, 370.0f}})}};
    By_FishTrackData data;
    ASSERT_TRUE(data.Compression(big, {}, {}, {}));
    EXPECT_EQ(data.ToBytes(), hex(kTrackBytes));

    auto back = By_FishTrackData::FromBytes(hex(kTrackBytes));
    ASSERT_TRUE(back);
    ASSERT_TRUE(By_FishTrackUtil::SetFishTrackData(*back));
    By_FishTrack cursor;
    cursor.Reset(2, true);
    EXPECT_EQ(cursor.m_trackType, By_FishTrack::TrackType::TRACK_BIG);
    ASSERT_EQ(cursor.GetTrackPointSize(), 2);
    float x = 0, y = 0, a = 0;
    ASSERT_TRUE(cursor.GetIndexTrackPoint(0, x, y, a));
    EXPECT_EQ(x, 1.5f);
    EXPECT_EQ(y, -0.25f);
    EXPECT_EQ(a, 270.0f);
    ASSERT_TRUE(cursor.GetIndexTrackPoint(1, x, y, a));
    // The table keeps 370 as it is, as the sum below shows, and the cursor takes off the full turn
    // when it reads the point. -90, in contrast, is already stored as 270.
    EXPECT_FLOAT_EQ(a, 10.0f);
    EXPECT_FALSE(cursor.GetIndexTrackPoint(2, x, y, a));
    EXPECT_FALSE(cursor.GetIndexTrackPoint(-1, x, y, a));

    By_FishTrackUtil::DataCheck();
    // 1 + 0 + 270 and 32 - 32 + 370.
    EXPECT_EQ(logs.count("Data Check1 size:1 sum1:2 sum2:641"), 1);
    EXPECT_EQ(logs.count("Data Check2 size:0 sum1:0 sum2:0"), 1);
}

TEST_F(ByDataTest, TrackPackingKeepsPointsWithinAHundredthAndRefusesTheRest) {
    By_TrackTable big{{7, track({{-31.987f, 12.3456f, -0.5f}, {0.004f, -0.009f, 359.99f}})}};
    By_FishTrackData data;
    ASSERT_TRUE(data.Compression(big, {}, {}, {}));
    By_TrackTable b, s, g, sp;
    ASSERT_TRUE(data.Decompression(b, s, g, sp));
    for (size_t i = 0; i < 2; ++i) {
        const auto& in = big[7]->vTrackPoint[i];
        const auto& out = b[7]->vTrackPoint[i];
        EXPECT_NEAR(out.iX, in.iX, 0.01);
        EXPECT_NEAR(out.iY, in.iY, 0.01);
        // Headings are compared modulo a full turn: -0.5 comes back as 359.5, and 359.5 + 0.5 +
        // 360 = 720 leaves 0.
        EXPECT_NEAR(std::fmod(out.dAngleValue - in.dAngleValue + 360.0f, 360.0f), 0.0f, 0.011);
    }

    // Each case breaks one limit. 32.5 and -33 lie beyond 32 on either side, 65536 does not fit a
    // 16-bit id, and 700 degrees are 70000 hundredths, more than two bytes hold. A heading of 370
    // is still accepted above.
    struct Case {
        By_TrackTable table;
        const char* log;
    } bad[] = {
        {{{7, track({{32.5f, 0, 0}})}}, "t.ix:32.5"},
        {{{7, track({{0, -33.0f, 0}})}}, "t.iy:-33"},
        {{{65536, track({{0, 0, 0}})}}, "Number Too Big key:65536 count:1"},
        {{{7, track({{0, 0, 700.0f}})}}, "t.angle:700"},
    };
    for (const Case& c : bad) {
        logs.clear();
        By_FishTrackData d;
        EXPECT_FALSE(d.Compression({}, c.table, {}, {})) << c.log;
        EXPECT_EQ(logs.count(Level::Error, c.log), 1) << c.log;
    }

    // A size list that claims more points than the bytes hold drops every table.
    data.m_lisdata1.pop_back();
    // The table has an entry beforehand to show that a failed call leaves it alone: id 1 is still
    // there and nothing was added.
    By_TrackTable keep{{1, track({{}})}};
    EXPECT_FALSE(data.Decompression(keep, s, g, sp));
    EXPECT_EQ(keep.size(), 1u);
}

TEST_F(ByDataTest, TrackLookUpPrefersTheFishsOwnTable) {
    By_FishTrackUtil::m_mapVcBigTrackPoint = {{1, track({{}})}};
    By_FishTrackUtil::m_mapVcSmallTrackPoint = {{2, track({{}})}, {4, track({{}})}};
    By_FishTrackUtil::m_mapVcSpeTrackPoint = {{3, track({{}})}, {4, track({{}, {}})}, {5, track({{}})}};
    By_FishTrackUtil::m_mapVcGrampusTrackPoint = {{5, track({{}, {}})}, {6, track({{}})}};
    using T = By_FishTrack::TrackType;
    // The search goes through the fish's own table, then the special one, then the grampus one,
    // and leaves out the table of the other size. Id 4 is thus a small track for a small fish and
    // a special one for a big fish. The point counts differ where two tables share an id, so they
    // reveal which one answered.
    struct Case {
        int32_t id;
        bool big;
        T type;
        int32_t points;
    } cases[] = {{1, true, T::TRACK_BIG, 1},     {1, false, T::TRACK_UNKNOW, 0}, {2, false, T::TRACK_SMALL, 1},
                 {2, true, T::TRACK_UNKNOW, 0},  {3, false, T::TRACK_SPECIAL, 1}, {4, false, T::TRACK_SMALL, 1},
                 {4, true, T::TRACK_SPECIAL, 2}, {5, true, T::TRACK_SPECIAL, 1},  {6, false, T::TRACK_GRAMPUS, 1},
                 {9, true, T::TRACK_UNKNOW, 0}};
    for (const Case& c : cases) {
        By_FishTrack cursor;
        cursor.Reset(c.id, c.big);
        EXPECT_EQ(cursor.m_trackType, c.type) << c.id << " " << c.big;
        EXPECT_EQ(cursor.GetTrackPointSize(), c.points) << c.id << " " << c.big;
    }
}

TEST_F(ByDataTest, ScriptSourceReadsSectionsUntilABadOne) {
    // Reading ends quietly at a section with id 0 or without records, or when the text does not
    // open with a bracket. Sections before that point are kept and the parser still returns true.
    struct Case {
        const char* name;
        std::string text;
        std::vector<int32_t> ids;
    } cases[] = {
        {"two scripts", "[3,1]\r\n(1,5,1,7,120,-160)@ (0,10,3,258,0,20)\n[4,0](1,8,2,9,0,0)", {3, 4}},
        {"leading blank", " [3,1](1,5,1,7,120,-160)", {}},
        {"id 0 first", "[0,1](1,5,1,7,0,0)[3,1](1,5,1,7,0,0)", {}},
        {"empty section stops", "[3,1](1,5,1,7,0,0)[4,1][5,1](1,5,1,7,0,0)", {3}},
        {"last section without record", "[3,1](1,5,1,7,0,0)[4,1]", {3}},
    };
    for (const Case& c : cases) {
        By_ScriptTable table;
        EXPECT_TRUE(By_FishScriptUtil::ParseFishScriptText(scrambled(c.text), table)) << c.name;
        std::vector<int32_t> ids;
        for (const auto& [id, list] : table) ids.push_back(id);
        EXPECT_EQ(ids, c.ids) << c.name;
    }
    By_ScriptTable table;
    ASSERT_TRUE(By_FishScriptUtil::ParseFishScriptText(scrambled(cases[0].text), table));
    // The fields stand in another order than in the struct: big fish, type, act frame, track, x,
    // y. Coordinates are divided by 80, so 120 becomes 1.5 and -160 becomes -2.
    const auto& first = (*table[3])[0];
    EXPECT_TRUE(first.bBigFish);
    EXPECT_EQ(first.iFishType, 5);
    EXPECT_EQ(first.iActFrameIndex, 1);
    EXPECT_EQ(first.iTrackID, 7);
    EXPECT_NEAR(first.iX, 1.5f, 1e-6);
    EXPECT_NEAR(first.iY, -2.0f, 1e-6);
    EXPECT_EQ(table[3]->size(), 2u);

    // A record with a field missing or too long ends the reading as a failure.
    for (const char* text : {"[3,1](1,5,1,7,0)", "[3,1](1,5,1,7,0,0,0000000000000000000001)", "[3,1](1,5,1,7,0,0"}) {
        // In the second text the length of the field is what counts, as its value is merely 1. The
        // third text ends before the closing bracket.
        By_ScriptTable t;
        EXPECT_FALSE(By_FishScriptUtil::ParseFishScriptText(scrambled(text), t)) << text;
    }
}

TEST_F(ByDataTest, TrackSourceScalesPointsAndSkipsBytesBetweenTokens) {
    By_TrackTable table;
    ASSERT_TRUE(By_FishTrackUtil::ParseFishTrackText(
        scrambled("[2]\n(120,-20,-90)@\n(2560.0, -2560, 370)\n[5] (0,0,0)"), table));
    ASSERT_EQ(table.size(), 2u);
    const auto& p = table[2]->vTrackPoint;
    ASSERT_EQ(p.size(), 2u);
    EXPECT_NEAR(p[0].iX, 1.5f, 1e-6);
    EXPECT_NEAR(p[0].iY, -0.25f, 1e-6);
    // Only the coordinates are scaled, 120 / 80 = 1.5; the heading stays as written and becomes
    // 270 when the table is packed.
    EXPECT_EQ(p[0].dAngleValue, -90.0f);
    EXPECT_NEAR(p[1].iX, 32.0f, 1e-5);

    By_TrackTable none;
    EXPECT_TRUE(By_FishTrackUtil::ParseFishTrackText(scrambled("\n[2](1,2,3)"), none));
    EXPECT_TRUE(none.empty());
}

TEST_F(ByDataTest, SourceFilesAreReadFromTheirFolder) {
    testsupport::TempDir dir("by_sources");
    // Binary mode keeps the scrambled bytes unchanged, and the temporary stream closes at the end
    // of the statement, so the file is complete before a parser opens it.
    auto write = [&](const char* name, const std::vector<uint8_t>& bytes) {
        std::ofstream(dir / name, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                          static_cast<std::streamsize>(bytes.size()));
    };
    write("script.txt", scrambled("[3,1](1,5,1,7,0,0)"));
    write("empty.txt", {});
    by_sourcetext::SetFolder(dir.path());
    By_ScriptTable table;
    EXPECT_TRUE(By_FishScriptUtil::ParseFishScriptFile("script.txt", table));
    EXPECT_EQ(table.size(), 1u);
    By_TrackTable tracks;
    EXPECT_FALSE(By_FishTrackUtil::ParseFishTrackFile("empty.txt", tracks));
    EXPECT_EQ(logs.count(Level::Error, "读取轨迹失败，请退出"), 1);
    EXPECT_THROW(By_FishTrackUtil::ParseFishTrackFile("missing.txt", tracks), std::runtime_error);
}

TEST_F(ByDataTest, TablesLoadOnceFromTheirAssetsAndReportFailures) {
    std::vector<std::string> failed;
    By_DataLoad::onFailed = [&](const std::string& path) { failed.push_back(path); };
    By_FishTrackUtil::LoadAllTrackData();
    By_FishScriptUtil::LoadAllScriptData();
    // The two calls above merely start the loading. The flag goes up in a later step, so the test
    // has to step until both are set.
    EXPECT_FALSE(By_FishTrackUtil::g_bLoadTrackOk);
    EXPECT_TRUE(stepUntil([] { return By_FishTrackUtil::g_bLoadTrackOk && By_FishScriptUtil::g_bLoadScriptOk; }));
    EXPECT_TRUE(By_FishTrackUtil::IsAlreadyLoaded());
    EXPECT_TRUE(By_FishScriptUtil::IsAlreadyLoaded());
    EXPECT_TRUE(failed.empty());

    // Loaded tables are not asked for again.
    By_FishScriptUtil::g_bLoadScriptOk = false;
    By_FishScriptUtil::LoadAllScriptData();
    EXPECT_FALSE(By_FishScriptUtil::g_bLoadScriptOk);

    // A missing table keeps its flag down and is reported.
    By_FishTrackUtil::ClearAllTrackData();
    // The tables have to be cleared before this switch: loaded ones are not asked for again, and
    // the missing asset would go unnoticed.
    useResources(sandbox.path());
    By_FishTrackUtil::LoadAllTrackData();
    EXPECT_TRUE(stepUntil([&] { return !failed.empty(); }));
    EXPECT_EQ(failed, std::vector<std::string>{By_FishTrackUtil::TRACK_DATA_PATH});
    EXPECT_FALSE(By_FishTrackUtil::g_bLoadTrackOk);
    EXPECT_EQ(By_DataLoad::lastFailure, By_FishTrackUtil::TRACK_DATA_PATH);
}

TEST_F(ByDataTest, MistypedOrCorruptAssetsLeaveTheTableEmpty) {
    // A decoder that accepts everything ensures that the refusals below come from Take's own
    // checks of the asset.
    auto decodeNothing = [](std::span<const uint8_t>) { return true; };
    auto json = std::make_shared<engine::DataAsset>("a", "By_FishTrackData", "{}", engine::ByteBuffer());
    auto other = std::make_shared<engine::DataAsset>("a", "By_FishScriptData", "", engine::ByteBuffer{1});
    auto text = std::make_shared<engine::TextAsset>("a", engine::ByteBuffer{1});
    EXPECT_FALSE(By_DataLoad::Take(json, "p", "By_FishTrackData", decodeNothing));
    EXPECT_FALSE(By_DataLoad::Take(other, "p", "By_FishTrackData", decodeNothing));
    EXPECT_FALSE(By_DataLoad::Take(text, "p", "By_FishTrackData", decodeNothing));
    EXPECT_EQ(logs.count(Level::Error, "fish data p: no By_FishTrackData asset"), 3);
    // This asset has the right kind and some bytes, so it gets as far as the decoder, and the log
    // calls it corrupt instead of absent.
    auto bad = std::make_shared<engine::DataAsset>("a", "By_FishTrackData", "", engine::ByteBuffer{1, 2, 3});
    EXPECT_FALSE(By_DataLoad::Take(bad, "p", "By_FishTrackData", [](std::span<const uint8_t> b) {
        return By_FishTrackData::FromBytes(b) != nullptr;
    }));
    EXPECT_EQ(logs.count(Level::Error, "fish data p: corrupt By_FishTrackData asset dropped"), 1);
}

}  // namespace
