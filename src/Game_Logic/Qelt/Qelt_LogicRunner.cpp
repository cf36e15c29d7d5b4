/*
 * Runs one mahjong scene from script start to teardown. onStart launches a task that creates the
 * script host, waits for it, loads the texts and, for the table, builds a network session. The
 * task then starts the message pump and adds the room logic, whose completion callback runs the
 * game script and calls its main function. Leaving goes through returnToLobby, and onDestroy takes
 * the shared pointers down again. Callbacks hold a reference and test it, because the runner may
 * be gone when they fire.
 */
#include "Game_Logic/Qelt/Qelt_LogicRunner.h"

#include "Game_Logic/Base/Bs_GameLoader.h"
#include "Game_Logic/Base/Bs_LuaCall.h"
#include "Game_Logic/Base/Bs_LuaManager.h"
#include "Game_Logic/Base/LuaGameBase/Lua_RoomLogic.h"
#include "Game_Logic/Qelt/Qelt_GlobalData.h"
#include "Game_Logic/Qelt/Qelt_Loader.h"
#include "PexaBase5/AppInfo.h"
#include "PexaBase5/CMsgBox.h"
#include "PexaBase5/CPlatformAPI.h"
#include "PexaBase5/CTcpClient.h"
#include "PexaBase5/HallServices.h"
#include "PexaBase5/LocalizationHelper.h"
#include "PexaBase5/LogManager.h"
#include "PexaBase5/PlatformApi/PlatformAPIWrapper.h"
#include "PexaBase5/RoomInfo.h"
#include "PexaBase5/ServerConnector.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"

using S = HallServices;
using engine::lua::LuaHost;

Qelt_LogicRunner::Qelt_LogicRunner() = default;
Qelt_LogicRunner::~Qelt_LogicRunner() = default;

void Qelt_LogicRunner::onCreate() {
    // The hooks are installed before the runner becomes reachable through s_pInst.
    InstallGameHooks();
    s_pInst = engine::Ref<Qelt_LogicRunner>(this);
}

void Qelt_LogicRunner::onStart() { startTask(start()); }

std::string Qelt_LogicRunner::scriptName(const std::string& gamePath, int32_t gameId) {
    // For path "a" and id 20 this gives "a/uiqv/uiqv@script_20".
    return gamePath + "/uiqv/uiqv@script_" + std::to_string(gameId);
}

std::optional<std::string> Qelt_LogicRunner::loadScript(const std::string& name) {
    // Both go through getTxtAsset, which refuses scripts of unchecked bundles.
    return Bs_LuaManager::loadChunk(name);
}

bool Qelt_LogicRunner::getServerInfo() {
    m_iRoomType = AppInfo::iRoomTypeId;
    const auto* room = RoomInfo::GetRoomInfo(AppInfo::iGameId, m_iRoomType);
    if (!room) {
        // The old address is cleared on failure, so a caller cannot connect to the previous room's
        // server.
        m_sIP.clear();
        m_iPort = 0;
        return false;
    }
    m_sIP = ServerConnector::IPText(room->iCentServerIP);
    m_iPort = room->iCentServerPort;
    return true;
}

void Qelt_LogicRunner::LoadLanguage() {
    // A missing hook and a missing asset both end as an empty optional. The failure is logged and
    // startup continues without the tips.
    std::optional<std::string> text = S::loadTextAsset ? S::loadTextAsset(kTipsAsset) : std::nullopt;
    if (!text) {
        LogManager::getInst()->LogError(kTipsAsset);
        LogManager::getInst()->LogError("localization qelt_tips load failed!");
        return;
    }
    LocalizationHelper::SetData(kTipsKey, *text);
}

engine::Task Qelt_LogicRunner::start() {
    engine::Ref<Qelt_LogicRunner> self(this);
    m_pHost = Bs_LuaManager::createState([self](LuaHost& host) {
        if (Qelt_LogicRunner* runner = self.get()) {
            runner->m_pLuaSvr = &host;
            Qelt_GlobalData::gameSvr = &host;
            S::currentGameLuaSvr = &host;
        }
    });
    // The loader is set before the first wait, and scripts run only later, from onRoomInfoDone.
    m_pHost->setLoader([](const std::string& name) { return loadScript(name); });
    while (!m_pLuaSvr) co_await engine::nextFrame();

    LoadLanguage();
    if (m_iType == 0) co_await engine::nextFrame();
    Qelt_GlobalData::gameRunner = self;
    if (m_iType == 2) {
        // Only type 2 creates a session here; m_pOwnLogic owns it and m_pGameLogic is the plain
        // pointer that the other methods test and use. Initialise() comes before the socket is
        // requested.
        m_pOwnLogic = std::make_unique<Lua_GameLogic>();
        m_pGameLogic = m_pOwnLogic.get();
        m_pGameLogic->Initialise();
        if (CTcpClient* play = m_pGameLogic->PlaySocket())
            if (auto cryptor = play->GetCryptor()) cryptor->EnableCrypt(true);
    }
    CPlatformAPI::sharedInst().ImpPlatformAPI(std::make_shared<PlatformAPIWrapper>());
    startTask(pumpLoop());
    CMsgBox::sharedInst().SetDefFun(
        [self] {
            if (Qelt_LogicRunner* runner = self.get()) runner->returnToLobby();
        },
        engine::Ref<engine::Object>(this));
    m_bEditor = false;
    auto* room = sceneObject()->add<Lua_RoomLogic>();
    room->onRoomInfoDone = [self] {
        if (Qelt_LogicRunner* runner = self.get()) runner->onRoomInfoDone();
    };
}

