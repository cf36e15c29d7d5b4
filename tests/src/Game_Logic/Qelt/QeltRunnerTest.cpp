// The mahjong loader and runner: scene switches, the start routine by mode,
// the 0.1 s pump, server info, the script loader and the way back out.
#include "../Base/HallFixture.h"

#include "Game_Logic/Base/Bs_GameLoader.h"
#include "Game_Logic/Base/Bs_LoadUi.h"
#include "Game_Logic/Base/EmptyHooks.h"
#include "Game_Logic/Qelt/Bindings.h"
#include "Game_Logic/Qelt/Qelt_GlobalData.h"
#include "Game_Logic/Qelt/Qelt_Loader.h"
#include "Game_Logic/Qelt/Qelt_LogicRunner.h"
#include "PexaBase5/CTcpClient.h"
#include "PexaBase5/RoomInfo.h"
#include "engine/core/SceneObject.h"
#include "support/LogCapture.h"

namespace {

using S = HallServices;

// The fixture registers the bindings, makes the mahjong the current game and replaces the game
// list with one that knows only id 20. Qelt_GlobalData, AppInfo and RoomInfo are shared by the
// whole process, so the values the tests depend on are set again before each one.
class QeltRunner : public halltest::HallTest {
protected:
    QeltRunner() {
        registerQeltBindings();
        Qelt_GlobalData::Reset();
        AppInfo::iGameId = 20;
        S::findGame = [](int32_t id) -> std::optional<S::GameEntry> {
            if (id == 20) return S::GameEntry{20, "qelt", "qelt_lobby", "qelt_game"};
            return std::nullopt;
        };
        RoomInfo::m_listRoomInfo.clear();
    }
    ~QeltRunner() override {
        // Runners a test left behind go first, while the global data they published themselves in
        // is still in place; the reset then clears the rest.
        for (auto* r : engine::findAll<Qelt_LogicRunner>()) engine::destroyNow(r->sceneObject());
        Qelt_GlobalData::Reset();
    }
    // Makes a runner of the given mode. The object stays inactive until m_iType is set, so the
    // component does not wake with the default mode.
    Qelt_LogicRunner* runner(int type) {
        auto* obj = engine::SceneObject::create("runner");
        obj->setActive(false);
        auto* r = obj->add<Qelt_LogicRunner>();
        r->m_iType = type;
        obj->setActive(true);
        return r;
    }
    void returnsTo(bool invalid, const char* scene);
    testsupport::LogCapture log;
};

// The runner is the game's start-up: once it runs, none of the game's hooks is empty.
TEST_F(QeltRunner, TheRunnersStartUpFillsEveryHookOfTheGame) {
    // Emptied first, so that finding it filled at the end proves this start-up did it and not an
    // earlier test.
    Qelt_LogicRunner::closeTableView = nullptr;
    runner(2);
    host.stepFrames(3, 0.02);
    const EmptyHooks empty = emptyHooksOf({"Qelt"});
    EXPECT_EQ(empty.unexpected, std::vector<std::string>{});
    EXPECT_TRUE(Qelt_LogicRunner::closeTableView);
}

TEST_F(QeltRunner, LobbyAndGameByGameIdAndRoomType) {
    struct Case {
        int game, room;
        bool lobby, game_;
    };
    // Both answers need game id 20; room type 0 then means the lobby and 3 the game. With id 21
    // both are false, so one is not simply the opposite of the other.
    for (const Case& c : std::vector<Case>{{20, 0, true, false}, {20, 3, false, true}, {21, 0, false, false},
                                           {21, 3, false, false}}) {
        AppInfo::iGameId = c.game;
        AppInfo::iRoomTypeId = c.room;
        EXPECT_EQ(Qelt_GlobalData::inLobby(), c.lobby) << c.game << "/" << c.room;
        EXPECT_EQ(Qelt_GlobalData::inGame(), c.game_) << c.game << "/" << c.room;
    }
}

TEST_F(QeltRunner, ServerInfoReadsTheAddressLowestByteFirst) {
    CHttpBaseMsg::HttpRoomInfoDef known;
    known.iGameId = 20;
    known.iRoomTypeId = 2;
    // Read from the lowest byte up: 0x7F is 127, then 0, 0 and 0x01, giving 127.0.0.1.
    known.iCentServerIP = 0x0100007Fu;
    known.iCentServerPort = 9100;
    RoomInfo::m_listRoomInfo = {known};
    auto* r = runner(1);
    AppInfo::iRoomTypeId = 2;
    EXPECT_TRUE(r->getServerInfo());
    EXPECT_EQ(r->m_sIP, "127.0.0.1");
    EXPECT_EQ(r->m_iPort, 9100);
    // No entry has room type 4. The lookup fails but still records the room type, and it clears
    // the address and port found before, so no stale server remains.
    AppInfo::iRoomTypeId = 4;
    EXPECT_FALSE(r->getServerInfo());
    EXPECT_EQ(r->m_iRoomType, 4);
    EXPECT_EQ(r->m_sIP, "");
    EXPECT_EQ(r->m_iPort, 0);
}

TEST_F(QeltRunner, StartRoutineByMode) {
    // With this text in place the tips load in every mode, which the log check at the end relies
    // on.
    scripts["qelt/config/qelt_tips"] = "[0]\nqelt.tip=hello\n";
    struct Case {
        int type;
        int framesToRunner;  // frames until the runner is published
        bool session;
    };
    // Mode 0 needs one frame more than the others, and only mode 2 creates a session of its own.
    for (const Case& c : std::vector<Case>{{1, 2, false}, {0, 3, false}, {2, 2, true}}) {
        SCOPED_TRACE(c.type);
        auto* r = runner(c.type);
        int frames = 0;
        // The limit of ten frames makes a runner that never appears fail the count below instead
        // of hanging the test.
        while (frames < 10 && Qelt_GlobalData::gameRunner.get() != r) {
            host.step(0.02);
            ++frames;
        }
        EXPECT_EQ(frames, c.framesToRunner);
        EXPECT_EQ(r->m_pGameLogic != nullptr, c.session);
        EXPECT_FALSE(r->m_bEditor);
        EXPECT_EQ(Qelt_GlobalData::gameSvr, r->getLuaSvr());
        EXPECT_EQ(Qelt_LogicRunner::getInst(), r);
        EXPECT_TRUE(box.hasDefault());
        if (c.session) {
            ASSERT_NE(r->m_pGameLogic->PlaySocket(), nullptr);
            EXPECT_TRUE(r->m_pGameLogic->PlaySocket()->GetCryptor()->IsCryptEnable());
        }
        EXPECT_EQ(LocalizationHelper::GetTip("qelt.tip"), "hello");
        // Destroying the runner must withdraw both published pointers. The next pass also needs
        // this, as its loop waits for a new runner to appear.
        engine::destroyNow(r->sceneObject());
        EXPECT_EQ(Qelt_GlobalData::gameRunner.get(), nullptr);
        EXPECT_EQ(Qelt_GlobalData::gameSvr, nullptr);
    }
    EXPECT_EQ(log.count("localization qelt_tips load failed!"), 0);
}

// Stands in for the session and counts how often the runner pumps it.
struct CountingLogic : Lua_GameLogic {
    int loops = 0;
    void LoopLogic() override { ++loops; }
};

TEST_F(QeltRunner, TheSessionIsPumpedEveryTenthOfASecond) {
    // Mode 1 has no session of its own, so the pointer is free for the counter.
    auto* r = runner(1);
    host.stepFrames(3, 0.02);
    CountingLogic logic;
    r->m_pGameLogic = &logic;  // as a script would set it
    // 50 frames of 0.02 s make one second, or ten pumps of 0.1 s. Nine are accepted too, as the
    // interval need not begin with the first of these frames.
    host.stepFrames(50, 0.02);
    EXPECT_GE(logic.loops, 9);
    EXPECT_LE(logic.loops, 10);
    // The counter lives on this function's stack, while the runner lives until the fixture is
    // destroyed, so the pointer must be cleared here.
    r->m_pGameLogic = nullptr;
    // This test supplies no tips text, so the load fails, and is logged once.
    EXPECT_EQ(log.count(engine::log::Level::Error, "localization qelt_tips load failed!"), 1);
}

// Shared body of the two tests below. It uses mode 2 because the session holds the token flag that
// decides the scene.
void QeltRunner::returnsTo(bool invalid, const char* scene) {
    auto* r = runner(2);
    host.stepFrames(3, 0.02);
    ASSERT_NE(r->m_pGameLogic, nullptr);
    r->m_pGameLogic->tokenInvalid = invalid;
    int closed = 0;
    // Set only after the start-up frames, since start-up fills this hook itself and would replace
    // the counter. It is emptied again below because it refers to the local variable.
    Qelt_LogicRunner::closeTableView = [&] { ++closed; };
    r->returnToLobby();
    Qelt_LogicRunner::closeTableView = nullptr;
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(Bs_GameLoader::relay.reflectSceneName, scene);
}

TEST_F(QeltRunner, ReturnToLobby) {
    returnsTo(false, "lobby");
    EXPECT_EQ(Bs_LoadUi::byLoadFlag, 3);
}

TEST_F(QeltRunner, ReturnToLoginWithAnInvalidToken) { returnsTo(true, "login"); }

TEST_F(QeltRunner, LoaderClearsTheHallAndLoadsTheGamesScenes) {
    // Empty builders are enough, as only the name of the active scene is checked.
    for (const char* name : {"qelt_lobby", "qelt_game"}) engine::Scenes::registerBuilder(name, [] {});
    // A value other than 0, so that the loader's reset can be seen.
    AppInfo::iRoomTypeId = 4;
    Qelt_Loader::loadQelt();
    EXPECT_EQ(AppInfo::iRoomTypeId, 0);
    EXPECT_EQ(Bs_LoadUi::byLoadFlag, 2);
    EXPECT_EQ(log.count("load qelt start."), 1);
    // The scene is checked one frame after the request.
    host.step(0.02);
    EXPECT_EQ(engine::Scenes::activeName(), "qelt_lobby");
    Qelt_Loader::loadGame();
    EXPECT_EQ(Bs_LoadUi::byLoadFlag, 1);
    host.step(0.02);
    EXPECT_EQ(engine::Scenes::activeName(), "qelt_game");
}

TEST_F(QeltRunner, ScriptsFromBundlesTryTheBitWidthVariantFirst) {
    S::useAssetBundle = true;
    S::cpuBits = [] { return 32; };
    // Script 20 exists only as the 32-bit variant and script 21 only as the plain one, so the
    // second request has to fall back.
    scripts["qelt/uiqv/uiqv32@script_20"] = "-- 32";
    scripts["qelt/uiqv/uiqv@script_21"] = "-- plain";
    // The request names the scripts folder, yet the text is found under the uiqv folder.
    EXPECT_EQ(Qelt_LogicRunner::loadScript("qelt/scripts/uiqv@script_20"), "-- 32");
    EXPECT_EQ(Qelt_LogicRunner::loadScript("qelt/uiqv/uiqv@script_21"), "-- plain");
    // An unchecked bundle's script is refused.
    S::isBundleChecked = [](const std::string&) { return false; };
    EXPECT_EQ(Qelt_LogicRunner::loadScript("qelt/uiqv/uiqv@script_21"), std::nullopt);
    S::useAssetBundle = false;
    // The check still answers false here, so without bundles it does not stop the script.
    EXPECT_EQ(Qelt_LogicRunner::loadScript("qelt/uiqv/uiqv@script_21"), "-- plain");
}

}  // namespace
