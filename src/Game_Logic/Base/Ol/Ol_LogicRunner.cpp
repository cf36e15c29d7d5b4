#include "Game_Logic/Base/Ol/Ol_LogicRunner.h"

#include "Game_Logic/Base/Bs_GameLoader.h"
#include "Game_Logic/Base/Bs_LuaManager.h"
#include "Game_Logic/Base/LuaGameBase/Lua_RoomLogic.h"
#include "PexaBase5/AppInfo.h"
#include "PexaBase5/CMsgBox.h"
#include "PexaBase5/HallServices.h"
#include "PexaBase5/LogManager.h"
#include "engine/core/SceneObject.h"

using S = HallServices;
using engine::lua::LuaHost;

Ol_LogicRunner::Ol_LogicRunner() = default;
Ol_LogicRunner::~Ol_LogicRunner() = default;

std::string Ol_LogicRunner::scriptName(const std::string& gamePath) {
    return gamePath + "/uiqv/lobby/uiqv@" + gamePath + "_lobbyui";
}

void Ol_LogicRunner::onStart() { startTask(start()); }

engine::Task Ol_LogicRunner::start() {
    engine::Ref<Ol_LogicRunner> self(this);
    m_pHost = Bs_LuaManager::createState([self](LuaHost& host) {
        if (Ol_LogicRunner* runner = self.get()) {
            runner->m_pLuaSvr = &host;
            S::currentGameLuaSvr = &host;
        }
    });
    while (!m_pLuaSvr) co_await engine::nextFrame();
    CMsgBox::sharedInst().SetDefFun(
        [self] {
            if (Ol_LogicRunner* runner = self.get()) runner->returnToLobby();
        },
        engine::Ref<engine::Object>(this));
    auto* room = sceneObject()->add<Lua_RoomLogic>();
    roomLogic = engine::Ref<Lua_RoomLogic>(room);
    room->onRoomInfoDone = [self] {
        if (Ol_LogicRunner* runner = self.get()) runner->startScript();
    };
}

void Ol_LogicRunner::startScript() {
    auto entry = S::findGame ? S::findGame(AppInfo::iGameId) : std::nullopt;
    if (!entry) {
        LogManager::getInst()->LogError("Ol_LogicRunner: game " + std::to_string(AppInfo::iGameId) + " is not listed");
        return;
    }
    m_pLuaSvr->runScript(scriptName(entry->sGamePath));
}

void Ol_LogicRunner::returnToLobby() {
    clearWhenQuit();
    Bs_GameLoader::returnToLobby();
}

void Ol_LogicRunner::onDestroy() {
    if (CMsgBox* box = CMsgBox::existingInst()) box->SetDefFun(nullptr);
    S::runStep(S::kMsgBoxClearAndHide);
    LogManager::getInst()->Log("Ol_LogicRunner closes its Lua state");
    if (m_pLuaSvr) {
        m_pLuaSvr->close();
        m_pLuaSvr = nullptr;
    }
    m_pHost.reset();
    S::currentGameLuaSvr = nullptr;
}
