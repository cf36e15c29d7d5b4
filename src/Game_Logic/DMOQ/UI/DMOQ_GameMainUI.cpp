/*
 * Finds the centre anchor on creation and hangs objects under it. Both anchor helpers end in
 * AddObjToParent, which does the null checks and sets pose and layer, so they succeed only after
 * onCreate has found the anchor.
 */
#include "Game_Logic/DMOQ/UI/DMOQ_GameMainUI.h"

#include "PexaBase5/LogManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

void DMOQ_GameMainUI::onCreate() {
    engine::Transform* anchor = transform()->find("CenterAnchor");
    // The field is static, so the latest created root decides the anchor for all callers, and a
    // root without that child sets it to null.
    m_objAnchorCenter = anchor ? anchor->sceneObject() : nullptr;
}

bool DMOQ_GameMainUI::AddObjToParent(engine::SceneObject* obj, engine::SceneObject* objParent, engine::Vector3 vecPos,
                                     engine::Vector3 vecScale) {
    if (!obj || !objParent) {
        LogManager::getInst()->LogError("AddObjToParent: missing object or parent");
        return false;
    }
    engine::Transform* t = obj->transform();
    t->setParent(objParent->transform(), false);
    t->setLocalPosition(vecPos);
    t->setLocalRotation(engine::Quaternion::identity());
    t->setLocalScale(vecScale);
    obj->setLayer(objParent->layer());
    return true;
}

bool DMOQ_GameMainUI::AddUIObjInCenterAnchor(engine::SceneObject* obj, engine::Vector3 vecPos, engine::Vector3 vecScale) {
    // Only logs; the call below then refuses the null parent, logs again and returns false.
    if (!m_objAnchorCenter) LogManager::getInst()->LogError("AddUIObjInCenterAnchor:m_objAnchorCenter == null");
    return AddObjToParent(obj, m_objAnchorCenter.get(), vecPos, vecScale);
}

bool DMOQ_GameMainUI::AddObjInCenterAnchor(engine::SceneObject* obj) {
    return AddUIObjInCenterAnchor(obj, engine::Vector3::zero(), engine::Vector3::one());
}