// First 0.1 s after it is set up, then every 0.1 s; a long frame catches up a bounded number of steps.
engine::Task Qelt_LogicRunner::pumpLoop() {
    // The due time moves by whole intervals, not to the current time, so late steps are not lost.
    // After a 2 s pause 20 steps are due: 16 run in this frame and the other 4 in the next.
    int64_t next = engine::Time::timeNs() + kPumpIntervalNs;
    for (;;) {
        co_await engine::nextFrame();
        for (int n = 0; n < 16 && engine::Time::timeNs() >= next; ++n) {
            UtMsg();
            next += kPumpIntervalNs;
        }
    }
}

void Qelt_LogicRunner::onRoomInfoDone() {
    const int32_t id = AppInfo::iGameId;
    auto entry = S::findGame ? S::findGame(id) : std::nullopt;
    if (!entry) {
        CMsgBox::showWithKeyParam("lobby.game.config.not.found", CMsgBox::NULL_CALLBACK, {}, {std::to_string(id)});
        return;
    }
    LogManager::getInst()->Log("AppInfo.iGameId===" + std::to_string(id));
    // The script must run first, since it defines the main_ function looked up below, main_20 for
    // id 20.
    m_pLuaSvr->runScript(scriptName(entry->sGamePath, id));
    const std::string mainName = "main_" + std::to_string(id);
    if (auto fn = m_pLuaSvr->function(mainName)) {
        try {
            engine::Callback<void(Qelt_LogicRunner*, Lua_GameLogic*)> entryFn(fn);
            entryFn(this, m_pGameLogic);
        } catch (const std::exception& e) {
            LogManager::getInst()->LogError(mainName + " failed: " + e.what());
        }
    } else {
        LogManager::getInst()->LogError("the game script has no " + mainName);
    }
    // Reached even when the main function is absent or has thrown.
    Bs_LuaCall::Call(m_pLuaSvr, "lobby_sound_player", "playToGame", {});
}

void Qelt_LogicRunner::UtMsg() {
    if (m_pGameLogic) m_pGameLogic->LoopLogic();
}

// Drops the connection and the table view but stays in the current scene, unlike returnToLobby().
void Qelt_LogicRunner::DisConnect() {
    if (m_pGameLogic) m_pGameLogic->DisConnect();
    engine::Tweens::killAll();
    if (closeTableView) closeTableView();
}

void Qelt_LogicRunner::returnToLobby() {
    if (m_pGameLogic) m_pGameLogic->clearWhenQuit();
    if (closeTableView) closeTableView();
    engine::Tweens::killAll();
    S::runStep(S::kMsgBoxClearMsg);
    // With an invalid token the player has to log in again, so the lobby is skipped.
    if (m_pGameLogic && m_pGameLogic->tokenInvalid) {
        Bs_GameLoader::returnToLogin(true);
        return;
    }
    Qelt_Loader::ReturnToLobby();
}

void Qelt_LogicRunner::onDestroy() {
    // The default handler leads back to this runner, so it is removed before anything is torn
    // down.
    if (CMsgBox* box = CMsgBox::existingInst()) box->SetDefFun(nullptr);
    S::runStep(S::kMsgBoxClearAndHide);
    LogManager::getInst()->Log("qelt logic runner: OnDestroy");
    // The comparison keeps a newer runner's registration intact if one has already taken the
    // place.
    if (Qelt_GlobalData::gameRunner.get() == this) Qelt_GlobalData::gameRunner = {};
    // The plain pointer is cleared before its owner frees the session, and the session goes before
    // the script host is closed and released.
    m_pGameLogic = nullptr;
    m_pOwnLogic.reset();
    if (m_pLuaSvr) {
        m_pLuaSvr->close();
        m_pLuaSvr = nullptr;
    }
    m_pHost.reset();
    S::currentGameLuaSvr = nullptr;
    Qelt_GlobalData::gameSvr = nullptr;
    if (s_pInst.get() == this) s_pInst = {};
}
