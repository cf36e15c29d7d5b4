// The room flow against loopback servers: centre, play server and the table
// server, all reached through a CONNECT proxy, up to the started table.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Game_Logic/Base/Bs_PyLogic.h"
#include "Game_Logic/QARV/Bindings.h"
#include "Game_Logic/QARV/Game/FishLogic/QARV_FishMainLogic.h"
#include "Game_Logic/QARV/Game/FishLogic/QARV_PlayerNode.h"
#include "Game_Logic/QARV/Game/FishLogic/QARV_TableItem.h"
#include "Game_Logic/QARV/Game/FishLogic/QARV_TableLoading.h"
#include "Game_Logic/QARV/Global/ConstData/QARV_GlobalData.h"
#include "Game_Logic/QARV/Shared/QARV_LuaCall.h"
#include "PexaBase5/AESCrypt.h"
#include "PexaBase5/AppInfo.h"
#include "PexaBase5/CNetSocket.h"
#include "PexaBase5/RoomInfo.h"
#include "PexaBase5/ServerConnector.h"
#include "engine/core/EngineHost.h"
#include "engine/core/Time.h"
#include "RoomListing.h"
#include "src/Game_Logic/QARV/Game/FishLogic/GameStartUp.h"
#include "src/Game_Logic/QARV/Game/FishLogic/TableFakes.h"
#include "operator/LocalCentre.h"
#include "support/LogCapture.h"
#include "operator/ProxyServers.h"
#include "support/ScriptHost.h"
#include "operator/TableServer.h"
#include "operator/Wait.h"

