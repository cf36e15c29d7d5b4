#include "Game_Logic/By/Lobby/By_Loader.h"

#include "Game_Logic/Base/Bs_GameLoader.h"
#include "Game_Logic/Base/Bs_LoadUi.h"
#include "Game_Logic/By/Global/By_GlobalData.h"
#include "Game_Logic/By/Global/By_TaskRunner.h"
#include "PexaBase5/AppInfo.h"
#include "PexaBase5/LogManager.h"
#include "engine/core/Scenes.h"

namespace {

constexpr int32_t kWaitFramesMax = 10;

void enter(int32_t loadFlag, const char* scene) {
    By_Loader::clearSomething();
    Bs_LoadUi::byLoadFlag = loadFlag;
    Bs_LoadUi::Show(Bs_LoadUi::TYPE_ENTER_GAME);
    Bs_LoadUi::ClearFlags();
    engine::Scenes::load(scene);
}

}  // namespace

void By_Loader::loadBy() {
    LogManager::getInst()->Log("load by start.");
    By_GlobalData::InstallGameHooks();
    By_GlobalData::firstEnterBy = true;
    By_GlobalData::needGetProp = true;
    loadLobby();
}

void By_Loader::loadLobby() {
    By_GlobalData::selectedRoomType = 0;
    AppInfo::iRoomTypeId = 0;
    enter(2, kLobbyScene);
}

void By_Loader::loadGame() { enter(1, kGameScene); }

void By_Loader::ReturnToLobby() {
    Bs_LoadUi::byLoadFlag = 3;
    By_GlobalData::selectedRoomType = 0;
    LogManager::getInst()->Log("return to lobby");
    Bs_GameLoader::returnToLobby();
}

engine::Task By_Loader::loadLobbyAfterLoadingVisible(std::string sceneName) {
    for (int32_t frames = 0; Bs_LoadUi::IsWaitingShowNow() && frames < kWaitFramesMax; ++frames)
        co_await engine::nextFrame();
    co_await engine::endOfFrame();
    clearSomething();
    engine::Scenes::load(sceneName);
}

engine::TaskHandle By_Loader::startLoadLobbyAfterLoadingVisible(const std::string& sceneName) {
    return By_TaskRunner::run(loadLobbyAfterLoadingVisible(sceneName));
}

void By_Loader::clearSomething() { Bs_GameLoader::clearHallState(true); }
