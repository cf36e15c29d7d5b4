/*
 * Runs the lobby scene's script side and its room information request. onStart launches Start,
 * which loads the tips text, waits for a script state, runs the lobby script and hands it this
 * object. getRoomInfo and CallRoomInfoDone meet in m_iRoomInfoOk: 0 while pending, 1 for success,
 * 2 for failure. onDestroy closes the script state and releases it.
 */
#include "Game_Logic/RIZoda1/Lobby/RiZoda1_RoomLogic.h"

#include <exception>

#include "Game_Logic/Base/Bs_LuaManager.h"
#include "Game_Logic/RIZoda1/Global/RiZoda1_AssetLoader.h"
#include "Game_Logic/RIZoda1/Global/RiZoda1_GlobalData.h"
#include "PexaBase5/CMsgBox.h"
#include "PexaBase5/LocalizationHelper.h"
#include "PexaBase5/LogManager.h"
#include "engine/lua/LuaHost.h"

using engine::lua::LuaHost;

RiZoda1_RoomLogic::RiZoda1_RoomLogic() = default;
RiZoda1_RoomLogic::~RiZoda1_RoomLogic() = default;

std::string RiZoda1_RoomLogic::lobbyScriptName() {
    return RiZoda1_GlobalData::values.strGamePath + "/uiqv/lobby/uiqv@by_lobby_logic";
}

std::string RiZoda1_RoomLogic::tipsPath() { return RiZoda1_GlobalData::values.strGamePath + "/config/by_tips"; }

void RiZoda1_RoomLogic::onStart() { startTask(Start()); }

engine::Task RiZoda1_RoomLogic::Start() {
    // The texts come first so that they are in place when the lobby script starts; a failed load
    // is logged and the lobby still opens.
    co_await loadLanguage();
    co_await InitLuaSvr();
    // onDestroy sets lobbySvr back to null, so it is checked after the waits and before its first
    // use.
    if (!lobbySvr) co_return;
    // A bare `require` finds the game's lobby scripts, then the fishing games' shared ones.
    Bs_LuaManager::useGameModules(*lobbySvr, RiZoda1_GlobalData::values.strGamePath + "/uiqv/lobby/uiqv");
    // Must precede the call below, which looks up by_lobby_logic.Initialize by name.
    lobbySvr->runScript(lobbyScriptName(), false);
    try {
        lobbySvr->tryCall("by_lobby_logic.Initialize", engine::Value(static_cast<engine::Object*>(this)));
    } catch (const std::exception& e) {
        LogManager::getInst()->LogError(std::string("by_lobby_logic.Initialize failed: ") + e.what());
    }
}

engine::Task RiZoda1_RoomLogic::loadLanguage() {
    const std::string path = tipsPath();
    // The cast also yields null for an asset that is not text, so both cases end in the error
    // line.
    auto text = std::dynamic_pointer_cast<engine::TextAsset>(RiZoda1_AssetLoader::sharedInst()->Load(path));
    if (text)
        LocalizationHelper::SetData(path, text->text());
    else
        LogManager::getInst()->LogError("localization by_tips load failed!");
    co_return;
}

engine::Task RiZoda1_RoomLogic::InitLuaSvr() {
    engine::Ref<RiZoda1_RoomLogic> self(this);
    // The hall's loader rule: the bit-width name first with bundles, every
    // chunk through the checked text-asset path; its error hook too.
    m_pHost = Bs_LuaManager::createState([self](LuaHost& host) {
        // The owner is looked up again when the state is ready, because it may have been destroyed
        // in the meantime.
        if (RiZoda1_RoomLogic* logic = self.get()) logic->lobbySvr = &host;
    });
    while (!lobbySvr) co_await engine::nextFrame();
}

engine::Task RiZoda1_RoomLogic::getRoomInfo() {
    // Cleared before pickRoomInfo starts: a result reported during that call would otherwise be
    // wiped and the wait below would not end.
    m_iRoomInfoOk = 0;
    try {
        pickRoomInfo();
    } catch (const std::exception& e) {
        LogManager::getInst()->LogError(std::string("pickRoomInfo failed: ") + e.what());
        // Reports the failure as a result, which sets m_iRoomInfoOk to 2 and lets the wait finish.
        CallRoomInfoDone(RIEC_EXCEPTION_THROWED, "");
    }
    while (m_iRoomInfoOk == 0) co_await engine::nextFrame();
}

void RiZoda1_RoomLogic::CallRoomInfoDone(RoomInfoErrCode errCode, const std::string& strExtra) {
    // Failure is assumed first, so each error case only has to show its message and RIEC_OK alone
    // changes the value to 1.
    m_iRoomInfoOk = 2;
    switch (errCode) {
        case RIEC_OK: m_iRoomInfoOk = 1; break;
        case RIEC_HTTP_FAILED: CMsgBox::showWithKey("fish.msgbox.room.network.error"); break;
        // The one case that uses strExtra, shown as it stands; the others show a text found by
        // key.
        case RIEC_RETURN_ERROR: CMsgBox::showWithMsg(strExtra); break;
        case RIEC_EXCEPTION_THROWED: CMsgBox::showWithKey("fish.msgbox.room.format.error"); break;
        default: CMsgBox::showWithKey("fish.msgbox.room.unkown.error"); break;
    }
}

void RiZoda1_RoomLogic::onDestroy() {
    LogManager::getInst()->Log("room logic: OnDestroy");
    if (lobbySvr) {
        // Closed while m_pHost still holds the state, then set to null so that no later step uses
        // the closed host.
        lobbySvr->close();
        lobbySvr = nullptr;
    }
    // A state still initialising is released with its owner, so it cannot
    // stay the current state for the next scene.
    m_pHost.reset();
    LogManager::getInst()->Log("room logic: OnDestroy end");
}
