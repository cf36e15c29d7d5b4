#include "Game_Logic/QARV/Game/FishLogic/Items/FishShot/QARV_FishShotBase.h"

void QARV_FishShotBase::SetShotInfo(const QARV_FishShotGeneralInfo& info, engine::SceneObject* /*parent*/) {
    m_status = QARV_FishShotStatus::NORMAL;
    m_type = info.iShotType;
    m_iShotID = info.iShotID;
    m_iTarget = info.iTarget;
}
