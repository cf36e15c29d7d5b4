/*
 * Answers the updaters' questions through replaceable hooks, with the running table behind them.
 * Each getter calls its hook when one is set and otherwise falls back itself, so the getters work
 * before InstallDefaults and after Reset.
 */
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Entity/Fish/Component/TrackUpdate/TrackUpdateHooks.h"

#include "Game_Logic/QARV/Game/FishLogic/QARV_PlayerNode.h"
#include "Game_Logic/QARV/Game/FishLogic/QARV_TableItem.h"
#include "Game_Logic/QARV/Global/Config/TbFishBaseConfig.h"
#include "Game_Logic/QARV/Global/Tools/QARV_GlobalMethod.h"

namespace {

// The -1 also fails the updaters' test for seats 2 and up, so without an own node the view is not
// turned.
int32_t tableSelfSeat() {
    const QARV_PlayerNode* self = QARV_TableItem::g_pSelfNode;
    return self ? self->cTableNumExtra : -1;
}

bool tableRotatesWithModelAxis(int32_t fishType) {
    auto* table = QmzCfg::FishConfig::TbFishBaseConfig::Instance();
    return table && table->IsRotationWithModelAxis(fishType);
}

bool tableKeepsRotationAngle(int32_t fishType) {
    auto* table = QmzCfg::FishConfig::TbFishBaseConfig::Instance();
    return table && table->GetKeepRotationAngle(fishType);
}

}  // namespace

// Leaves fishCamera2D alone: until it is set elsewhere, FishCamera2D() returns null and
// OldTrackUpdater skips its depth pinning.
void TrackUpdateHooks::InstallDefaults() {
    is3DRoom = &QARV_GlobalMethod::Is3DRoom;
    selfSeat = &tableSelfSeat;
    rotationWithModelAxis = &tableRotatesWithModelAxis;
    keepRotationAngle = &tableKeepsRotationAngle;
}

bool TrackUpdateHooks::Is3DRoom() { return is3DRoom ? is3DRoom() : QARV_GlobalMethod::Is3DRoom(); }

engine::Camera* TrackUpdateHooks::FishCamera2D() { return fishCamera2D ? fishCamera2D() : nullptr; }

int32_t TrackUpdateHooks::SelfSeat() { return selfSeat ? selfSeat() : tableSelfSeat(); }

bool TrackUpdateHooks::IsRotationWithModelAxis(int32_t fishType) {
    return rotationWithModelAxis ? rotationWithModelAxis(fishType) : tableRotatesWithModelAxis(fishType);
}

bool TrackUpdateHooks::GetKeepRotationAngle(int32_t fishType) {
    return keepRotationAngle ? keepRotationAngle(fishType) : tableKeepsRotationAngle(fishType);
}
