/*
 * Adds a tail to the base flight; parking or ending the shot hides it before the base does its
 * part.
 */
#include "Game_Logic/QARV/Game/FishLogic/Items/Shot/QARV_ShotSplit.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

void QARV_ShotSplit::SetShotInfo(const QARV_ShotGeneralInfo& info, engine::SceneObject* parent) {
    QARV_ShotBase::SetShotInfo(info, parent);
    m_iShotSkillType = QARV_ShotSkillType::SHOT_SKILL_SPLIT_SHOT;
    // Comes after the base set-up, whose hook has just hidden the tail.
    ShowTrails(true);
}

void QARV_ShotSplit::ShowTrails(bool show) {
    // Searched once per shot object, even when nothing is found.
    if (!m_bTailLookedUp && m_shotObj) {
        engine::Transform* t = m_shotObj->transform()->find(kTailPath);
        m_objSplitTail = t ? t->sceneObject() : nullptr;
        m_bTailLookedUp = true;
    }
    if (m_objSplitTail) m_objSplitTail->setActive(show);
}

void QARV_ShotSplit::MoveOutScreen() {
    ShowTrails(false);
    QARV_ShotBase::MoveOutScreen();
}

void QARV_ShotSplit::Destroy() {
    ShowTrails(false);
    QARV_ShotBase::Destroy();
}

void QARV_ShotSplit::SoonDestroy() {
    ShowTrails(false);
    QARV_ShotBase::SoonDestroy();
}
