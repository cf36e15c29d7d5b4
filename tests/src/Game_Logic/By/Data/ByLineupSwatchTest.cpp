// Line-ups, random swatches and the stage table of the first fishing game:
// the players frame by frame, the packed assets byte by byte, the readers.
#include <gtest/gtest.h>

#include <fstream>

#include "ByDataFixture.h"
#include "Game_Logic/By/Data/By_FishLineUpData.h"
#include "Game_Logic/By/Data/By_FishRandSwatchData.h"
#include "Game_Logic/By/Data/By_FishTollGateData.h"
#include "support/TempDir.h"

namespace {

using bytest::ByDataTest;
using engine::log::Level;

// Both tables map an id to a shared pointer to a list, so a literal list has to be wrapped before
// it can stand as a map value.
By_LineupPhases phases(std::vector<By_LineupInfoDef> list) {
    return std::make_shared<std::vector<By_LineupInfoDef>>(std::move(list));
}

By_SwatchEntries entries(std::vector<By_FishInSwatchDef> list) {
    return std::make_shared<std::vector<By_FishInSwatchDef>>(std::move(list));
}

// The argument order is main id, type, act frame, track, exist frames. All five are uint16_t, so
// two swapped arguments still compile.
By_FishInSwatchDef fish(uint16_t main, uint16_t type, uint16_t act, uint16_t track, uint16_t exist = 0) {
    return {main, type, act, track, exist};
}

// Both players run side by side for 300 frames, and the line-up's answer for a frame decides
// whether the swatch may emit in that same frame.
TEST_F(ByDataTest, PhaseStartsItsGroupsAndSilencesTheSwatch) {
    By_FishLineupUtil::m_mapVCFishInLineup = {
        {9, phases({{100, 200, {{11, 0, 50001}, {12, 50, 50002}}}})}};
    By_FishRandSwatchUtil::m_mapVCFishInSwatch = {
        {4, entries({fish(1, 3, 50, 1), fish(2, 3, 120, 1), fish(3, 3, 150, 1), fish(4, 3, 250, 1)})}};
    By_FishLineup lineup;
    By_FishRandSwatch swatch;
    // Starting at 0 makes the first update frame 1, so the loop counter below and the counters
    // inside the players agree.
    lineup.Reset(9, 0);
    swatch.Reset(4, 0);
    std::vector<std::pair<int32_t, int32_t>> groups;  // stage frame, main id
    std::vector<std::pair<int32_t, int32_t>> single;
    std::vector<int32_t> inside;
    for (int32_t frame = 1; frame <= 300; ++frame) {
        bool in = false;
        std::vector<By_FishInLineupDef> due;
        lineup.Update(in, due);
        // A group's act frame counts from the start of its phase, so the stage frame is the sum:
        // 100 + 0 = 100 for the first group, 100 + 50 = 150 for the second. The start is read
        // after Update, because Update moves it to the phase just entered.
        for (auto& g : due) groups.emplace_back(g.iActFrame + lineup.GetNowStartFrame(), g.iMainID);
        if (in) inside.push_back(frame);
        std::vector<By_FishInSwatchDef> out;
        // While a phase runs the swatch is told not to emit, but its frame goes on counting. Fish
        // 2 and 3, due at 120 and 150, fall inside 100-200 and are lost rather than sent late;
        // fish 1 and 4, due at 50 and 250, come out on time.
        swatch.ut(!in, out);
        for (auto& e : out) single.emplace_back(frame, e.iMainID);
    }
    EXPECT_EQ(groups, (std::vector<std::pair<int32_t, int32_t>>{{100, 50001}, {150, 50002}}));
    // Both ends belong to the phase: 200 - 100 + 1 = 101 frames.
    EXPECT_EQ(inside.size(), 101u);
    EXPECT_EQ(inside.front(), 100);
    EXPECT_EQ(single, (std::vector<std::pair<int32_t, int32_t>>{{50, 1}, {250, 4}}));
    EXPECT_EQ(swatch.m_iNowFrmameIndex, 300);
}

TEST_F(ByDataTest, OverlappingPhasesBothEmitAndTheLaterSetsTheStart) {
    By_FishLineupUtil::m_mapVCFishInLineup = {
        {1, phases({{10, 30, {{5, 5, 50001}}}, {12, 20, {{6, 3, 50002}}}, {40, 50, {{7, 0, 50003}}}})}};
    By_FishLineup lineup;
    // Frame 14 lies in both 10-30 and 12-20, which lets the test tell the choice made on joining
    // from the one made by Update.
    lineup.Reset(1, 14);
    EXPECT_EQ(lineup.GetNowStartFrame(), 10);  // the first phase holding the frame
    bool in = false;
    std::vector<By_FishInLineupDef> due;
    lineup.Update(in, due);  // frame 15: both phases' groups are due
    EXPECT_TRUE(in);
    ASSERT_EQ(due.size(), 2u);
    EXPECT_EQ(due[0].iMainID, 50001);
    EXPECT_EQ(due[1].iMainID, 50002);
    // On joining, the first matching phase gave the start, 10. Update goes through all matching
    // phases and the last one wins, so the start becomes 12. The groups were due at 10 + 5 and 12
    // + 3, both frame 15.
    EXPECT_EQ(lineup.GetNowStartFrame(), 12);

    // Joining at a frame no phase holds keeps the start frame.
    lineup.Reset(1, 35);
    EXPECT_EQ(lineup.GetNowStartFrame(), 12);
    // Line-up 77 is not in the table. The start stays at 12, and the next Update must write false
    // over the true that "in" still holds from the call above.
    lineup.Reset(77, 45);
    EXPECT_EQ(lineup.GetNowStartFrame(), 12);
    lineup.Update(in, due);
    EXPECT_FALSE(in);

    // The look-up by main id goes through all phases of the line-up: 50003 sits in the third one.
    EXPECT_EQ(By_FishLineupUtil::JudgeIfHaveFish(1, 50003)->iScriptID, 7);
    EXPECT_EQ(By_FishLineupUtil::JudgeIfHaveFish(1, 50004), nullptr);
    // The question is whether the frame range touches a phase, ends included. 5-10 meets 10-30 at
    // frame 10 and 30-35 meets it at frame 30, while 31-39 fits exactly between 30 and 40.
    EXPECT_TRUE(By_FishLineupUtil::JudgeIfInLineUpFrame(1, 5, 10));
    EXPECT_TRUE(By_FishLineupUtil::JudgeIfInLineUpFrame(1, 30, 35));
    EXPECT_FALSE(By_FishLineupUtil::JudgeIfInLineUpFrame(1, 31, 39));
    // Script ids are appended to what the list already holds, without duplicates: 6 is there from
    // the start, so only 5 and 7 are added.
    std::vector<int32_t> scripts{6};
    By_FishLineupUtil::GetLineUpUseAllScript(scripts);
    EXPECT_EQ(scripts, (std::vector<int32_t>{6, 5, 7}));
}

TEST_F(ByDataTest, SwatchEmitsByFrameAndSkipsWhatItPassed) {
    By_FishRandSwatchUtil::m_mapVCFishInSwatch = {{2, entries({fish(1, 3, 5, 1), fish(2, 3, 5, 2), fish(3, 3, 7, 3)})}};
    By_FishRandSwatch swatch;
    // Joining at frame 4 makes the three calls below frames 5, 6 and 7. Two fish share frame 5 and
    // must come out together, none is due at 6 and one at 7.
    swatch.Reset(2, 4);
    std::vector<size_t> counts;
    for (int i = 0; i < 3; ++i) {
        std::vector<By_FishInSwatchDef> out;
        swatch.ut(true, out);
        counts.push_back(out.size());
    }
    EXPECT_EQ(counts, (std::vector<size_t>{2, 0, 1}));

    // Joining at 6 puts the next call at frame 7. The two fish of frame 5 are already past and
    // must not be sent late, so only fish 3 appears.
    swatch.Reset(2, 6);
    std::vector<By_FishInSwatchDef> out;
    swatch.ut(true, out);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].iMainID, 3);

    EXPECT_EQ(By_FishRandSwatchUtil::JudgeIfHaveFish(2, 2)->iTrackOrScriptID, 2);
    EXPECT_EQ(By_FishRandSwatchUtil::JudgeIfHaveFish(2, 9), nullptr);
    // An unknown swatch and an unknown fish give the same answer, nullptr.
    EXPECT_EQ(By_FishRandSwatchUtil::JudgeIfHaveFish(8, 1), nullptr);
}

