// The second fishing game's random swatches and line-ups: the cursors, the
// lookups and the readers of the scrambled source files.
#include <gtest/gtest.h>

#include <fstream>

#include "Game_Logic/RIZoda1/FishingGame/Lineup/RiZoda1_FishLineUp.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/Lineup/RiZoda1_FishLineup.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/Lineup/RiZoda1_FishLineupUtil.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/RandSwatch/RiZoda1_FishRandSwatch.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/RandSwatch/RiZoda1_FishRandSwatchUtil.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/SpawnData/RiZoda1_FishLineUpData.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/SpawnData/SpawnBindings.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/SpawnData/SpawnSourceText.h"
#include "Game_Logic/RIZoda1/Global/RiZoda1_AssetLoader.h"
#include "Game_Logic/RIZoda1/Tools/RiZoda1_AesOperation.h"
#include "PexaBase5/LogManager.h"
#include "engine/platform/Platform.h"
#include "support/LogCapture.h"
#include "support/ScriptHost.h"
#include "support/TempDir.h"

namespace {

using engine::log::Level;
using SU = RiZoda1_FishRandSwatchUtil;
using LU = RiZoda1_FishLineupUtil;

std::vector<uint8_t> bytes(std::string_view s) { return {s.begin(), s.end()}; }

// The swatch table and both line-up tables are static, so entries added by one test would still be
// there for the next; the destructor empties the three of them. The sandbox is the temp directory,
// which is why writeScrambled writes to dir / name while the readers get the bare name.
class RiZoda1Spawning : public ::testing::Test {
protected:
    RiZoda1Spawning() {
        LogManager::getInst()->resetRates();
        engine::Platform::current().setSandbox(dir.path());
    }
    ~RiZoda1Spawning() override {
        SU::ClearAllRandSwatchData();
        LU::ClearAllFishLieupData();
        RiZoda1_FishLineUp::ClearAllFishLieupData();
    }
    // Writes the text scrambled, as the game stores its sources.
    void writeScrambled(const std::string& name, std::string_view plain) const {
        const auto s = rizoda1_spawn_text::Scramble(bytes(plain));
        std::ofstream(dir / name, std::ios::binary).write(reinterpret_cast<const char*>(s.data()), s.size());
    }
    testsupport::TempDir dir{"rizoda1_spawning"};
    testsupport::LogCapture log;
};

// The key position counts up byte by byte and goes back to 0 after an '@'. The '@' itself still
// uses the running position, so "ab@c" is XORed with t[0], t[1], t[2] and then t[0] again.
TEST_F(RiZoda1Spawning, ScrambleRestartsAfterEveryAt) {
    const auto& t = RiZoda1_AesOperation::gXorTable;
    const auto s = rizoda1_spawn_text::Scramble(bytes("ab@c"));
    ASSERT_EQ(s.size(), 4u);
    EXPECT_EQ(s[0], 'a' ^ t[0]);
    EXPECT_EQ(s[1], 'b' ^ t[1]);
    EXPECT_EQ(s[2], '@' ^ t[2]);
    EXPECT_EQ(s[3], 'c' ^ t[0]);
    // The restart depends on the plain '@', so the way back has to test the decoded byte and not
    // the scrambled one, or the two key positions drift apart.
    EXPECT_EQ(rizoda1_spawn_text::Unscramble(s), bytes("ab@c"));
    // Without an '@' the key position is not reset once in 600 bytes, so this checks the round
    // trip over a long unbroken run.
    std::string longText(600, 'x');
    EXPECT_EQ(rizoda1_spawn_text::Unscramble(rizoda1_spawn_text::Scramble(bytes(longText))), bytes(longText));
}

TEST_F(RiZoda1Spawning, SwatchCursorHandsOutDueEntries) {
    // An entry starts with main id, fish type and act frame. The entries stand in order of act
    // frame, here 5, 5 and 7, and the cursor walks them with a single index.
    SU::m_mapVCFishInSwatch.add(8, {{1, 3, 5, 1, 0}, {2, 4, 5, 2, 0}, {3, 6, 7, 3, 0}});
    std::vector<RiZoda1_FishInSwatchDef> out;
    auto step = [&](RiZoda1_FishRandSwatch& c, bool create) {
        out.clear();
        c.ut(create, out);
        std::vector<int> ids;
        for (const auto& e : out) ids.push_back(e.iMainID);
        return ids;
    };
    RiZoda1_FishRandSwatch c;
    // The cursor starts on frame 4 and moves on before it compares, so the first step is frame 5
    // and yields both entries due there. Frame 6 has none and frame 7 yields the third.
    c.Reset(8, 4);
    EXPECT_EQ(step(c, true), (std::vector<int>{1, 2}));
    EXPECT_EQ(step(c, true), (std::vector<int>{}));
    EXPECT_EQ(step(c, true), (std::vector<int>{3}));
    EXPECT_EQ(c.m_iNowFrmameIndex, 7);

    RiZoda1_FishRandSwatch held;
    held.Reset(8, 4);
    // With create false the frame still moves on to 5, but the entry index stays at 0 and nothing
    // is handed out. The next step drops what has become overdue instead of delivering it late.
    EXPECT_EQ(step(held, false), (std::vector<int>{}));
    EXPECT_EQ(held.m_ivcIndexInSwatch, 0);
    EXPECT_EQ(step(held, true), (std::vector<int>{}));  // frame 6 skips both frame-5 entries
    EXPECT_EQ(held.m_ivcIndexInSwatch, 2);
    EXPECT_EQ(step(held, true), (std::vector<int>{3}));

    SU::m_mapVCFishInSwatch.add(9, {{1, 3, 50, 1, 0}, {2, 3, 100, 1, 0}, {3, 3, 101, 1, 0}, {4, 3, 102, 1, 0}});
    RiZoda1_FishRandSwatch late;
    // Reset leaves the entry index at the start even when the frame is far along. The first step,
    // frame 101, passes over the entries of frames 50 and 100, hands out the one that is exactly
    // due and stops before frame 102.
    late.Reset(9, 100);
    EXPECT_EQ(step(late, true), (std::vector<int>{3}));
    EXPECT_EQ(late.m_ivcIndexInSwatch, 3);

    RiZoda1_FishRandSwatch unknown;
    // A swatch id that is not in the table gives no entries, yet the frame counter runs on from 0
    // to 1.
    unknown.Reset(77, 0);
    EXPECT_EQ(step(unknown, true), (std::vector<int>{}));
    EXPECT_EQ(unknown.m_iNowFrmameIndex, 1);
}

TEST_F(RiZoda1Spawning, SwatchLookupsAndCheckSums) {
    // Both entries carry main id 1 on purpose: the lookup returns the first match, the one of type
    // 5. An unknown main id and an unknown swatch id both give null.
    SU::m_mapVCFishInSwatch.add(2, {{1, 5, 10, 11, 12}, {1, 6, 20, 21, 22}});
    const auto* first = SU::JudgeIfHaveFish(2, 1);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->iFishType, 5);
    EXPECT_FALSE(SU::JudgeIfHaveFish(2, 3));
    EXPECT_FALSE(SU::JudgeIfHaveFish(3, 1));
    // The totals run over the entries: aa is the types 5 + 6, bb the fourth values 11 + 21 and cc
    // the last values 12 + 22. The size counts swatches, not entries.
    SU::CheckData();
    EXPECT_EQ(log.count(Level::Info, "Check Data5 size:1 sum:109 aa:11 bb:32 cc:34"), 1);
}

