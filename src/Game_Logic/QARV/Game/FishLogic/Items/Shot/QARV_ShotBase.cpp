#include "Game_Logic/QARV/Game/FishLogic/Items/Shot/QARV_ShotBase.h"

void QARV_ShotBase::SetShotInfo(const QARV_ShotGeneralInfo& info, engine::SceneObject* /*parent*/) {
    m_iShotStatus = QARV_ShotStatus::NORMAL;
    m_iShotSkillType = info.shotSkillType;
    m_iShotBodyType = info.iShotBodyType;
    m_iPos = info.iPos;
    m_iShotID = info.iShotID;
    m_iLockedMainId = info.iLockedMainId;
    m_iLockedSubId = info.iLockedSubId;
    m_bDestoryInServer = false;
    m_lisCollisionPoint.clear();
}

void QARV_ShotBase::Explosion(IQARV_TableFish* /*fish*/) { m_iShotStatus = QARV_ShotStatus::SOON_DESTROY; }
