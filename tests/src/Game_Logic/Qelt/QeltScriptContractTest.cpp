// The contract with a game script, run for real: the runner starts the test
// script in content/qelt_test with main_20(runner, session), the session hands
// the play server's messages to its globalNetHandler, the script passes them
// to the mahjong dispatcher, and the native side's requests come back to the
// server as the script built them.
#include "../Base/HallFixture.h"

#include <fstream>
#include <sstream>

#include "Game_Logic/Base/LuaGameBase/Lua_GameLogic.h"
#include "Game_Logic/Base/LuaGameBase/Lua_LogicRunner.h"
#include "Game_Logic/Qelt/Bindings.h"
#include "Game_Logic/Qelt/QELT_GameData.h"
#include "Game_Logic/Qelt/Qelt_MsgHandler.h"
#include "PexaBase5/AESCrypt.h"
#include "PexaBase5/CNetSocket.h"
#include "QeltFixture.h"
#include "engine/core/SceneObject.h"
#include "operator/FramedServer.h"
#include "support/LogCapture.h"
#include "operator/Wait.h"

namespace qelttest {
namespace {

using S = HallServices;
using localop::Bytes;
using localop::FramedServer;

std::string contentScript(const std::string& name) {
    std::ifstream in(std::string(HALL_SOURCE_DIR) + "/content/qelt_test/" + name, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

Bytes sealed(const Msg& m) { return *AESCrypt::Encrypt(m.b, AESCrypt::KEY()); }
Bytes opened(const Bytes& payload) { return *AESCrypt::Decrypt(payload, AESCrypt::KEY()); }

class QeltScript : public halltest::HallTest {
protected:
    QeltScript() : settleBefore(CNetSocket::s_iConnectSettleMs) {
        CNetSocket::s_iConnectSettleMs = 5;
        registerQeltBindings();
        Qelt_MsgHandler::Close();
        QELT_GameData::Close();
        AppInfo::iGameId = 20;
        AppInfo::iUserId = 0x01020304;
        S::findGame = [](int32_t id) -> std::optional<S::GameEntry> {
            if (id == 20) return S::GameEntry{20, "qelt", "qelt_lobby", "qelt_game"};
            return std::nullopt;
        };
        // Straight to the play server, without the room step.
        S::globalValue = [](const std::string& name) { return name == "replay_info" ? std::string("qelt") : std::string(); };
        scripts["qelt/uiqv/uiqv@script_20"] = contentScript("script_20.lua");
    }
    ~QeltScript() override {
        CNetSocket::s_iConnectSettleMs = settleBefore;
        Qelt_MsgHandler::Close();
        QELT_GameData::Close();
    }
    // The client's frames as the script built them, opened.
    std::vector<Bytes> sentOfType(const FramedServer& server, uint8_t type) {
        std::vector<Bytes> out;
        for (const auto& f : server.frames()) {
            Bytes plain = opened(f.payload);
            if (plain.size() >= 2 && plain[1] == type) out.push_back(plain);
        }
        return out;
    }

    int settleBefore;
    testsupport::LogCapture log;
};

TEST_F(QeltScript, MessagesReachTheDispatcherAndRequestsTheServer) {
    Msg start(168);
    start.head(105).le32run(8, 30, 100).le32(148, 6);
    Msg spc(28);
    spc.head(147).le32(8, 20).u8(12, 1);
    for (size_t k = 13; k < 19; ++k) spc.u8(k, k == 14 ? 1 : 0);  // the triplet offered
    spc.le32(20, 8).u8(24, 0x27);
    FramedServer server;
    server.onConnect({FramedServer::frame(sealed(start), true), FramedServer::frame(sealed(spc), true),
                      FramedServer::frame(sealed(Msg(12).head(132)), true)});

    auto* runner = engine::SceneObject::create("runner")->add<Lua_LogicRunner>();
    runner->sIP = "127.0.0.1";
    runner->iPort = server.port();
    engine::lua::LuaHost* game = nullptr;
    ASSERT_TRUE(localop::waitFor([&] {
        host.step(0.02);
        game = runner->getLuaSvr();
        return game && game->doString("n = #qelt_log") && game->global("n").asInt() >= 3;
    }, localop::Ms(5000)));
    ASSERT_TRUE(game->doString("joined = table.concat(qelt_log, '|')"));
    EXPECT_EQ(game->global("joined").toString(), "105+|147+|132-");
    EXPECT_TRUE(game->global("qelt_started").asBool());
    EXPECT_EQ(log.count("qelt recv other msg: 84"), 1);
    auto data = QELT_GameData::GetInst();
    EXPECT_EQ(data->GetBetPoint(), 106);
    EXPECT_EQ(data->m_spcServer.cSpcStatu[1], 1);
    EXPECT_EQ(data->m_spcPen.cPenMj, 0x27);

    // The native side asks; the script sends what it built.
    Qelt_MsgHandler::GetInst()->sendSendMjReq(0x25, 1);
    Qelt_MsgHandler::GetInst()->sendPenReq(-1);
    ASSERT_TRUE(localop::waitFor([&] {
        host.step(0.02);
        return sentOfType(server, 141).size() == 1;
    }, localop::Ms(5000)));
    const Bytes uid{4, 3, 2, 1};
    auto expect = [&](uint8_t id, Bytes rest) {
        Bytes out{3, id, 0, 0, uint8_t(8 + 4 + rest.size()), 0, 0, 0};
        out.insert(out.end(), uid.begin(), uid.end());
        out.insert(out.end(), rest.begin(), rest.end());
        return std::vector<Bytes>{out};
    };
    EXPECT_EQ(sentOfType(server, 9), expect(9, {6, 0, 0, 0}));  // ready with the bet index of the start record
    EXPECT_EQ(sentOfType(server, 134), expect(134, {0x25, 1, 0, 0}));
    EXPECT_EQ(sentOfType(server, 141), expect(141, {0xFF, 0, 0, 0}));
    engine::destroyNow(runner->sceneObject());
}

}  // namespace
}  // namespace qelttest
