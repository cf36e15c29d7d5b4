/*
 * Moves the player between the game's lobby, its play scene and the hall. The two loads clear the
 * hall state, bring up the loading screen and only then request the scene; loadBy first marks a
 * fresh entry and continues as loadLobby. loadUiByLoadFlag records the kind of switch: 1 for the
 * game, 2 for the lobby, 3 for the return.
 */
#include "Game_Logic/RIZoda1/Global/RiZoda1_Loader.h"

#include "Game_Logic/Base/Bs_GameLoader.h"
#include "Game_Logic/Base/Bs_LoadUi.h"
#include "Game_Logic/RIZoda1/Global/RiZoda1_GlobalData.h"
#include "PexaBase5/AppInfo.h"
#include "PexaBase5/HallServices.h"
#include "PexaBase5/LogManager.h"
#include "engine/core/Scenes.h"

using S = HallServices;

void RiZoda1_Loader::clearSomething() { Bs_GameLoader::clearHallState(true); }

void RiZoda1_Loader::showEnterLoading(int32_t byLoadFlag) {
    // Set before showLoadUi runs, so that the hook can already read the new flag.
    S::loadUiByLoadFlag = byLoadFlag;
    // The hall's enter-game screen runs this game's entry again (InitBy ...).
    if (S::showLoadUi) S::showLoadUi(kEnterGameLoadType);
    S::clearResCheckFlags(AppInfo::iGameId);
}

void RiZoda1_Loader::loadBy() {
    LogManager::getInst()->Log("load by start.");
    RiZoda1_GlobalData::values.firstEnterBy = true;
    RiZoda1_GlobalData::values.needGetProp = true;
    loadLobby();
}

void RiZoda1_Loader::loadLobby() {
    RiZoda1_GlobalData::values.selectedRoomType = 0;
    // inByLobby tests for this zero; loadGame leaves the room type alone, so it must be set before
    // that call.
    AppInfo::iRoomTypeId = 0;
    clearSomething();
    showEnterLoading(2);
    engine::Scenes::load(kLobbyScene);
}

void RiZoda1_Loader::loadGame() {
    clearSomething();
    showEnterLoading(1);
    engine::Scenes::load(RiZoda1_GlobalData::values.strGamePath + "_game");
}

void RiZoda1_Loader::ReturnToLobby() {
    S::loadUiByLoadFlag = 3;
    RiZoda1_GlobalData::values.selectedRoomType = 0;
    LogManager::getInst()->Log("return to lobby");
    Bs_GameLoader::returnToLobby();
}

// Takes the name by value, because the coroutine still needs it after the caller has moved on.
engine::Task RiZoda1_Loader::loadLobbyAfterLoadingVisible(std::string sceneName) {
    for (int i = 0; i < 10 && Bs_LoadUi::IsWaitingShowNow(); ++i) co_await engine::nextFrame();
    co_await engine::endOfFrame();
    clearSomething();
    engine::Scenes::load(sceneName);
}
