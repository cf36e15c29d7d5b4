/*
 * Brings a script-driven game up and down: start creates the Lua state, then the session, then the
 * pump, and startScript runs the game's script once the room information is there or a replay is
 * set. The runner owns the Lua state and the session; m_pLuaSvr and gameLogic are plain pointers
 * to them that other code reads. Callbacks that can outlast the runner hold a Ref and check it
 * before use. onDestroy takes things down in reverse, session before Lua state.
 */
#include "Game_Logic/Base/LuaGameBase/Lua_LogicRunner.h"

#include "Game_Logic/Base/Bs_LuaCall.h"
#include "Game_Logic/Base/Bs_LuaManager.h"
#include "Game_Logic/Base/Bs_PyLogic.h"
#include "Game_Logic/Base/LuaGameBase/Lua_RoomLogic.h"
#include "PexaBase5/AppInfo.h"
#include "PexaBase5/CMsgBox.h"
#include "PexaBase5/CPlatformAPI.h"
#include "PexaBase5/CTcpClient.h"
#include "PexaBase5/HallServices.h"
#include "PexaBase5/LogManager.h"
#include "PexaBase5/RoomInfo.h"
#include "PexaBase5/ServerConnector.h"
#include "PexaBase5/PlatformApi/PlatformAPIWrapper.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

using S = HallServices;
using engine::lua::LuaHost;

Lua_LogicRunner::Lua_LogicRunner() = default;
Lua_LogicRunner::~Lua_LogicRunner() = default;

void Lua_LogicRunner::onCreate() { _self = engine::Ref<Lua_LogicRunner>(this); }

void Lua_LogicRunner::onStart() { startTask(start()); }

// For path "games/a" and id 12 this gives "games/a/uiqv/uiqv@script_12".
std::string Lua_LogicRunner::scriptName(const std::string& gamePath, int32_t gameId) {
    return gamePath + "/uiqv/uiqv@script_" + std::to_string(gameId);
}

std::vector<std::string> Lua_LogicRunner::moduleNames(const std::string& gamePath, const std::string& name) {
    return Bs_LuaManager::moduleNames(gamePath + "/uiqv/uiqv", name);
}

bool Lua_LogicRunner::getServerInfo() {
    m_iRoomType = AppInfo::iRoomTypeId;
    const auto* room = RoomInfo::GetRoomInfo(AppInfo::iGameId, m_iRoomType);
    if (!room) {
        sIP.clear();
        iPort = 0;
        return false;
    }
    sIP = ServerConnector::IPText(room->iCentServerIP);
    iPort = room->iCentServerPort;
    return true;
}

engine::Task Lua_LogicRunner::start() {
    engine::Ref<Lua_LogicRunner> self(this);
    // The host is handed over through the callback, possibly some frames later, so m_pLuaSvr
    // doubles as the ready signal for the loop below.
    m_pHost = Bs_LuaManager::createState([self](LuaHost& host) {
        if (Lua_LogicRunner* runner = self.get()) {
            runner->m_pLuaSvr = &host;
            S::currentGameLuaSvr = &host;
        }
    });
    while (!m_pLuaSvr) co_await engine::nextFrame();

    m_pGameLogic.reset(GenGameLogic());
    gameLogic = m_pGameLogic.get();
    gameLogic->Initialise();
    // Derived runners get their hook with the session initialised, but before encryption is
    // switched on and the pump starts.
    callbackStart();
    if (CTcpClient* play = gameLogic->PlaySocket())
        if (auto cryptor = play->GetCryptor()) cryptor->EnableCrypt(true);
    CPlatformAPI::sharedInst().ImpPlatformAPI(std::make_shared<PlatformAPIWrapper>());
    startTask(pumpLoop());
    CMsgBox::sharedInst().SetDefFun(
        [self] {
            if (Lua_LogicRunner* runner = self.get()) runner->returnToLobby();
        },
        engine::Ref<engine::Object>(this));
    bEditor = false;

    // Without a replay, startScript waits for onRoomInfoDone, which is not called when the room
    // step fails. A replay needs no room, so the script starts at once.
    std::string replay = S::globalValue ? S::globalValue("replay_info") : std::string();
    if (replay.empty()) {
        auto* room = sceneObject()->add<Lua_RoomLogic>();
        room->onRoomInfoDone = [self] {
            if (Lua_LogicRunner* runner = self.get()) runner->startScript();
        };
    } else {
        LogManager::getInst()->Log("val = " + replay);
        startScript();
    }
}

