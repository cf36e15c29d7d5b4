// The second fishing game's main-socket session: the login against loopback
// servers through a proxy (one sit-down, the game socket's port), the
// game-socket port rule, and the handlers of the game's own main messages.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>

#include "Game_Logic/Base/Bs_PyLogic.h"
#include "Game_Logic/RIZoda1/FishingGame/RiZoda1_FishConfig.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/Session/RiZoda1_FishMainLogic.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/Session/RiZoda1_TableCoreLink.h"
#include "PexaBase5/LocalizationHelper.h"
#include "PexaBase5/LogManager.h"
#include "PexaBase5/RoomInfo.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "operator/LocalCentre.h"
#include "operator/SessionFaults.h"
#include "support/LogCapture.h"
#include "operator/ProxyServers.h"
#include "operator/Wait.h"
#include "../../../../PexaBase5/Session/SessionFixture.h"

namespace {

using sessiontest::Wire;
using localop::Bytes;
using Link = RiZoda1_TableCoreLink;
using engine::log::Level;

// Shared ground for the session tests. The session, its link to the table, the proxy list and the
// room settings are static, so SetUp and TearDown both put them back and no test sees another's
// login. A test drives the session by hand: a host step, then LoopLogic, repeated until the
// expected state shows. Message boxes are collected in box.shown and game socket requests in
// opened, so neither a window nor a real game socket is needed.
class RiZoda1MainLogic : public sessiontest::SessionFixture {
protected:
    void SetUp() override {
        SessionFixture::SetUp();
        // Each text is its own key, so a test can compare box.shown with key names and stays
        // independent of any wording.
        LocalizationHelper::SetData("rizoda1-main-texts",
                                    "[0]\nfish.msgbox.serive.off=fish.msgbox.serive.off\n"
                                    "fish.msgbox.connect.server.failed=fish.msgbox.connect.server.failed\n"
                                    "fish.msgbox.sitdown.error=fish.msgbox.sitdown.error\n");
        Link::Reset();
        // Stands in for the game socket: it records host and port and connects nowhere. The lambda
        // holds this fixture's pointer, so it must not outlive the test; TearDown resets the link
        // again.
        Link::connectGameSocket = [this](const std::string& host, uint16_t port) { opened.emplace_back(host, port); };
        Bs_PyLogic::m_listPy.clear();
        Bs_PyLogic::m_funResult.reset();
        RiZoda1_FishConfig::iRoomType = 0;
    }
    // The session is closed first, while the link and the base fixture it may use still stand;
    // SessionFixture::TearDown comes last, mirroring SetUp.
    void TearDown() override {
        RiZoda1_FishMainLogic::Close();
        Link::Reset();
        Bs_PyLogic::m_listPy.clear();
        Bs_PyLogic::m_funResult.reset();
        RiZoda1_TableItem::g_pSelfNode.reset();
        RiZoda1_TableItem::g_iServerPos = 0;
        RiZoda1_FishConfig::iRoomType = 0;
        LocalizationHelper::Clear("rizoda1-main-texts");
        SessionFixture::TearDown();
    }
    // A room entry with the game and room type that LocalCentre({57, 3}) is set up with, so
    // LoginGame(3) finds it. The address is packed lowest byte first: 127 + (1 << 24) gives the
    // bytes 127, 0, 0, 1, which is 127.0.0.1.
    static CHttpBaseMsg::HttpRoomInfoDef room(uint16_t centrePort) {
        CHttpBaseMsg::HttpRoomInfoDef r;
        r.iGameId = 57;
        r.iRoomTypeId = 3;
        r.iCentServerIP = 127u | (1u << 24);  // first octet in the lowest byte
        r.iCentServerPort = centrePort;
        return r;
    }
    // Runs the session until done() holds or five real seconds pass. The host is stepped by 0.0,
    // so waiting here uses up none of the session's engine-time limits; a test about such a limit
    // has to step the clock itself.
    bool pumpUntil(RiZoda1_FishMainLogic& logic, const std::function<bool()>& done) {
        return localop::waitFor([&] {
            host.step(0.0);
            logic.LoopLogic();
            return done();
        }, localop::Ms(5000));
    }
    // Body of message 33: three little-endian 32-bit values at offsets 0, 4 and 8. Note the order
    // against GameSocketPort, which takes first before perPort.
    static Bytes udpInfo(int32_t port, int32_t perPort, int32_t first) {
        return Wire(12).le32(0, uint32_t(port)).le32(4, uint32_t(perPort)).le32(8, uint32_t(first)).b;
    }
    // Body of message 34, 28 bytes long: the room type at offset 4 and the kick limit at offset
    // 12. The other offsets are not filled in here.
    static Bytes extraInfo(int32_t roomType, int32_t kick) {
        return Wire(28).le32(4, uint32_t(roomType)).le32(12, uint32_t(kick)).b;
    }
    // Body of message 79, which is split further by the child type in byte 8. The 1001 at offset 4
    // is the user id that the login test waits for.
    static Bytes fishMain(uint8_t child) { return Wire(12).le32(4, 1001).u8(8, child).b; }
    // Puts eight bytes for the head before the body. The lengths the tests hand to HandleOtherMsg
    // are therefore body plus 8: a 12-byte body gives 20, a 28-byte one 36, a 48-byte one 56.
    static NetBytes whole(uint8_t type, const Bytes& body) {
        Wire w(8);
        w.add(body).head(type);
        return w.b;
    }

