/*
 * Plays game scripts through the Lua runner, the room step and the session, with local framed
 * servers as the peer and an engine host stepped by hand. Loading scene "game77" builds a
 * Lua_LogicRunner, which runs the text a test put in scripts under the game's asset name. The room
 * request stays local: the fixture counts it and leaves a callback in pendingRoom, through which a
 * test gives the answer. A cached room entry or a non-empty replay value gets the runner past that
 * request. AppInfo, RoomInfo and AESCrypt hold static state, so a test sets its own values before
 * the runner reads them.
 */
#include "HallFixture.h"


#include "Game_Logic/Base/Bs_GameLoader.h"
#include "Game_Logic/Base/Bs_PyLogic.h"
#include "Game_Logic/Base/LuaGameBase/Lua_GameLogic.h"
#include "Game_Logic/Base/LuaGameBase/Lua_LogicRunner.h"
#include "Game_Logic/Base/LuaGameBase/Lua_RoomLogic.h"
#include "Game_Logic/Base/Ol/Ol_LogicRunner.h"
#include "PexaBase5/AESCrypt.h"
#include "PexaBase5/CNetSocket.h"
#include "PexaBase5/CTcpClient.h"
#include "PexaBase5/RoomInfo.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Platform.h"
#include "operator/FramedServer.h"
#include "operator/PayloadCipher.h"
#include "src/PexaBase5/Session/SessionFixture.h"
#include "operator/Layouts.h"
#include "operator/Wait.h"

namespace {

using engine::lua::LuaHost;
using S = HallServices;
using localop::Bytes;
using localop::FramedServer;
using localop::PeerActions;

// The scene, script and function names below (game77, script_77, main_77) spell this number out,
// so changing the constant alone would break the lookups.
constexpr int32_t kGame = 77;

class ScriptGame : public halltest::HallTest {
protected:
    // The initialiser saves the static settle time before the body overwrites it; the destructor
    // puts the saved value back for later tests.
    ScriptGame() : settleBefore(CNetSocket::s_iConnectSettleMs) {
        CNetSocket::s_iConnectSettleMs = 5;
        AppInfo::iGameId = kGame;
        // Two ids are known. Any other, such as the 999 of the unlisted game test, gives nullopt
        // and sends the runner down its "not found" path.
        S::findGame = [](int32_t id) -> std::optional<S::GameEntry> {
            if (id == kGame) return S::GameEntry{kGame, "g77", "game77", "play77"};
            if (id == 88) return S::GameEntry{88, "OlGame", "ol_lobby", "ol_play"};
            return std::nullopt;
        };
        // The runner installs the device facade; the room request reads the app version through it.
        engine::Platform::current().scripted()->defineClass("com.plovik.base.AndroidApi");
        engine::Platform::current().scripted()->setStaticResult("com.plovik.base.AndroidApi", "GetSelfVersion",
                                                                std::string("1.2.3"));
        RoomInfo::m_listRoomInfo.clear();  // every room step asks the hall
        IHallHttpMessaging::SetCurrent(&roomHttp);
        // Sending does not answer. It stores a callback, so the test picks both the result code
        // and the frame in which it arrives. The room logic is looked up when the callback runs,
        // so an answer after the room object is gone does nothing.
        roomHttp.sent = [this] {
            ++roomRequests;
            // The answer reaches the room step the way the hall room logic reports it.
            pendingRoom = [](int32_t code, const std::string& text) {
                if (auto* room = engine::findFirst<Lua_RoomLogic>())
                    room->CallRoomInfoDone(static_cast<RoomInfoErrCode>(code), text);
            };
        };
        // The lobby and login scenes build nothing; the tests only need to see in loaded that the
        // switch to them took place.
        for (const char* name : {"lobby", "login"}) engine::Scenes::registerBuilder(name, [] {});
        engine::Scenes::registerBuilder("game77", [] { engine::SceneObject::create("runner")->add<Lua_LogicRunner>(); });
        engine::Scenes::registerBuilder("ol_lobby", [] { engine::SceneObject::create("ol")->add<Ol_LogicRunner>(); });
    }