namespace {

using namespace tablefakes;
using localop::Bytes;
using localop::LeRecord;

// Takes a player from the hall's listed room to a table on loopback servers and checks what each
// side saw. The fixture hooks fake table pieces into the game and scripts the answers of the
// centre, play server and table server. The tests log in and step frames until the table starts,
// refuses the login or has had time to connect wrongly. Settings, hooks and player data are
// static, so the fixture sets them before a test and puts them back afterwards.
struct FrameTollGate : IQARV_FishTollGate {
    void Update() override {}
    void SetFrozenFrame(int32_t) override {}
    int32_t TollGateId() override { return 1; }
    int32_t FrameIndex() override { return 0; }
};

class QarvRoomFlowRun : public ::testing::Test {
protected:
    // The initialiser list saves both waits before the body overwrites them, and the destructor
    // writes them back. Shortened waits keep the whole flow within the time that until() allows.
    QarvRoomFlowRun() : settleBefore(CNetSocket::s_iConnectSettleMs), pauseBefore(ServerConnector::s_iServerListPauseMs) {
        CNetSocket::s_iConnectSettleMs = 5;
        ServerConnector::s_iServerListPauseMs = 0;
        registerQARVBindings();
        QARV_GlobalData::Reset();
        QARV_GlobalData::values.iTableId = 125;
        QARV_GlobalData::values.iSitId = 2;
        AppInfo::iGameId = 57;
        AppInfo::iUserId = 1001;
        AppInfo::strToken = "tok-123";
        // The script stands in for the screen: every progress number lands in seen, in call order,
        // and the message handlers swallow what they get. shown() reads the list back.
        EXPECT_TRUE(script.run(R"(
            seen = {}
            loading_progress = { utProgress = function(i, n) table.insert(seen, i) end }
            torvekby1_gamemsg = { handleMsg = function() end, handleMainMsg = function() end })"));
        QARV_LuaCall::setLuaSvr(script.lua.get());
        qarvtest::useGameStartUp();
        // The factories that capture this write into the fixture's journal, so they must be
        // dropped before the fixture goes; forgetTable() does that.
        auto& s = QARV_GameContain::s_services;
        s.makeFishContain = [this](QARV_GameContain& c) { return std::make_unique<FakeFishContain>(&journal, &c); };
        s.makeGunContain = [this](QARV_GameContain&) { return std::make_unique<FakeGunContain>(&journal); };
        s.makeTollGate = [](QARV_GameContain&) { return std::make_unique<FrameTollGate>(); };
        // With no text to load, the sound bank list counts as missing and the bank step reports no
        // numbers of its own.
        QARV_TableLoading::s_steps.loadText = [](const std::string&) { return std::optional<std::string>{}; };
        QARV_FishUdpLogic::s_startContainer = &QARV_TableLoading::Start;

        roomflow::listRoom(centre, proxy.port());

        // Tables 100.. are served 10 per port from the main port: table 125
        // sits on main port + 2 + 2, which is where the table server listens.
        centre.afterLogin(33, LeRecord(12).u32(0, uint32_t(table.port() - 4)).u32(4, 10).u32(8, 100).b);
        centre.afterLogin(79, LeRecord(12).u32(4, 1001).u8(8, 15).b);
        // Seat 2 at table 125 repeats iSitId and iTableId set above; the later checks on the seat
        // and the table number rest on these values.
        centre.seatAs(2, 125);
        table.on(1, [this](const localop::ReceivedFrame&) {
            localop::TableLogin login;
            // The field is read when the login frame arrives, so a test can still choose a refusal
            // in its own body.
            login.result = result;
            login.tollGate = 4;
            login.frame = 30;
            login.userId = 1001;
            return localop::PeerActions{table.tableMessage(localop::tableLoginRes(login))};
        });
    }
    // Logic and loading close while the Lua state and the hooks still exist. The extra frame lets
    // destroyed objects go, and only then are the hooks and the player's data cleared.
    ~QarvRoomFlowRun() override {
        QARV_FishMainLogic::Close();
        if (QARV_TableLoading::Current()) QARV_TableLoading::Close();
        QARV_LuaCall::Close();
        host.step(0.02);
        roomflow::forgetTable();
        CNetSocket::s_iConnectSettleMs = settleBefore;
        ServerConnector::s_iServerListPauseMs = pauseBefore;
        roomflow::forgetPlayer();
    }
    // Each poll advances one frame of 0.02 and then runs LoopLogic by hand, because this scene
    // holds no runner to do it. existingInst() may return null, in which case the poll only steps
    // the engine.
    bool until(const std::function<bool()>& done) {
        return localop::waitFor(
            [&] {
                host.step(0.02);
                if (QARV_FishMainLogic* logic = QARV_FishMainLogic::existingInst()) logic->LoopLogic();
                return done();
            },
            localop::Ms(8000));
    }
    std::string shown() {
        EXPECT_TRUE(script.run("joined = table.concat(seen, ',')"));
        return script.global("joined").asString();
    }

    int settleBefore;
    int32_t pauseBefore;
    qarvtest::DesktopDevice device;
    engine::EngineHost host;
    testsupport::LogCapture log;
    testsupport::ScriptHost script;
    Journal journal;
    localop::ConnectProxy proxy;
    localop::LocalCentre centre{{57, 1}};
    localop::TableServer table;
    // Result byte of the table's login answer: 1 lets the table start, 0 refuses the player.
    uint8_t result = 1;
};

TEST_F(QarvRoomFlowRun, FromTheChosenRoomToAStartedTable) {
    QARV_FishMainLogic* logic = QARV_FishMainLogic::sharedInst();
    logic->Initialise();
    ASSERT_TRUE(logic->LoginGame(1));
    // An existing container is not enough, as it is there after a refused login too; m_bStart
    // marks the started table. On a timeout the progress numbers tell how far the flow came.
    ASSERT_TRUE(until([&] {
        QARV_GameContain* c = QARV_GameContain::Instance();
        return c && c->m_bStart;
    })) << shown();
    // The numbers up to 16 come from the room flow. The step back to 15 is where the table loading
    // begins with its own count, which runs to 100.
    EXPECT_EQ(shown(), "2,4,6,10,13,16,15,18,21,24,27,30,33,56,80,82,85,90,100,100");

    // Seated at server seat 2: shown on the near side.
    EXPECT_EQ(QARV_TableItem::g_iServerPos, 2);
    EXPECT_EQ(QARV_TableItem::g_iClientPos, 0);
    ASSERT_NE(QARV_TableItem::g_pSelfNode, nullptr);
    EXPECT_TRUE(QARV_TableItem::g_pSelfNode->m_bUdpLoginSuccess);
    // Toll gate 4 and frame 30 are what the table server put in its login answer, so both fields
    // must have come over the wire.
    EXPECT_EQ(logic->getTableItem()->m_iTollGateId, 4);
    EXPECT_EQ(logic->getTableItem()->m_iServerFrameIndex, 30);

    const auto sits = centre.play().framesOfType(226);
    // One frame only: a second one would mean that the flow asked for the seat twice.
    ASSERT_EQ(sits.size(), 1u);
    const auto logins = table.framesOfType(1);
    ASSERT_EQ(logins.size(), 1u);
    const Bytes& req = logins[0].payload;
    ASSERT_EQ(req.size(), 412u);
    EXPECT_FALSE(logins[0].encrypted);
    EXPECT_EQ(localop::readLe(req, 4, 4), 1001u);
    // The token takes bytes 8 to 14, seven characters, right behind the four-byte user id at
    // offset 4.
    EXPECT_EQ(std::string(req.begin() + 8, req.begin() + 15), "tok-123");
    EXPECT_EQ(localop::readLe(req, 40, 4), 124u);  // table number - 1
    EXPECT_EQ(req[1], 255);  // no weapon stored
    EXPECT_EQ(log.count("tok-123"), 0);  // the token is never logged
    // Centre, play server and table server each need a CONNECT through the proxy, hence at least
    // three; the last one must name the table's port.
    ASSERT_GE(proxy.handshakes().size(), 3u);
    EXPECT_EQ(proxy.handshakes().back().port, table.port());
}

TEST_F(QarvRoomFlowRun, ARefusedTableLoginLeavesTheTableUnstarted) {
    result = 0;
    QARV_FishMainLogic* logic = QARV_FishMainLogic::sharedInst();
    logic->Initialise();
    ASSERT_TRUE(logic->LoginGame(1));
    // Waiting for the log line as well as the frame makes sure that the client has handled the
    // refusal. Checked earlier, m_bStart would be false in any case and prove nothing.
    ASSERT_TRUE(until([&] { return table.frameCount() >= 1 && log.count("udp login failed") > 0; }));
    QARV_GameContain* c = QARV_GameContain::Instance();
    ASSERT_NE(c, nullptr);
    EXPECT_FALSE(c->m_bStart);
}

TEST_F(QarvRoomFlowRun, ARoomWithoutInformationConnectsNothing) {
    QARV_FishMainLogic* logic = QARV_FishMainLogic::sharedInst();
    logic->Initialise();
    // listRoom() lists only room type 1, so type 7 has no entry and the login fails at once.
    EXPECT_FALSE(logic->LoginGame(7));
    // Ten frames give a wrongly started connection the chance to show up at the centre before its
    // frames are counted.
    for (int i = 0; i < 10; ++i) host.step(0.02);
    EXPECT_EQ(centre.centre().frameCount(), 0u);
}

}  // namespace
