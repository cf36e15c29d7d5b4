/*
 * Carries the shared life of the props: InitSeat stores the seat and checks the containers,
 * TakeBase fetches the base, and SlideOff moves one body away before DestroyFinally returns both
 * to the pool. The move finishes later, so its callback checks m_alive before touching the gun.
 */
#include "Game_Logic/QARV/Game/FishLogic/Items/Gun/QARV_PropGun.h"

#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_GameContain.h"
#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_GunContain.h"
#include "Game_Logic/QARV/Game/FishLogic/QARV_PlayerNode.h"
#include "Game_Logic/QARV/Global/ConstData/QARV_GlobalData.h"
#include "PexaBase5/AppInfo.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Shortcuts.h"
#include "engine/tween/Tween.h"

std::string QARV_PropGun::GamePath(const char* path) { return QARV_GlobalData::strGamePath + path; }

std::shared_ptr<engine::Tweener> QARV_PropGun::MoveLocal(engine::Transform* t, engine::Vector3 to, float seconds) {
    engine::Tweens::attachToHost();
    return engine::tween::localMove(t, to, seconds);
}

QARV_GameContain* QARV_PropGun::InitSeat(int64_t iBetValue, int32_t iPos, int32_t iDisplayPos,
                                         engine::SceneObject* parentObj) {
    m_iServerPos = iPos;
    QARV_PlayerNode* node = playerNode();
    // Without a player node the gun counts as another player's.
    m_bSelf = node && node->iUserID == AppInfo::iUserId;
    m_iBetValue = iBetValue;
    m_iDisplayPos = iDisplayPos;
    m_parentObj = parentObj;
    QARV_GameContain* gc = gameContain();
    // The fields above are stored even when null is returned, so a caller that stops here has a
    // seat but no bodies.
    return gc && gunContainer ? gc : nullptr;
}

void QARV_PropGun::TakeBase(QARV_GameContain& gc, engine::Vector3 at) {
    engine::SceneObject* base = gc.GetGameObject(GamePath(kBasePath));
    // Without a base, gunBaseBody and m_pAniInfo keep their former values.
    if (!base) return;
    gunBaseBody = base;
    base->transform()->setParent(m_parentObj ? m_parentObj->transform() : nullptr, false);
    base->transform()->setLocalPosition(at);
    base->setActive(true);
    m_pAniInfo = base->getInChildren<engine::ClipPlayer>(true);
}

void QARV_PropGun::SlideOff(engine::SceneObject* body, int32_t seat, bool linear) {
    if (!body || !gunContainer) {
        // Nothing to move, so finish now; otherwise the gun would not reach its destroyed status.
        DestroyFinally();
        return;
    }
    engine::Vector3 to = gunContainer->GetGunPosition(seat) + m_gunBaseOffset;
    // With no base offset, a seat at z 2.0 gives a target of 0.8.
    to.z -= 1.2f;
    std::weak_ptr<bool> alive = m_alive;
    auto move = MoveLocal(body->transform(), to, 0.5f);
    if (linear) move->setEase(engine::Ease::Linear);
    move->onComplete([this, alive] {
        // The tween can outlast the gun: `this` may be used only while the flag exists and is
        // still true.
        if (!alive.expired() && *alive.lock()) DestroyFinally();
    });
}

void QARV_PropGun::DestroyGunBody() {
    if (!gunBody) return;
    if (QARV_GameContain* gc = gameContain()) gc->ReturnGameObject(GamePath(m_modelPath), gunBody.get(), true);
    // Clearing the reference keeps a second call, such as the one from DestroyFinally, from
    // returning the model twice.
    gunBody = nullptr;
}

void QARV_PropGun::DestroyFinally() {
    DestroyGunBody();
    if (gunBaseBody)
        if (QARV_GameContain* gc = gameContain()) gc->ReturnGameObject(GamePath(kBasePath), gunBaseBody.get(), true);
    gunBaseBody = nullptr;
    m_status = kStatusDestroyed;
}
