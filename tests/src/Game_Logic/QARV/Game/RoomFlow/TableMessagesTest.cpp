// The table message layer: native handlers, the script queues and their
// budget, the table login, the heartbeat catch-up and the players' seats.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Game_Logic/QARV/Bindings.h"
#include "Game_Logic/QARV/Game/FishLogic/QARV_FishMainLogic.h"
#include "Game_Logic/QARV/Game/FishLogic/QARV_FishUdpLogic.h"
#include "Game_Logic/QARV/Game/FishLogic/QARV_PlayerNode.h"
#include "Game_Logic/QARV/Game/FishLogic/QARV_TableItem.h"
#include "Game_Logic/QARV/Game/QARV_FishParam.h"
#include "Game_Logic/QARV/Global/ConstData/QARV_GlobalData.h"
#include "Game_Logic/QARV/Shared/QARV_LuaCall.h"
#include "PexaBase5/AppInfo.h"
#include "engine/core/EngineHost.h"
#include "engine/prefs/Prefs.h"
#include "src/Game_Logic/QARV/Game/FishLogic/GameStartUp.h"
#include "src/Game_Logic/QARV/Game/FishLogic/TableFakes.h"
#include "support/LogCapture.h"
#include "support/ScriptHost.h"
#include "operator/TableLayouts.h"

namespace {

using namespace tablefakes;

// A toll gate whose frame the test sets; each logic frame counts.
struct StepTollGate : IQARV_FishTollGate {
    // This only counts. The frame stays where the test put it, so the number of steps shows how
    // large a gap the caller measured.
    void Update() override { ++steps; }
    void SetFrozenFrame(int32_t) override {}
    int32_t TollGateId() override { return 1; }
    int32_t FrameIndex() override { return frame; }
    int32_t frame = 0;
    int32_t steps = 0;
};

// The script is its own clock: each handler adds 1.5 to the global now, which the fixture hands to
// the message layer as milliseconds. Time passes only while a message is handled, so the budget
// test does not depend on the speed of the machine. Entries start with t for handleMsg and m for
// handleMainMsg; t102:4 is message 102 with length 4.
const char* kMsgScript = R"(
    now = 0
    log = {}
    torvekby1_gamemsg = {}
    function torvekby1_gamemsg.handleMsg(id, bytes, len)
        now = now + 1.5
        table.insert(log, 't' .. id .. ':' .. len)
    end
    function torvekby1_gamemsg.handleMainMsg(id, bytes)
        now = now + 1.5
        table.insert(log, 'm' .. id .. ':' .. #bytes)
    end
    loading_progress = { seen = {} }
    function loading_progress.utProgress(i, n) table.insert(loading_progress.seen, i) end
)";

// Messages enter QARV_FishUdpLogic as bytes, without a socket. The fixture ties the static hooks
// to fakes and to the script, deliver feeds in a record, and a test reads the result from the
// table item, the parameters, the players' nodes, the captured log or the script.
class QarvTableMessages : public ::testing::Test {
protected:
    QarvTableMessages() {
        registerQARVBindings();
        QARV_GlobalData::Reset();
        QARV_FishParam::Reset();
        QARV_GlobalData::iFishGameState = 1;
        AppInfo::iUserId = 1001;
        AppInfo::iGameId = 57;
        // The module name must match letter by letter; a request for another name gets nullopt and
        // finds no script.
        script.lua->setLoader([](const std::string& name) -> std::optional<std::string> {
            if (name == "torvekby1/uiqv/game/uiqv@torvekby1_gamemsg") return std::string(kMsgScript);
            return std::nullopt;
        });
        QARV_GlobalData::values.gameSvr = script.lua.get();
        QARV_LuaCall::setLuaSvr(script.lua.get());
        QARV_FishUdpLogic::s_nowMs = [this] { return float(script.global("now").asDouble()); };
        qarvtest::useGameStartUp();
        auto& s = QARV_GameContain::s_services;
        s.makeFishContain = [this](QARV_GameContain& c) { return std::make_unique<FakeFishContain>(&journal, &c); };
        s.makeGunContain = [this](QARV_GameContain&) { return std::make_unique<FakeGunContain>(&journal); };
        s.makeTollGate = [this](QARV_GameContain&) {
            // The container takes ownership, so the raw pointer is kept aside first. It lives only
            // as long as that container: after QARV_GameContain::Close() it must not be used until
            // startTable has made a new one.
            auto g = std::make_unique<StepTollGate>();
            gate = g.get();
            return g;
        };
        logic = QARV_FishMainLogic::sharedInst();
        logic->Initialise();
        udp = logic->getUdpLogic();
    }
    ~QarvTableMessages() override {
        // The closes run while script and journal still exist, since members are destroyed only
        // after this body. The factories and the clock are static and their lambdas hold this
        // fixture, so they are emptied before it goes away.
        QARV_FishMainLogic::Close();
        QARV_GameContain::Close();
        QARV_LuaCall::Close();
        host.step(0.02);
        QARV_GameContain::s_services = {};
        QARV_FishUdpLogic::s_nowMs = {};
        QARV_TableItem::g_pSelfNode = nullptr;
        QARV_GlobalData::Reset();
        QARV_FishParam::Reset();
        AppInfo::iUserId = 0;
        AppInfo::iGameId = 0;
    }
    // A negative len stands for the real byte count; a caller can pass another one to announce a
    // different length.
    void deliver(int32_t type, const std::vector<uint8_t>& bytes, int32_t len = -1) {
        udp->HandleMsg(0, type, MsgContent(NetBytes(bytes)), len < 0 ? int32_t(bytes.size()) : len);
    }
    // The Lua log is not emptied between calls, so a second call returns the earlier entries too.
    // EXPECT is used because the ASSERT macros need a function that returns void.
    std::string scriptLog() {
        EXPECT_TRUE(script.run("joined = table.concat(log, '|')"));
        return script.global("joined").asString();
    }
    // The table socket is up: a container with fakes, its toll gate at `frame`.
    QARV_GameContain* startTable(int32_t frame) {
        udp->HandleConnectResult(true);
        EXPECT_NE(udp->gameContainer, nullptr);
        udp->gameContainer->GameStart();
        // The toll gate factory fills gate, so the frame can be set only once the container is up.
        gate->frame = frame;
        return udp->gameContainer;
    }

