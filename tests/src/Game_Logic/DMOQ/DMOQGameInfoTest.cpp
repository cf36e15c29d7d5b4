/*
 * Checks the record that holds one DMOQ table's state: stakes, countdown, result histories and the
 * fixed plate tables. Most tests set fields directly, call one method such as ResetGameInfo,
 * UtRoundClock or Init, and read the fields back. Histories exist only after Init, which takes
 * their length from m_iHistoryResultCount, so that field has to be set first. The last test uses
 * the shared instance from both C++ and a script, then destroys it so that its values don't reach
 * later code.
 */
#include <gtest/gtest.h>

#include "Game_Logic/DMOQ/Base/DMOQ_GameInfo.h"
#include "Game_Logic/DMOQ/Bindings.h"
#include "PexaBase5/LogManager.h"
#include "engine/core/EngineHost.h"
#include "support/LogCapture.h"
#include "support/ScriptHost.h"

namespace {

// LogManager is one shared instance, so its switch and its rates would carry over from an earlier
// test. Both are set afresh because some tests count exact numbers of error lines.
class DmoqGameInfo : public ::testing::Test {
protected:
    DmoqGameInfo() {
        registerDMOQBindings();
        LogManager::getInst()->SetLogEnable(true);
        LogManager::getInst()->resetRates();
    }
    engine::EngineHost host;
    testsupport::LogCapture log;
    DMOQ_GameInfo info;
};

TEST_F(DmoqGameInfo, FreshValues) {
    EXPECT_EQ(info.m_iGameState, GameState::GAME_WAIT_NEXTROUND);
    EXPECT_EQ(info.m_iGameShowStatus, GameShowStatus::NORMAL_WAIT_STATUS);
    EXPECT_EQ(info.m_iNowWallColor, 6);
    EXPECT_EQ(info.m_iBetIndex, -1);
    EXPECT_EQ(info.m_iBasePoint, 10);
    EXPECT_EQ(info.m_iBDPRollGap, 36);
    // Before Init there is no history at all, and LastResult() answers with an empty optional
    // instead of reading one.
    EXPECT_FALSE(info.m_cLastResult.has_value());
    EXPECT_FALSE(info.m_cLastBDPRt.has_value());
    EXPECT_FALSE(info.LastResult().has_value());
    EXPECT_EQ(info.m_iColorTableIndex.size(), 24u);
    EXPECT_EQ(info.m_iRtPtTurnGap.size(), 12u);
    // -1 marks a turn without a result; 0 can't serve for that because it is a valid plate index.
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(info.m_cLastMoreRt[i], -1);
        EXPECT_EQ(info.m_cLastMoreAnIndex[i], -1);
    }
}

TEST_F(DmoqGameInfo, TablesAgreeWithEachOther) {
    // The first plate of each animal carries that animal, and no earlier plate does.
    for (int a = 0; a < 4; ++a) {
        int first = DMOQ_GameInfo::g_iAnimalIndex[a];
        EXPECT_EQ(DMOQ_GameInfo::g_iAnimalTable[first], a);
        for (int k = 0; k < first; ++k) EXPECT_NE(DMOQ_GameInfo::g_iAnimalTable[k], a);
    }
    // The four counts add up to 24, one animal for each plate of the ring. Indexing by v relies on
    // the table holding only 0 to 3.
    int counts[4] = {};
    for (int v : DMOQ_GameInfo::g_iAnimalTable) ++counts[v];
    EXPECT_EQ(counts[0], 4);
    EXPECT_EQ(counts[1], 4);
    EXPECT_EQ(counts[2], 7);
    EXPECT_EQ(counts[3], 9);
}

