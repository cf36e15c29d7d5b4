#include "Game_Logic/QARV/Game/FishLogic/Items/Net/QARV_NetBase.h"

void QARV_NetBase::SetNetInfo(const QARV_NetGeneralInfo& info, engine::SceneObject* /*parent*/) {
    m_netStatus = QARV_NetStatus::NORMAL;
    m_iNetID = info.iNetID;
    m_iPos = info.iPos;
}
