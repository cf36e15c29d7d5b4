/*
 * Moves the player between the game's lobby, its table and the hall. Each move writes the load
 * flag before the switch starts: 2 for the game's lobby, 1 for its table, 3 for the ways back to
 * the hall. The two scenes of the game also clear the hall state before the loading screen is
 * raised.
 */
#include "Game_Logic/QARV/Shared/QARV_Loader.h"

#include "Game_Logic/Base/Bs_GameLoader.h"
#include "Game_Logic/QARV/Global/ConstData/QARV_GlobalData.h"
#include "Game_Logic/QARV/Global/Util/AddScreenMask.h"
#include "PexaBase5/AppInfo.h"
#include "PexaBase5/HallServices.h"
#include "PexaBase5/LogManager.h"
#include "engine/core/Scenes.h"
#include "engine/render/Material.h"

using S = HallServices;

void QARV_Loader::showEnterLoading(int32_t byLoadFlag) {
    S::loadUiByLoadFlag = byLoadFlag;
    // The hook is optional; without it the flag is still set and the check flags are still
    // cleared.
    if (S::showLoadUi) S::showLoadUi(kEnterGameLoadType);
    S::clearResCheckFlags(AppInfo::iGameId);
}

void QARV_Loader::loadBy() {
    LogManager::getInst()->Log("load by start.");
    // Both values are set before the load is requested, so the new scene finds them in place.
    QARV_GlobalData::values.firstEnterBy = true;
    QARV_GlobalData::values.needGetProp = true;
    loadLobby();
}

void QARV_Loader::loadLobby() {
    QARV_GlobalData::selectedRoomType = 0;
    AppInfo::iRoomTypeId = 0;
    Bs_GameLoader::clearHallState(true);
    showEnterLoading(2);
    engine::Scenes::load(QARV_GlobalData::strGamePath + "_lobby");
}

void QARV_Loader::loadGame() {
    Bs_GameLoader::clearHallState(true);
    // The table scene's screen masks find the table's shader as they wake.
    if (!engine::Shaders::find(Common::Util::AddScreenMask::kShaderName))
        engine::Shaders::add(Common::Util::AddScreenMask::kShaderName);
    showEnterLoading(1);
    engine::Scenes::load(QARV_GlobalData::strGamePath + "_game");
}

void QARV_Loader::ReturnToLobby() {
    S::loadUiByLoadFlag = 3;
    QARV_GlobalData::selectedRoomType = 0;
    LogManager::getInst()->Log("return to lobby");
    Bs_GameLoader::returnToLobby();
}

void QARV_Loader::fishReturnToLogin() {
    S::loadUiByLoadFlag = 3;
    QARV_GlobalData::selectedRoomType = 0;
    LogManager::getInst()->Log("fish return to login");
    Bs_GameLoader::fishReturnToLogin();
}