    // Host and port of each game socket the session asked for, in order. A repeated request shows
    // up as a second entry.
    std::vector<std::pair<std::string, uint16_t>> opened;
};

// The port is base + 2 + (number - first) / perPort in whole numbers. For 9000, 1, 10, 25 that is
// 24 / 10 = 2, so 9004; number 1 falls in the first group and gets 9002.
TEST_F(RiZoda1MainLogic, GameSocketPortRule) {
    using M = RiZoda1_FishMainLogic;
    EXPECT_EQ(M::GameSocketPort(9000, 1, 10, 25), 9004);
    EXPECT_EQ(M::GameSocketPort(9000, 1, 10, 1), 9002);
    // A group size of zero must not be divided by; the group offset then counts as 0.
    EXPECT_EQ(M::GameSocketPort(9000, 1, 0, 25), 9002);
    EXPECT_EQ(M::GameSocketPort(9000, 30, 10, 25), 9002);  // toward zero
    // 65535 + 2 is 65537, past the last port, so there is no port instead of a wrapped one. In the
    // next case the difference alone, 4294967294, already leaves the 32-bit range.
    EXPECT_EQ(M::GameSocketPort(65535, 1, 10, 1), std::nullopt);
    EXPECT_EQ(M::GameSocketPort(2147483647, -2147483647, 1, 2147483647), std::nullopt);
}

// The whole path: room list, proxy, centre server, play server, then the pushed messages that lead
// to the sit-down and the game socket. The counts at the end matter as much as the arrival, since
// a doubled request would also reach the table.
TEST_F(RiZoda1MainLogic, LoginThroughTheProxySitsDownOnceAndOpensTheGameSocket) {
    localop::LocalCentre centre({57, 3});
    centre.useCipher(cipher);
    localop::ConnectProxy proxy;
    RoomInfo::SetRoomList({room(centre.centre().port())});
    Bs_PyLogic::m_listPy = {{"127.0.0.1", proxy.port()}};
    // Marks the proxy list as just fetched, so the login uses the loopback entry above instead of
    // asking for a new list.
    Bs_PyLogic::m_fLastGetPyTime = engine::Time::realtimeSinceStartup();

    auto* logic = RiZoda1_FishMainLogic::sharedInst();
    logic->Initialise();
    ASSERT_TRUE(logic->LoginGame(3));
    // The messages below may be pushed only once the login has been answered, which the own node
    // with user id 1001 shows.
    ASSERT_TRUE(pumpUntil(*logic, [&] { return logic->GetSelfNode() && logic->GetSelfNode()->iUserID == 1001; }));
    EXPECT_EQ(centre.play().framesOfType(225).size(), 1u);
    ASSERT_TRUE(centre.push(33, udpInfo(9000, 10, 1)));
    ASSERT_TRUE(centre.push(34, extraInfo(3, 77)));
    ASSERT_TRUE(centre.push(79, fishMain(15)));
    ASSERT_TRUE(pumpUntil(*logic, [&] { return !opened.empty(); }));
    // Twenty more rounds give a second sit-down or a second socket request the chance to appear
    // before they are counted.
    for (int i = 0; i < 20; ++i) {
        host.step(0.0);
        logic->LoopLogic();
    }
    EXPECT_EQ(centre.play().framesOfType(226).size(), 1u);  // 34 and 79(15) both asked: one request
    // Base 9000 and first 1 from message 33 lead to group 0, hence 9000 + 2.
    EXPECT_EQ(opened, (std::vector<std::pair<std::string, uint16_t>>{{"127.0.0.1", 9002}}));
    EXPECT_EQ(logic->iClientKickLimit, 77);
    EXPECT_EQ(RiZoda1_TableItem::g_iServerPos, 0);
    ASSERT_TRUE(RiZoda1_TableItem::g_pSelfNode);
    EXPECT_EQ(RiZoda1_TableItem::g_pSelfNode->iUserID, 1001);
    EXPECT_GE(proxy.handshakes().size(), 2u);  // centre and play through the proxy
    EXPECT_TRUE(box.shown.empty());
}

// Three ways for the play server to fail after the request 225. Each must end in one
// lost-connection box, with no game socket asked for.
TEST_F(RiZoda1MainLogic, APlayServerThatBreaksOffBeforeTheTableShowsTheLostBox) {
    using localop::PeerAction;
    // Gives the play server one second of engine time to answer. This and m_bUsePy are static and
    // are set back at the end of the test.
    GameLogicBase::s_fPlayAnswerSeconds = 1.0f;
    Bs_PyLogic::Instance()->m_bUsePy = false;  // straight to the room's servers
    struct Case {
        const char* name;
        std::function<void(localop::LocalCentre&)> script;
    } cases[] = {
        {"closed with half a frame",
         [](localop::LocalCentre& c) { c.play().reply(225, {PeerAction::write(Bytes{3, 1, 0, 60, 3, 232}), PeerAction::close()}); }},
        {"random bytes", [](localop::LocalCentre& c) { c.play().reply(225, {PeerAction::garbage(40)}); }},
        {"silent", [](localop::LocalCentre& c) { localop::applySessionFault(c, localop::SessionFault::SilentPlay); }},
    };
    // Each case has a centre and a session of its own. Close at the end of the round ends the
    // session before its centre goes out of scope, and box.shown is emptied because the cases
    // share one fixture.
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        localop::LocalCentre centre({57, 3});
        centre.useCipher(cipher);
        k.script(centre);
        RoomInfo::SetRoomList({room(centre.centre().port())});
        Bs_PyLogic::m_listPy.assign(1, {});  // no proxy list is due
        Bs_PyLogic::m_fLastGetPyTime = engine::Time::realtimeSinceStartup();
        box.shown.clear();
        auto* logic = RiZoda1_FishMainLogic::sharedInst();
        logic->Initialise();
        ASSERT_TRUE(logic->LoginGame(3));
        // Real time is measured beside the engine's clock. At 0.01 s a poll, the one-second answer
        // time is used up after about 100 polls, so the box has to come well before the
        // five-second wait gives up.
        const auto start = std::chrono::steady_clock::now();
        // Every poll moves the engine's clock, so the answer time passes while the peer is waited for.
        ASSERT_TRUE(localop::waitFor(
            [&] {
                host.step(0.01);
                logic->LoopLogic();
                return !box.shown.empty();
            },
            localop::Ms(5000)));
        EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), 3.0);
        // Further rounds after the box must not raise it a second time; the next check compares
        // the whole list.
        for (int i = 0; i < 20; ++i) logic->LoopLogic();
        EXPECT_EQ(box.shown, std::vector<std::string>{"base.msgbox.connect.off"});
        EXPECT_TRUE(opened.empty());
        RiZoda1_FishMainLogic::Close();
    }
    GameLogicBase::s_fPlayAnswerSeconds = 0.0f;
    Bs_PyLogic::Instance()->m_bUsePy = true;
}

