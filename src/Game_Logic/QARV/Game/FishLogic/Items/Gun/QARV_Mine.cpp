#include "Game_Logic/QARV/Game/FishLogic/Items/Gun/QARV_Mine.h"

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

namespace {
std::string gamePath(const char* path) { return QARV_GlobalData::strGamePath + path; }
}  // namespace

void QARV_Mine::Init(int64_t iBetValue, int32_t iPos, int32_t iDisplayPos, engine::SceneObject* parentObj) {
    m_iServerPos = iPos;
    QARV_PlayerNode* node = playerNode();
    m_bSelf = node && node->iUserID == AppInfo::iUserId;
    m_iBetValue = iBetValue;
    m_iDisplayPos = iDisplayPos;
    m_parentObj = parentObj;
    QARV_GameContain* gc = gameContain();
    if (!gc || !gunContainer) return;
    const engine::Vector3 seat = gunContainer->GetGunPosition(m_iServerPos);
    if (engine::SceneObject* model = gc->GetGameObject(gamePath(kModelPath))) {
        gunBody = model;
        model->transform()->setLocalPosition(seat + m_mineOffset);
        model->transform()->setParent(parentObj ? parentObj->transform() : nullptr, true);
        model->setActive(true);
        model->setLayerRecursively(kModelLayer);
        for (engine::ClipPlayer* clip : model->getAllInChildren<engine::ClipPlayer>(true)) clip->stop();
    }
    if (engine::SceneObject* base = gc->GetGameObject(gamePath(kBasePath))) {
        gunBaseBody = base;
        base->transform()->setParent(parentObj ? parentObj->transform() : nullptr, false);
        base->transform()->setLocalPosition(seat);
        base->setActive(true);
        m_pAniInfo = base->getInChildren<engine::ClipPlayer>(true);
        if (m_pAniInfo) m_pAniInfo->wrapMode = engine::WrapMode::Once;
    }
}

void QARV_Mine::PlayAni() {
    if (!m_pAniInfo) return;
    if (engine::ClipState* open = m_pAniInfo->state("open")) open->speed = 0.5f;
    m_pAniInfo->play();
}

void QARV_Mine::Destroy() {
    if (!gunBaseBody || !gunContainer) {
        DestroyFinally();
        return;
    }
    engine::Vector3 to = gunContainer->GetGunPosition(m_iServerPos) + m_gunBaseOffset;
    to.z -= 1.2f;
    std::weak_ptr<bool> alive = m_alive;
    engine::tween::localMove(gunBaseBody->transform(), to, 0.5f)->onComplete([this, alive] {
        if (!alive.expired() && *alive.lock()) DestroyFinally();
    });
}

void QARV_Mine::DestroyGunBody() {
    if (!gunBody) return;
    if (QARV_GameContain* gc = gameContain()) gc->ReturnGameObject(gamePath(kModelPath), gunBody.get(), true);
    gunBody = nullptr;
}

void QARV_Mine::DestroyFinally() {
    // A mine never thrown still holds its model.
    DestroyGunBody();
    if (gunBaseBody)
        if (QARV_GameContain* gc = gameContain()) gc->ReturnGameObject(gamePath(kBasePath), gunBaseBody.get(), true);
    gunBaseBody = nullptr;
    m_status = kStatusDestroyed;
}