    ~ScriptGame() override {
        // The registered pointer refers to a member of this fixture, so it has to be cleared
        // before the members are destroyed.
        IHallHttpMessaging::SetCurrent(nullptr);
        RoomInfo::m_listRoomInfo.clear();
        CNetSocket::s_iConnectSettleMs = settleBefore;
    }

    // Takes the room request; the test answers it through pendingRoom.
    struct RoomHttp : IHallHttpMessaging {
        std::function<void()> sent;
        void RegHandler(int32_t, Handler) override {}
        void DropHandler(int32_t) override {}
        // Other message types are dropped without a trace, so roomRequests counts room information
        // requests and nothing else.
        void SendUnsigned(int32_t type, const std::vector<uint8_t>&) override {
            if (type == Bs_RoomLogic::ROOM_INFO_MSG && sent) sent();
        }
    } roomHttp;
    int settleBefore;
    int roomRequests = 0;
    std::function<void(int32_t, const std::string&)> pendingRoom;
};

// The peer's side of the payload cipher.
Bytes sealed(const Bytes& plain) { return *AESCrypt::Encrypt(plain, AESCrypt::KEY()); }
// Uses the key AESCrypt holds at the moment of the call, the same static key the client side
// reads, so both ends agree even in a test that sets no key.
Bytes opened(const Bytes& payload) { return *AESCrypt::Decrypt(payload, AESCrypt::KEY()); }

// A game script: waits for the server's greeting, logs in, answers the login
// result with a game message, and leaves on the game-over message.
std::string gameScript(uint16_t port) {
    // The literal is raw, so '\1\2\3' reaches Lua unchanged and becomes the three bytes 1, 2, 3
    // there. The type is read at bytes[1], the same index the server handler in the test uses.
    // nlog repeats the length of log as a plain global, which lets the test poll progress without
    // running Lua code.
    return R"(
        log = {}
        other = {}
        lobby_sound_player = { playToGame = function() sound = true end }
        function main() chunkMain = true end
        function main_77(runner, session)
            gotRunner = runner == Lua_LogicRunner.getInst()
            gotSession = session ~= nil and session:GetMaxPlayers() == 7
            session.otherMsgHandler = function(t, bytes) table.insert(log, 'other ' .. t) nlog = #log end
            session.globalNetHandler = function(id, len, bytes, len2)
                local t = bytes[1]
                table.insert(log, string.format('net %d %d %d %d %d', id, len, t, len2, #bytes))
                nlog = #log
                if t == 1 then
                    session:SendMsgFromLua(1, 'u1')
                elseif t == 2 then
                    session:SendMsgFromLua(300, '\1\2\3')
                elseif t == 9 then
                    runner:returnToLobby()
                end
                return true
            end
            session.funcReturnToLobby = function() leftGame = true end
            session:ConnectServer('127.0.0.1', )" +
           std::to_string(port) + R"()
        end
    )";
}


// A game script that logs in through the session: the room's centre, then the
// play server; it sits down once authenticated, sends its own bodies and
// leaves on the game-over message.
const char* kLoginScript = R"(
    lobby_sound_player = { playToGame = function() end }
    function main_77(runner, session)
        session.globalNetHandler = function(id, len, bytes, len2)
            if bytes[1] == 9 then runner:returnToLobby() end
            return true
        end
        session.authenHandler = function(ok)
            if ok then
                session:SendMsgFromLua(1, 'u1')
                session:SendSitdownReq(5)
            end
            return true
        end
        session.sitDownHandler = function(ok)
            if ok then session:SendMsgFromLua(300, '\1\2\3') end
            return true
        end
        session.funcReturnToLobby = function() end
        if runner:getServerInfo() then session:CentServerStart(runner.sIP, runner.iPort) end
    end
)";

// The path under test: the cached room gives the centre's address, the centre's list gives the
// play server, its 232 triggers authenHandler, which sends the login body and the sit-down
// request, its 233 triggers sitDownHandler, which sends 300, and the reply to that carries the 9
// on which the script leaves.
TEST_F(ScriptGame, LogsInThroughTheCentreAndPlaysUntilItReturnsToTheLobby) {
    using sessiontest::Wire;
    // The client's static phrase and pad byte must equal the ones given to the servers' shared
    // cipher, or neither side could read the other's frames.
    AESCrypt::SetKEY(sessiontest::kPhrase);
    AESCrypt::SetKeyPadByte(sessiontest::kPad);
    auto cipher = std::make_shared<localop::PayloadCipher>(sessiontest::kPhrase, sessiontest::kPad);
    ServerConnector::s_iServerListPauseMs = 0;
    Bs_PyLogic::Instance()->m_bUsePy = false;
    FramedServer centre;
    sessiontest::PlayPair pair;
    FramedServer& play = *pair.play;
    for (FramedServer* s : {&centre, &play, pair.group.get()}) s->useCipher(cipher);
    centre.on(225, [&](const localop::ReceivedFrame&) {
        // The script has no knowledge of the play server's port; the client learns it from this
        // list.
        Bytes list = Wire(12).le32(0, 1).u8(4, 127).u8(7, 1).le16(8, play.port()).b;  // one server, 127.0.0.1
        return PeerActions{centre.sealed(240, list)};
    });
    // The sealed call takes the type apart from the body, so the eight-byte head is cut off first.
    // The message must be at least eight bytes long.
    auto bodyOf = [](const Bytes& m) { return Bytes(m.begin() + 8, m.end()); };
    play.on(225, [&](const localop::ReceivedFrame&) {
        return PeerActions{play.sealed(232, bodyOf(sessiontest::authenResBytes(0)))};
    });
    play.on(226, [&](const localop::ReceivedFrame&) {
        // Offsets here count from the start of the whole message. Once the head is cut, byte 8
        // becomes body byte 0, and the 5 at offset 12, equal to the script's SendSitdownReq
        // argument, lands at body offset 4.
        return PeerActions{play.sealed(233, bodyOf(Wire(16).head(233).u8(8, 1).u8(9, 2).le32(12, 5).b))};
    });
    // The script's message 300 arrives as type 44, because one byte holds the type: 300 - 256 =
    // 44. Of the two replies the script reacts to the 9 alone, by returning to the lobby.
    play.on(44, [&](const localop::ReceivedFrame&) {
        return PeerActions{play.sealed(200, {7}), play.sealed(9)};
    });
    CHttpBaseMsg::HttpRoomInfoDef room;
    room.iGameId = kGame;
    room.iRoomTypeId = 3;
    room.iCentServerIP = 0x0100007Fu;  // 127.0.0.1
    room.iCentServerPort = centre.port();
    // Game id and room type must both agree with AppInfo, otherwise the runner would not find this
    // entry and would ask the hall for it.
    RoomInfo::m_listRoomInfo = {room};
    AppInfo::iRoomTypeId = 3;
    scripts["g77/uiqv/uiqv@script_77"] = kLoginScript;

    engine::Scenes::load("game77");
    // The sockets run in real time while the engine moves only when stepped, so the condition
    // itself steps the host. Seeing scene_reflect last means the script has already left the game.
    ASSERT_TRUE(localop::waitFor([&] {
        host.step(0.02);
        return !loaded.empty() && loaded.back() == "scene_reflect";
    }, localop::Ms(5000)));
    Bs_PyLogic::Instance()->m_bUsePy = true;

    EXPECT_EQ(roomRequests, 0);  // the room was in the cache
    // An ASSERT, since the next line indexes the first frame and must not run on an empty list.
    ASSERT_EQ(centre.framesOfType(225).size(), 1u);
    EXPECT_TRUE(centre.framesOfType(225)[0].decrypted);
    ASSERT_EQ(play.framesOfType(225).size(), 1u);
    ASSERT_EQ(play.framesOfType(226).size(), 1u);
    // The script's bodies behind the inner head, byte for byte before the cipher.
    ASSERT_EQ(play.framesOfType(1).size(), 1u);
    // Byte 1 is the type and bytes 4 to 7 the little-endian length including the head: 8 + 2
    // letters = 10.
    EXPECT_EQ(play.framesOfType(1)[0].payload, (Bytes{3, 1, 0, 0, 10, 0, 0, 0, 'u', '1'}));
    ASSERT_EQ(play.framesOfType(44).size(), 1u);
    // Length 8 + 3 = 11, and 44 is the low byte of 300.
    EXPECT_EQ(play.framesOfType(44)[0].payload, (Bytes{3, 44, 0, 0, 11, 0, 0, 0, 1, 2, 3}));
    // The group channel opened once authentication succeeded.
    EXPECT_TRUE(localop::waitFor([&] { return pair.group->acceptedCount() == 1u; }, localop::Ms(2000)));
    EXPECT_EQ(Lua_GameLogic::sharedInst(), nullptr);  // the session went with its runner
    EXPECT_EQ(LuaHost::current(), nullptr);
    EXPECT_EQ(S::currentGameLuaSvr, nullptr);
    EXPECT_FALSE(box.def);  // the runner's default action is gone with it
    // The checks above ran while scene_reflect was the latest scene, so the Lua state has to be
    // gone before the lobby loads, not merely some time after.
    ASSERT_TRUE(stepUntil([&] { return loaded.back() == "lobby"; }, 100));
    EXPECT_EQ(AppInfo::iGameId, 0);
    EXPECT_TRUE(Bs_AsyncPreLoader::m_bResLoadError);
}

// The same run, observed from inside the state before it closes.
TEST_F(ScriptGame, ScriptSeesMessagesInOrder) {
    FramedServer server;
    server.onConnect({FramedServer::frame(sealed(localop::message(1)), true)});
    // This server has no cipher attached, so the handler opens and seals payloads itself. Only the
    // login (type 1) is answered; the script's 300 gets no reply, which ends the exchange with the
    // state still open.
    server.onAny([&](const localop::ReceivedFrame& f) -> PeerActions {
        Bytes msg = opened(f.payload);
        if (msg.size() >= 2 && msg[1] == 1)
            return {FramedServer::frame(sealed(localop::message(2, {0, 0, 0, 0})), true)};
        return {};
    });
    scripts["g77/uiqv/uiqv@script_77"] = gameScript(server.port());
    // Just this one name yields a value; it marks the run as a replay.
    S::globalValue = [](const std::string& name) { return name == "replay_info" ? std::string("r1") : std::string(); };
    engine::Scenes::load("game77");
    LuaHost* game = nullptr;
    // Runner and state are fetched anew in each pass because both are null until the scene has
    // started. Two messages, each logged by otherMsgHandler and then by globalNetHandler, make the
    // four entries waited for.
    ASSERT_TRUE(localop::waitFor([&] {
        host.step(0.02);
        Lua_LogicRunner* runner = Lua_LogicRunner::getInst();
        game = runner ? runner->getLuaSvr() : nullptr;
        return game && game->global("nlog").isInt() && game->global("nlog").asInt() >= 4;
    }, localop::Ms(5000)));
    EXPECT_EQ(roomRequests, 0);  // a replay needs no room information
    ASSERT_TRUE(game->doString("joined = table.concat(log, '|')"));
    // The fields after net are id, length, type, second length and byte count. The greeting is a
    // bare head of 8 bytes; the login result has four body bytes more, hence 12.
    EXPECT_EQ(game->global("joined").toString(), "other 1|net 1 8 1 8 8|other 2|net 1 12 2 12 12");
    for (const char* g : {"chunkMain", "gotRunner", "gotSession", "sound"}) EXPECT_TRUE(game->global(g).asBool()) << g;
}

// The room logic runs here without a runner, so onRoomInfoDone is the signal to watch: it must
// stay silent for each of the failing codes.
TEST_F(ScriptGame, RoomFailuresShowTheirBoxAndTheScriptNeverStarts) {
    struct Case {
        int32_t code;
        std::string text;
        std::string shown;
    };
    for (const Case& c : std::vector<Case>{{1, "", "base.msgbox.connect.failed (0)"},
                                           {3, "", "base.msgbox.connect.failed (0)"},
                                           {2, "server says no", "server says no"},
                                           {7, "", "base.room.unkown.error (0)"}}) {
        SCOPED_TRACE(c.code);
        auto* obj = engine::SceneObject::create("room");
        auto* room = obj->add<Lua_RoomLogic>();
        bool done = false;
        room->onRoomInfoDone = [&] { done = true; };
        // The request goes out once the component has been stepped; before that pendingRoom is
        // empty.
        host.step(0.02);
        ASSERT_TRUE(pendingRoom);
        pendingRoom(c.code, c.text);
        // Cleared so that the next case's ASSERT_TRUE proves a fresh request instead of finding
        // this callback again.
        pendingRoom = nullptr;
        host.stepFrames(3, 0.02);
        EXPECT_EQ(room->m_iRoomInfoOk, 2);
        EXPECT_FALSE(done);
        EXPECT_EQ(box.messages().back(), c.shown);
        // Removed at once, so the lookup by type in the next case finds the new room logic and not
        // this one.
        engine::destroyNow(obj);
    }
}

TEST_F(ScriptGame, UnlistedGameShowsTheBoxAndRunsNoScript) {
    scripts["g77/uiqv/uiqv@script_77"] = "ran = true";
    S::globalValue = [](const std::string&) { return std::string("replay"); };
    // Replaces the id set by the constructor before the runner starts. The scene and script of
    // game 77 still exist, so a missing "ran" shows that the id decides and not the scene.
    AppInfo::iGameId = 999;
    engine::Scenes::load("game77");
    host.stepFrames(3, 0.02);
    Lua_LogicRunner* runner = Lua_LogicRunner::getInst();
    ASSERT_NE(runner, nullptr);
    ASSERT_NE(runner->getLuaSvr(), nullptr);
    EXPECT_TRUE(runner->getLuaSvr()->global("ran").isNil());
    EXPECT_EQ(box.messages(), std::vector<std::string>{"lobby.game.config.not.found 999"});
}

// A bare module name is the game's own script first, then the one the hall's
// bundle holds for the games; an asset name is loaded as it stands and never
// searched, and a name of neither kind is not found.
TEST_F(ScriptGame, RequireFindsABareModuleInTheGameThenInTheSharedScripts) {
    scripts["g77/uiqv/uiqv@script_77"] = R"(
        lobby_sound_player = { playToGame = function() end }
        function main_77()
            own, shared = require('helper'), require('common_2')
            direct = require('lobby/uiqv/games@helper')
            local ok, why = pcall(require, 'missing.helper')
            missing = not ok and why
        end
    )";
    // Both places hold a helper with different results, so 'game' in own proves the order of the
    // search. common_2 exists only in the shared bundle and proves the second step.
    scripts["g77/uiqv/uiqv@helper"] = "return 'game'";
    scripts["lobby/uiqv/games@helper"] = "return 'hall'";
    scripts["lobby/uiqv/games@common_2"] = "return 'shared'";
    // Present so that a search for the dotted name would succeed; the expected error therefore
    // shows that no search was made.
    scripts["lobby/uiqv/games@missing.helper"] = "return 'searched'";
    S::globalValue = [](const std::string& name) { return name == "replay_info" ? std::string("r1") : std::string(); };
    engine::Scenes::load("game77");
    LuaHost* game = nullptr;
    ASSERT_TRUE(localop::waitFor([&] {
        host.step(0.02);
        Lua_LogicRunner* runner = Lua_LogicRunner::getInst();
        game = runner ? runner->getLuaSvr() : nullptr;
        // missing is assigned last, so the other globals are set by then. Had require succeeded,
        // it would be false rather than nil: the wait would still end and the text check below
        // would fail.
        return game && !game->global("missing").isNil();
    }, localop::Ms(5000)));
    EXPECT_EQ(game->global("own").toString(), "game");
    EXPECT_EQ(game->global("shared").toString(), "shared");
    EXPECT_EQ(game->global("direct").toString(), "hall");
    EXPECT_NE(game->global("missing").toString().find("module 'missing.helper' not found"), std::string::npos)
        << game->global("missing").toString();
}

