/*
 * Enters both mahjong scenes through one sequence that clears the hall state, shows the loading
 * screen and loads the scene; the way back goes through the hall's loader.
 */
#include "Game_Logic/Qelt/Qelt_Loader.h"

#include "Game_Logic/Base/Bs_GameLoader.h"
#include "Game_Logic/Base/Bs_LoadUi.h"
#include "PexaBase5/AppInfo.h"
#include "PexaBase5/LogManager.h"
#include "engine/core/Scenes.h"

namespace {

void enter(int32_t loadFlag, const char* scene) {
    Qelt_Loader::clearSomething();
    Bs_LoadUi::byLoadFlag = loadFlag;
    Bs_LoadUi::Show(Bs_LoadUi::TYPE_ENTER_GAME);
    Bs_LoadUi::ClearFlags();
    engine::Scenes::load(scene);
}

}  // namespace

void Qelt_Loader::loadQelt() {
    LogManager::getInst()->Log("load qelt start.");
    loadLobby();
}

void Qelt_Loader::loadLobby() {
    // Room type 0 is what inLobby() tests, so it is set before the scene loads. loadGame() leaves
    // the room type as it is.
    AppInfo::iRoomTypeId = 0;
    enter(2, kLobbyScene);
}

void Qelt_Loader::loadGame() { enter(1, kGameScene); }

void Qelt_Loader::ReturnToLobby() {
    Bs_LoadUi::byLoadFlag = 3;
    LogManager::getInst()->Log("return to lobby");
    Bs_GameLoader::returnToLobby();
}

void Qelt_Loader::clearSomething() { Bs_GameLoader::clearHallState(true); }
