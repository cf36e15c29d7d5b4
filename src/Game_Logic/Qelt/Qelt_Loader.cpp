#include "Game_Logic/Qelt/Qelt_Loader.h"

#include "Game_Logic/Base/Bs_GameLoader.h"
#include "Game_Logic/Base/Bs_LoadUi.h"
#include "PexaBase5/AppInfo.h"
#include "Game_Logic/Qelt/Qelt_LogicRunner.h"
#include "PexaBase5/LogManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Scenes.h"

namespace {

void enter(int32_t loadFlag, const char* scene) {
    Qelt_Loader::clearSomething();
    Bs_LoadUi::byLoadFlag = loadFlag;
    Bs_LoadUi::Show(Bs_LoadUi::TYPE_ENTER_GAME);
    Bs_LoadUi::ClearFlags();
    engine::Scenes::load(scene);
}

// The mode is set before the runner starts.
void buildScene(int32_t type) {
    auto* obj = engine::SceneObject::create("qelt_logic_runner");
    obj->setActive(false);
    obj->add<Qelt_LogicRunner>()->m_iType = type;
    obj->setActive(true);
}

}  // namespace

void Qelt_Loader::loadQelt() {
    LogManager::getInst()->Log("load qelt start.");
    loadLobby();
}

void Qelt_Loader::loadLobby() {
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

void Qelt_Loader::RegisterScenes() {
    engine::Scenes::registerBuilder(kLobbyScene, [] { buildScene(kLobbyRunnerType); });
    engine::Scenes::registerBuilder(kGameScene, [] { buildScene(kGameRunnerType); });
}