// Reset copies the current stakes to the "last" fields before clearing them; the other way round,
// the last stakes would be lost. Table totals, turn data and wall colours simply go back to their
// fresh values.
TEST_F(DmoqGameInfo, ResetMovesStakesToLastOnce) {
    info.m_iNowChipInfo[3] = 50;
    info.m_iBDPChipInfo[1] = 20;
    info.m_iTableAllChip[3] = 900;
    info.m_iRtTurnNum = 4;
    info.m_iRtWallColor = RtShowWallColor::SHOW_WALL_RED;
    info.m_iNowWallColor = 2;
    info.m_bPlayerChipEff[3] = true;
    info.ResetGameInfo();
    EXPECT_EQ(info.m_iLastChipInfo[3], 50);
    EXPECT_EQ(info.m_iLastBDPChip[1], 20);
    EXPECT_EQ(info.m_iNowChipInfo[3], 0);
    EXPECT_EQ(info.m_iTableAllChip[3], 0);
    EXPECT_EQ(info.m_iRtTurnNum, 0);
    EXPECT_EQ(info.m_iNowWallColor, 6);
    EXPECT_EQ(info.m_iRtWallColor, RtShowWallColor::SHOW_WALL_NORMAL);
    EXPECT_FALSE(info.m_bPlayerChipEff[3]);
    // A second reset moves the zeros left by the first, so the "last" stakes cover just the round
    // before and are not kept until new ones are placed.
    info.ResetGameInfo();
    EXPECT_EQ(info.m_iLastChipInfo[3], 0);
    EXPECT_EQ(info.m_iLastBDPChip[1], 0);
}

// The argument is a running time, not the length of a frame. Five calls from 0.5 to 1.99 take one
// second off, at 1.0, and 2.0 takes the next, so the countdown does not depend on how often it is
// called.
TEST_F(DmoqGameInfo, ClockTicksOncePerSecond) {
    info.m_iNowCDTime = 5;
    info.UtRoundClock(0.5f);  // before the first whole second
    EXPECT_EQ(info.m_iNowCDTime, 5);
    for (float t : {1.0f, 1.2f, 1.5f, 1.99f}) info.UtRoundClock(t);
    EXPECT_EQ(info.m_iNowCDTime, 4);
    info.UtRoundClock(2.0f);
    EXPECT_EQ(info.m_iNowCDTime, 3);
    EXPECT_FLOAT_EQ(info.m_fLastCDTime, 2.0f);
}

// One tick acts on a different field in each state: waiting for the next round lowers the
// countdown, but not below 0, and waiting for the result lowers the show time. When the show time
// goes from 1 to 0, the state moves on and the countdown is cleared. A show time already at 0
// changes nothing, and neither does a tick during betting.
TEST_F(DmoqGameInfo, ClockByState) {
    struct Case {
        GameState state;
        int cd, show;
        GameState stateAfter;
        int cdAfter, showAfter;
    } cases[] = {
        {GameState::GAME_WAIT_NEXTROUND, 0, 3, GameState::GAME_WAIT_NEXTROUND, 0, 3},  // floor 0
        {GameState::GAME_WAIT_NEXTROUND, -7, 0, GameState::GAME_WAIT_NEXTROUND, 0, 0},
        {GameState::GAME_WAIT_RESULT, 9, 2, GameState::GAME_WAIT_RESULT, 9, 1},
        {GameState::GAME_WAIT_RESULT, 9, 1, GameState::GAME_WAIT_NEXTROUND, 0, 0},
        {GameState::GAME_WAIT_RESULT, 9, 0, GameState::GAME_WAIT_RESULT, 9, 0},  // nothing on show
        {GameState::GAME_WAIT_BET, 9, 1, GameState::GAME_WAIT_BET, 9, 1},
    };
    for (const Case& c : cases) {
        // A new record per row, because the time of the last tick is kept inside it and a second
        // call at 1.0 would not tick.
        DMOQ_GameInfo g;
        g.m_iGameState = c.state;
        g.m_iNowCDTime = c.cd;
        g.m_iResultShowTime = c.show;
        g.UtRoundClock(1.0f);
        EXPECT_EQ(g.m_iGameState, c.stateAfter) << int(c.state) << " " << c.cd << " " << c.show;
        EXPECT_EQ(g.m_iNowCDTime, c.cdAfter) << int(c.state) << " " << c.cd << " " << c.show;
        EXPECT_EQ(g.m_iResultShowTime, c.showAfter) << int(c.state) << " " << c.cd << " " << c.show;
    }
}