    qarvtest::DesktopDevice device;
    engine::EngineHost host;
    testsupport::LogCapture log;
    testsupport::ScriptHost script;
    Journal journal;
    StepTollGate* gate = nullptr;
    QARV_FishMainLogic* logic = nullptr;
    QARV_FishUdpLogic* udp = nullptr;
};

TEST_F(QarvTableMessages, HeartbeatCatchesUpOnlyWhenTwentyFramesBehind) {
    struct Case {
        int32_t gateFrame;
        uint16_t serverFrame;
        int32_t framesRun;
    } cases[] = {{75, 100, 25}, {85, 100, 0}, {0, 100, 0}, {100, 75, 0}, {1, 65535, QARV_FishUdpLogic::kMaxSkipFrame}};
    // A gate at 75 is 25 behind 100 and runs 25 steps; at 85 it is 15 behind and runs none. A gate
    // still at frame 0 is not moved although it is 100 behind, nor is one ahead of the server.
    // From 1 to 65535 the gap is 65534, which is cut to kMaxSkipFrame.
    startTable(0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gateFrame);
        gate->frame = c.gateFrame;
        gate->steps = 0;
        deliver(3, localop::heartBeat(c.serverFrame));
        EXPECT_EQ(gate->steps, c.framesRun);
        // The server's frame is stored in each case, even when no step runs or when it lies behind
        // the gate.
        EXPECT_EQ(logic->getTableItem()->m_iServerFrameIndex, c.serverFrame);
    }
}

