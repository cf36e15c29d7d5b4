/*
 * Places the prop model and the shared base on a seat, both at rest, until PlayAni runs the base's
 * clip once. Init must have found a base first, since the clip belongs to it.
 */
#include "Game_Logic/QARV/Game/FishLogic/Items/Gun/QARV_Mine.h"

#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_GameContain.h"
#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_GunContain.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

void QARV_Mine::Init(int64_t iBetValue, int32_t iPos, int32_t iDisplayPos, engine::SceneObject* parentObj) {
    QARV_GameContain* gc = InitSeat(iBetValue, iPos, iDisplayPos, parentObj);
    if (!gc) return;
    const engine::Vector3 seat = gunContainer->GetGunPosition(m_iServerPos);
    if (engine::SceneObject* model = gc->GetGameObject(GamePath(kModelPath))) {
        gunBody = model;
        model->transform()->setLocalPosition(seat + m_mineOffset);
        model->transform()->setParent(parentObj ? parentObj->transform() : nullptr, true);
        model->setActive(true);
        model->setLayerRecursively(kModelLayer);
        // Stops the model's own clips; the one PlayAni starts is the base's, set by TakeBase
        // below.
        for (engine::ClipPlayer* clip : model->getAllInChildren<engine::ClipPlayer>(true)) clip->stop();
    }
    TakeBase(*gc, seat);
    if (m_pAniInfo) m_pAniInfo->wrapMode = engine::WrapMode::Once;
}

void QARV_Mine::PlayAni() {
    if (!m_pAniInfo) return;
    // Half speed doubles the length: a 1 s clip takes 2 s.
    if (engine::ClipState* open = m_pAniInfo->state("open")) open->speed = 0.5f;
    m_pAniInfo->play();
}