TEST_F(ScriptGame, ServerInfoGivesTheDottedCentreAddress) {
    CHttpBaseMsg::HttpRoomInfoDef known;
    known.iGameId = kGame;
    known.iRoomTypeId = 5;
    // The lowest byte is the first part of the address: C0 = 192, A8 = 168, 03 = 3, 04 = 4.
    known.iCentServerIP = 0x0403A8C0u;  // 192.168.3.4
    known.iCentServerPort = 8123;
    RoomInfo::m_listRoomInfo = {known};
    auto* runner = engine::SceneObject::create("r")->add<Lua_LogicRunner>();
    AppInfo::iRoomTypeId = 5;
    EXPECT_TRUE(runner->getServerInfo());
    EXPECT_EQ(runner->m_iRoomType, 5);
    EXPECT_EQ(runner->sIP, "192.168.3.4");
    EXPECT_EQ(runner->iPort, 8123);
    AppInfo::iRoomTypeId = 6;
    // A failed lookup also empties the address and port, so the values from the successful call
    // before cannot be used by mistake.
    EXPECT_FALSE(runner->getServerInfo());
    EXPECT_EQ(runner->sIP, "");
    EXPECT_EQ(runner->iPort, 0);
}

TEST_F(ScriptGame, GameLobbyRunnerStartsItsLobbyScript) {
    AppInfo::iGameId = 88;
    scripts["OlGame/uiqv/lobby/uiqv@OlGame_lobbyui"] = "function main() lobbyStarted = true end";
    engine::Scenes::load("ol_lobby");
    // No replay value and no cached room here, so the lobby script waits for an answer from the
    // hall; code 0 lets it start.
    ASSERT_TRUE(stepUntil([&] { return pendingRoom != nullptr; }));
    pendingRoom(0, "");
    host.stepFrames(2, 0.02);
    LuaHost* state = LuaHost::current();
    ASSERT_NE(state, nullptr);
    EXPECT_TRUE(state->global("lobbyStarted").asBool());
    EXPECT_EQ(S::currentGameLuaSvr, state);
    EXPECT_TRUE(box.hasDefault());
    // OK on a box without its own callback returns to the hall lobby.
    box.shown.push_back({"x", {}});
    box.pressOk();
    EXPECT_EQ(Lb_SceneReflect::reflectSceneName, "lobby");
    host.stepFrames(2, 0.02);
    EXPECT_EQ(LuaHost::current(), nullptr);
    EXPECT_EQ(S::currentGameLuaSvr, nullptr);
    EXPECT_FALSE(box.def);
}

}  // namespace

