#include "HallFixture.h"

#include <mutex>

#include "Game_Logic/Base/Bs_GameLoader.h"
#include "Game_Logic/Base/LuaGameBase/Lua_GameLogic.h"
#include "Game_Logic/Base/LuaGameBase/Lua_LogicRunner.h"
#include "Game_Logic/Base/LuaGameBase/Lua_RoomLogic.h"
#include "Game_Logic/Base/Ol/Ol_LogicRunner.h"
#include "PexaBase5/AESCrypt.h"
#include "PexaBase5/CNetSocket.h"
#include "engine/core/SceneObject.h"
#include "support/FramedServer.h"
#include "support/Layouts.h"
#include "support/Wait.h"

namespace {

using engine::lua::LuaHost;
using S = Bs_HallServices;
using testsupport::Bytes;
using testsupport::FramedServer;
using testsupport::PeerActions;

constexpr int32_t kGame = 77;

class ScriptGame : public halltest::HallTest {
protected:
    ScriptGame() : settleBefore(CNetSocket::s_iConnectSettleMs) {
        CNetSocket::s_iConnectSettleMs = 5;
        AppInfo::iGameId = kGame;
        S::findGame = [](int32_t id) -> std::optional<S::GameEntry> {
            if (id == kGame) return S::GameEntry{kGame, "g77", "game77", "play77"};
            if (id == 88) return S::GameEntry{88, "OlGame", "ol_lobby", "ol_play"};
            return std::nullopt;
        };
        S::pickRoomInfo = [this](std::function<void(int32_t, const std::string&)> done) {
            ++roomRequests;
            pendingRoom = std::move(done);
        };
        for (const char* name : {"lobby", "login"}) engine::Scenes::registerBuilder(name, [] {});
        engine::Scenes::registerBuilder("game77", [] { engine::SceneObject::create("runner")->add<Lua_LogicRunner>(); });
        engine::Scenes::registerBuilder("ol_lobby", [] { engine::SceneObject::create("ol")->add<Ol_LogicRunner>(); });
    }

    ~ScriptGame() override { CNetSocket::s_iConnectSettleMs = settleBefore; }

    int settleBefore;
    int roomRequests = 0;
    std::function<void(int32_t, const std::string&)> pendingRoom;
};

// The peer's side of the payload cipher.
Bytes sealed(const Bytes& plain) { return *AESCrypt::Encrypt(plain, AESCrypt::KEY()); }
Bytes opened(const Bytes& payload) { return *AESCrypt::Decrypt(payload, AESCrypt::KEY()); }

// A game script: waits for the server's greeting, logs in, answers the login
// result with a game message, and leaves on the game-over message.
std::string gameScript(uint16_t port) {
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

TEST_F(ScriptGame, PlaysAgainstAServerAndReturnsToTheLobby) {
    FramedServer server;
    std::mutex mutex;
    std::vector<Bytes> plain;  // what the client sent, decrypted
    server.onConnect({FramedServer::frame(sealed(testsupport::message(1)), true)});
    server.onAny([&](const testsupport::ReceivedFrame& f) -> PeerActions {
        Bytes msg = opened(f.payload);
        {
            std::lock_guard lock(mutex);
            plain.push_back(msg);
        }
        if (msg.size() >= 2 && msg[1] == 1)
            return {FramedServer::frame(sealed(testsupport::message(2, {0, 0, 0, 0})), true)};
        if (msg.size() >= 2 && msg[1] == 44)
            return {FramedServer::frame(sealed(testsupport::message(200, {7})), true),
                    FramedServer::frame(sealed(testsupport::message(9)), true)};
        return {};
    });
    scripts["g77/uiqv/uiqv@script_77"] = gameScript(server.port());

    engine::Scenes::load("game77");
    ASSERT_TRUE(stepUntil([&] { return pendingRoom != nullptr; }));
    Lua_LogicRunner* runner = Lua_LogicRunner::getInst();
    ASSERT_NE(runner, nullptr);
    LuaHost* game = runner->getLuaSvr();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(S::currentGameLuaSvr, game);
    EXPECT_EQ(LuaHost::current(), game);
    EXPECT_TRUE(box.hasDefault());
    EXPECT_TRUE(game->global("log").isNil());  // the script waits for the room information
    pendingRoom(0, "");

    ASSERT_TRUE(testsupport::waitFor([&] {
        host.step(0.02);
        return !loaded.empty() && loaded.back() == "scene_reflect";
    }, testsupport::Ms(5000)));

    // The client's two messages, byte for byte before the cipher.
    {
        std::lock_guard lock(mutex);
        ASSERT_EQ(plain.size(), 2u);
        EXPECT_EQ(plain[0], (Bytes{3, 1, 0, 0, 10, 0, 0, 0, 'u', '1'}));
        EXPECT_EQ(plain[1], (Bytes{3, 44, 0, 0, 11, 0, 0, 0, 1, 2, 3}));
    }
    EXPECT_EQ(roomRequests, 1);
    // Every message reached otherMsgHandler first, then globalNetHandler with
    // (client id, length, bytes, length); the connection status never did.
    EXPECT_EQ(Lua_GameLogic::sharedInst(), nullptr);  // the session went with its runner
    EXPECT_EQ(LuaHost::current(), nullptr);
    EXPECT_EQ(S::currentGameLuaSvr, nullptr);
    EXPECT_FALSE(box.def);  // the runner's default action is gone with it
    // The relay then goes on to the lobby.
    ASSERT_TRUE(stepUntil([&] { return loaded.back() == "lobby"; }, 100));
    EXPECT_EQ(AppInfo::iGameId, 0);
    EXPECT_TRUE(Bs_AsyncPreLoader::m_bResLoadError);
}

// The same run, observed from inside the state before it closes.
TEST_F(ScriptGame, ScriptSeesMessagesInOrder) {
    FramedServer server;
    server.onConnect({FramedServer::frame(sealed(testsupport::message(1)), true)});
    server.onAny([&](const testsupport::ReceivedFrame& f) -> PeerActions {
        Bytes msg = opened(f.payload);
        if (msg.size() >= 2 && msg[1] == 1)
            return {FramedServer::frame(sealed(testsupport::message(2, {0, 0, 0, 0})), true)};
        return {};
    });
    scripts["g77/uiqv/uiqv@script_77"] = gameScript(server.port());
    S::globalValue = [](const std::string& name) { return name == "replay_info" ? std::string("r1") : std::string(); };
    engine::Scenes::load("game77");
    LuaHost* game = nullptr;
    ASSERT_TRUE(testsupport::waitFor([&] {
        host.step(0.02);
        Lua_LogicRunner* runner = Lua_LogicRunner::getInst();
        game = runner ? runner->getLuaSvr() : nullptr;
        return game && game->global("nlog").isInt() && game->global("nlog").asInt() >= 4;
    }, testsupport::Ms(5000)));
    EXPECT_EQ(roomRequests, 0);  // a replay needs no room information
    ASSERT_TRUE(game->doString("joined = table.concat(log, '|')"));
    EXPECT_EQ(game->global("joined").toString(), "other 1|net 1 8 1 8 8|other 2|net 1 12 2 12 12");
    for (const char* g : {"chunkMain", "gotRunner", "gotSession", "sound"}) EXPECT_TRUE(game->global(g).asBool()) << g;
}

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
        host.step(0.02);
        ASSERT_TRUE(pendingRoom);
        pendingRoom(c.code, c.text);
        pendingRoom = nullptr;
        host.stepFrames(3, 0.02);
        EXPECT_EQ(room->m_iRoomInfoOk, 2);
        EXPECT_FALSE(done);
        EXPECT_EQ(box.messages().back(), c.shown);
        engine::destroyNow(obj);
    }
}

