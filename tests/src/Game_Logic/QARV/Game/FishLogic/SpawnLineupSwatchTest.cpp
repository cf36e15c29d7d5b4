/*
 * Checks how line-ups and swatches are read from text or packed bytes, looked up, and walked frame
 * by frame. A cursor is Reset to an id and a frame; each update then moves one frame on and adds
 * what falls due to the caller's list. The tables are static, so a test either puts a list
 * straight into the map or loads one, and cursors and lookups then see the same data.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SpawnDataFixtures.h"
#include "support/LogCapture.h"

namespace {

using namespace spawnfixtures;
using engine::log::Level;

class SpawnLineupSwatchTest : public ::testing::Test {
protected:
    void SetUp() override { clearAllTables(); }
    void TearDown() override { clearAllTables(); }
    testsupport::LogCapture log;
};

// Each entry needs four numbers, indexed unchecked: main id, fish type, act frame, track or script
// id. The cursor walks the list by index, so entries are given by rising act frame.
std::shared_ptr<const QARV_SwatchList> swatch(const std::vector<std::vector<int>>& entries) {
    auto list = std::make_shared<QARV_SwatchList>();
    for (const auto& e : entries) {
        QARV_FishInSwatchDef d;
        d.iMainID = static_cast<uint16_t>(e[0]);
        d.iFishType = static_cast<uint16_t>(e[1]);
        d.iActFrame = static_cast<uint16_t>(e[2]);
        d.iTrackOrScriptID = static_cast<uint16_t>(e[3]);
        list->push_back(d);
    }
    return list;
}

TEST_F(SpawnLineupSwatchTest, FormationWindowListsItsGroupsAndSetsTheStart) {
    auto list = std::make_shared<QARV_LineupList>();
    QARV_LineupInfoDef f;
    f.iStartFrame = 100;
    f.iEndFrame = 300;
    // A group is script id, act frame counted from the window's start, main id. The second one
    // below is due at 100 + 5 = 105.
    f.vcFishLineup.emplace_back(7, 0, 100001);
    f.vcFishLineup.emplace_back(8, 5, 100002);
    list->push_back(f);
    QARV_FishLineupUtil::m_mapVCFishInLineup[1] = list;
    QARV_FishLineup cursor;
    cursor.Reset(1, 98);
    std::vector<QARV_FishInLineupDef> due;
    // Starts true, so the first check shows that Update also writes false.
    bool inWindow = true;
    cursor.Update(inWindow, due);  // 99
    EXPECT_FALSE(inWindow);
    cursor.Update(inWindow, due);  // 100
    EXPECT_TRUE(inWindow);
    ASSERT_EQ(due.size(), 1u);
    EXPECT_EQ(due[0].iMainID, 100001);
    EXPECT_EQ(cursor.GetNowStartFrame(), 100);
    for (int frame = 101; frame <= 300; ++frame) {
        cursor.Update(inWindow, due);
        ASSERT_TRUE(inWindow) << frame;
    }
    // Update adds to due and does not clear it: one group at 100 and one at 105 make two.
    EXPECT_EQ(due.size(), 2u);  // the act-5 group at 105
    cursor.Update(inWindow, due);  // 301
    EXPECT_FALSE(inWindow);
    // Reset inside a window takes its start.
    QARV_FishLineup other;
    // Frame 250 lies within 100..300, so the start is known before the first Update.
    other.Reset(1, 250);
    EXPECT_EQ(other.GetNowStartFrame(), 100);
    EXPECT_TRUE(QARV_FishLineupUtil::JudgeIfInLineUpFrame(1, 300, 310));
    EXPECT_FALSE(QARV_FishLineupUtil::JudgeIfInLineUpFrame(1, 301, 310));
}

TEST_F(SpawnLineupSwatchTest, InLineUpFrameOverlapIsClosedAtBothEnds) {
    auto list = std::make_shared<QARV_LineupList>(1);
    (*list)[0].iStartFrame = 10;
    (*list)[0].iEndFrame = 20;
    QARV_FishLineupUtil::m_mapVCFishInLineup[3] = list;
    // The window is 10..20; a span meets it when it starts at 20 or earlier and ends at 10 or
    // later.
    const std::vector<std::tuple<int, int, bool>> cases = {{20, 30, true}, {21, 30, false}, {0, 10, true}, {0, 9, false}};
    for (auto [s, e, want] : cases) EXPECT_EQ(QARV_FishLineupUtil::JudgeIfInLineUpFrame(3, s, e), want) << s << ".." << e;
    // Id 4 has no list, which counts as no overlap.
    EXPECT_FALSE(QARV_FishLineupUtil::JudgeIfInLineUpFrame(4, 0, 100));
}

TEST_F(SpawnLineupSwatchTest, SwatchCursorListsDueEntriesAndPassesSkippedOnes) {
    QARV_FishRandSwatchUtil::m_mapVCFishInSwatch[1] = swatch({{1, 5, 5, 1}, {2, 6, 5, 1}, {3, 7, 9, 1}});
    QARV_FishRandSwatch cursor;
    cursor.Reset(1, 0);
    std::vector<const QARV_FishInSwatchDef*> due;
    std::vector<std::vector<int>> listed;
    for (int frame = 1; frame <= 12; ++frame) {
        due.clear();
        // With false the cursor still moves a frame on but lists nothing, as at frame 9.
        cursor.ut(frame != 9, due);
        std::vector<int> ids;
        for (auto* e : due) ids.push_back(e->iMainID);
        listed.push_back(ids);
    }
    EXPECT_EQ(listed[4], (std::vector<int>{1, 2}));  // frame 5
    for (int i = 5; i < 12; ++i) EXPECT_TRUE(listed[static_cast<size_t>(i)].empty()) << i + 1;
    EXPECT_EQ(cursor.m_ivcIndexInSwatch, 3);  // the frame-9 entry passed unlisted at frame 10
    // Reset past an entry: passed at the first step.
    QARV_FishRandSwatchUtil::m_mapVCFishInSwatch[2] = swatch({{1, 5, 40, 1}, {2, 5, 52, 1}});
    cursor.Reset(2, 50);
    due.clear();
    // This is frame 51: the entry for 40 is already past and is stepped over, the one for 52 waits
    // for the next call.
    cursor.ut(true, due);
    EXPECT_TRUE(due.empty());
    EXPECT_EQ(cursor.m_ivcIndexInSwatch, 1);
    cursor.ut(true, due);
    cursor.ut(true, due);
    ASSERT_EQ(due.size(), 1u);
    EXPECT_EQ(due[0]->iMainID, 2);
    // The cursor hands out pointers into the stored list, the same address the lookup finds, so
    // they last no longer than that list.
    EXPECT_EQ(QARV_FishRandSwatchUtil::JudgeIfHaveFish(2, 2), due[0]);
    EXPECT_EQ(QARV_FishRandSwatchUtil::JudgeIfHaveFish(2, 3), nullptr);
}

TEST_F(SpawnLineupSwatchTest, LineupTextNumbersGroupsFrom100001) {
    QARV_LineupTable table;
    // A section starts at [id], a window is {start-end}, groups follow as (script,act) and @
    // closes the formation. The (9,9) comes before a window and is ignored. Main ids run on across
    // the formations of a section and start again in the next section.
    QARV_FishLineupUtil::ParseFishLineUpText(
        scrambled("[1]\n(9,9){10-20}(7,0)(8,5)@{30-40}(7,1)(7,2)@\n[2]{5-6}(3,0)@{7-8}(3,0)"), table);
    ASSERT_EQ(table.size(), 2u);
    std::vector<int> mains;
    for (const auto& f : *table[1])
        for (const auto& g : f.vcFishLineup) mains.push_back(g.iMainID);
    EXPECT_EQ(mains, (std::vector<int>{100001, 100002, 100003, 100004}));
    EXPECT_EQ((*table[1])[1].iStartFrame, 30);
    ASSERT_EQ(table[2]->size(), 1u);  // the unclosed formation is dropped
    EXPECT_EQ((*table[2])[0].vcFishLineup[0].iMainID, 100001);
    // Invalid formation: its groups are dropped, no id used.
    QARV_LineupTable other;
    // A start of 0 is refused, while 5-5, a single frame, is accepted and gets the first id.
    QARV_FishLineupUtil::ParseFishLineUpText(scrambled("[4]{0-5}(1,1)@{5-5}(1,1)@"), other);
    ASSERT_EQ(other.count(4), 1u);
    EXPECT_EQ((*other[4])[0].vcFishLineup[0].iMainID, 100001);
}

TEST_F(SpawnLineupSwatchTest, SwatchTextKeepsGroupsAndDropsTracklessFish) {
    QARV_SwatchTable table;
    QARV_FishRandSwatchUtil::ParseFishRandSwatchText(
        scrambled("[3](5,10,0,0)@(100,12,7,0)@(6,14,2,0)@(x,1,1,1)@(70000,20,1,0)@"), table);
    ASSERT_EQ(table.count(3), 1u);
    const auto& list = *table[3];
    // Five entries, three kept: the first names no track or script, and the fourth does not start
    // with a number. Dropped ones use no main id.
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].iMainID, 1);
    EXPECT_EQ(list[0].iFishType, 100);
    EXPECT_EQ(list[0].iTrackOrScriptID, 7);
    EXPECT_EQ(list[0].iExistFramesOrTrack, 0);
    EXPECT_EQ(list[1].iMainID, 2);
    // That leaves 70000 - 65536 = 4464.
    EXPECT_EQ(list[2].iFishType, static_cast<uint16_t>(70000));  // logged and cut to 16 bits
    EXPECT_EQ(log.count(Level::Error, "RandSwatch Load Error Info iMainID[3],iFishType[70000]"), 1);
    EXPECT_EQ(log.count(Level::Error, "bad entry"), 1);
}

TEST_F(SpawnLineupSwatchTest, PackedRecordsRoundTripAndRejectShortLists) {
    QARV_LineupTable lt;
    auto lines = std::make_shared<QARV_LineupList>(1);
    (*lines)[0].iStartFrame = 1;
    (*lines)[0].iEndFrame = 2;
    (*lines)[0].vcFishLineup.emplace_back(7, 0, 100001);
    lt[5] = lines;
    QARV_FishLineUpData lr;
    ASSERT_TRUE(lr.Compression(lt));
    EXPECT_EQ(lr.m_lisFishInLineupContent, (std::vector<int32_t>{7, 0, 100001}));
    ASSERT_TRUE(QARV_FishLineupUtil::SetLineupBytes(lr.ToBytes()));
    ASSERT_NE(QARV_FishLineupUtil::JudgeIfHaveFish(5, 100001), nullptr);
    EXPECT_EQ(QARV_FishLineupUtil::JudgeIfHaveFish(5, 100000), nullptr);
    std::vector<int32_t> scripts{8};
    QARV_FishLineupUtil::GetLineUpUseAllScript(scripts);
    EXPECT_EQ(scripts, (std::vector<int32_t>{8, 7}));
    QARV_FishLineupUtil::ClearAllFishLieupData();
    // Two groups would need six numbers, but the content holds three.
    lr.m_lisFishInLineupNum[0] = 2;  // promises a group that is not there
    EXPECT_FALSE(QARV_FishLineupUtil::SetLineupBytes(lr.ToBytes()));
    // A refused record leaves nothing behind in the table.
    EXPECT_TRUE(QARV_FishLineupUtil::m_mapVCFishInLineup.empty());

    QARV_SwatchTable st;
    st[2] = swatch({{1, 5, 5, 9}});
    QARV_FishRandSwatchData sr;
    ASSERT_TRUE(sr.Compression(st));
    // The id sits in the upper 16 bits, the number of entries in the lower: 131073 for swatch 2
    // with one entry. The next list packs main id 1 and act frame 5 the same way, 65541.
    EXPECT_EQ(sr.m_lisIndexAndSize, std::vector<int32_t>{2 * 65536 + 1});
    EXPECT_EQ(sr.m_lisMainIDActFrame, std::vector<int32_t>{65536 + 5});
    ASSERT_TRUE(QARV_FishRandSwatchUtil::SetRandSwatchBytes(sr.ToBytes()));
    EXPECT_EQ(QARV_FishRandSwatchUtil::GetRandSwatch(2)->at(0).iTrackOrScriptID, 9);
    sr.m_listExistFramesOrTrack.clear();
    QARV_FishRandSwatchUtil::ClearAllRandSwatchData();
    EXPECT_FALSE(QARV_FishRandSwatchUtil::SetRandSwatchBytes(sr.ToBytes()));
    EXPECT_TRUE(QARV_FishRandSwatchUtil::m_mapVCFishInSwatch.empty());
}

}  // namespace
