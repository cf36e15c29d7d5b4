/*
 * Picks behaviour by the fish's runtime class and turns a fish's body position into screen and UI
 * points. Missing fish or cameras are tolerated, so message handlers can pass on lookups that
 * found nothing.
 */
#include "Game_Logic/By/Game/UdpMsgHandler/By_UdpHandlerHooks.h"

#include <string>

#include "Game_Logic/By/Fish/By_BombElectricKinds.h"
#include "Game_Logic/By/Fish/By_FishBase.h"
#include "Game_Logic/By/Game/FishLogic/ItemManager/By_GameContain.h"
#include "Game_Logic/By/Global/By_GlobalData.h"
#include "PexaBase5/LogManager.h"
#include "engine/render/Camera.h"

void By_UdpHandlerHooks::PlayBonusHit(By_FishBase* fish) {
    if (!fish) return;
    if (auto* bonus = dynamic_cast<By_BonusFish*>(fish)) bonus->PlayHit();
    else fish->HandleHit();
}

void By_UdpHandlerHooks::ShowLighting(By_FishBase* numbFish, const std::vector<engine::Vector3>& positions) {
    if (!numbFish) return;
    if (auto* numb = dynamic_cast<By_NumbFish*>(numbFish)) numb->ShowLighting(positions);
    else LogManager::getInst()->LogError("ShowLighting: fish type " + std::to_string(numbFish->m_iFishType) + " is no numb fish");
}

engine::Vector3 By_UdpHandlerHooks::ScreenPosOf(By_GameContain* game, By_FishBase* fish) {
    // Every link down to the body is checked first; if one is missing the result is a default
    // vector, which callers cannot tell apart from a real point.
    if (!game || !game->m_fishCamera || !fish || !fish->m_pFishBodyInfo) return {};
    return game->m_fishCamera->worldToScreenPoint(fish->m_pFishBodyInfo->transform()->position());
}

engine::Vector3 By_UdpHandlerHooks::UiPosOf(By_GameContain* game, By_FishBase* fish) {
    const engine::Vector3 screen = ScreenPosOf(game, fish);
    engine::Camera* ui = By_GlobalData::uiCamera.get();
    // Without a UI camera the screen point comes back unconverted, so it is then in screen units
    // instead of UI world units.
    return ui ? ui->screenToWorldPoint(screen) : screen;
}