void Lua_LogicRunner::startScript() {
    int32_t id = AppInfo::iGameId;
    auto entry = S::findGame ? S::findGame(id) : std::nullopt;
    if (!entry) {
        CMsgBox::showWithKeyParam("lobby.game.config.not.found", CMsgBox::NULL_CALLBACK, {}, {std::to_string(id)});
        return;
    }
    // The module lookup has to be in place before the script runs, since its `require` calls
    // depend on it.
    Bs_LuaManager::useGameModules(*m_pLuaSvr, entry->sGamePath + "/uiqv/uiqv");
    m_pLuaSvr->runScript(scriptName(entry->sGamePath, id));
    LuaHost* current = LuaHost::current();
    // No current Lua host and a missing main function end in the same log entry; the sound call at
    // the end is made in either case.
    if (auto fn = current ? current->function("main_" + std::to_string(id)) : nullptr) {
        try {
            engine::Callback<void(Lua_LogicRunner*, Lua_GameLogic*)> entryFn(fn);
            entryFn(this, gameLogic);
        } catch (const std::exception& e) {
            LogManager::getInst()->LogError("main_" + std::to_string(id) + " failed: " + e.what());
        }
    } else {
        LogManager::getInst()->LogError("the game script has no main_" + std::to_string(id));
    }
    Bs_LuaCall::Call(m_pLuaSvr, "lobby_sound_player", "playToGame", {});
}

// A repeating call: the first 20 ms after the start, then every 20 ms; a long
// frame catches up (frames are at most maximumDeltaTime long). Derived runners
// need no registration of their own, as a call by name would.
engine::Task Lua_LogicRunner::pumpLoop() {
    int64_t next = engine::Time::timeNs() + kPumpIntervalNs;
    for (;;) {
        co_await engine::nextFrame();
        // The deadline moves by a fixed 20 ms, so pumps do not drift. If the first frame comes 50
        // ms after the start, the pumps due at 20 and 40 run and the next is due at 60. The limit
        // of 64 caps one frame at 1.28 s of catching up.
        for (int n = 0; n < 64 && engine::Time::timeNs() >= next; ++n) {
            pump();
            next += kPumpIntervalNs;
        }
    }
}

void Lua_LogicRunner::testConnect() {
    Bs_PyLogic::Instance()->Init(AppInfo::iGameId, {});
    if (gameLogic) gameLogic->ConnectServer(s_strTestServerIP, kTestServerPort);
}

void Lua_LogicRunner::pump() {
    if (gameLogic) gameLogic->LoopLogic();
}

void Lua_LogicRunner::returnToLobby() {
    // The runner's own hook comes first, while the session is still untouched; the session's
    // returnToLobby then does its own clearing and changes the scene.
    clearWhenQuit();
    if (gameLogic) gameLogic->returnToLobby();
}

void Lua_LogicRunner::onDestroy() {
    // The box's OK must not reach a runner that is gone.
    if (CMsgBox* box = CMsgBox::existingInst()) box->SetDefFun(nullptr);
    S::runStep(S::kMsgBoxClearAndHide);
    LogManager::getInst()->Log("Lua_LogicRunner closes its Lua state");
    // The session's callbacks are script functions, so it is destroyed while the Lua state is
    // still open.
    m_pGameLogic.reset();
    gameLogic = nullptr;
    if (m_pLuaSvr) {
        m_pLuaSvr->close();
        m_pLuaSvr = nullptr;
    }
    m_pHost.reset();
    S::currentGameLuaSvr = nullptr;
    // Another runner may have put itself into _self by now; its entry must stay.
    if (_self.get() == this) _self = {};
}
