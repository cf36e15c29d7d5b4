#include "Game_Logic/QARV/Game/FishLogic/Items/Gun/QARV_Nuclear.h"

#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_GameContain.h"
#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_GunContain.h"
#include "Game_Logic/QARV/Game/FishLogic/QARV_PlayerNode.h"
#include "Game_Logic/QARV/Global/ConstData/QARV_GlobalData.h"
#include "Game_Logic/QARV/Shared/QARV_Tools.h"
#include "PexaBase5/AppInfo.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Shortcuts.h"
#include "engine/tween/Tween.h"

namespace {
std::string gamePath(const char* path) { return QARV_GlobalData::strGamePath + path; }
}  // namespace

void QARV_Nuclear::Init(int64_t iBetValue, int32_t iPos, int32_t iDisplayPos, engine::SceneObject* parentObj) {
    m_iServerPos = iPos;
    QARV_PlayerNode* node = playerNode();
    m_bSelf = node && node->iUserID == AppInfo::iUserId;
    m_iBetValue = iBetValue;
    m_iDisplayPos = iDisplayPos;
    m_parentObj = parentObj;
    QARV_GameContain* gc = gameContain();
    if (!gc || !gunContainer) return;
    const engine::Vector3 seat = gunContainer->GetGunPosition(m_iDisplayPos) + m_gunBaseOffset;
    engine::Transform* parent = parentObj ? parentObj->transform() : nullptr;
    if (engine::SceneObject* model = gc->GetGameObject(gamePath(kModelPath))) {
        gunBody = model;
        model->transform()->setLocalPosition(seat + m_nuclearOffset + engine::Vector3(0, -0.7f, -0.587f));
        model->transform()->setLocalScale({2, 2, 2});
        model->transform()->setParent(parent, false);
        model->setActive(false);
        model->setLayerRecursively(kModelLayer);
    }
    if (engine::SceneObject* base = gc->GetGameObject(gamePath(kBasePath))) {
        gunBaseBody = base;
        base->transform()->setParent(parent, false);
        base->transform()->setLocalPosition(seat);
        base->setActive(true);
        m_pAniInfo = base->getInChildren<engine::ClipPlayer>(true);
        if (m_pAniInfo) m_pAniInfo->stop();
    }
    if (!gunBody) return;
    if (m_bSelf) engine::tween::localMove(gunBody->transform(), seat, 1.0f)->setEase(engine::Ease::Linear);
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
    const engine::Vector3 to = gunContainer->GetGunPosition(m_iDisplayPos) + m_gunBaseOffset + m_nuclearOffset +
                               engine::Vector3(0, 0.465f, 0.39f);
    std::weak_ptr<bool> alive = m_alive;
    engine::tween::localMove(gunBody->transform(), to, 1.0f)->setEase(engine::Ease::Linear).onComplete([this, alive] {
        if (!alive.expired() && *alive.lock()) DestroyGunBody();
    });
}

void QARV_Nuclear::Destroy() {
    if (!gunBody || !gunContainer) {
        DestroyFinally();
        return;
    }
    engine::Vector3 to = gunContainer->GetGunPosition(m_iDisplayPos) + m_gunBaseOffset;
    to.z -= 1.2f;
    std::weak_ptr<bool> alive = m_alive;
    engine::tween::localMove(gunBody->transform(), to, 0.5f)->setEase(engine::Ease::Linear).onComplete([this, alive] {
        if (!alive.expired() && *alive.lock()) DestroyFinally();
    });
}

void QARV_Nuclear::DestroyGunBody() {
    if (!gunBody) return;
    if (QARV_GameContain* gc = gameContain()) gc->ReturnGameObject(gamePath(kModelPath), gunBody.get(), true);
    gunBody = nullptr;
}

void QARV_Nuclear::DestroyFinally() {
    DestroyGunBody();
    if (gunBaseBody)
        if (QARV_GameContain* gc = gameContain()) gc->ReturnGameObject(gamePath(kBasePath), gunBaseBody.get(), true);
    gunBaseBody = nullptr;
    m_status = kStatusDestroyed;
}