TEST_F(ScriptGame, UnlistedGameShowsTheBoxAndRunsNoScript) {
    scripts["g77/uiqv/uiqv@script_77"] = "ran = true";
    S::globalValue = [](const std::string&) { return std::string("replay"); };
    AppInfo::iGameId = 999;
    engine::Scenes::load("game77");
    host.stepFrames(3, 0.02);
    Lua_LogicRunner* runner = Lua_LogicRunner::getInst();
    ASSERT_NE(runner, nullptr);
    ASSERT_NE(runner->getLuaSvr(), nullptr);
    EXPECT_TRUE(runner->getLuaSvr()->global("ran").isNil());
    EXPECT_EQ(box.messages(), std::vector<std::string>{"lobby.game.config.not.found 999"});
}

TEST_F(ScriptGame, ServerInfoGivesTheDottedCentreAddress) {
    S::findRoom = [](int32_t game, int32_t room) -> std::optional<S::RoomAddress> {
        if (game == kGame && room == 5) return S::RoomAddress{0x0403A8C0u, 8123};  // 192.168.3.4
        return std::nullopt;
    };
    auto* runner = engine::SceneObject::create("r")->add<Lua_LogicRunner>();
    AppInfo::iRoomTypeId = 5;
    EXPECT_TRUE(runner->getServerInfo());
    EXPECT_EQ(runner->m_iRoomType, 5);
    EXPECT_EQ(runner->sIP, "192.168.3.4");
    EXPECT_EQ(runner->iPort, 8123);
    AppInfo::iRoomTypeId = 6;
    EXPECT_FALSE(runner->getServerInfo());
    EXPECT_EQ(runner->sIP, "");
    EXPECT_EQ(runner->iPort, 0);
}

TEST_F(ScriptGame, GameLobbyRunnerStartsItsLobbyScript) {
    AppInfo::iGameId = 88;
    scripts["OlGame/uiqv/lobby/uiqv@OlGame_lobbyui"] = "function main() lobbyStarted = true end";
    engine::Scenes::load("ol_lobby");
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

struct CountingLogic : Lua_GameLogic {
    int loops = 0;
    void LoopLogic() override {
        ++loops;
        Lua_GameLogic::LoopLogic();
    }
};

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
    auto* logic = static_cast<CountingLogic*>(runner->gameLogic);
    EXPECT_EQ(runner->starts, 1);
    EXPECT_TRUE(runner->initialisedFirst);
    EXPECT_TRUE(logic->PlaySocket().GetCryptor()->IsCryptEnable());
    int before = logic->loops;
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
    ASSERT_TRUE(stepUntil([&] {
        Lua_LogicRunner* r = Lua_LogicRunner::getInst();
        return r && r->getLuaSvr() && r->getLuaSvr()->global("gameStarted").asBool();
    }));
    EXPECT_EQ(Bs_LuaManager::g_pInst.get(), nullptr);  // the hall host went before the game came

    Lua_LogicRunner::getInst()->returnToLobby();
    ASSERT_TRUE(stepUntil([&] { return loaded.back() == "lobby"; }, 200, 0.05));
    EXPECT_EQ(loaded, (std::vector<std::string>{"scene_reflect", "game77", "scene_reflect", "lobby"}));
    EXPECT_EQ(stateAtSceneBuild, (std::vector<bool>{false, false}));
}

}  // namespace