// A history of length 3 starts filled with -1, so LastResult() then has a value, and that value is
// -1. Callers have to tell this from the empty optional that a history of length 0 gives.
TEST_F(DmoqGameInfo, InitHistories) {
    info.m_iHistoryResultCount = 3;
    info.Init();
    ASSERT_TRUE(info.m_cLastResult.has_value());
    EXPECT_EQ(info.m_cLastResult->vec(), (std::vector<int32_t>{-1, -1, -1}));
    EXPECT_EQ(info.m_cLastBDPRt->size(), 3u);
    EXPECT_EQ(info.LastResult(), -1);

    info.m_iHistoryResultCount = 0;
    info.Init();
    EXPECT_FALSE(info.LastResult().has_value());

    // A negative length is logged and treated as 0. The history object still exists, but it is
    // empty.
    info.m_iHistoryResultCount = -4;
    info.Init();
    EXPECT_TRUE(info.m_cLastResult->empty());
    EXPECT_EQ(log.count(engine::log::Level::Error, "history length -4"), 1);
}

// Twelve is the size of the per-turn arrays, so the limit keeps a loop over TurnCount() inside
// them. 12 itself passes without a log line.
TEST_F(DmoqGameInfo, TurnCountHeldToTwelve) {
    info.m_iRtTurnNum = 12;
    EXPECT_EQ(info.TurnCount(), 12);
    EXPECT_EQ(log.count(engine::log::Level::Error, "m_iRtTurnNum"), 0);
    info.m_iRtTurnNum = 40;
    EXPECT_EQ(info.TurnCount(), 12);
    EXPECT_EQ(log.count(engine::log::Level::Error, "m_iRtTurnNum 40"), 1);
}

TEST_F(DmoqGameInfo, SingletonAndScriptSurface) {
    auto a = DMOQ_GameInfo::instance();
    EXPECT_EQ(a, DMOQ_GameInfo::instance());
    testsupport::ScriptHost lua;
    ASSERT_TRUE(lua.run(R"(
        local g = DMOQ_GameInfo.instance
        g.m_iNowChipInfo[2] = 70
        g.m_iGameState = GameState.GAME_WAIT_BET
        g.m_iHistoryResultCount = 2
        g:Init()
        local h = g.m_cLastResult
        h[1] = 14
        g.m_listLastResult:Add(5)
        bet = DMOQ_GameInfo.g_iBetTable[2][8]
        plate = DMOQ_GameInfo.g_iAnimalTable[3]
        name = DMOQ_GameInfo.m_strAnimal[1]
        listSize = g.m_listLastResult.size
    )"));
    // The script wrote index 2 and C++ reads it at 2, so these arrays count from 0 in scripts too.
    // In the same way h[1] is the second and last entry of a history of length 2, which is the one
    // LastResult() returns.
    EXPECT_EQ(a->m_iNowChipInfo[2], 70);
    EXPECT_EQ(a->m_iGameState, GameState::GAME_WAIT_BET);
    EXPECT_EQ(a->LastResult(), 14);
    EXPECT_EQ(a->m_listLastResult->size, 1);
    EXPECT_EQ(lua.global("bet").asInt(), 31);
    EXPECT_EQ(lua.global("plate").asInt(), 0);
    EXPECT_EQ(lua.global("name").asString(), "panda");
    EXPECT_EQ(lua.global("listSize").asInt(), 1);
    // After this, instance() builds a new record with zeroed stakes. Code that kept the old one
    // would no longer see what others write.
    DMOQ_GameInfo::desctory();
    EXPECT_NE(a, DMOQ_GameInfo::instance());
    EXPECT_EQ(DMOQ_GameInfo::instance()->m_iNowChipInfo[2], 0);
}

}  // namespace
