#include "Game_Logic/By/Lobby/By_RoomLogic.h"

#include "Game_Logic/Base/Bs_LuaManager.h"
#include "Game_Logic/By/Global/By_AssetLoader.h"
#include "PexaBase5/CMsgBox.h"
#include "PexaBase5/LocalizationHelper.h"
#include "PexaBase5/LogManager.h"
#include "engine/lua/Callback.h"

using engine::lua::LuaHost;

By_RoomLogic::By_RoomLogic() = default;
By_RoomLogic::~By_RoomLogic() = default;

void By_RoomLogic::onStart() { startTask(startUp()); }

void By_RoomLogic::loadLanguage() {
    auto text = By_AssetLoader::LoadAs<engine::TextAsset>(kTipsAsset);
    if (!text) {
        LogManager::getInst()->LogError("localization by_tips load failed!");
        return;
    }
    LocalizationHelper::SetData(kTipsAsset, text->text());
}

engine::Task By_RoomLogic::startUp() {
    loadLanguage();
    engine::Ref<By_RoomLogic> self(this);
    // The hall's loader: bit-width name first with bundles, and only scripts
    // from bundles that passed their hash check.
    m_pHost = Bs_LuaManager::createState([self](LuaHost& host) {
        if (By_RoomLogic* room = self.get()) room->lobbySvr = &host;
    });
    while (!lobbySvr) co_await engine::nextFrame();
    // A bare `require` finds the game's lobby scripts, then the fishing games' shared ones.
    Bs_LuaManager::useGameModules(*lobbySvr, kLobbyScripts);
    if (!lobbySvr->runScript(kLobbyScript, false)) {
        LogManager::getInst()->LogError(std::string("room lobby script failed: ") + kLobbyScript);
        co_return;
    }
    auto fn = lobbySvr->function(std::string(kLobbyTable) + ".Initialize");
    if (!fn) {
        LogManager::getInst()->LogError(std::string(kLobbyTable) + ".Initialize is missing");
        co_return;
    }
    try {
        engine::Callback<void(By_RoomLogic*)> initialize(fn);
        initialize(this);
    } catch (const std::exception& e) {
        LogManager::getInst()->LogError(std::string(kLobbyTable) + ".Initialize failed: " + e.what());
    }
}

engine::Task By_RoomLogic::getRoomInfo() {
    m_iRoomInfoOk = 0;
    try {
        pickRoomInfo();
    } catch (const std::exception& e) {
        LogManager::getInst()->LogError(std::string("HandleHttpRoomInfo: ") + e.what());
        CallRoomInfoDone(RIEC_EXCEPTION_THROWED, "");
    }
    while (m_iRoomInfoOk == 0) co_await engine::nextFrame();
}

void By_RoomLogic::startGetRoomInfo() { startTask(getRoomInfo()); }

void By_RoomLogic::CallRoomInfoDone(RoomInfoErrCode errCode, const std::string& strExtra) {
    m_iRoomInfoOk = 2;
    switch (errCode) {
        case RIEC_OK: m_iRoomInfoOk = 1; break;
        case RIEC_HTTP_FAILED: CMsgBox::showWithKey("fish.msgbox.room.network.error"); break;
        case RIEC_RETURN_ERROR: CMsgBox::showWithMsg(strExtra); break;
        case RIEC_EXCEPTION_THROWED: CMsgBox::showWithKey("fish.msgbox.room.format.error"); break;
        default: CMsgBox::showWithKey("fish.msgbox.room.unkown.error"); break;
    }
}

void By_RoomLogic::onDestroy() {
    LogManager::getInst()->Log("room logic: OnDestroy");
    if (lobbySvr) {
        lobbySvr->close();
        lobbySvr = nullptr;
    }
    m_pHost.reset();
    LogManager::getInst()->Log("room logic: OnDestroy end");
}
