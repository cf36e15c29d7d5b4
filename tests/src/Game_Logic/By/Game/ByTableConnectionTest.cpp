// The first fishing game's table connection against a loopback table server:
// login bytes, keep-alive spacing, script-first dispatch, connect outcomes.
#include <any>
#include <chrono>

#include "Game_Logic/Base/Bs_GlobalData.h"
#include "Game_Logic/Base/Bs_PyLogic.h"
#include "Game_Logic/By/Game/By_FishMainLogic.h"
#include "Game_Logic/By/Game/By_LuaCall.h"
#include "Game_Logic/By/Game/FishLogic/By_FishUdpLogic.h"
#include "Game_Logic/By/Game/FishLogic/By_PlayerNode.h"
#include "Game_Logic/By/Game/FishLogic/By_TableItem.h"
#include "Game_Logic/By/Net/By_UdpTableMsg.h"
#include "PexaBase5/AESCrypt.h"
#include "engine/core/Time.h"
#include "engine/prefs/Prefs.h"
#include "src/PexaBase5/Session/SessionFixture.h"
#include "support/LogCapture.h"
#include "support/ScriptHost.h"
#include "operator/TableServer.h"
#include "operator/Wait.h"

namespace {

using localop::Bytes;
using localop::hexBytes;

// Runs one By_FishUdpLogic against a local table server. The loading step is replaced by a stub
// that keeps its completion callback, so a test decides when loading ends and can look at the
// connection before and after the login goes out.
class ByTableConnection : public sessiontest::SessionFixture {
protected:
    void SetUp() override {
        SessionFixture::SetUp();
        LocalizationHelper::SetData("by-table-texts", "[0]\nfish.msgbox.connect.server.failed=fish.msgbox.connect.server.failed\n");
        Bs_PyLogic::m_listPy.clear();
        Bs_PyLogic::m_fLastGetPyTime = engine::Time::realtimeSinceStartup();  // no proxy list due
        self = std::make_shared<By_PlayerNode>();
        // The login sends the table counted from zero, so 5 here appears as 4 in the frame.
        self->iTableNum = 5;
        By_TableItem::g_pSelfNode = self;
        // The stored weapon lives in the preferences, outside the fixture, so the key is removed
        // before and after each test.
        engine::appPrefs().deleteKey(By_FishUdpLogic::WeaponKey(AppInfo::iUserId, AppInfo::iGameId));
        // Two different bytes make the order visible: 0x0203 goes out as 03 02, low byte first.
        Bs_GlobalData::current()->g_iAppVerNum = 0x0203;
        // Counts the calls and keeps the callback without running it. The login waits for that
        // callback, so no login leaves until a test calls loaded().
        By_FishUdpLogic::s_startContainer = [this](By_FishMainLogic*, By_FishUdpLogic*, std::function<void()> done) {
            ++containers;
            loaded = std::move(done);
            return nullptr;
        };
        server.useCipher(cipher);
    }
    void TearDown() override {
        // The connection goes first, while the main logic and the statics it was made with are
        // still in place. The statics are then reset one by one, as they would otherwise carry
        // over into the next test.
        udp.reset();
        By_FishUdpLogic::s_startContainer = nullptr;
        By_FishUdpLogic::s_bEncryptTable = true;
        By_TableItem::g_pSelfNode.reset();
        Bs_PyLogic::m_fLastGetPyTime = 0.0f;
        Bs_GlobalData::current()->g_iAppVerNum = 0;
        engine::appPrefs().deleteKey(By_FishUdpLogic::WeaponKey(AppInfo::iUserId, AppInfo::iGameId));
        LocalizationHelper::Clear("by-table-texts");
        By_LuaCall::Close();
        SessionFixture::TearDown();
    }
    // Kept out of SetUp so that a test can change the encryption setting or start a script host
    // before the connection object exists.
    void make() { udp = std::make_unique<By_FishUdpLogic>(&main); }
    // Nothing moves by itself here: each poll steps the engine and then the connection's own loop,
    // and only then asks the condition. The result is false when the time runs out.
    template <class Pred>
    bool run(Pred done, int ms = 3000) {
        return localop::waitFor(
            [&] {
                host.step(0.01);
                udp->LoopLogic();
                return done();
            },
            localop::Ms(ms));
    }
    // Returns with the socket open and loading begun but not finished. An ASSERT that fails in
    // here leaves only this helper, not the test that called it.
    void connectAndLoad() {
        udp->connect("127.0.0.1", server.port());
        ASSERT_TRUE(run([&] { return containers == 1; }));
        ASSERT_TRUE(udp->getUdpSocket()->IsConnect());
    }
    // Everything the client sent before the call has reached the server: a
    // marker sent now arrives behind it on the one ordered connection.
    bool drained() {
        constexpr uint8_t kMarker = 250;  // no table message has this id
        // Markers from earlier calls stay in the server's list, so the wait is for one more than
        // were there before. This lets a test call drained() repeatedly.
        const size_t seen = server.framesOfType(kMarker).size();
        udp->SendMsgFromLua(kMarker, engine::Bytes(std::vector<uint8_t>{kMarker, 0}));
        return localop::waitFor([&] { return server.framesOfType(kMarker).size() == seen + 1; }, localop::Ms(3000));
    }
    // Hands a message straight to the dispatcher without a socket, so the dispatch tests need no
    // server traffic.
    bool feed(int32_t type, const NetBytes& bytes) {
        return udp->HandleMsg(0, type, MsgContent(bytes), int32_t(bytes.size()));
    }