TEST_F(RiZoda1Spawning, SwatchSourceReader) {
    // Source entries hold type, act frame, track or script and a last value; the main id is not in
    // the text. The reader numbers the entries it keeps from 1, so the first one, dropped for its
    // third value of 0, uses up no number and type 100 becomes main id 1.
    writeScrambled("rand.txt",
                   "[4]\n(3,40,0,0)(100,40,12,7)(5,41,9,0)(70000,42,1,0)\n"
                   "[5](1,2)(6,50,3,3)\n[4](8,1,1,1)\n[0](9,9,9,9)[6](1,1,1,1)");
    RiZoda1_SwatchTable table;
    SU::ParseFishRandSwatchFile("rand.txt", table);
    ASSERT_EQ(table.size(), 2u);
    const auto& four = *table.find(4);
    ASSERT_EQ(four.size(), 3u);
    EXPECT_EQ(four[0], (RiZoda1_FishInSwatchDef{1, 100, 40, 12, 7}));
    EXPECT_EQ(four[1], (RiZoda1_FishInSwatchDef{2, 5, 41, 9, 0}));
    // A type beyond 16 bits is reported with its full value, but the entry stays with the low 16
    // bits: 70000 - 65536 = 4464.
    EXPECT_EQ(four[2], (RiZoda1_FishInSwatchDef{3, static_cast<uint16_t>(70000 & 0xFFFF), 42, 1, 0}));
    EXPECT_EQ(log.count(Level::Error, "RandSwatch Load Error Info iMainID[3],iFishType[70000],iActFrame[42]"), 1);
    EXPECT_EQ(table.find(5)->size(), 1u);  // "(1,2)" is no entry
    EXPECT_EQ(log.count(Level::Error, "Error SwatchID:4"), 1);
    EXPECT_FALSE(table.contains(6));  // the id-0 swatch stopped the reading
    // The unscrambled text stays beside the source.
    std::ifstream bk(dir / "rand.txt.bk", std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(bk)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text.substr(0, 4), "[4]\n");

    RiZoda1_SwatchTable none;
    // A blank before the first bracket is enough for the reader to leave the table empty.
    writeScrambled("late.txt", " [1](3,1,1,1)");
    SU::ParseFishRandSwatchFile("late.txt", none);
    EXPECT_TRUE(none.empty());
    SU::ParseFishRandSwatchFile("missing.txt", none);
    EXPECT_EQ(log.count(Level::Error, "读取自由鱼失败，请退出_missing.txt"), 1);
}