// Swatch 4: a single fish, a group with a track override, and the largest
// values the shared int holds.
const char* kSwatchBytes =
    "42535754"
    "01 01000000 03000400"
    "01 03000000 05000100 05000200 07000300"
    "01 03000000 00400203 07000364 FFFFFF7F";

// Type, track and exist frames share one int. The third fish carries the largest value of each,
// 127, 1023 and 16383, which take 7 + 10 + 14 = 31 bits and so leave the sign bit clear.
TEST_F(ByDataTest, SwatchTablePacksFieldsIntoSharedInts) {
    By_SwatchTable table{{4, entries({fish(1, 3, 5, 9), fish(2, 100, 5, 12, 7), fish(3, 127, 7, 1023, 16383)})}};
    By_FishRandSwatchData data;
    ASSERT_TRUE(data.Compression(table));
    EXPECT_EQ(data.ToBytes(), hex(kSwatchBytes));
    // The log sums let writer and reader be compared: aa adds the types (3 + 100 + 127 = 230), bb
    // the tracks (9 + 12 + 1023 = 1044) and cc the exist values (0 + 7 + 16383 = 16390). sum1 adds
    // main ids (6) and act frames (17) to those: 17687. The swatch id is not counted.
    EXPECT_EQ(logs.count("Data Check5 size:1 sum1:17687 aa:230 bb:1044 cc:16390"), 1);

    auto back = By_FishRandSwatchData::FromBytes(hex(kSwatchBytes));
    ASSERT_TRUE(back);
    ASSERT_TRUE(By_FishRandSwatchUtil::SetRandSwatchData(*back));
    const auto& e = *By_FishRandSwatchUtil::GetRandSwatch(4);
    EXPECT_EQ(e[1].iFishType, 100);
    EXPECT_EQ(e[1].iTrackOrScriptID, 12);
    EXPECT_EQ(e[1].iExistFramesOrTrack, 7);
    EXPECT_EQ(e[2].iTrackOrScriptID, 1023);
    By_FishRandSwatchUtil::CheckData();
    // The same five numbers as on packing show that no field lost or gained bits on the way
    // through the bytes.
    EXPECT_EQ(logs.count("Check Data5 size:1 sum:17687 aa:230 bb:1044 cc:16390"), 1);
}