    // The connection holds a pointer to this object, so it is declared before udp and is destroyed
    // after it.
    By_FishMainLogic main;
    std::shared_ptr<By_PlayerNode> self;
    localop::TableServer server;
    std::unique_ptr<By_FishUdpLogic> udp;
    int containers = 0;
    std::function<void()> loaded;
};

TEST_F(ByTableConnection, LoginAfterLoadingIsEncryptedAndCarriesTheStoredWeapon) {
    // Only one byte of the stored weapon is sent: nothing stored gives FF, 7 gives 07, and 300,
    // which is 0x12C, is cut to its low byte 2C.
    struct Case { std::optional<int32_t> stored; uint8_t sent; };
    for (const Case& c : {Case{std::nullopt, 0xFF}, Case{7, 0x07}, Case{300, 0x2C}}) {
        SCOPED_TRACE(int(c.sent));
        testsupport::LogCapture log;
        const std::string key = By_FishUdpLogic::WeaponKey(1001, 57);
        EXPECT_EQ(key, "weapon_id_1001_57");
        if (c.stored) engine::appPrefs().setInt(key, *c.stored);
        else engine::appPrefs().deleteKey(key);
        containers = 0;
        // The server keeps the frames of earlier cases, so the positions below are counted from
        // here.
        const size_t before = server.frameCount();
        make();
        connectAndLoad();
        EXPECT_EQ(log.count("connect socket ok"), 1);
        ASSERT_TRUE(drained());
        EXPECT_EQ(server.frameCount(), before + 1);  // nothing but the marker before the container has loaded
        // Ends the loading. The login is then the second new frame, at index before + 1, behind
        // the marker that drained() sent.
        loaded();
        ASSERT_TRUE(server.waitForFrames(before + 2));
        const auto f = server.frames()[before + 1];
        EXPECT_TRUE(f.encrypted);
        ASSERT_TRUE(f.decrypted);
        // The expected login is built piece by piece: type 1, the weapon byte, the version, the
        // user id 1001 as E9 03 00 00 and the token, padded with zeros to byte 40. The table
        // number takes bytes 40 to 43, and zeros fill the message up to 404.
        Bytes want = hexBytes("01");
        want.push_back(c.sent);
        const Bytes head = hexBytes("0302 E9030000 746F6B2D616263");  // version, user 1001, "tok-abc"
        want.insert(want.end(), head.begin(), head.end());
        want.resize(40, 0);
        const Bytes table = hexBytes("04000000");  // table 5 - 1
        want.insert(want.end(), table.begin(), table.end());
        want.resize(404, 0);
        EXPECT_EQ(f.payload, want);
        // The login token must not turn up in the log, though the frame that carries it has just
        // been sent.
        EXPECT_EQ(log.count("tok-abc"), 0);
        // The client goes before the server closes its side, so the closing does not reach it as a
        // lost connection and the next case starts with a new one.
        udp.reset();
        server.closeAll();
    }
}

TEST_F(ByTableConnection, PlainFramesOnlyWhenTheSettingSaysSo) {
    // Set before make() and put back to true in TearDown. The payload keeps its 404 bytes; only
    // the encryption falls away.
    By_FishUdpLogic::s_bEncryptTable = false;
    make();
    connectAndLoad();
    loaded();
    ASSERT_TRUE(server.waitForFrames(1));
    EXPECT_FALSE(server.frames()[0].encrypted);
    EXPECT_EQ(server.frames()[0].payload.size(), 404u);
}

TEST_F(ByTableConnection, KeepAliveEveryThirtySecondsAndNeverWhileClosed) {
    make();
    connectAndLoad();
    auto keepAlives = [&] { return server.framesOfType(69).size(); };
    // Each step moves the clock on and gives the total expected by then. 29 seconds send nothing,
    // and 30.5 send the first. Counted from that one, 20 and 29 seconds add nothing and 31 bring
    // the second.
    struct Step { double seconds; size_t total; };
    for (const Step& s : {Step{29.0, 0}, Step{1.5, 1}, Step{20.0, 1}, Step{9.0, 1}, Step{2.0, 2}}) {
        SCOPED_TRACE(s.seconds);
        host.manualClock().advance(s.seconds);
        udp->LoopLogic();
        // Makes the zero counts mean something: a keep-alive sent by the loop would have reached
        // the server ahead of the marker.
        ASSERT_TRUE(drained());
        EXPECT_EQ(keepAlives(), s.total);
    }
    const auto got = server.framesOfType(69);
    ASSERT_FALSE(got.empty());
    EXPECT_TRUE(got[0].decrypted);
    // The whole message is two bytes, the type 69 as hex 45 and a zero.
    EXPECT_EQ(got[0].payload, hexBytes("4500"));
    udp->disconnect();
    host.manualClock().advance(100.0);
    udp->LoopLogic();
    // A marker cannot be sent on a closed connection, so the test waits for the server to fall
    // idle before it counts again. A hundred seconds without a connection must add nothing.
    ASSERT_TRUE(localop::waitFor([&] { return server.idle(); }, localop::Ms(3000)));
    EXPECT_EQ(keepAlives(), 2u);
}

// The script sees a message first, and only a true answer keeps it from the native handler. False
// and nil both let it through, which is why the empty value has a case of its own.
TEST_F(ByTableConnection, ScriptFirstNativeSecond) {
    testsupport::ScriptHost lua;
    ASSERT_TRUE(lua.run(R"(
        seen = {}
        by_gamemsg = {}
        function by_gamemsg.handleMsg(t, bytes, len)
            seen[#seen + 1] = t .. ":" .. len
            if t == 5 then return claim end
            return false
        end
    )"));
    make();
    std::vector<int32_t> native;
    udp->RegistFunc(5, [&](const NetBytes&, int32_t n) { native.push_back(n); });
    struct Case { engine::Value claim; bool nativeRuns; };
    for (const Case& c : {Case{engine::Value(true), false}, Case{engine::Value(false), true}, Case{engine::Value(), true}}) {
        native.clear();
        lua.set("claim", c.claim);
        // Handled in each case, whichever side took it; only the native list tells the two apart.
        EXPECT_TRUE(feed(5, NetBytes{5, 1, 2}));
        EXPECT_EQ(native.size(), c.nativeRuns ? 1u : 0u);
    }
    EXPECT_TRUE(lua.run("assert(#seen == 3 and seen[1] == '5:3')"));
    // Destroy cuts the script off but leaves the native handlers. The claim is set to true for the
    // last message, so the native call proves that the script was not asked, and its count stays
    // at 3.
    udp->Destroy();
    native.clear();
    lua.set("claim", engine::Value(true));
    EXPECT_TRUE(feed(5, NetBytes{5}));
    EXPECT_EQ(native.size(), 1u);
    EXPECT_TRUE(lua.run("assert(#seen == 3)"));
}

// The type is logged in hex, so 33 appears as 21. Type 2 then passes without a second entry,
// though its message is a single byte.
TEST_F(ByTableConnection, NineteenNativeTypesAndAnUnclaimedOneIsLoggedInHex) {
    make();  // no script table: native only
    EXPECT_EQ(udp->HandlerCount(), 19u);
    for (int32_t t : {2, 3, 8, 19, 107, 9, 5, 4, 6, 7, 21, 64, 120, 12, 70, 77, 116, 10, 117})
        EXPECT_TRUE(udp->HasHandler(t)) << t;
    testsupport::LogCapture log;
    EXPECT_FALSE(feed(33, NetBytes{33}));
    EXPECT_EQ(log.count("other iMsgType=21"), 1);
    EXPECT_TRUE(feed(2, NetBytes{2}));
    EXPECT_EQ(log.count("other iMsgType"), 1);
}

// Messages from the play server have only the script to go to. Its answer becomes the return
// value, and an error raised in it is logged with type and length and counts as not handled.
TEST_F(ByTableConnection, PlayServerMessagesForTheScript) {
    testsupport::ScriptHost lua;
    ASSERT_TRUE(lua.run(R"(
        by_gamemsg = {}
        function by_gamemsg.handleMainMsg(t, bytes)
            if t == 99 then error("boom") end
            return t == 40
        end
    )"));
    make();
    testsupport::LogCapture log;
    EXPECT_TRUE(udp->handleMainMsg(40, NetBytes{1, 2}));
    EXPECT_FALSE(udp->handleMainMsg(41, NetBytes{}));
    EXPECT_FALSE(udp->handleMainMsg(99, NetBytes{1, 2, 3}));
    EXPECT_EQ(log.count("By_FishUdpLogic.handleMainMsg: iMsgType=99, msgLen=3, exception="), 1);
    // After Destroy the script is no longer asked, so type 40, claimed a moment ago, is now
    // refused.
    udp->Destroy();
    EXPECT_FALSE(udp->handleMainMsg(40, NetBytes{1}));
}

// Type -1 carries a status number instead of bytes. Only the loss from the far side shows a box;
// closing locally and an unknown status such as 42 stay silent, yet all three count as handled.
TEST_F(ByTableConnection, StatusNoticesAndLostConnections) {
    make();
    struct Case { int32_t status; int boxes; };
    for (const Case& c : {Case{NES_DISCONNECT_RT, 1}, Case{NES_DISCONNECT_LOCALLY, 0}, Case{42, 0}}) {
        SCOPED_TRACE(c.status);
        box.shown.clear();
        EXPECT_TRUE(udp->HandleMsg(0, -1, MsgContent(int32_t(c.status)), 0));
        EXPECT_EQ(int(box.shown.size()), c.boxes);
        if (c.boxes) {
            EXPECT_EQ(box.shown[0], "base.msgbox.connect.off");
        }
    }
    EXPECT_EQ(containers, 0);
}

TEST_F(ByTableConnection, AFailedConnectionWithoutAProxyShowsTheBox) {
    uint16_t closedPort = 0;
    {
        // Opens a server only to learn a free port and closes it again, so the connection attempt
        // below finds nobody listening.
        localop::TableServer gone;
        closedPort = gone.port();
    }
    make();
    udp->connect("127.0.0.1", closedPort);
    ASSERT_TRUE(run([&] { return !box.shown.empty(); }));
    EXPECT_EQ(box.shown, std::vector<std::string>{"fish.msgbox.connect.server.failed"});
    // Loading starts only once connected, so a failed attempt must not reach the container stub.
    EXPECT_EQ(containers, 0);
}

}  // namespace

namespace {

TEST_F(ByTableConnection, ConnectingReportsProgressSixteenToTheScript) {
    testsupport::ScriptHost lua;
    ASSERT_TRUE(lua.run("steps = '' loading_progress = {} function loading_progress.utProgress(i, n) steps = steps .. i .. '/' .. n .. ' ' end"));
    By_LuaCall::setLuaSvr(lua.lua.get());
    make();
    connectAndLoad();
    // The script adds each report to one string, so the exact match also shows that there was a
    // single report during connecting.
    EXPECT_EQ(lua.global("steps").asString(), "16/100 ");
}

// Uses the table logic that the main logic makes for itself, not the fixture's udp, which stays
// empty. Calls therefore go through m_oTable, and so does the loop, as run() would need udp.
TEST_F(ByTableConnection, TheMainLogicReachesItsTableThroughTheLink) {
    testsupport::ScriptHost lua;
    ASSERT_TRUE(lua.run("by_gamemsg = { handleMainMsg = function(t) return t == 40 end }"));
    main.AttachTableLogic();
    ASSERT_NE(main.getUdpLogic(), nullptr);
    EXPECT_TRUE(main.m_oTable.handleMainMsg(40, NetBytes{1}, 1));
    EXPECT_FALSE(main.m_oTable.handleMainMsg(41, NetBytes{1}, 1));
    By_UdpKeepAliveReqDef req;
    req.cMsgType = 69;
    // A negative result means that nothing was sent. The same request gives a positive one once
    // the connection stands.
    EXPECT_LT(main.SendTableMsg(69, XRecordRef(req)), 0);  // not connected
    main.m_oTable.connect("127.0.0.1", server.port());
    ASSERT_TRUE(localop::waitFor([&] {
        host.step(0.01);
        main.m_oTable.loopLogic();
        return containers == 1;
    }));
    EXPECT_GT(main.SendTableMsg(69, XRecordRef(req)), 0);
    // The callback in loaded is not called here, so no login goes out and the one frame awaited is
    // the request just sent.
    ASSERT_TRUE(server.waitForFrames(1));
    main.m_oTable.disconnect();
    EXPECT_FALSE(main.getUdpLogic()->getUdpSocket()->IsConnect());
}

}  // namespace
