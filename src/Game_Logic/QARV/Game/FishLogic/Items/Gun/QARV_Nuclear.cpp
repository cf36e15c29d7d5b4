/*
 * Sets up a hidden prop over a seat's base, shows and moves it on launch, then gives the model
 * back while the base stays until Destroy. Init has to run first, as the launch does nothing to a
 * model that was not taken.
 */
#include "Game_Logic/QARV/Game/FishLogic/Items/Gun/QARV_Nuclear.h"

#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_GameContain.h"
#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_GunContain.h"
#include "Game_Logic/QARV/Shared/QARV_Tools.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Shortcuts.h"
#include "engine/tween/Tween.h"

void QARV_Nuclear::Init(int64_t iBetValue, int32_t iPos, int32_t iDisplayPos, engine::SceneObject* parentObj) {
    QARV_GameContain* gc = InitSeat(iBetValue, iPos, iDisplayPos, parentObj);
    if (!gc) return;
    const engine::Vector3 seat = gunContainer->GetGunPosition(m_iDisplayPos) + m_gunBaseOffset;
    if (engine::SceneObject* model = gc->GetGameObject(GamePath(kModelPath))) {
        gunBody = model;
        // The two offsets add up to (0, -0.4, -0.287) from the seat point.
        model->transform()->setLocalPosition(seat + m_nuclearOffset + engine::Vector3(0, -0.7f, -0.587f));
        model->transform()->setLocalScale({2, 2, 2});
        model->transform()->setParent(parentObj ? parentObj->transform() : nullptr, false);
        // Stays hidden until LaunchCallBack activates it.
        model->setActive(false);
        model->setLayerRecursively(kModelLayer);
    }
    TakeBase(*gc, seat);
    if (m_pAniInfo) m_pAniInfo->stop();
    if (!gunBody) return;
    // Only the local player's model moves to the seat point; for other seats it waits at its start
    // place.
    if (m_bSelf) MoveLocal(gunBody->transform(), seat, 1.0f)->setEase(engine::Ease::Linear);
    if (engine::Transform* eff = QARV_Tools::GetBone("effect_zhangdouji", gunBody->transform()))
        eff->sceneObject()->setActive(false);
}

void QARV_Nuclear::LaunchCallBack(const engine::Value&) {
    if (m_pAniInfo) {
        m_pAniInfo->wrapMode = engine::WrapMode::Once;
        m_pAniInfo->play();
    }
    if (!gunBody || !gunContainer) return;
    gunBody->setActive(true);
    // Ends at (0, 0.765, 0.69) from the seat point.
    const engine::Vector3 to = gunContainer->GetGunPosition(m_iDisplayPos) + m_gunBaseOffset + m_nuclearOffset +
                               engine::Vector3(0, 0.465f, 0.39f);
    std::weak_ptr<bool> alive = m_alive;
    MoveLocal(gunBody->transform(), to, 1.0f)->setEase(engine::Ease::Linear).onComplete([this, alive] {
        // Once the model is gone, Destroy has no body to slide and returns the base at once.
        if (!alive.expired() && *alive.lock()) DestroyGunBody();
    });
}