// A value too wide for its bits would change the neighbouring field, so packing has to fail. The
// limits are 127, 1023 and 16383, and two of the cases go just one past theirs.
TEST_F(ByDataTest, SwatchPackingRefusesValuesThatWouldSpill) {
    struct Case {
        By_FishInSwatchDef entry;
        const char* log;
    } cases[] = {{fish(1, 130, 5, 9), "type:130"}, {fish(1, 3, 5, 1024), "trackOrScript:1024"},
                 {fish(1, 100, 5, 9, 16384), "exist:16384"}};
    for (const Case& c : cases) {
        // The log is emptied for each case so that the count of 1 belongs to this entry alone.
        logs.clear();
        By_FishRandSwatchData data;
        EXPECT_FALSE(data.Compression({{4, entries({c.entry})}})) << c.log;
        EXPECT_EQ(logs.count(Level::Error, c.log), 1) << c.log;
    }
    By_FishRandSwatchData data;
    // The swatch id has 16 bits next to the entry count, so 65536 is the first id that does not
    // fit. It is refused even with no entries.
    EXPECT_FALSE(data.Compression({{65536, entries({})}}));
    EXPECT_EQ(logs.count(Level::Error, "5Number Too Big key:65536 count:0"), 1);

    // The index announces two entries for swatch 4 while each of the other lists holds one, so
    // unpacking must stop instead of reading past their end.
    data.m_lisIndexAndSize = {0x00040002};
    data.m_lisMainIDActFrame = {1};
    data.m_lisFishTypeTrackOrScriptIDExistFramesOrTrack = {1};
    By_SwatchTable none;
    EXPECT_FALSE(data.Decompression(none));
}