TEST_F(RiZoda1Spawning, LineupSourceReader) {
    // A window counts only once its '@' is reached, so {30-40}, cut off by the next line-up, is
    // dropped. Main ids are given out from 50001 in each line-up, and the repeated [3] is reported
    // while the first one stays.
    writeScrambled("lineup.txt",
                   "[3]\n{10-20}(5,1)(6,2)@\n{30-40}(7,3)\n"
                   "[4]{0-20}(1,1)(2,2)@{5-9}(3,3)@\n"
                   "[3]{1-2}(9,9)@");
    RiZoda1_LineupTable table;
    LU::ParseFishLineUpFile("lineup.txt", table);
    ASSERT_TRUE(table.find(3));
    const auto& three = *table.find(3);
    ASSERT_EQ(three.size(), 1u);
    EXPECT_EQ(three[0].iStartFrame, 10);
    EXPECT_EQ(three[0].vcFishLineup,
              (std::vector<RiZoda1_FishInLineupDef>{{5, 1, 50001}, {6, 2, 50002}}));
    // A window from frame 0 is never valid: its groups take no main id.
    ASSERT_TRUE(table.find(4));
    ASSERT_EQ(table.find(4)->size(), 1u);
    EXPECT_EQ(table.find(4)->at(0).vcFishLineup, (std::vector<RiZoda1_FishInLineupDef>{{3, 3, 50001}}));
    EXPECT_EQ(log.count(Level::Error, "Error LineupID:3"), 1);

    RiZoda1_LineupTable none;
    LU::ParseFishLineUpFile("absent.txt", none);
    EXPECT_EQ(log.count(Level::Error, "读取鱼阵失败，请退出"), 1);
    // Text that breaks off inside a group loses that window only; the closed window before it is
    // kept.
    writeScrambled("open.txt", "[2]{1-5}(1,1)@{6-9}(2,2");
    LU::ParseFishLineUpFile("open.txt", none);
    ASSERT_TRUE(none.find(2));
    EXPECT_EQ(none.find(2)->size(), 1u);
}

TEST_F(RiZoda1Spawning, LineupWindowsScriptsAndCursor) {
    LU::m_mapVCFishInLineup.add(1, {{100, 200, {{7, 0, 50001}, {8, 5, 50002}}}});
    LU::m_mapVCFishInLineup.add(2, {{300, 400, {{8, 0, 50001}, {9, 1, 50002}}}});
    const struct {
        // Both ends of the two ranges are inclusive. Against the window 100 to 200, a range ending
        // at 100 overlaps and one ending at 99 does not; one starting at 201 is past it.
        int start, end;
        bool overlaps;
    } ranges[] = {{150, 300, true}, {50, 100, true}, {50, 99, false}, {201, 300, false}, {100, 100, true}};
    for (const auto& r : ranges) EXPECT_EQ(LU::JudgeIfInLineUpFrame(1, r.start, r.end), r.overlaps) << r.start;
    EXPECT_FALSE(LU::JudgeIfInLineUpFrame(5, 150, 300));

    // The scripts are added to what the caller's list already holds, without duplicates: 7 is
    // there already, and 8, used by both line-ups, goes in once.
    std::vector<int32_t> scripts{7};
    LU::GetLineUpUseAllScript(scripts);
    EXPECT_EQ(scripts, (std::vector<int32_t>{7, 8, 9}));
    EXPECT_FALSE(LU::GetLineUp(1));
    EXPECT_FALSE(LU::JudgeIfHaveFish(1, 50001));

    RiZoda1_FishLineup cursor;
    cursor.Reset(1, 40);
    // Starting from true shows that Update itself writes false: frame 41 lies before the window of
    // 100 to 200.
    bool inFrame = true;
    std::vector<RiZoda1_FishInLineupDef> out;
    cursor.Update(inFrame, out);
    EXPECT_EQ(cursor.m_iNowFrmameIndex, 41);
    EXPECT_FALSE(inFrame);
    EXPECT_TRUE(out.empty());
    EXPECT_EQ(cursor.GetNowStartFrame(), 0);

    // Asking for the same room type as last time does not keep the old table. The two line-ups
    // added above are gone, and the flag still reports a finished load.
    LU::LoadAllFishLieupData(LU::lastRoomType);
    EXPECT_TRUE(LU::m_mapVCFishInLineup.empty());
    EXPECT_TRUE(LU::g_bLoadLieupOk);
    std::vector<int32_t> untouched{4};
    LU::GetLineUpUseAllScript(untouched);
    EXPECT_EQ(untouched, (std::vector<int32_t>{4}));
}

