/*
 * Shows one fixed net model whatever the record's body id, and starts it as already collided so
 * that its time-out runs at once.
 */
#include "Game_Logic/QARV/Game/FishLogic/Items/Net/QARV_FishAttckNet.h"

#include "Game_Logic/QARV/Global/ConstData/QARV_GlobalData.h"

std::string QARV_FishAttckNet::GetAssetKey() { return QARV_GlobalData::strGamePath + "/game/fishShotNet/prefab/fsn_1"; }

void QARV_FishAttckNet::SetNetInfo(const QARV_NetGeneralInfo& info, engine::SceneObject* parent) {
    QARV_NetBase::SetNetInfo(info, parent);
    // Must follow the base call, which resets the status to NORMAL.
    m_iNetStatus = QARV_NetStatus::HAVE_COLLISION;
    m_iNetType = info.netType;
}