TEST_F(RiZoda1MainLogic, ARoomTheListLacksStopsTheLogin) {
    auto* logic = RiZoda1_FishMainLogic::sharedInst();
    logic->Initialise();
    // Room type 9 has no entry, so LoginGame returns false and shows the service-off box. The
    // requested type is still stored in AppInfo.
    EXPECT_FALSE(logic->LoginGame(9));
    EXPECT_EQ(AppInfo::iRoomTypeId, 9);
    EXPECT_EQ(box.shown, std::vector<std::string>{"fish.msgbox.serive.off"});
}

// Feeds messages straight into the handlers without a server. HandleOtherMsg returns whether the
// message was taken, which is not the same as whether it succeeded: bad or failed messages below
// still return true.
TEST_F(RiZoda1MainLogic, OwnMainMessages) {
    testsupport::LogCapture log;
    LogManager::getInst()->resetRates();
    auto* logic = RiZoda1_FishMainLogic::sharedInst();
    logic->Initialise();
    std::vector<int32_t> toScript;
    // The script hook takes type 11 and declines 12. Its answer becomes the result of
    // HandleOtherMsg, and both types must reach it.
    Link::handleMainMsg = [&](int32_t type, const NetBytes&) {
        toScript.push_back(type);
        return type == 11;
    };
    EXPECT_TRUE(logic->HandleOtherMsg(11, whole(11, {}), 8));
    EXPECT_FALSE(logic->HandleOtherMsg(12, whole(12, {}), 8));
    EXPECT_EQ(toScript, (std::vector<int32_t>{11, 12}));

    // A child type without a handler is logged as an error, yet the message counts as taken.
    EXPECT_TRUE(logic->HandleOtherMsg(79, whole(79, fishMain(7)), 20));
    EXPECT_EQ(log.count(Level::Error, "other child msg msgType=07"), 1);

    // Fast-match rooms stop before the sit-down.
    EXPECT_TRUE(logic->HandleOtherMsg(34, whole(34, extraInfo(21, 5)), 36));
    EXPECT_EQ(log.count(Level::Error, "fastMatchInit not implement!"), 1);
    EXPECT_EQ(logic->m_iSitdownRequests, 0);
    EXPECT_EQ(box.shown, std::vector<std::string>{"fish.msgbox.serive.off"});  // not left on the loading screen

    // 37: the props, their count checked against the bytes.
    Bytes props = Wire(12).le32(8, 2).b;
    // Appends two 16-byte records (id at offset 0, amount at 4) to the 12-byte front whose offset
    // 8 holds the count. That makes 12 + 2 * 16 = 44 bytes of body, which agrees with the count of
    // 2.
    for (int32_t id : {40, 41}) props = Wire(0).add(props).add(Wire(16).le32(0, uint32_t(id)).le32(4, 5).le32(12, 1).b).b;
    EXPECT_TRUE(logic->HandleOtherMsg(37, whole(37, props), int32_t(props.size() + 8)));
    ASSERT_TRUE(logic->GetPropInfo(41));
    EXPECT_EQ(logic->GetPropInfo(41)->iPropNum, 5);
    // Claims a million props but carries no record. Trusting the count would read far past the 20
    // bytes; no prop with id 0 may come out of it.
    Bytes lying = Wire(12).le32(8, 1000000).b;
    EXPECT_TRUE(logic->HandleOtherMsg(37, whole(37, lying), 20));
    EXPECT_FALSE(logic->GetPropInfo(0));

    // 165: a top-up's gold for a seated player; failures only log.
    auto node = std::make_shared<RiZoda1_PlayerNode>();
    node->iUserID = 4242;
    node->cTableNumExtra = 2;
    logic->GetTableItem()->SetPlayerNode(2, node);
    // Body of message 165: the result at offset 0, the user at 4 and the 64-bit gold at 24.
    auto refresh = [](int32_t result, int32_t user, int64_t gold) {
        return Wire(48).le32(0, uint32_t(result)).le32(4, uint32_t(user)).le64(24, uint64_t(gold)).b;
    };
    EXPECT_TRUE(logic->HandleOtherMsg(165, whole(165, refresh(0, 4242, 300)), 56));
    EXPECT_EQ(node->iMy, 300);
    EXPECT_EQ(node->m_iIlCount, 1);
    // Neither a result of 1 nor the unseated user 9999 may touch the seated node, so its gold
    // stays at 300.
    EXPECT_TRUE(logic->HandleOtherMsg(165, whole(165, refresh(1, 4242, 300)), 56));
    EXPECT_TRUE(logic->HandleOtherMsg(165, whole(165, refresh(0, 9999, 300)), 56));
    EXPECT_EQ(node->iMy, 300);
    EXPECT_EQ(log.count(Level::Info, "handleRefreshMyRes: failed == 1"), 1);

    // Another player's escape notice leaves the table as it is.
    logic->GetSelfNode()->iUserID = 1001;
    Bytes leave = Wire(8).le32(0, 4242).u8(5, 2).b;
    logic->HandleEscapeNotice(whole(227, leave), 16);
    EXPECT_EQ(logic->GetTableItem()->GetPlayerNode(2), node);
    // The seat is emptied by this call, not by the notice above, and the player count follows to
    // 0.
    logic->ClearTablePlayerWhenOtherPlayerLeave(2);
    EXPECT_FALSE(logic->GetTableItem()->GetPlayerNode(2));
    EXPECT_EQ(logic->GetTableItem()->m_iNowPlayerNum, 0);

    // A script message of 70000 bytes is refused with -2.
    EXPECT_EQ(logic->SendMsgFromLua(5, engine::Bytes(std::vector<uint8_t>(70000, 1))), -2);
}

}  // namespace

