// The round store's life cycle, its bet lookups and layout points, and the two
// timer tables on a manual clock.
#include "QeltFixture.h"

#include <stdexcept>

#include "Game_Logic/Qelt/Bindings.h"
#include "Game_Logic/Qelt/QELT_PT.h"
#include "Game_Logic/Qelt/Qelt_TimerHelper.h"
#include "PexaBase5/TimerHelper.h"
#include "engine/core/EngineHost.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "support/ScriptHost.h"

namespace qelttest {
namespace {

using D = QELT_GameData;

// Close lets go of the shared store, and the next GetInst makes a new one. Code that keeps the old
// pointer goes on seeing the old round, so it has to fetch the instance again after a Close.
TEST_F(QeltTest, CloseGivesAFreshStoreWithoutABetTable) {
    auto first = D::GetInst();
    first->m_iStatu = D::PS_GAME_END;
    first->SetStartInfo(QeltInfoNoticeDef());
    D::Close();
    auto fresh = D::GetInst();
    // The old store is still held here, so the new one cannot have been given the same address and
    // the comparison is meaningful.
    EXPECT_NE(fresh, first);
    EXPECT_EQ(fresh->m_iStatu, D::PS_WAIT_DESK);
    EXPECT_FALSE(fresh->HasBetTable());
    EXPECT_EQ(fresh->m_cSoundOpen, 0);
    EXPECT_FALSE(fresh->m_bAgainLogin);
    EXPECT_EQ(first->m_iStatu, D::PS_GAME_END);  // a holder of the old one keeps it
}

// Fields are first set to values a reset would not leave. Those of the finished round must return
// to their defaults, while the state, the last discard, the server's last send message and the
// chosen listening index must survive.
TEST_F(QeltTest, InitGameResetsOneRoundAndKeepsTheRest) {
    auto d = D::GetInst();
    d->m_iStatu = D::PS_WAIT_SEND;
    d->m_cLastSendMj = 0x15;
    d->m_cLastTakeMj = 0x16;
    d->m_cUserListenFlag = d->m_cCompListenFlag = 1;
    d->m_vcBaiPai.push_back(4);
    d->m_vcBaiPai.push_back(18);
    d->m_cHasDuiHua = d->m_cHasHaiDi = 1;
    d->m_cSendType = 2;
    d->m_spcServer.cSpcNum = 2;
    d->m_msgResult.iMyResult = 50;
    d->m_msgSendCdSever.cGetMj = 0x21;
    d->m_cUserListenCdIndex = 3;
    d->m_cUserCd[0] = 0x11;
    // Confirms that the lookup finds a listed number; otherwise the sweep after the reset would
    // prove nothing.
    EXPECT_TRUE(d->IsBaoPai(18));
    d->InitGame();
    // Starts at -1, so a number that is no tile is also answered with false.
    for (int n = -1; n <= 33; ++n) EXPECT_FALSE(d->IsBaoPai(n)) << n;
    // The empty mark is -1 and not 0, here and in the tile arrays below; 0 is left to the flags
    // and counts.
    EXPECT_EQ(d->m_cLastTakeMj, -1);
    EXPECT_EQ(std::vector<int>({d->m_cUserListenFlag, d->m_cCompListenFlag, d->m_cHasDuiHua, d->m_cHasHaiDi, d->m_cSendType}),
              std::vector<int>(5, 0));
    EXPECT_EQ(d->m_spcServer.cSpcNum, 0);
    EXPECT_EQ(d->m_msgResult.iMyResult, 0);
    EXPECT_EQ(vals(d->m_cUserListenCds), std::vector<int>(13, -1));
    EXPECT_EQ(vals(d->m_cCompListenCds), std::vector<int>(13, -1));
    EXPECT_EQ(vals(d->m_cUserCd), std::vector<int>(14, -1));
    EXPECT_EQ(vals(d->m_cCompCd), std::vector<int>(14, -1));
    EXPECT_EQ(vals(d->m_cSendCdComp), std::vector<int>(16, -1));
    EXPECT_EQ(vals(d->m_cSendCdUser), std::vector<int>(16, -1));
    // What a round does not own.
    EXPECT_EQ(d->m_iStatu, D::PS_WAIT_SEND);
    EXPECT_EQ(d->m_cLastSendMj, 0x15);
    EXPECT_EQ(d->m_msgSendCdSever.cGetMj, 0x21);
    EXPECT_EQ(d->m_cUserListenCdIndex, 3);
}

// The table has 30 entries, and an index outside 0 to 29 yields 0 points instead of an error. That
// makes 0 the answer both for a missing table and for a bad index.
TEST_F(QeltTest, BetPointsOnlyFromAStartRecordAndInsideItsTable) {
    auto d = D::GetInst();
    d->SetBetIndex(3);
    EXPECT_EQ(d->GetBetPoint(), 0);  // no start record yet
    QeltInfoNoticeDef start;
    // Entry k holds 10 * (k + 1), so index 3 gives 40 and the last index, 29, gives 300.
    for (size_t k = 0; k < 30; ++k) start.iBetScopes[k] = int32_t(10 * (k + 1));
    start.iBetIndex = 3;
    d->SetStartInfo(start);
    struct Case {
        int index;
        int point;
    };
    for (const Case& c : std::vector<Case>{{0, 10}, {3, 40}, {29, 300}, {30, 0}, {-1, 0}, {INT32_MIN, 0}, {INT32_MAX, 0}})
        EXPECT_EQ(d->GetBetPointByBetIndex(c.index), c.point) << c.index;
    EXPECT_EQ(d->GetBetPoint(), 40);
    // The setter takes an index outside the table without complaint; the range is applied when the
    // point is looked up.
    d->SetBetIndex(31);
    EXPECT_EQ(d->GetBetPoint(), 0);
}

TEST_F(QeltTest, ScriptsShareTheStoreAndItsArrays) {
    registerQeltBindings();
    testsupport::ScriptHost script;
    // Two index bases meet here. A plain Lua table counts from 1, while the bound arrays count
    // from 0: scopes[3] = 15 becomes entry 2, which is what iBetIndex = 2 selects. The nested read
    // at [13][12] touches the last row and column of the ready-hand table.
    ASSERT_TRUE(script.run(R"(
        local d = QELT_GameData.GetInst()
        d.m_iStatu = QELT_GameData.PS_WAIT_SEND
        d.m_cUserCd[0] = QELT_JudgeCd.MakeCdNumToChar(9)
        d.m_vcBaiPai = {7}
        local s = QeltInfoNoticeDef()
        local scopes = {}
        for i = 1, 30 do scopes[i] = i * 5 end
        s.iBetScopes = scopes
        s.iBetIndex = 2
        d.m_msgStart = s
        point = d:GetBetPoint()
        bao = d:IsBaoPai(7)
        meldType = d.m_compCpgCd[3].cCPGType
        tingHu = d.m_spcTing.cSendMjHu[13].mjCds[12]
        resultMelds = #d.m_msgResult.userCpgCd
        states = QELT_GameData.PS_GAME_END .. ',' .. QELT_Define.MAX_SEND_MJ
    )"));
    auto d = D::GetInst();
    EXPECT_EQ(d->m_iStatu, D::PS_WAIT_SEND);
    // Written by the script, read here: both sides work on the same store. Tile 9 is 1 * 9 + 0,
    // hence byte 0x11.
    EXPECT_EQ(d->m_cUserCd[0], 0x11);
    EXPECT_EQ(script.global("point").asInt(), 15);
    EXPECT_TRUE(script.global("bao").asBool());
    EXPECT_EQ(script.global("meldType").asInt(), 0);
    EXPECT_EQ(script.global("tingHu").asInt(), 0);
    EXPECT_EQ(script.global("resultMelds").asInt(), 4);
    EXPECT_EQ(script.global("states").toString(), "13,25");
}

TEST(QeltLayoutPoints, ScriptsSetPairsAndAddPointSubtracts) {
    registerQeltBindings();
    // The layout points are static and outlive a test, so they are reset before use and again at
    // the end.
    QELT_PT::Reset();
    EXPECT_TRUE(QELT_PT::g_ptHandCdBegin.empty());
    testsupport::ScriptHost script;
    ASSERT_TRUE(script.run(R"(
        QELT_PT.g_ptHandCdBegin = {{1, 2}, {3, 4}}
        QELT_PT.g_ptBaoCdBegin = {10, -20}
        QELT_PT.g_ptBaoCdGap = {40, 5}
        v = QELT_PT.AddPoint(QELT_PT.g_ptBaoCdBegin, QELT_PT.g_ptBaoCdGap)
        vx, vy = v.x, v.y
        seat1 = QELT_PT.g_ptHandCdBegin[1][0]
    )"));
    // The first point is taken from the second: 40 - 10 = 30 and 5 - (-20) = 25.
    EXPECT_EQ(script.global("vx").asDouble(), 30);
    EXPECT_EQ(script.global("vy").asDouble(), 25);
    // The operand keeps its values; the result is a new point.
    EXPECT_EQ(QELT_PT::g_ptBaoCdBegin.vec(), (std::vector<int32_t>{10, -20}));
    EXPECT_EQ(script.global("seat1").asInt(), 3);
    // A point with fewer than two coordinates throws instead of being read past its end.
    EXPECT_THROW(QELT_PT::AddPoint({1}, {2, 3}), std::out_of_range);
    QELT_PT::Reset();
}

// ---- timers ----

struct CountingHelper : Qelt_TimerHelper {
    // Ids in the order they fired, so a test can check both which timers ran and how often.
    std::vector<int> fired;
    void OnTimer(int32_t id) override { fired.push_back(id); }
};

struct CountingLayer : Qelt_BaseLayer {
    std::vector<int> fired;
    void OnTimer(int32_t id) override { fired.push_back(id); }
};

class QeltTimers : public ::testing::Test {
protected:
    QeltTimers() { host.step(0.1); }
    engine::EngineHost host;
};

// Setting an id that is already in use first cancels its entry in the timer service. Without that,
// two calls would be pending under one id and KillTimer could reach just the newer one.
TEST_F(QeltTimers, SettingAnIdAgainLeavesOnePendingCall) {
    CountingHelper h;
    h.SetTimer(7, 0.5f, 1);
    // The helper's id, 7, differs in role from the service's own id, which is needed to ask the
    // service whether the first entry is gone.
    const int32_t first = h.timers().at(7).iTimerId;
    h.SetTimer(7, 0.5f, 1);
    EXPECT_EQ(Utilities::TimerHelper::getInst()->find(first), nullptr);
    EXPECT_EQ(h.timers().size(), 1u);
    host.stepFrames(10, 0.1);
    // One second passes for a half-second timer that was set twice, and it fires once.
    EXPECT_EQ(h.fired, std::vector<int>{7});
    // A fired one-shot stays recorded until set or killed again.
    EXPECT_EQ(h.timers().count(7), 1u);
    h.KillTimer(7);
    EXPECT_TRUE(h.timers().empty());
}

// The third argument is the number of calls: a positive value is a limit, -1 repeats until killed,
// and 0 counts as one.
TEST_F(QeltTimers, LoopsRepeatsAndKills) {
    CountingHelper h;
    h.KillTimer(99);  // never set: nothing happens
    h.SetTimer(1, 0.2f, 3);
    h.SetTimer(2, 0.2f, -1);
    h.SetTimer(3, 0.2f, 0);  // as one call
    host.stepFrames(12, 0.1);
    EXPECT_EQ(std::count(h.fired.begin(), h.fired.end(), 1), 3);
    EXPECT_EQ(std::count(h.fired.begin(), h.fired.end(), 3), 1);
    const auto repeats = std::count(h.fired.begin(), h.fired.end(), 2);
    // Twelve steps of 0.1 s have room for six calls at 0.2 s; asking for five leaves room for
    // rounding in the summed steps.
    EXPECT_GE(repeats, 5);
    h.KillAllTimer();
    EXPECT_TRUE(h.timers().empty());
    host.stepFrames(10, 0.1);
    // Another second passes after the kill, and the count must not have moved.
    EXPECT_EQ(std::count(h.fired.begin(), h.fired.end(), 2), repeats);
}

// Both kinds of owner, the plain helper and the component, must take their timers out of the
// service when they go; a timer left behind would call into freed memory.
TEST_F(QeltTimers, AnOwnerThatIsGoneIsNeverCalled) {
    auto h = std::make_unique<CountingHelper>();
    h->SetTimer(4, 0.2f, -1);
    // Read while the owner still exists, since its timer table goes with it.
    const int32_t serviceId = h->timers().at(4).iTimerId;
    h.reset();
    EXPECT_EQ(Utilities::TimerHelper::getInst()->find(serviceId), nullptr);
    host.stepFrames(5, 0.1);

    auto* obj = engine::SceneObject::create("layer");
    auto* layer = obj->add<CountingLayer>();
    layer->SetTimer(5, 0.2f, -1);
    host.stepFrames(3, 0.1);
    // Shows that the timer was running, so its absence after the destroy is due to the destroy.
    EXPECT_FALSE(layer->fired.empty());
    const int32_t layerTimer = layer->timers().at(5).iTimerId;
    engine::destroy(obj);
    host.stepFrames(5, 0.1);
    EXPECT_EQ(Utilities::TimerHelper::getInst()->find(layerTimer), nullptr);
}

}  // namespace
}  // namespace qelttest
