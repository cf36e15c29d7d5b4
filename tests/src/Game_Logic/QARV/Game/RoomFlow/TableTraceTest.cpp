// The table against the table stand-in on the manual clock: from the chosen
// room to the table login, then the client's toll gate makes the fish of the
// kept spawning trace from the frame the table stands at, and catches up at
// once when a heartbeat finds it 20 frames or more behind.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "Game_Logic/Base/Bs_PyLogic.h"
#include "Game_Logic/QARV/Bindings.h"
#include "Game_Logic/QARV/Game/FishLogic/FishTrack/QARV_SpawnAsset.h"
#include "Game_Logic/QARV/Game/FishLogic/QARV_FishMainLogic.h"
#include "Game_Logic/QARV/Game/FishLogic/QARV_TableItem.h"
#include "Game_Logic/QARV/Game/FishLogic/QARV_TableLoading.h"
#include "Game_Logic/QARV/Game/FishLogic/TollGate/QARV_FishTollGate.h"
#include "Game_Logic/QARV/Global/ConstData/QARV_GlobalData.h"
#include "Game_Logic/QARV/Global/Tools/QARV_GlobalMethod.h"
#include "Game_Logic/QARV/Shared/QARV_LuaCall.h"
#include "PexaBase5/AESCrypt.h"
#include "PexaBase5/AppInfo.h"
#include "PexaBase5/CNetSocket.h"
#include "PexaBase5/RoomInfo.h"
#include "PexaBase5/ServerConnector.h"
#include "engine/assets/BuiltinResources.h"
#include "engine/core/EngineHost.h"
#include "engine/core/Time.h"
#include "engine/prefs/Prefs.h"
#include "src/Game_Logic/QARV/Game/FishLogic/SpawnDataFixtures.h"
#include "RoomListing.h"
#include "src/Game_Logic/QARV/Game/FishLogic/GameStartUp.h"
#include "src/Game_Logic/QARV/Game/FishLogic/TableFakes.h"
#include "operator/FishTableStandIn.h"
#include "operator/LocalCentre.h"
#include "support/LogCapture.h"
#include "operator/ProxyServers.h"
#include "support/ScriptHost.h"
#include "operator/Wait.h"

