/*
 * Brings up the lobby's script state and hands control to it. Start loads the tips text, has the
 * state created, sets its module loader and waits until the create callback has filled lobbySvr;
 * then it runs the lobby script and calls Initialize with this object. Room info is a separate
 * path, in which getRoomInfo waits frame by frame for CallRoomInfoDone to report.
 */
#include "Game_Logic/QARV/Lobby/QARV_RoomLogic.h"

#include <exception>

#include "Game_Logic/Base/Bs_LuaManager.h"
#include "Game_Logic/Base/Bs_Tools.h"
#include "Game_Logic/QARV/Game/Effects/QARV_ScriptNames.h"
#include "Game_Logic/QARV/Global/ConstData/QARV_GlobalData.h"
#include "Game_Logic/QARV/Shared/QARV_AssetLoader.h"
#include "PexaBase5/CMsgBox.h"
#include "PexaBase5/HallServices.h"
#include "PexaBase5/LocalizationHelper.h"
#include "PexaBase5/LogManager.h"
#include "engine/assets/Asset.h"
#include "engine/core/Object.h"
#include "engine/lua/LuaHost.h"

using engine::lua::LuaHost;

QARV_RoomLogic::QARV_RoomLogic() = default;
QARV_RoomLogic::~QARV_RoomLogic() = default;

// The game's data defaults hold before anything else runs.
void QARV_RoomLogic::onCreate() { (void)QARV_GlobalData::strGamePath; }

void QARV_RoomLogic::onStart() { startTask(Start()); }

std::optional<std::string> QARV_RoomLogic::LoadScript(const std::string& name) {
    // The name is checked before it serves as an asset key; a refused one is logged and gives
    // nullopt.
    if (!QARV_ScriptNames::IsSafeAssetKey(name)) {
        LogManager::getInst()->LogError("script refused, bad name: " + name);
        return std::nullopt;
    }
    if (HallServices::useAssetBundle) {
        // Without a cpuBits hook, 64 is assumed. The variant for that width is tried first, and
        // the plain name below is the fallback when the variant has no text.
        const int32_t bits = HallServices::cpuBits ? HallServices::cpuBits() : 64;
        const std::string variant = LuaHost::bitWidthVariant(name, bits);
        if (variant != name)
            if (auto text = Bs_Tools::getTxtAsset(variant)) return text;
    }
    return Bs_Tools::getTxtAsset(name);
}

engine::Task QARV_RoomLogic::Start() {
    co_await loadLanguage();
    // The callback may come in a later frame, so it goes through this Ref and skips the write if
    // the object is gone.
    engine::Ref<QARV_RoomLogic> self(this);
    // The hall's state rules: its error output, its bundle check on every chunk.
    m_pHost = Bs_LuaManager::createState([self](LuaHost& host) {
        if (QARV_RoomLogic* logic = self.get()) logic->lobbySvr = &host;
    });
    // A bare `require` finds the game's lobby scripts, then the fishing games' shared ones.
    Bs_LuaManager::useGameModules(*m_pHost, kLobbyScripts, LoadScript);
    while (!lobbySvr) co_await engine::nextFrame();
    // A failure here is only logged; Initialize is still tried and reports for itself.
    if (!lobbySvr->runScript(kLobbyScript, false))
        LogManager::getInst()->LogError(std::string("lobby script not run: ") + kLobbyScript);
    try {
        if (!lobbySvr->tryCall(std::string(kLobbyTable) + ".Initialize", engine::Value(static_cast<engine::Object*>(this))))
            LogManager::getInst()->LogError(std::string(kLobbyTable) + ".Initialize not found");
    } catch (const std::exception& e) {
        LogManager::getInst()->LogError(std::string(kLobbyTable) + ".Initialize failed: " + e.what());
    }
}

engine::Task QARV_RoomLogic::loadLanguage() {
    // The cast gives null for a failed load and also for an asset that is not text, so both end in
    // the error log.
    auto text = std::dynamic_pointer_cast<engine::TextAsset>(QARV_AssetLoader::sharedInst()->Load(kTips));
    if (text)
        LocalizationHelper::SetData(kTips, text->text());
    else
        LogManager::getInst()->LogError("localization by_tips load failed!");
    co_return;
}

engine::Task QARV_RoomLogic::getRoomInfo() {
    // Cleared before pickRoomInfo, which may report before it returns; clearing afterwards would
    // wipe that answer and leave the loop below waiting.
    m_iRoomInfoOk = 0;
    try {
        pickRoomInfo();
    } catch (const std::exception& e) {
        LogManager::getInst()->LogError(std::string("pickRoomInfo failed: ") + e.what());
        CallRoomInfoDone(RIEC_EXCEPTION_THROWED, "");
    }
    while (m_iRoomInfoOk == 0) co_await engine::nextFrame();
}

void QARV_RoomLogic::CallRoomInfoDone(RoomInfoErrCode errCode, const std::string& strExtra) {
    // Any nonzero value ends the wait: 1 means success and 2 failure. Setting 2 first covers every
    // error branch, and only RIEC_OK replaces it. strExtra is shown for RIEC_RETURN_ERROR alone.
    m_iRoomInfoOk = 2;
    switch (errCode) {
        case RIEC_OK: m_iRoomInfoOk = 1; break;
        case RIEC_HTTP_FAILED: CMsgBox::showWithKey("fish.msgbox.room.network.error"); break;
        case RIEC_RETURN_ERROR: CMsgBox::showWithMsg(strExtra); break;
        case RIEC_EXCEPTION_THROWED: CMsgBox::showWithKey("fish.msgbox.room.format.error"); break;
        default: CMsgBox::showWithKey("fish.msgbox.room.unkown.error"); break;
    }
}

void QARV_RoomLogic::onDestroy() {
    LogManager::getInst()->Log("room logic: OnDestroy");
    if (lobbySvr) {
        // lobbySvr is a plain pointer from the create callback, so it is closed and cleared before
        // m_pHost is released.
        lobbySvr->close();
        lobbySvr = nullptr;
    }
    // A state still starting goes with its owner, so it never stays current.
    m_pHost.reset();
    LogManager::getInst()->Log("room logic: OnDestroy end");
}