TEST_F(QarvTableMessages, ScriptQueuesKeepTheirBudgetAndOrder) {
    for (uint8_t id : {102, 103, 104}) deliver(id, {id, 0, 0, 0});
    // This one comes in through the main logic and waits apart from the table messages: four are
    // pending, but QueuedForScript counts three.
    EXPECT_TRUE(logic->HandleOtherMsg(250, NetBytes(12, 0), 12));
    EXPECT_EQ(udp->QueuedForScript(), 3u);
    udp->DispatchLuaMsgs();
    // 1.5 ms each: the budget of 2 ms lets a second one start, not a third.
    EXPECT_EQ(scriptLog(), "t102:4|t103:4|m250:12");
    // m250 ran in the first pass although t102 and t103 had already moved the clock by 3 ms, so
    // the table queue's time is not charged to it. The second pass takes what was left, t104.
    udp->DispatchLuaMsgs();
    EXPECT_EQ(scriptLog(), "t102:4|t103:4|m250:12|t104:4");
    EXPECT_EQ(udp->QueuedForScript(), 0u);
}

TEST_F(QarvTableMessages, NativeHandlersGoFirstAndUnknownIdsWithoutScriptAreLogged) {
    int native = 0;
    // A registered handler keeps the message from the script: it runs inside HandleMsg, without a
    // dispatch, and nothing is queued.
    udp->RegistFunc(8, [&](const engine::Bytes&, int32_t) { ++native; });
    deliver(8, {8, 0});
    EXPECT_EQ(native, 1);
    EXPECT_EQ(udp->QueuedForScript(), 0u);

    // Without the script receiver, an id that has no native handler finds no taker: HandleMsg
    // returns false and logs the id in hex, 4E for 78.
    udp->udpLuaMsg.reset();
    EXPECT_FALSE(udp->HandleMsg(0, 0x4E, MsgContent(NetBytes{0x4E}), 1));
    EXPECT_EQ(log.count(engine::log::Level::Error, "other iMsgType=4E"), 1);
}

TEST_F(QarvTableMessages, TableLoginStartsTheTableOnlyWhenWholeAndAccepted) {
    auto selfNode = std::make_shared<QARV_PlayerNode>();
    selfNode->iUserID = 1001;
    selfNode->cTableNumExtra = 0;
    logic->m_sTableItem->SetPlayerNode(0, selfNode);
    QARV_TableItem::g_pSelfNode = selfNode.get();
    QARV_TableItem::g_iServerPos = 0;

    localop::TableLogin login;
    login.tollGate = 5;
    login.swatch = 3;
    login.lineup = 2;
    login.frame = 40;
    login.userId = 1001;
    login.coins = 777;
    login.adviceBet = 0;
    // The first number holds 100001 above its low 12 bits and 7 in them, 409604103 in all. It must
    // reach m_iEnterMainIDs whole, not split.
    login.fish = {{(100001 << 12) | 7, 0b101, 12}};
    // Two different values let the check below tell which entry was chosen: 1 is entry 0, while 5
    // would be entry 1.
    QARV_FishParam::values.m_lBetValue[0] = 1;
    QARV_FishParam::values.m_lBetValue[1] = 5;

    struct Case {
        const char* name;
        uint8_t result;
        uint32_t announced;
        bool starts;
    } cases[] = {{"refused", 0, 0, false}, {"length differs", 1, 999, false}, {"accepted", 1, 0, true}};
    // The accepted reply comes last because the checks after the loop read the state it leaves.
    // The other two each differ from it in one thing: the result of 0, or the announced length of
    // 999.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QARV_GameContain* contain = startTable(0);
        // startTable has already called GameStart; clearing the flag ensures that a true value
        // afterwards comes from the reply.
        contain->m_bStart = false;
        login.result = c.result;
        login.announcedLength = c.announced;
        deliver(2, localop::tableLoginRes(login));
        EXPECT_EQ(contain->m_bStart, c.starts);
        // Each case gets a fresh container. The table item is reached through the main logic and
        // can still be read after the loop.
        QARV_GameContain::Close();
    }
    QARV_TableItem* table = logic->getTableItem();
    EXPECT_EQ(table->m_iTollGateId, 5);
    EXPECT_EQ(table->m_iRandSwatchId, 3);
    EXPECT_EQ(table->m_iLineupId, 2);
    EXPECT_EQ(table->m_iServerFrameIndex, 40);
    EXPECT_EQ(table->m_iEnterMainIDs, std::vector<int32_t>{(100001 << 12) | 7});
    EXPECT_EQ(table->m_iEnterSubIDs, std::vector<int32_t>{0b101});
    EXPECT_EQ(table->m_iEnterFrames, std::vector<int32_t>{12});
    EXPECT_TRUE(selfNode->m_bUdpLoginSuccess);
    EXPECT_TRUE(selfNode->m_bAlreadySitedown);
    EXPECT_EQ(selfNode->curBetValue(), 1);  // no advice and nothing stored
    EXPECT_EQ(selfNode->iMy, 777);
    EXPECT_TRUE(script.run("last = loading_progress.seen[#loading_progress.seen]"));
    EXPECT_EQ(script.global("last").asInt(), 100);
}