namespace {

// Counts the calls and then hands on to the base, so the session still does its normal work.
struct CountingLogic : Lua_GameLogic {
    int loops = 0;
    void LoopLogic() override {
        ++loops;
        Lua_GameLogic::LoopLogic();
    }
};

// Puts a CountingLogic in place of the usual session and notes whether the shared session was
// already this runner's own when callbackStart came.
struct CountingRunner : Lua_LogicRunner {
    int starts = 0;
    bool initialisedFirst = false;
    Lua_GameLogic* GenGameLogic() override { return new CountingLogic(); }
    void callbackStart() override {
        ++starts;
        initialisedFirst = Lua_GameLogic::sharedInst() == gameLogic;
    }
};

TEST_F(ScriptGame, SessionIsPumpedEveryTwentyMillisecondsWithEncryptionOn) {
    scripts["g77/uiqv/uiqv@script_77"] = "function main_77(runner, session) end";
    S::globalValue = [](const std::string&) { return std::string("replay"); };
    auto* runner = engine::SceneObject::create("runner")->add<CountingRunner>();
    host.step(0.1);  // the state initialises
    host.step(0.1);  // the session is made, the pump set up
    ASSERT_NE(runner->gameLogic, nullptr);
    // The cast holds because CountingRunner::GenGameLogic creates nothing but CountingLogic.
    auto* logic = static_cast<CountingLogic*>(runner->gameLogic);
    EXPECT_EQ(runner->starts, 1);
    EXPECT_TRUE(runner->initialisedFirst);
    ASSERT_NE(logic->PlaySocket(), nullptr);
    EXPECT_TRUE(logic->PlaySocket()->GetCryptor()->IsCryptEnable());
    int before = logic->loops;
    // A step of 0.1 s holds five periods of 20 ms. One loop may still be outstanding through
    // rounding, so after three steps 14 or 15 are accepted.
    for (int k = 1; k <= 10; ++k) {
        host.step(0.1);
        EXPECT_GE(logic->loops - before, 5 * k - 1) << k;
        EXPECT_LE(logic->loops - before, 5 * k) << k;
    }
}

}  // namespace