#include "Game_Logic/RIZoda1/Game/FishLogic/Session/RiZoda1_GameLogicRunner.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/Session/SessionBindings.h"
#include "Game_Logic/RIZoda1/Global/RiZoda1_AssetLoader.h"
#include "Game_Logic/RIZoda1/Global/RiZoda1_GlobalData.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "support/ScriptHost.h"

namespace {

// Walks the runner through its start-up by hand: effects one after another, a short wait, then
// session and login. Loads finish only when the test calls their callbacks, so each stage can be
// checked before the next begins.
TEST_F(RiZoda1MainLogic, RunnerStartsInOrderAndItsEndClosesTheSession) {
    std::vector<std::pair<std::string, RiZoda1_AssetLoader::AssetCallback>> loads;
    // Keeps name and callback and completes nothing. The lambda refers to the local list, so the
    // hook is cleared before the test ends.
    RiZoda1_AssetLoader::loadAsync = [&](const std::string& name, RiZoda1_AssetLoader::AssetCallback cb) {
        loads.emplace_back(name, std::move(cb));
    };
    // The camera has to exist before the runner does, as the start-up is expected to pick it up as
    // uiCamera.
    auto* ui = engine::SceneObject::create("uiroot");
    auto* cam = engine::SceneObject::create("camera");
    cam->transform()->setParent(ui->transform(), false);
    auto* camera = cam->add<engine::Camera>();
    RiZoda1_GlobalData::selectedRoomType = 9;  // not in the room list
    // The table's draws start over from a draw of the engine's source, never from the wall.
    engine::Random::initState(11);
    // Plays the expected seeding in advance: seed 11, one draw, that draw as the new seed, then
    // the first number after it. The source is then set back to 11 so that the runner starts from
    // the same state.
    engine::Random::initState(engine::Random::range(0, 1000000));
    const int firstDraw = engine::Random::range(0, 1 << 30);
    engine::Random::initState(11);
    auto* runner = engine::SceneObject::create("runner")->add<RiZoda1_GameLogicRunner>();

    // Five steps make 0.25 s, longer than the 0.2 s wait, and still no session: that wait begins
    // after the effects, not at the start.
    for (int i = 0; i < 5; ++i) host.step(0.05);
    EXPECT_EQ(engine::Time::fixedDeltaTime(), 0.05f);
    ASSERT_TRUE(RiZoda1_GlobalData::gameSvr);
    EXPECT_EQ(RiZoda1_GlobalData::uiCamera.get(), camera);
    // The first effect never loads: the start-up waits, no session exists.
    ASSERT_EQ(loads.size(), 1u);
    EXPECT_EQ(loads[0].first, RiZoda1_GlobalData::strGamePath + "/game/effect/coin/eff_jinbi_baochu_2");
    EXPECT_FALSE(RiZoda1_FishMainLogic::g_pInst);
    // Finishing one load lets the next be requested, so the list grows by one a round up to three.
    // A null asset also counts as finished and does not hold up the start.
    for (size_t i = 0; i < 3; ++i) {
        loads[i].second(nullptr);
        host.step(0.05);
    }
    ASSERT_EQ(loads.size(), 3u);
    // With the 0.05 s step after the last load this makes 0.15 s; the six steps below add 0.3 s
    // and pass the limit.
    host.step(0.1);
    EXPECT_FALSE(RiZoda1_FishMainLogic::g_pInst);  // 0.2 s not over yet
    for (int i = 0; i < 6; ++i) host.step(0.05);
    ASSERT_TRUE(RiZoda1_FishMainLogic::g_pInst);
    EXPECT_EQ(runner->m_sGameLogic, RiZoda1_FishMainLogic::g_pInst.get());
    EXPECT_EQ(RiZoda1_FishMainLogic::g_pInst->getRunner(), runner);
    EXPECT_EQ(box.shown, std::vector<std::string>{"fish.msgbox.serive.off"});  // the login ran
    // Matches only if the runner reseeded from exactly one draw and nothing has drawn since.
    EXPECT_EQ(engine::Random::range(0, 1 << 30), firstDraw);

    // Destroying the runner's object must take the session and gameSvr with it, as both are
    // reached through statics that would otherwise stay set.
    engine::destroyNow(runner->sceneObject());
    EXPECT_FALSE(RiZoda1_FishMainLogic::g_pInst);
    EXPECT_FALSE(RiZoda1_GlobalData::gameSvr);
    RiZoda1_AssetLoader::loadAsync = nullptr;
    RiZoda1_GlobalData::selectedRoomType = 1;
}

TEST_F(RiZoda1MainLogic, ScriptSurface) {
    registerRiZoda1SessionBindings();
    testsupport::ScriptHost lua;
    // In scripts sharedInst is read as a value, not called. Writes to members and statics must
    // arrive in the same C++ objects, which the checks below read back.
    ASSERT_TRUE(lua.run(R"(
        local m = RiZoda1_FishMainLogic.sharedInst
        m.iUdpMainPort = 9000
        port = m.iUdpMainPort
        players = m:GetMaxPlayers()
        RiZoda1_FishMainLogic.g_iServerPort = 55002
    )"));
    EXPECT_EQ(lua.global("port").asInt(), 9000);
    EXPECT_EQ(lua.global("players").asInt(), 4);
    EXPECT_EQ(RiZoda1_FishMainLogic::g_iServerPort, 55002);
    EXPECT_EQ(RiZoda1_FishMainLogic::sharedInst()->iUdpMainPort, 9000);
    // The port is static, so the value set by the script is replaced for the tests that follow.
    RiZoda1_FishMainLogic::g_iServerPort = 55001;
}

// The scripts keep the seats the fish bullets may burst at; a seat outside
// the table's four is none, read as empty and never written.
TEST_F(RiZoda1MainLogic, ScriptKeepsTheSeatIndexes) {
    registerRiZoda1SessionBindings();
    testsupport::ScriptHost lua;
    ASSERT_TRUE(lua.run(R"(
        local t = RiZoda1_TableItem()
        t:SetPlayerSIndex(2, 2)
        t:SetPlayerSIndex(4, 1)
        t:SetPlayerSIndex(-1, 1)
        kept, empty, outside = t:GetPlayerSIndex(2), t:GetPlayerSIndex(0), t:GetPlayerSIndex(4)
        others = t:GetPlayerSIndex(1) + t:GetPlayerSIndex(3)
    )"));
    // Seats 1 and 3 still read -1 each, so the sum is -2. Had the write to seat 4 been clamped to
    // seat 3, its value 1 would have made the sum 0.
    EXPECT_EQ(lua.global("others").asInt(), -2);
    EXPECT_EQ(lua.global("kept").asInt(), 2);
    EXPECT_EQ(lua.global("empty").asInt(), -1);
    EXPECT_EQ(lua.global("outside").asInt(), -1);
}

}  // namespace