TEST_F(ByDataTest, LineupTableUnpacksAsOftenAsAsked) {
    By_FishLineUpData data;
    // The lists are flat and read in step: line-up 9 takes one phase, line-up 3 the next two. The
    // three phases then take 2, 0 and 1 groups, and each group is three ints of content: script,
    // act frame, main id.
    data.m_lisIndex = {9, 3};
    data.m_lisLineupNum = {1, 2};
    data.m_lisStarFrame = {100, 1, 10};
    data.m_lisEndFrame = {200, 5, 20};
    data.m_lisFishInLineupNum = {2, 0, 1};
    data.m_lisFishInLineupContent = {11, 0, 50001, 12, 50, 50002, 13, 1, 50001};
    EXPECT_EQ(data.ToBytes(),
              hex("424C4E55"
                  "01 02000000 09000000 03000000"
                  "01 02000000 01000000 02000000"
                  "01 03000000 64000000 01000000 0A000000"
                  "01 03000000 C8000000 05000000 14000000"
                  "01 03000000 02000000 00000000 01000000"
                  "01 09000000 0B000000 00000000 51C30000 0C000000 32000000 52C30000 0D000000 01000000 51C30000"));
    // The second round must give the same table, so unpacking may neither use up the lists nor add
    // to what the first round stored.
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(By_FishLineupUtil::SetLineupData(data)) << round;
        auto nine = By_FishLineupUtil::GetLineUp(9);
        ASSERT_TRUE(nine);
        ASSERT_EQ((*nine)[0].vcFishLineup.size(), 2u);
        EXPECT_EQ((*nine)[0].vcFishLineup[1].iMainID, 50002);
        EXPECT_EQ(By_FishLineupUtil::GetLineUp(3)->size(), 2u);
    }
    By_FishLineUpData again;
    ASSERT_TRUE(again.Compression(By_FishLineupUtil::m_mapVCFishInLineup));
    // Packing from the table writes the ids in ascending order, so 9, 3 comes back as 3, 9.
    // Compare contents, not bytes, after such a round trip.
    EXPECT_EQ(again.m_lisIndex, (std::vector<int32_t>{3, 9}));
    EXPECT_EQ(again.m_lisFishInLineupContent.size(), 9u);

    // The counts now ask for 2 + 0 + 2 = 4 groups, or 12 ints, but the content has 9. The call
    // fails and leaves the target table empty.
    data.m_lisFishInLineupNum[2] = 2;  // a group more than the content holds
    By_LineupTable none;
    EXPECT_FALSE(data.Decompression(none));
    EXPECT_TRUE(none.empty());
}