namespace {

using namespace tablefakes;
using localop::FishTableStandIn;

const std::string kTracePath = std::string(HALL_SOURCE_DIR) + "/content/fishspawn/trace_tg1_swatch1_lineup1.txt";
// The table stands at this frame when the client logs in. Fish are already alive by then, which is
// why freshFish has to leave some out.
constexpr int32_t kJoinAt = 1000;

// Recorded and expected fish both pass through here, so they can be compared as plain strings. The
// order of the fields matters: freshFish reads the frame first and the main id fourth, and the
// toll gate test reads the leading frame with atoi. Frame 1005, kind 1, type 12, main id 7, sub id
// 0, track 30 and start 0 give "1005 1 12 7 0 30 0".
std::string line(const localop::SpawnRecord& r) {
    std::ostringstream o;
    o << r.frame << ' ' << r.kind << ' ' << r.type << ' ' << r.mainId << ' ' << r.subId << ' ' << r.track << ' '
      << r.start;
    return o.str();
}

class QarvTableTrace : public ::testing::Test {
protected:
    QarvTableTrace()
        : settleBefore(CNetSocket::s_iConnectSettleMs), pauseBefore(ServerConnector::s_iServerListPauseMs),
          trace(*localop::FishSpawnTrace::read(kTracePath)), table(trace, localop::FishTablePlan::quiet(), 5) {
        // The old values of both waits were saved in the initialiser list, before this body
        // shortens them, so that the destructor can put them back.
        CNetSocket::s_iConnectSettleMs = 5;
        ServerConnector::s_iServerListPauseMs = 0;
        registerQARVBindings();
        spawnfixtures::clearAllTables();
        QARV_GlobalData::Reset();
        QARV_GlobalMethod::InitBy("torvekby1", 57);
        AppInfo::iGameId = 57;
        AppInfo::iUserId = 1001;
        AppInfo::strToken = "tok-123";
        EXPECT_TRUE(script.run(R"(
            loading_progress = { utProgress = function(i, n) end }
            torvekby1_gamemsg = { handleMsg = function() end, handleMainMsg = function() end })"));
        QARV_LuaCall::setLuaSvr(script.lua.get());
        qarvtest::useGameStartUp();
        auto& s = QARV_GameContain::s_services;
        s.makeFishContain = [this](QARV_GameContain& c) { return std::make_unique<FakeFishContain>(&journal, &c); };
        s.makeGunContain = [this](QARV_GameContain&) { return std::make_unique<FakeGunContain>(&journal); };
        QARV_TableLoading::s_steps.loadText = [](const std::string&) { return std::optional<std::string>{}; };
        // The container is started through the table loading here, so a test that stops early can
        // leave a loading behind; the destructor checks for one.
        QARV_FishUdpLogic::s_startContainer = &QARV_TableLoading::Start;

        // The spawning data, straight from the demo bundle's sources.
        previousRoot = engine::BuiltinResources::main().root();
        engine::BuiltinResources::main().setRoot(std::string(HALL_SOURCE_DIR) + "/content/fixtures/fishspawn");
        // Unloading after the change of root keeps assets loaded from the previous root from being
        // used here. The destructor does the same on the way back.
        engine::BuiltinResources::main().unloadAll();
        // The loader calls done before it returns, so the five loads below are complete at once
        // and their flags can be checked without stepping the host.
        qarv_spawnasset::s_loader = [](const std::string& path, std::function<void(engine::AssetPtr)> done) {
            done(engine::BuiltinResources::main().load(path));
        };
        QARV_FishTrackUtil::LoadAllTrackData();
        QARV_FishScriptUtil::LoadAllScriptData();
        QARV_FishRandSwatchUtil::LoadAllRandSwatchData(1);
        QARV_FishTollGateUtil::LoadAllTollGateData();
        QARV_FishLineupUtil::LoadAllFishLieupData(1);
        EXPECT_TRUE(QARV_FishTrackUtil::g_bLoadTrackOk && QARV_FishScriptUtil::g_bLoadScriptOk &&
                    QARV_FishRandSwatchUtil::g_bLoadRandSwatchOk && QARV_FishTollGateUtil::g_bLoadTollGateOk &&
                    QARV_FishLineupUtil::g_bLoadLieupOk);

        roomflow::listRoom(centre, proxy.port());
        table.announceIn(centre, 1001);
        // The frame is fixed before a test logs in, because startTable expects the gate to begin
        // exactly there.
        table.fixFrame(kJoinAt);
        QARV_GlobalMethod::SetFishGameState(1);
    }
    ~QarvTableTrace() override {
        QARV_FishMainLogic::Close();
        if (QARV_TableLoading::Current()) QARV_TableLoading::Close();
        QARV_LuaCall::Close();
        host.step(0.02);
        qarv_spawnasset::s_loader = nullptr;
        engine::BuiltinResources::main().setRoot(previousRoot);
        engine::BuiltinResources::main().unloadAll();
        spawnfixtures::clearAllTables();
        roomflow::forgetTable();
        CNetSocket::s_iConnectSettleMs = settleBefore;
        ServerConnector::s_iServerListPauseMs = pauseBefore;
        QARV_GlobalMethod::SetFishGameState(0);
        // The table login stored the player's weapon.
        engine::appPrefs().deleteKey("weapon_id_1001_57");
        roomflow::forgetPlayer();
    }

    // Looked up anew on each call, since the container appears only during the login. The result
    // is null when there is no container or its toll gate is of another type.
    QARV_FishTollGate* gate() {
        QARV_GameContain* c = QARV_GameContain::Instance();
        return c ? dynamic_cast<QARV_FishTollGate*>(c->m_fishTollGate.get()) : nullptr;
    }
    // One drawn frame of a logic frame's length; the toll gate's requests are recorded.
    void frame() {
        // The gate does not exist before the login, so the hook is set on the first frame that
        // finds one without it, ahead of the step that may request fish. Holding g is fine because
        // the hook is a member of that same gate.
        if (QARV_FishTollGate* g = gate(); g && !g->onFishRequested)
            g->onFishRequested = [this, g](const QARV_FishGeneralInfo& r, QARV_FishGeneralType k) {
                made.push_back(line({g->GetNowTollGateFrameIndex(), static_cast<int32_t>(k), r.iFishType, r.iMainID,
                                     r.iSubID, r.iTrackID, r.iNowFrameIndex}));
            };
        // At 0.05 s per frame, 20 frames make one second of game time.
        host.step(0.05);
        if (QARV_FishMainLogic* logic = QARV_FishMainLogic::existingInst()) logic->LoopLogic();
    }
    bool until(const std::function<bool()>& done) {
        // Each try draws a frame before it asks, so the game moves on while the test waits for the
        // sockets, and it may be slightly past the awaited state when this returns.
        return localop::waitFor(
            [&] {
                frame();
                return done();
            },
            localop::Ms(8000));
    }
    void startTable() {
        QARV_FishMainLogic* logic = QARV_FishMainLogic::sharedInst();
        logic->Initialise();
        ASSERT_TRUE(logic->LoginGame(1));
        ASSERT_TRUE(until([] {
            QARV_GameContain* c = QARV_GameContain::Instance();
            return c && c->m_bStart;
        }));
        ASSERT_NE(gate(), nullptr);
        // The client has to take over the table's frame as it is: not start at 0 and not have
        // moved on by the time the start is seen.
        ASSERT_EQ(gate()->GetNowTollGateFrameIndex(), kJoinAt);
    }
    // Frames until the toll gate reached `frame`.
    void runTo(int32_t frame) {
        // The bound of 4000 frames, 200 s of game time, ends the loop if the gate stands still. It
        // also ends when the gate is gone, and neither case fails here; the caller's comparison
        // has to show it.
        for (int i = 0; i < 4000 && gate() && gate()->GetNowTollGateFrameIndex() < frame; ++i) this->frame();
    }
    // The fish made after the login that were not alive at it, and the trace's of those frames.
    std::pair<std::vector<std::string>, std::vector<std::string>> freshFish(int32_t until) {
        std::set<int32_t> living;
        // Fish alive at the login are made again at that moment, not at the frame the trace gives
        // them, so their main ids are left out on both sides.
        for (const auto& [mainId, at] : trace.livingAt(kJoinAt)) living.insert(mainId);
        std::vector<std::string> got, want;
        for (const std::string& m : made) {
            std::istringstream f(m);
            int32_t frame = 0, kind = 0, type = 0, mainId = 0;
            f >> frame >> kind >> type >> mainId;
            // The join frame itself is excluded and until is included. With until 1299, a fish of
            // frame 1000 is dropped and those of 1001 and 1299 count.
            if (frame > kJoinAt && frame <= until && !living.count(mainId)) got.push_back(m);
        }
        for (const auto& r : trace.records)
            if (r.frame > kJoinAt && r.frame <= until && !living.count(r.mainId)) want.push_back(line(r));
        return {got, want};
    }

    int settleBefore;
    int32_t pauseBefore;
    std::string previousRoot;
    qarvtest::DesktopDevice device;
    // Game time moves only through host.step.
    engine::EngineHost host{engine::EngineHost::ClockKind::Manual};
    testsupport::LogCapture log;
    testsupport::ScriptHost script;
    Journal journal;
    localop::ConnectProxy proxy;
    localop::LocalCentre centre{{57, 1}};
    // Must stay declared before table, which is built from it: members are initialised in the
    // order of declaration.
    localop::FishSpawnTrace trace;
    localop::FishTableStandIn table;
    std::vector<std::string> made;
};

TEST_F(QarvTableTrace, TheClientMakesTheTracesFishFromTheFrameTheTableStandsAt) {
    startTable();
    // The fish alive at the login (still on their tracks) come back at once.
    EXPECT_FALSE(made.empty());
    runTo(kJoinAt + 300);
    // The run stops as soon as the gate reads 1300, when the fish of that frame may not all have
    // been requested, so the comparison ends one frame earlier.
    const auto [got, want] = freshFish(kJoinAt + 299);
    EXPECT_FALSE(want.empty());
    EXPECT_EQ(got, want);
}

TEST_F(QarvTableTrace, AHeartbeatTwentyFramesAheadIsCaughtUpAtOnceAndTheTraceStillMatches) {
    startTable();
    runTo(kJoinAt + 10);
    const int32_t before = gate()->GetNowTollGateFrameIndex();
    // The table moved on while drawn frames were slow: 60 frames ahead.
    ASSERT_TRUE(table.server().send({table.server().tableMessage(localop::heartBeat(uint16_t(before + 60)))}));
    ASSERT_TRUE(until([&] { return gate()->GetNowTollGateFrameIndex() >= before + 60; }));
    // Caught up within a frame or two, not one frame per logic step.
    EXPECT_LE(gate()->GetNowTollGateFrameIndex(), before + 63);
    runTo(kJoinAt + 300);
    // The frames passed over in the catch-up must still make their fish, each under its own frame
    // number, or lines would be missing from got.
    const auto [got, want] = freshFish(kJoinAt + 299);
    EXPECT_EQ(got, want);
    // Less than 20 frames ahead changes nothing at once.
    const int32_t now = gate()->GetNowTollGateFrameIndex();
    ASSERT_TRUE(table.server().send({table.server().tableMessage(localop::heartBeat(uint16_t(now + 5)))}));
    // From 1300, three drawn frames lead to about 1303, still short of the announced 1305; a jump
    // to the table's frame would reach it.
    for (int i = 0; i < 3; ++i) frame();
    EXPECT_LT(gate()->GetNowTollGateFrameIndex(), now + 5);
}

// The toll gate ends: its fish leave in fast steps; it begins again: the
// fish of the trace come from its frame 0.
TEST_F(QarvTableTrace, ATollGateChangeSendsTheOldFishOffAndStartsTheTraceAgain) {
    startTable();
    runTo(kJoinAt + 20);
    // Effect 0 ends the toll gate and effect 1 begins it. Both name the trace's own toll gate,
    // swatch and lineup, so the same trace can be expected again.
    auto notice = [this](uint8_t effect) {
        return table.server().send({table.server().tableMessage(
            FishTableStandIn::tollGateNotice(effect, trace.tollGate, trace.swatch, trace.lineup))});
    };
    ASSERT_TRUE(notice(0));
    QARV_TableItem* item = QARV_FishMainLogic::existingInst()->getTableItem();
    ASSERT_TRUE(until([&] { return item->m_screenStatus == QARV_TollGateStatus::ALL_FISH_LEAVE; }));
    // Emptied so that only the fast steps of the next three frames are counted. The bound of 6
    // asks for one full logic frame among them.
    journal.clear();
    for (int i = 0; i < 3; ++i) frame();
    // Six fast steps of the fish in each logic frame.
    EXPECT_GE(std::count(journal.begin(), journal.end(), std::string("fish.FastUpdate lock=1")), 6);
    made.clear();
    // The table goes back to frame 0 before the notice that begins the gate, to match the client's
    // new start.
    table.fixFrame(0);
    ASSERT_TRUE(notice(1));
    ASSERT_TRUE(until([&] { return item->m_screenStatus == QARV_TollGateStatus::NORMAL; }));
    // The wait draws whole frames, so the gate may already have taken a step or two. A gate still
    // past 1000 would make runTo(300) return at once.
    EXPECT_LE(gate()->GetNowTollGateFrameIndex(), 2);
    runTo(300);
    std::vector<std::string> want;
    // No fish are left out this time: the gate starts from the beginning, so none were alive
    // before it.
    for (const auto& r : trace.records)
        if (r.frame < 300) want.push_back(line(r));
    std::vector<std::string> got;
    // atoi stops at the first space and so yields the frame. Frame 300 is cut on both sides
    // because the run may end in the middle of it.
    for (const std::string& m : made)
        if (std::atoi(m.c_str()) < 300) got.push_back(m);
    EXPECT_FALSE(want.empty());
    EXPECT_EQ(got, want);
}

}  // namespace
