// The mahjong game run for real from its content: the runner of each mode
// starts the main script of content/bundles/qelt, which makes the tile template,
// opens the table UI from its template and script and, with a session, reaches
// a loopback room (centre, play server, sit-down); the play server's start
// information comes back through the dispatcher and the script answers it.
#include "../Base/HallFixture.h"

#include <fstream>
#include <sstream>
#include <utility>

#include "Game_Logic/Base/Bs_PyLogic.h"
#include "Game_Logic/Qelt/Bindings.h"
#include "Game_Logic/Qelt/CdLayer/QELT_ActLayer.h"
#include "Game_Logic/Qelt/CdLayer/QELT_OtherHandCd.h"
#include "Game_Logic/Qelt/CdLayer/QELT_SelfHandCd.h"
#include "Game_Logic/Qelt/Game/QELT_GameUI.h"
#include "Game_Logic/Qelt/Game/QELT_GameView.h"
#include "Game_Logic/Qelt/QELT_GameData.h"
#include "Game_Logic/Qelt/QELT_PT.h"
#include "Game_Logic/Qelt/Qelt_GlobalData.h"
#include "Game_Logic/Qelt/Qelt_Loader.h"
#include "Game_Logic/Qelt/Qelt_LogicRunner.h"
#include "Game_Logic/Qelt/Qelt_MsgHandler.h"
#include "PexaBase5/AESCrypt.h"
#include "PexaBase5/CNetSocket.h"
#include "PexaBase5/CTcpClient.h"
#include "PexaBase5/Loader/AssetCache.h"
#include "PexaBase5/LogManager.h"
#include "PexaBase5/PlatformApi/PlatformDesktopSide.h"
#include "PexaBase5/RoomInfo.h"
#include "PexaBase5/ServerConnector.h"
#include "engine/assets/BuiltinResources.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Scenes.h"
#include "engine/ui/Bindings.h"
#include "operator/LocalCentre.h"
#include "support/LogCapture.h"
#include "operator/PayloadCipher.h"
#include "operator/Wait.h"