TEST_F(ByDataTest, LineupSourceNumbersGroupsInsideClosedPhases) {
    By_LineupTable table;
    // In the source "[id]" opens a line-up, "{start-end}" a phase and "(script,act)" a group.
    // Line-up 9 has four phases but keeps two: {0-10} is dropped although "@" closes it.
    ASSERT_TRUE(By_FishLineupUtil::ParseFishLineUpText(
        scrambled("[9]\n{100-200}(11,0)(12,50)@\n(13,5)\n{300-400}(14,0)\n{0-10}(15,0)@"
                  "{500-600}(16,0)(17,1)[4]{1-9}(18,0)@{20-30}(19,0)"),
        table));
    ASSERT_EQ(table.size(), 2u);
    const auto& nine = *table[9];
    ASSERT_EQ(nine.size(), 2u);  // 100-200 closed by "@", 300-400 by the next "{"; 500-600 left open
    EXPECT_EQ(nine[0].vcFishLineup.size(), 2u);
    // Main ids are not in the text; they are numbered from 50001 in reading order. The count runs
    // on across the phases of one line-up and begins again at the next, as line-up 4 shows.
    EXPECT_EQ(nine[0].vcFishLineup[1].iMainID, 50002);
    ASSERT_EQ(nine[1].vcFishLineup.size(), 1u);
    EXPECT_EQ(nine[1].vcFishLineup[0].iMainID, 50003);  // (13,5) fell outside every phase
    // The phase 20-30 is still open when the text ends and is dropped, like 500-600 before "[4]".
    ASSERT_EQ(table[4]->size(), 1u);
    EXPECT_EQ((*table[4])[0].vcFishLineup[0].iMainID, 50001);

    By_LineupTable twice;
    // A repeated id fails the whole parse. The first line-up 9 stays in the table, and "[5]" after
    // the repeat is not stored.
    EXPECT_FALSE(By_FishLineupUtil::ParseFishLineUpText(scrambled("[9]{1-2}(1,0)@[9]{1-2}(1,0)@[5]"), twice));
    EXPECT_EQ(logs.count(Level::Error, "Error LineupID:9"), 1);
    EXPECT_EQ(twice.size(), 1u);
}

