/*
 * Starts a net as already collided, so it reports nothing and simply times out.
 */
#include "Game_Logic/QARV/Game/FishLogic/Items/Net/QARV_VirtualNet.h"

void QARV_VirtualNet::SetNetInfo(const QARV_NetGeneralInfo& info, engine::SceneObject* parent) {
    QARV_NetBase::SetNetInfo(info, parent);
    m_iNetStatus = QARV_NetStatus::HAVE_COLLISION;
    m_iNetType = QARV_NetClassType::NET_VIRTUAL;
}
