/*
 * Remembers the fish container and the time at creation, switches its cameras' render types on
 * request and leaves the layer registry on destruction.
 */
#include "Game_Logic/QARV/Global/Util/FishCamera/FishCameraController.h"

#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_FishContain.h"
#include "Game_Logic/QARV/Global/Util/FishCamera/FishCameraLayerManager.h"
#include "PexaBase5/LogManager.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"

void FishCameraController::onCreate() {
    _fishContain = QARV_FishContain::m_instance;
    _cameraControllerGenerateTime = engine::Time::time();
}

void FishCameraController::onDestroy() {
    // The stored pointer is compared with the current instance before it is followed, so a
    // container that has been replaced or cleared is not touched.
    if (_fishContain && QARV_FishContain::m_instance == _fishContain && _fishContain->fishCameraLayerManager)
        _fishContain->fishCameraLayerManager->RemoveFishCameraController(this, false);
}

void FishCameraController::SetPerformCameraDepth(bool changeToFullScreen) {
    // With full screen on, a UI camera stays Overlay and the others become Base; with it off, all
    // are Overlay.
    for (CameraInfo& info : cameraStack)
        if (engine::Camera* cam = info.Camera.get())
            cam->renderType = changeToFullScreen && !info.IsUICamera ? engine::CameraRenderType::Base
                                                                     : engine::CameraRenderType::Overlay;
    LogManager::getInst()->Log("FishCameraController.SetPerformCameraDepth fish " + std::to_string(fishId) +
                               (changeToFullScreen ? " full screen" : " overlay"));
}