TEST_F(ByDataTest, SwatchSourceSkipsTracklessFishAndKeepsAnUnscrambledCopy) {
    testsupport::TempDir dir("by_swatch");
    const std::string plain = "[4]\n(3,5,0,0)(3,5,9,0)(100,6,0,0)(70000,7,1,0)\n[5](3,1,2,0)";
    {
        auto bytes = scrambled(plain);
        // The stream is a temporary, so it closes at the end of this statement and the bytes are
        // on disk before the parser opens the file.
        std::ofstream(dir / "rand_swatch.txt", std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    by_sourcetext::SetFolder(dir.path());
    By_SwatchTable table;
    ASSERT_TRUE(By_FishRandSwatchUtil::ParseFishRandSwatchFile("rand_swatch.txt", table));
    // Parsing leaves the readable text beside the source under the added ending ".bk", byte for
    // byte.
    std::ifstream bk(dir / "rand_swatch.txt.bk", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(bk), {}), plain);

    ASSERT_EQ(table.size(), 2u);
    const auto& four = *table[4];
    ASSERT_EQ(four.size(), 3u);
    EXPECT_EQ(four[0].iMainID, 1);  // the type-3 fish without a track used no id
    EXPECT_EQ(four[0].iTrackOrScriptID, 9);
    // Type 100 is kept without a track, whereas type 3 without one was skipped.
    EXPECT_EQ(four[1].iFishType, 100);
    EXPECT_EQ(four[1].iMainID, 2);
    // The type is logged as an error but the fish stays, cut to 16 bits: 70000 - 65536 = 4464.
    EXPECT_EQ(four[2].iFishType, static_cast<uint16_t>(70000));
    EXPECT_EQ(logs.count(Level::Error, "RandSwatch Load Error Info iMainID[3],iFishType[70000]"), 1);
    // Main ids start again at 1 for each swatch.
    EXPECT_EQ((*table[5])[0].iMainID, 1);
}

TEST_F(ByDataTest, StageTablePacksSixParallelLists) {
    By_TollGateTable table{{1, {2, 60, 2, 4, 5}}, {2, {3, 90, 1, 6, 7}}};
    By_FishTollGateData data;
    ASSERT_TRUE(data.Compression(table));
    // The sum takes in the stage ids as well: 1 + 2 for the ids, 73 for the first row and 107 for
    // the second make 183. CheckData below must reach the same number from the table that was read
    // back.
    EXPECT_EQ(logs.count("Data Check6 size:2 sum1:183"), 1);
    EXPECT_EQ(data.ToBytes(), hex("42544754"
                                  "01 02000000 01000000 02000000"
                                  "01 02000000 02000000 03000000"
                                  "01 02000000 3C000000 5A000000"
                                  "01 02000000 02000000 01000000"
                                  "01 02000000 04000000 06000000"
                                  "01 02000000 05000000 07000000"));
    auto back = By_FishTollGateData::FromBytes(data.ToBytes());
    ASSERT_TRUE(back);
    ASSERT_TRUE(By_FishTollGateUtil::SetTollGateData(*back));
    EXPECT_TRUE(By_FishTollGateUtil::g_bLoadTollGateOk);
    ASSERT_TRUE(By_FishTollGateUtil::GetTollGate(2));
    EXPECT_EQ(By_FishTollGateUtil::GetTollGate(2)->iTollGateConTime, 90);
    EXPECT_EQ(By_FishTollGateUtil::GetTollGate(3), nullptr);
    EXPECT_EQ(By_FishTollGateUtil::GetNextTollGateID(1), 2);
    // Stage 3 is named as the successor of stage 2 but has no row, so its own successor is 0.
    EXPECT_EQ(By_FishTollGateUtil::GetNextTollGateID(3), 0);
    EXPECT_EQ(By_FishTollGateUtil::CheckData(), 183);
    EXPECT_EQ(logs.count("Data check6 size:2 sum:183"), 1);

    By_TollGateInfoDef g{1, 2, 3, 4, 5};
    g.Rest();
    EXPECT_EQ(g.iFishFixedLinupID, 0);
    // One of the six lists is now shorter than the others. A row needs an element from each list,
    // so the whole table is refused.
    back->m_iNextTollGateID.pop_back();
    By_TollGateTable none;
    EXPECT_FALSE(back->Decompression(none));
}

TEST_F(ByDataTest, LineupsAndSwatchesReloadForAnotherRoomType) {
    By_FishLineupUtil::LoadAllFishLieupData(2);
    By_FishRandSwatchUtil::LoadAllRandSwatchData(2);
    By_FishTollGateUtil::LoadAllTollGateData();
    // Loading finishes over later steps of the host, so the flags are polled instead of being
    // checked right after the calls.
    EXPECT_TRUE(stepUntil([] {
        return By_FishLineupUtil::g_bLoadLieupOk && By_FishRandSwatchUtil::g_bLoadRandSwatchOk &&
               By_FishTollGateUtil::g_bLoadTollGateOk;
    }));
    ASSERT_FALSE(By_FishLineupUtil::m_mapVCFishInLineup.empty());
    // Holding the shared pointer keeps the old list alive, so an equal pointer below really means
    // the same list and not a new one at a reused address.
    const auto first = By_FishLineupUtil::m_mapVCFishInLineup.begin()->second;

    // The same room type keeps the table; another one reads it again.
    By_FishLineupUtil::LoadAllFishLieupData(2);
    EXPECT_EQ(By_FishLineupUtil::m_mapVCFishInLineup.begin()->second, first);
    By_FishLineupUtil::LoadAllFishLieupData(3);
    // Table and flag are cleared at once, before the new data arrives, so callers must expect an
    // empty table until the flag is set again.
    EXPECT_TRUE(By_FishLineupUtil::m_mapVCFishInLineup.empty());
    EXPECT_FALSE(By_FishLineupUtil::g_bLoadLieupOk);
    EXPECT_TRUE(stepUntil([] { return By_FishLineupUtil::g_bLoadLieupOk; }));
    EXPECT_EQ(By_FishLineupUtil::lastRoomType, 3);
    EXPECT_FALSE(By_FishLineupUtil::m_mapVCFishInLineup.empty());
}

}  // namespace