TEST_F(QarvTableMessages, ThePlayerExtraInfoOfAFifthSeatIsDropped) {
    localop::LeRecord notice(168);
    // Position 4 is the first past seats 0 to 3.
    notice.u8(0, 19).u16(4, 4);
    deliver(19, notice.b);
    EXPECT_EQ(log.count(engine::log::Level::Error, "HandlePlayerExtraInfoServer Error pos cPos = 4"), 1);
    for (int32_t seat = 0; seat < 4; ++seat) EXPECT_EQ(logic->getPlayerNodeByClientIndex(seat), nullptr);
}

TEST_F(QarvTableMessages, GameConfigurationFillsTheRoomsBets) {
    localop::LeRecord conf(560);
    conf.u8(0, 107).u8(1, 2).u8(2, 9).u8(9, 6).u8(10, 7).u8(11, 8).u8(44, 1);
    // The bets start at byte 48 with eight bytes each. The skill ids start at 528, which leaves
    // 480 bytes or room for 60 bets, and the m_iSkillCD values start at 544.
    conf.u64(48, 10).u64(56, 20);
    conf.u32(48 + 480, 301).u32(48 + 496, 45);
    deliver(107, conf.b);
    const auto& p = QARV_FishParam::values;
    EXPECT_EQ(p.g_iMinBetIndex, 2);
    EXPECT_EQ(p.g_iMaxBetIndex, 9);
    EXPECT_EQ(p.m_iCgBetMultiplier, 6);
    EXPECT_EQ(p.m_iMultiBetMultiplier, 7);
    EXPECT_EQ(p.m_iSplitBetMultiplier, 8);
    EXPECT_TRUE(p.g_bAwardFishOn);
    EXPECT_EQ(p.m_lBetValue[0], 10);
    EXPECT_EQ(p.m_lBetValue[1], 20);
    EXPECT_EQ(p.m_iSkillId[0], 301);
    EXPECT_EQ(p.m_iSkillCD[0], 45);
}

TEST_F(QarvTableMessages, RisingFishBetsAreKeptUnderSeparatedKeys) {
    // Without a separator both pairs would give the digits 123, and one fish's bet would overwrite
    // the other's.
    EXPECT_NE(QARV_FishUdpLogic::RiseFishBaseBetKey(12, 3), QARV_FishUdpLogic::RiseFishBaseBetKey(1, 23));
    localop::LeRecord rise(12);
    rise.u8(0, 71).u8(2, 3).u32(4, 12).u16(8, 250);
    deliver(71, rise.b);
    EXPECT_EQ(engine::appPrefs().getInt("RiseFishBaseBet_12_3", 0), 250);
    // Preferences are shared beyond this fixture, so the key is removed again.
    engine::appPrefs().deleteKey("RiseFishBaseBet_12_3");
}

TEST_F(QarvTableMessages, ALeaveOfAStrangerStillTellsTheScreen) {
    localop::LeRecord leave(12);
    leave.u8(0, 10).u32(4, 4242);
    deliver(10, leave.b);  // nothing seated: no failure
    auto node = std::make_shared<QARV_PlayerNode>();
    node->iUserID = 4242;
    node->cTableNumExtra = 1;
    // The leave record names user 4242 but not seat 1, so the seat has to be found through the
    // node's iUserID.
    logic->m_sTableItem->SetPlayerNode(1, node);
    deliver(10, leave.b);
    EXPECT_EQ(logic->getPlayerNodeByClientIndex(1), nullptr);
}

}  // namespace