namespace {

using S = HallServices;
using localop::Bytes;

std::string contentFile(const std::string& name) {
    std::ifstream in(std::string(HALL_SOURCE_DIR) + "/content/" + name, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The start information's body: bet table 100.., bet index 6.
Bytes startInfoBody() {
    Bytes b(160, 0);
    for (size_t k = 0; k < 30; ++k) b[4 * k] = uint8_t(100 + k);
    b[140] = 6;
    return b;
}

class QeltTableRun : public halltest::HallTest {
protected:
    QeltTableRun() : settleBefore(CNetSocket::s_iConnectSettleMs), pauseBefore(ServerConnector::s_iServerListPauseMs) {
        CNetSocket::s_iConnectSettleMs = 5;
        ServerConnector::s_iServerListPauseMs = 0;
        Bs_PyLogic::Instance()->m_bUsePy = false;
        LogManager::getInst()->SetLogEnable(true);
        LogManager::getInst()->resetRates();
        engine::registerUiBindings();
        registerQeltBindings();
        // The two scenes as their files hold them: one runner in its mode.
        for (auto [name, type] : {std::pair{Qelt_Loader::kLobbyScene, Qelt_Loader::kLobbyRunnerType},
                                  std::pair{Qelt_Loader::kGameScene, Qelt_Loader::kGameRunnerType}})
            engine::Scenes::registerBuilder(name, [type = type] {
                auto* obj = engine::SceneObject::create("qelt_logic_runner");
                obj->setActive(false);
                obj->add<Qelt_LogicRunner>()->m_iType = type;
                obj->setActive(true);
            });
        Qelt_GlobalData::Reset();
        Qelt_MsgHandler::Close();
        QELT_GameData::Close();
        QELT_PT::Reset();
        // The asset cache asks the device for its storage.
        if (auto* side = engine::Platform::current().scripted()) installDesktopPlatformSide(*side);
        // The cache takes over the text assets when it is made: the scripts come from memory still.
        AssetCache::Instance();
        S::loadTextAsset = [this](const std::string& path) -> std::optional<std::string> {
            auto it = scripts.find(path);
            if (it == scripts.end()) return std::nullopt;
            return it->second;
        };
        // Script errors reach the hall's error report.
        S::sendEventLog = [this](int32_t, int32_t, const std::string& text) { scriptErrors.push_back(text); };
        engine::BuiltinResources::main().setRoot(std::string(HALL_SOURCE_DIR) + "/content/resources");
        engine::BuiltinResources::main().unloadAll();
        AppInfo::iGameId = 20;
        AppInfo::iUserId = 0x01020304;
        S::findGame = [](int32_t id) -> std::optional<S::GameEntry> {
            if (id == 20) return S::GameEntry{20, "qelt", "qelt_lobby", "qelt_game"};
            return std::nullopt;
        };
        scripts["qelt/uiqv/uiqv@script_20"] = contentFile("bundles/qelt/uiqv/uiqv/script_20.lua");
        scripts["qelt/uiqv/game/uiqv@qelt_game_ui"] = contentFile("bundles/qelt/uiqv/game/uiqv/qelt_game_ui.lua");
        scripts["qelt/config/qelt_tips"] = contentFile("resources/qelt/config/qelt_tips.txt");
        centre.useCipher(std::make_shared<localop::PayloadCipher>(AESCrypt::KEY(), AESCrypt::KeyPadByte()));
        centre.afterSitDown(105, startInfoBody());
        RoomInfo::m_listRoomInfo.clear();
        for (int32_t type : {0, 1}) {
            CHttpBaseMsg::HttpRoomInfoDef room;
            room.iGameId = 20;
            room.iRoomTypeId = type;
            room.iCentServerIP = 0x0100007Fu;
            room.iCentServerPort = centre.centre().port();
            RoomInfo::m_listRoomInfo.push_back(room);
        }
    }
    ~QeltTableRun() override {
        EXPECT_EQ(scriptErrors, std::vector<std::string>{});
        if (HasFailure())
            for (const auto& l : log.lines)
                if (l.level == engine::log::Level::Error) ADD_FAILURE() << l.text;
        leave();
        RoomInfo::m_listRoomInfo.clear();
        Bs_PyLogic::Instance()->m_bUsePy = true;
        CNetSocket::s_iConnectSettleMs = settleBefore;
        ServerConnector::s_iServerListPauseMs = pauseBefore;
        engine::BuiltinResources::main().unloadAll();
        Qelt_MsgHandler::Close();
        QELT_GameData::Close();
    }
    void leave() {
        QELT_GameView::Close();
        for (auto* r : engine::findAll<Qelt_LogicRunner>()) engine::destroyNow(r->sceneObject());
        if (engine::SceneObject* cd = Qelt_GlobalData::goCdMj.get()) engine::destroyNow(cd);
        Qelt_GlobalData::Reset();
    }
    engine::lua::LuaHost* game() {
        Qelt_LogicRunner* r = Qelt_LogicRunner::getInst();
        return r ? r->getLuaSvr() : nullptr;
    }
    bool flag(const std::string& path) {
        engine::lua::LuaHost* g = game();
        return g && g->global(path).truthy();
    }
    // Frames of the manual clock until `done`, within a wall-clock bound.
    bool until(const std::function<bool()>& done) {
        return localop::waitFor([&] {
            host.step(0.02);
            return done();
        }, localop::Ms(5000));
    }
    // The log of the messages the script handed on, joined.
    std::string handled() {
        engine::lua::LuaHost* g = game();
        if (!g || !g->doString("joined = table.concat(qelt_main.log, '|')")) return "?";
        return g->global("joined").toString();
    }
    // The ready request the script answered the start information with.
    void expectReady() {
        ASSERT_TRUE(until([&] { return !centre.play().framesOfType(9).empty(); }));
        const auto ready = centre.play().framesOfType(9);
        ASSERT_EQ(ready.size(), 1u);
        EXPECT_TRUE(ready[0].decrypted);
        EXPECT_EQ(ready[0].payload, (Bytes{3, 9, 0, 0, 16, 0, 0, 0, 4, 3, 2, 1, 6, 0, 0, 0}));
        // The login and seating answers reach the script too, and the answer to
        // the keep-alive that went out with the login; the dispatcher leaves them.
        EXPECT_EQ(handled(), "232-|224-|233-|105+");
        EXPECT_EQ(QELT_GameData::GetInst()->GetBetPoint(), 106);
    }

    std::vector<std::string> scriptErrors;
    int settleBefore;
    int32_t pauseBefore;
    localop::LocalCentre centre{{20, 1}};
    testsupport::LogCapture log;
};

TEST_F(QeltTableRun, EachModeOpensTheTableAndOnlyTheSessionModeSitsDown) {
    AppInfo::iRoomTypeId = 1;
    struct Case {
        int type;
        int framesToRunner;
        bool session;
    };
    for (const Case& c : std::vector<Case>{{0, 3, false}, {1, 2, false}, {2, 2, true}}) {
        SCOPED_TRACE(c.type);
        auto* obj = engine::SceneObject::create("runner");
        obj->setActive(false);
        auto* runner = obj->add<Qelt_LogicRunner>();
        runner->m_iType = c.type;
        obj->setActive(true);
        int frames = 0;
        while (frames < 10 && Qelt_GlobalData::gameRunner.get() != runner) {
            host.step(0.02);
            ++frames;
        }
        EXPECT_EQ(frames, c.framesToRunner);
        ASSERT_TRUE(until([&] { return flag("qelt_main.started"); }));
        EXPECT_EQ(runner->m_pGameLogic != nullptr, c.session);
        ASSERT_TRUE(game()->doString("gotSession = qelt_main.session ~= nil"));
        EXPECT_EQ(flag("gotSession"), c.session);
        EXPECT_EQ(LocalizationHelper::GetTip("qelt.tip.wait"), "Waiting for the other player");

        // The table from its template, wired by its script.
        QELT_GameUI* ui = QELT_GameUI::Instance();
        ASSERT_NE(ui, nullptr);
        EXPECT_TRUE(flag("qelt_game_ui.awake"));
        ASSERT_NE(ui->m_pActLayer.get(), nullptr);
        EXPECT_NE(ui->m_pSendCdSelf.get(), nullptr);
        ASSERT_NE(ui->m_pHandCdSelf.get(), nullptr);
        EXPECT_NE(ui->m_pHandCdSelf->imgTouch.get(), nullptr);  // the touch area, by reference from the template
        EXPECT_NE(ui->m_pHandCdComp.get(), nullptr);
        EXPECT_NE(QELT_GameView::Instance(), nullptr);
        EXPECT_NE(ui->m_pSelfListenCd.get(), nullptr);
        EXPECT_NE(ui->m_pObjEffect.get(), nullptr);
        EXPECT_FALSE(ui->m_pActLayer->sceneObject()->activeSelf());
        ui->SetGameVisible(false);
        EXPECT_FALSE(ui->m_pObjGame->activeSelf());

        if (c.session) {
            ASSERT_NE(runner->m_pGameLogic->PlaySocket(), nullptr);
            EXPECT_TRUE(runner->m_pGameLogic->PlaySocket()->GetCryptor()->IsCryptEnable());
            expectReady();
            EXPECT_TRUE(flag("qelt_main.seated"));
        }
        leave();
        host.step(0.02);
    }
    // Only the session mode reached the room.
    EXPECT_EQ(centre.centre().framesOfType(225).size(), 1u);
    EXPECT_EQ(log.count("localization qelt_tips load failed!"), 0);
}

TEST_F(QeltTableRun, FromTheRoomChoiceSceneToTheTableScene) {
    AppInfo::iRoomTypeId = 0;
    engine::Scenes::load(Qelt_Loader::kLobbyScene);
    ASSERT_TRUE(until([&] { return flag("qelt_main.lobby"); }));
    Qelt_LogicRunner* lobby = Qelt_LogicRunner::getInst();
    EXPECT_EQ(lobby->m_iType, Qelt_Loader::kLobbyRunnerType);
    EXPECT_EQ(lobby->m_pGameLogic, nullptr);
    EXPECT_EQ(QELT_GameUI::Instance(), nullptr);  // no table in the room choice

    ASSERT_TRUE(game()->doString("qelt_main.enterRoom(1)"));
    ASSERT_TRUE(until([&] { return engine::Scenes::activeName() == Qelt_Loader::kGameScene && flag("qelt_main.started"); }));
    Qelt_LogicRunner* table = Qelt_LogicRunner::getInst();
    EXPECT_EQ(table->m_iType, Qelt_Loader::kGameRunnerType);
    ASSERT_NE(table->m_pGameLogic, nullptr);
    EXPECT_NE(QELT_GameUI::Instance(), nullptr);
    expectReady();
}

}  // namespace
