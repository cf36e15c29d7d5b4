/*
 * Looks up, on each call, the cameras that effect code converts positions between, and gives null
 * when the owner of a camera is absent. Nothing is cached here.
 */
#include "Game_Logic/QARV/Game/Effects/QARV_EffectCameras.h"

#include "Game_Logic/QARV/Game/Effects/QARV_EffectManager.h"
#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_GameContain.h"
#include "Game_Logic/QARV/Global/ConstData/QARV_GlobalData.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"

// An unfilled hook falls back to the scene search.
engine::Camera* QARV_EffectCameras::Gun() { return gunCamera ? gunCamera() : SceneGun(); }

engine::Camera* QARV_EffectCameras::SceneGun() {
    engine::SceneObject* go = engine::SceneObject::find(QARV_GlobalData::NODE_FISH_GUN_CAMERA);
    return go ? go->get<engine::Camera>() : nullptr;
}

engine::Camera* QARV_EffectCameras::Fish() {
    QARV_GameContain* c = QARV_GameContain::Instance();
    return c ? c->m_fishCamera.get() : nullptr;
}

engine::Camera* QARV_EffectCameras::Ui() { return QARV_GlobalData::values.uiCamera.get(); }

engine::Camera* QARV_EffectCameras::Effect() {
    // HasInstance is asked first because Instance() would load the prefab and build a manager.
    return QARV_EffectManager::HasInstance() ? QARV_EffectManager::Instance()->effectCamera.get() : nullptr;
}