namespace {

TEST_F(ScriptGame, HallAndGameStatesNeverCoexist) {
    scripts["g77/uiqv/uiqv@script_77"] = "function main_77(runner, session) gameStarted = true end";
    S::globalValue = [](const std::string&) { return std::string("replay"); };
    std::vector<bool> stateAtSceneBuild;  // a Lua state was current when a scene was built
    // Registering again replaces the fixture's builder, so the flag is taken before the new runner
    // can create a state of its own.
    engine::Scenes::registerBuilder("game77", [&] {
        stateAtSceneBuild.push_back(LuaHost::current() != nullptr);
        engine::SceneObject::create("runner")->add<Lua_LogicRunner>();
    });
    engine::Scenes::registerBuilder("lobby", [&] { stateAtSceneBuild.push_back(LuaHost::current() != nullptr); });
    AppInfo::iGameId = 0;
    LuaHost* hall = hallState();
    ASSERT_NE(hall, nullptr);

    Bs_GameLoader::loadGame(kGame);
    ASSERT_TRUE(stepUntil([&] { return !loaded.empty() && loaded.back() == "game77"; }, 200, 0.05));
    // Waiting until the script has run makes sure a game state exists before the return; otherwise
    // its absence in the lobby would prove nothing.
    ASSERT_TRUE(stepUntil([&] {
        Lua_LogicRunner* r = Lua_LogicRunner::getInst();
        return r && r->getLuaSvr() && r->getLuaSvr()->global("gameStarted").asBool();
    }));
    EXPECT_EQ(Bs_LuaManager::g_pInst.get(), nullptr);  // the hall host went before the game came

    Lua_LogicRunner::getInst()->returnToLobby();
    ASSERT_TRUE(stepUntil([&] { return loaded.back() == "lobby"; }, 200, 0.05));
    EXPECT_EQ(loaded, (std::vector<std::string>{"scene_reflect", "game77", "scene_reflect", "lobby"}));
    // Four scenes were loaded but two have recording builders, game77 and lobby, hence two
    // entries.
    EXPECT_EQ(stateAtSceneBuild, (std::vector<bool>{false, false}));
}

}  // namespace
