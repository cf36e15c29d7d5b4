/*
 * Flies like the base shot with its trails off at first; Move switches them on once, at the
 * kTrailStep-th call.
 */
#include "Game_Logic/QARV/Game/FishLogic/Items/Shot/QARV_ShotWithTrail.h"

#include "engine/core/SceneObject.h"
#include "engine/render/Renderer.h"

void QARV_ShotWithTrail::SetShotInfo(const QARV_ShotGeneralInfo& info, engine::SceneObject* parent) {
    QARV_ShotBase::SetShotInfo(info, parent);
    // Gathered anew on each set-up, so no entry from an earlier flight remains.
    m_lisTrails.clear();
    if (m_shotObj)
        for (engine::TrailRenderer* t : m_shotObj->getAllInChildren<engine::TrailRenderer>(true)) m_lisTrails.emplace_back(t);
    SetTrailsEnabled(false);
    m_uimoveTime = 0;
}

void QARV_ShotWithTrail::Move(float deltaTime) {
    QARV_ShotBase::Move(deltaTime);
    // Counted up to the switch only, so the counter never wraps.
    if (m_uimoveTime < kTrailStep && ++m_uimoveTime == kTrailStep) SetTrailsEnabled(true);
}

void QARV_ShotWithTrail::SetTrailsEnabled(bool enabled) {
    for (auto& t : m_lisTrails)
        if (t) t->setEnabled(enabled);
}