TEST_F(RiZoda1Spawning, NewerLineupTable) {
    using N = RiZoda1_FishLineUp;
    N::LineupInfoDef w1;
    w1.iStartFrame = 1;
    w1.iEndFrame = 9;
    w1.vcFishLineup.resize(2);
    w1.vcFishLineup[1].iScriptID = 4;
    N::AddTmpLineup(N::TRACK_EDITOR_TMP_LINEUP_ID, {w1});
    N::LineupInfoDef w2 = w1;
    w2.iStartFrame = 20;
    // A second add under the same id replaces the first and does not append to it: the count is 2,
    // not 3, and window 0 starts at 20 instead of 1.
    N::AddTmpLineup(N::TRACK_EDITOR_TMP_LINEUP_ID, {w2, w2});
    const auto* info = N::GetLineUp(-9999);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->iLineupId, -9999);
    ASSERT_EQ(info->Count(), 2);
    EXPECT_EQ(info->GetFrameByIndex(0)->iStartFrame, 20);
    // An index past the end or below zero gives null, so callers can probe without checking the
    // count first.
    EXPECT_FALSE(info->GetFrameByIndex(2));
    EXPECT_EQ(info->GetFrameByIndex(1)->GetFishInLineupByIndex(1)->iScriptID, 4);
    EXPECT_FALSE(info->GetFrameByIndex(1)->GetFishInLineupByIndex(-1));
    N::FishInLineupDef copy;
    copy.Copy(w1.vcFishLineup[1]);
    EXPECT_EQ(copy.iScriptID, 4);

    // Of four calls only two reach the loader. The empty path is refused before it, and the failed
    // name is remembered, so its second call neither loads nor logs again.
    int loads = 0;
    RiZoda1_AssetLoader::loadSync = [&](const std::string& name) -> engine::AssetPtr {
        ++loads;
        if (name == "lineup/ok") return std::make_shared<RiZoda1_FishLineUpData>();
        return nullptr;
    };
    N::LoadFishLineupData("");
    N::LoadFishLineupData("lineup/ok");
    N::LoadFishLineupData("lineup/bad");
    N::LoadFishLineupData("lineup/bad");
    // The hook is static and its lambda refers to the local counter, so it must be cleared before
    // the test returns.
    RiZoda1_AssetLoader::loadSync = nullptr;
    EXPECT_EQ(loads, 2);
    EXPECT_EQ(log.count(Level::Error, "LoadFishLineupData Path Is Null"), 1);
    EXPECT_EQ(log.count(Level::Error, "LoadFishLineupData lineup/bad Failed!"), 1);
    EXPECT_EQ(log.count(Level::Error, "LoadFishLineupData lineup/ok"), 0);
}

TEST_F(RiZoda1Spawning, ScriptSurface) {
    registerRiZoda1SpawnBindings();
    SU::m_mapVCFishInSwatch.add(2, {{1, 5, 10, 11, 12}});
    LU::m_mapVCFishInLineup.add(1, {{100, 200, {}}});
    testsupport::ScriptHost lua;
    // The results are set without "local" so that they become Lua globals, which the host can read
    // back after the run. A lookup that finds nothing arrives in the script as nil.
    ASSERT_TRUE(lua.run(R"(
        local e = RiZoda1_FishRandSwatchUtil.JudgeIfHaveFish(2, 1)
        fishType = e.iFishType
        missing = RiZoda1_FishRandSwatchUtil.JudgeIfHaveFish(2, 9) == nil
        inFrame = RiZoda1_FishLineupUtil.JudgeIfInLineUpFrame(1, 150, 300)
        count = RiZoda1_FishRandSwatchUtil.GetRandSwatchCount(2)
        local c = RiZoda1_FishRandSwatch()
        c:Reset(2, 7)
        frame = c.m_iNowFrmameIndex
    )"));
    EXPECT_EQ(lua.global("fishType").asInt(), 5);
    EXPECT_TRUE(lua.global("missing").asBool());
    EXPECT_TRUE(lua.global("inFrame").asBool());
    EXPECT_EQ(lua.global("count").asInt(), 1);
    EXPECT_EQ(lua.global("frame").asInt(), 7);
}

}  // namespace
